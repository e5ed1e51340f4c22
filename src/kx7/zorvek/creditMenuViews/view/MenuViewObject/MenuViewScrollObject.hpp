#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::creditMenuViews::view::MenuViewObject {

// One product row of the credit store: strip, coin, price button, sale badge and texts; a tap
// anywhere on it fires tapped with the row's name.
class MenuViewScrollObject : public platform::display::Sprite {
  public:
    static constexpr std::uint32_t MAIN_FONT_COLOR = 0xFFFFFF;
    static constexpr float BIG_FONT_SIZE = 16;
    static constexpr float SMALL_FONT_SIZE = 9;
    static constexpr float MARGIN_PACK_ICON = 10;
    static constexpr float MARGIN_PACK_NAME = 1;
    static constexpr float PRICE_BUTTON_WIDTH = 75;

    struct Parts {
        std::shared_ptr<platform::display::Image> strip;
        std::shared_ptr<platform::display::Image> icon;
        std::shared_ptr<platform::display::DisplayObject> priceButton;
        std::shared_ptr<platform::display::Image> saleBadge;
        std::shared_ptr<platform::display::Image> styleBar;
    };

    ~MenuViewScrollObject() override;

    void setScaleFactor(float factor) { mScale = factor; }
    // Missing parts are left out; the texts are shown whatever the pictures.
    void init(float width, float height, const std::string& credits, const std::string& name,
              const std::string& price, int discount, const std::string& creditsFont,
              const std::string& nameFont, const std::string& priceFont, Parts parts,
              const std::string& style = "0", float leftOffset = 0);

    platform::signals::Signal<std::string> tapped;

  private:
    float mScale = 1;
    std::unique_ptr<platform::gesture::DisplayTouchFeed> mFeed;
    // The feed holds its recognizers weakly.
    std::shared_ptr<platform::gesture::Gesture> mTap;
};

}  // namespace kx7::zorvek::creditMenuViews::view::MenuViewObject
