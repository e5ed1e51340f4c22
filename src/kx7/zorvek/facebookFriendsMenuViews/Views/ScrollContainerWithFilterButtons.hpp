#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/ButtonContainer.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// The friends list: its filter buttons in a row over the scrolling rows. The two parts are
// views of their own, mediated while the list is on the stage. Make it with std::make_shared.
class ScrollContainerWithFilterButtons : public platform::display::Sprite {
  public:
    void init(float scrollContainerWidth, float scrollContainerHeight, float scrollContainerMargin,
              const std::string& scrollContainerFont, float scrollContainerFontSize,
              std::uint32_t scrollContainerFontColour, float loadingImageMargin,
              float buttonToContainerMargin, float buttonWidth, float buttonHeight,
              float buttonMargin);
    void addFilterButton(const std::shared_ptr<IButton>& button);
    // Places the buttons left to right and selects the first, announcing nothing.
    void reposition();
    int getAmountOfScrollContainerObjects() const;

    const std::shared_ptr<ButtonContainer>& buttonContainer() const { return mButtonContainer; }
    const std::shared_ptr<ScrollContainer>& scrollContainer() const { return mScrollContainer; }
    const std::vector<std::shared_ptr<IButton>>& buttons() const { return mButtons; }

  private:
    float mWidth = 0;
    float mHeight = 0;
    float mButtonToContainerMargin = 0;
    float mContainerMargin = 0;
    float mButtonWidth = 0;
    float mButtonHeight = 0;
    float mButtonMargin = 0;
    std::shared_ptr<ButtonContainer> mButtonContainer;
    std::shared_ptr<ScrollContainer> mScrollContainer;
    std::vector<std::shared_ptr<IButton>> mButtons;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
