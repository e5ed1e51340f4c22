#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/mobileMenuCore/view/MenuViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/TapGesture.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::mobileMenu {

// One entry of the side menu: a background one unit short of its height (what lies behind
// shows as a separator line), an icon tinted with the text colour and a label. Its face takes
// the taps.
class BaseButton : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                   public virtual mobileMenuCore::view::IBaseButton {
  public:
    // Taps within this many units of where the finger went down.
    static constexpr double kTapSlop = 10;

    BaseButton(const std::string& title, float fontSize, const std::string& fontName,
               std::uint32_t textColour, std::uint32_t backgroundColour, float width, float height,
               std::shared_ptr<platform::display::Image> icon = nullptr, float iconScale = 0.5f);

    void setLabel(const std::string& text) override;
    bool isSelected() const override { return mSelected; }
    void setIsSelected(bool on) { mSelected = on; }
    bool disabled() const { return mDisabled; }
    void disable() override;
    void enable() override;
    const std::shared_ptr<platform::display::TextField>& textField() const { return mText; }
    const std::shared_ptr<platform::display::Image>& image() const { return mIcon; }
    const std::shared_ptr<platform::display::Quad>& background() const { return mBackground; }
    // Paints text and icon in the active colour and marks the button selected.
    void setActiveButton();
    float buttonWidth() const { return mWidth; }
    float buttonHeight() const { return mHeight; }

  protected:
    virtual void tapped() {}
    void paint(std::uint32_t text, std::optional<std::uint32_t> icon);
    // Places icon and label again (after the label changed).
    void layOut();
    const std::shared_ptr<platform::display::Sprite>& face() const { return mFace; }

    bool mSelected = false;
    bool mDisabled = false;
    std::uint32_t mTextColour;

  private:
    float mWidth;
    float mHeight;
    std::shared_ptr<platform::display::Sprite> mFace;
    std::shared_ptr<platform::display::Quad> mBackground;
    std::shared_ptr<platform::display::TextField> mText;
    std::shared_ptr<platform::display::Image> mIcon;
    std::unique_ptr<platform::gesture::DisplayTouchFeed> mFeed;
    std::shared_ptr<platform::gesture::TapGesture> mTap;
};

}  // namespace kx7::zorvek::mobileMenu
