/*
 * Gives the friends list a filter button that is itself a sprite and that other code can handle
 * through IButton. Label, backgrounds, colours and id are handed in through init, which stands in
 * for constructor arguments. Until it has run, the text field and background accessors return null
 * and the id is empty. The touch feed, the tap gesture and its listener connection are members, so
 * the button holds them for as long as it lives.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/TapGesture.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// A filter button of the friends list: a label on a white background, or in white on its
// colour while selected. A tap reports its id unless it is the one selected. Make it with
// std::make_shared.
class FilterNoIconButton : public platform::display::Sprite, public IButton {
  public:
    static constexpr double kTapSlop = 10;
    static constexpr std::uint32_t kSelectedTextColour = 0xFFFFFF;

    // In the four trailing sizes each height comes before its width, and all are floats, so a
    // swapped pair still compiles.
    void init(const std::string& buttonText, const std::string& fontName, float fontSize,
              std::uint32_t fontColourSelected, std::uint32_t fontColourDeselected,
              float fontMargin, const std::string& buttonId,
              std::shared_ptr<scale9image::Scale9Image> scale9BgWhite,
              std::shared_ptr<scale9image::Scale9Image> scale9BgColoured, float bgWhiteHeight = 20,
              float bgWhiteWidth = 100, float bgColouredHeight = 20, float bgColouredWidth = 100);

    void select() override;
    void deselect() override;
    // Hands out the button's own signal by reference, so the reference must not be used once the
    // button is gone.
    platform::signals::Signal<std::string>& tapped() override { return mTapped; }
    const std::string& buttonId() const override { return mButtonId; }
    bool isSelected() const override { return mIsSelected; }
    void setText(const std::string& text) override;
    platform::display::DisplayObject& displayObject() override { return *this; }

    bool enabled() const { return mEnabled; }
    void setEnabled(bool on);

    const std::shared_ptr<platform::display::TextField>& textField() const { return mTextField; }
    const std::shared_ptr<scale9image::Scale9Image>& whiteBackground() const { return mBg; }
    const std::shared_ptr<scale9image::Scale9Image>& colouredBackground() const {
        return mBgColoured;
    }

  private:
    void onTap();

    std::shared_ptr<platform::display::TextField> mTextField;
    std::shared_ptr<scale9image::Scale9Image> mBg;
    std::shared_ptr<scale9image::Scale9Image> mBgColoured;
    std::uint32_t mFontColourSelected = kSelectedTextColour;
    std::uint32_t mFontColourDeselected = 0;
    bool mIsSelected = false;
    platform::signals::Signal<std::string> mTapped;
    std::string mButtonId;
    bool mEnabled = true;
    std::unique_ptr<platform::gesture::DisplayTouchFeed> mFeed;
    std::shared_ptr<platform::gesture::TapGesture> mTap;
    // Members are destroyed in reverse order of declaration, so this connection goes before the
    // gesture pointer, and that before the feed.
    platform::core::ScopedConnection mTapListener;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
