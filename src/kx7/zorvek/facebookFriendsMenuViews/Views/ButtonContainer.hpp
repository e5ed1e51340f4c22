#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// The row of filter buttons; a tap on one reports its id. Make it with std::make_shared.
class ButtonContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                        public IButtonContainer {
  public:
    void addButton(const std::shared_ptr<IButton>& button);
    const std::vector<std::shared_ptr<IButton>>& buttons() const override { return mButtons; }
    platform::signals::Signal<std::string>& buttonSelected() override { return mButtonSelected; }
    // Draws the first selected button over the others, then draws the row as one batch.
    void flattenContainer() override;

  private:
    std::vector<std::shared_ptr<IButton>> mButtons;
    std::vector<platform::signals::ScopedConnection> mTaps;
    platform::signals::Signal<std::string> mButtonSelected;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
