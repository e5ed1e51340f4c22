/*
 * Declares the two mediators that sit between the friends list views and the signals. Each one
 * keeps shared pointers to its view and signals, takes them from the injector when built and
 * starts listening in initialize. Their only meeting point is OnFilterButtonUpdate, which the
 * button side sends and the list side receives.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/facebookFriendsMenuViews/Signals/FriendsSignals.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Mediators {

// Adds, refills and removes the list's rows on request, switches their filter, and turns the
// refresh and load-more pulls into the list's signals.
class ScrollContainerMediator : public platform::inject::Mediator {
  public:
    explicit ScrollContainerMediator(platform::inject::Injector& in);
    void initialize() override;

    void addScrollContainerObjects(const Views::Rows& rows);
    void onRemoveScrollContainerObjects();
    // Consumes entries from the given list, one per row; what remains there was not shown. The
    // layout is refreshed only when update is true.
    void onUpdateScrollContainerObjects(const std::shared_ptr<Views::Informations>& informations,
                                        bool update);
    // Asks for a refresh; count does not reach the signal.
    void sendUpdateRequest(int count);

  private:
    std::shared_ptr<Views::IScrollContainer> mView;
    // The first three signals are orders coming in, which initialize listens to.
    std::shared_ptr<Signals::AddNewScrollContainerObjects> mAdd;
    std::shared_ptr<Signals::RemoveScrollContainerObjects> mRemove;
    std::shared_ptr<Signals::UpdateScrollContainerObjects> mUpdate;
    // Sent when the view asks for a refresh.
    std::shared_ptr<Signals::RequestUpdate> mRequestUpdate;
    std::shared_ptr<Signals::RequestMoreObjects> mRequestMore;
    // Carries the rows about to be removed, while they are still in the view.
    std::shared_ptr<Signals::OnScrollContainerObjectsRemoved> mRemoved;
    std::shared_ptr<Signals::OnFilterButtonUpdate> mFilter;
};

// Keeps exactly one filter button selected and announces the filter chosen.
class ButtonContainerMediator : public platform::inject::Mediator {
  public:
    explicit ButtonContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void onButtonSelected(const std::string& id);

    std::shared_ptr<Views::IButtonContainer> mView;
    // Sent for a button that matches the chosen id; mFilter follows once every button is updated.
    std::shared_ptr<Signals::ButtonSelected> mButtonSelected;
    std::shared_ptr<Signals::UpdateFriendsButton> mUpdateFriendsButton;
    std::shared_ptr<Signals::OnFilterButtonUpdate> mFilter;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Mediators
