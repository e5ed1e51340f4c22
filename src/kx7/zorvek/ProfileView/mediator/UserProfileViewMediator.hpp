/*
 * Stands between one profile view and the shared signals and row pool. The constructor gathers
 * them and initialize attaches the listeners; from then on a delivery of friends runs through
 * addScrollContainerItems, which uses getStatisticForUserId and rowIcon to fill each new row.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/ProfileView/signal/ProfileSignals.hpp"
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookFriendsModel.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Signals/FriendsSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"

namespace kx7::zorvek::ProfileView::mediator {

// Turns the profile screen's taps into the lobby's requests while the screen is shown, and fills
// its friends list with rows from the pool.
class UserProfileViewMediator : public platform::inject::Mediator {
  public:
    using Statistics =
        std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>;
    using Entries = std::vector<
        std::shared_ptr<facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>;

    explicit UserProfileViewMediator(platform::inject::Injector& in);
    void initialize() override;

    // The statistics of a friend, or the defaults of one the server has not reported.
    static std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>
    getStatisticForUserId(const std::string& id, const Statistics& statistics);

  private:
    // Entries must be the whole list from the first friend on, not just the new ones: an entry's
    // index is compared with the number already shown to decide whether it needs a row.
    void addScrollContainerItems(const Statistics& statistics, const Entries& entries);
    // Null when the view has no atlas, or when neither the game's picture nor the fallback is in
    // it. The caller passes that null on to the row.
    std::shared_ptr<platform::display::Image> rowIcon(const std::string& gameId) const;

    std::shared_ptr<view::UserProfileView> mView;
    std::shared_ptr<signal::LogOutRequested> mLogOut;
    std::shared_ptr<signal::InviteFriendsRequested> mInvite;
    std::shared_ptr<signal::EditNickNameButtonClicked> mEditNickName;
    // Has to be the very pool that TextureAtlasCreatedCommand fills, which the singleton mapping
    // in ProfileViewConfig ensures.
    std::shared_ptr<facebookFriendsMenuViews::Models::FacebookFriendsModel> mPool;
    std::shared_ptr<facebookFriendsMenuViews::Signals::RemoveScrollContainerObjects> mRemove;
    // Brings back the rows the list has let go, whereas mRemove asks for the removal.
    std::shared_ptr<facebookFriendsMenuViews::Signals::OnScrollContainerObjectsRemoved> mRemoved;
    std::shared_ptr<facebookFriendsMenuViews::Signals::AddNewScrollContainerObjects> mAdd;
    std::shared_ptr<facebookFriendsMenuViews::Signals::UpdateScrollContainerObjects> mUpdate;
    std::shared_ptr<facebookFriendsMenuViews::Signals::UpdateFriendsButton> mFriendsButton;
    std::shared_ptr<facebookFriendsMenuViews::Signals::RequestUpdate> mRequestUpdate;
    std::shared_ptr<facebookFriendsMenuViews::Signals::RequestMoreObjects> mRequestMore;
};

}  // namespace kx7::zorvek::ProfileView::mediator
