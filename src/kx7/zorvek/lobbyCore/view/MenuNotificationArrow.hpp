#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

namespace kx7::zorvek::lobbyCore::view {

// A pill beside the side menu pointing at one of its entries: an icon and one line of text on a
// three-slice background that stretches to the text. Make it with std::make_shared.
class MenuNotificationArrow : public platform::display::Sprite {
  public:
    struct Margins {
        float arrowMargin;
        float textLeftMargin;
        float textRightMargin;
    };
    // Throws ArgumentError for a missing slice.
    MenuNotificationArrow(std::shared_ptr<platform::display::Image> left,
                          std::shared_ptr<platform::display::Image> middle,
                          std::shared_ptr<platform::display::Image> right,
                          std::shared_ptr<platform::display::Image> icon, Margins margins,
                          const std::string& text, const std::string& fontName, float fontSize,
                          std::uint32_t colour);

    const std::string& text() const { return mField->text(); }
    void setText(const std::string& text);

    const std::shared_ptr<platform::display::TextField>& textField() const { return mField; }
    const std::shared_ptr<platform::display::Image>& icon() const { return mIcon; }
    const std::shared_ptr<scale3Image::Scale3Background>& pill() const { return mPill; }

  private:
    void fit();

    Margins mMargins;
    std::shared_ptr<scale3Image::Scale3Background> mPill;
    std::shared_ptr<platform::display::Image> mIcon;
    std::shared_ptr<platform::display::TextField> mField;
};

}  // namespace kx7::zorvek::lobbyCore::view
