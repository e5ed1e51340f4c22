/*
 * Passes the taps of the filter buttons on through one signal and brings the selected button to
 * the front before the row is flattened.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ButtonContainer.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

namespace display = platform::display;

void ButtonContainer::addButton(const std::shared_ptr<IButton>& button) {
    if (!button) {
        return;
    }
    mButtons.push_back(button);
    addChild(std::static_pointer_cast<display::DisplayObject>(
        button->displayObject().shared_from_this()));
    mTaps.emplace_back(
        button->tapped().add([this](const std::string& id) { mButtonSelected.dispatch(id); }));
}

void ButtonContainer::flattenContainer() {
    const int last = int(mButtons.size()) - 1;
    for (const auto& button : mButtons) {
        if (!button->isSelected()) {
            continue;
        }
        const int at = getChildIndex(&button->displayObject());
        // Children are drawn in index order, so the last one is on top. With three buttons and the
        // first selected, children 0 and 2 change places.
        if (at >= 0 && last >= 0 && last < numChildren() && at != last) {
            swapChildrenAt(at, last);
        }
        break;
    }
    flatten();
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
