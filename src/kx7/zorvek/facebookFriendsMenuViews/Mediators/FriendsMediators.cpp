/*
 * Connects the friends list and its filter buttons to the signals the rest of the program uses.
 * Constructors only fetch the view and signals; initialize attaches the listeners, so nothing
 * reacts before it runs. A chosen button travels from its view to onButtonSelected and out through
 * OnFilterButtonUpdate, which the list's mediator hears and passes to its own view. That link
 * needs the injector to give both mediators the same signal instance.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Mediators/FriendsMediators.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Mediators {

ScrollContainerMediator::ScrollContainerMediator(platform::inject::Injector& in)
    : mView(in.getInstance<Views::IScrollContainer>()),
      mAdd(in.getInstance<Signals::AddNewScrollContainerObjects>()),
      mRemove(in.getInstance<Signals::RemoveScrollContainerObjects>()),
      mUpdate(in.getInstance<Signals::UpdateScrollContainerObjects>()),
      mRequestUpdate(in.getInstance<Signals::RequestUpdate>()),
      mRequestMore(in.getInstance<Signals::RequestMoreObjects>()),
      mRemoved(in.getInstance<Signals::OnScrollContainerObjectsRemoved>()),
      mFilter(in.getInstance<Signals::OnFilterButtonUpdate>()) {}

void ScrollContainerMediator::initialize() {
    addListener(*mAdd, [this](const Views::Rows& rows) { addScrollContainerObjects(rows); });
    addListener(*mRemove, [this] { onRemoveScrollContainerObjects(); });
    addListener(*mUpdate,
                [this](const std::shared_ptr<Views::Informations>& informations, bool update) {
                    onUpdateScrollContainerObjects(informations, update);
                });
    addListener(mView->requestUpdate(), [this](int count) { sendUpdateRequest(count); });
    addListener(mView->requestMoreObjects(), [this] { mRequestMore->dispatch(); });
    addListener(*mFilter, [this](const std::string& id) { mView->changeDisplayedInfo(id); });
}

void ScrollContainerMediator::addScrollContainerObjects(const Views::Rows& rows) {
    for (const auto& row : rows) {
        mView->addScrollContainerObject(row);
    }
    // Laid out once after the whole batch; an empty batch still triggers a layout.
    mView->updateScrollContainer();
}

void ScrollContainerMediator::onRemoveScrollContainerObjects() {
    // Heard before anything is removed; a copy, since the view's own list empties below.
    const Views::Rows rows = mView->scrollContainerObjects();
    mRemoved->dispatch(rows);
    // Goes from last to first over the copy, so removals from the view cannot disturb the
    // iteration.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        mView->removeScrollContainerObject(*it);
    }
    mView->updateScrollContainer();
}

// Fills the existing rows in order and takes each used entry out of the caller's list. With 3 rows
// and 5 entries, 2 entries stay in the list; with 3 rows and 2 entries, the third row keeps its
// content. No rows are added or removed here.
void ScrollContainerMediator::onUpdateScrollContainerObjects(
    const std::shared_ptr<Views::Informations>& informations, bool update) {
    const Views::Rows& rows = mView->scrollContainerObjects();
    for (std::size_t i = 0; i < rows.size() && informations && !informations->empty(); ++i) {
        // Copied out before the erase, which would invalidate a reference to the first element.
        const auto information = informations->front();
        informations->erase(informations->begin());
        rows[i]->init(information);
    }
    // Independent of the refill: a null or empty list changes no row, yet the layout is still
    // refreshed when update is set.
    if (update) {
        mView->updateScrollContainer();
    }
}

// The count from the view is dropped, since RequestUpdate is dispatched without arguments.
void ScrollContainerMediator::sendUpdateRequest(int) {
    mRequestUpdate->dispatch();
}

ButtonContainerMediator::ButtonContainerMediator(platform::inject::Injector& in)
    : mView(in.getInstance<Views::IButtonContainer>()),
      mButtonSelected(in.getInstance<Signals::ButtonSelected>()),
      mUpdateFriendsButton(in.getInstance<Signals::UpdateFriendsButton>()),
      mFilter(in.getInstance<Signals::OnFilterButtonUpdate>()) {}

void ButtonContainerMediator::initialize() {
    addListener(mView->buttonSelected(), [this](const std::string& id) { onButtonSelected(id); });
}

// Selects the buttons carrying this id and deselects the others. An id that no button carries
// deselects them all, and the filter signal still goes out.
void ButtonContainerMediator::onButtonSelected(const std::string& id) {
    for (const auto& button : mView->buttons()) {
        if (button->buttonId() == id) {
            button->select();
            // Sent inside the loop, before the buttons that follow are deselected. With A, B and
            // C, choosing B announces it while C still has its old state.
            mButtonSelected->dispatch(id);
        } else {
            button->deselect();
        }
    }
    // Flattened after the loop so that the cached drawing shows the new selection, and before the
    // filter is announced.
    mView->flattenContainer();
    mFilter->dispatch(id);
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Mediators
