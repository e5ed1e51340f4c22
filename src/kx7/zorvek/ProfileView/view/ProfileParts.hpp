#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

// The small pieces the profile screen's cards are made of.
namespace kx7::zorvek::ProfileView::view {

// A text of a card: starts as "0", centred, sized to its text, and takes no touches.
std::shared_ptr<platform::display::TextField> cardText(const std::string& font, float size,
                                                       std::uint32_t colour);

// Runs fn when a single touch ends on target.
void onTap(platform::display::DisplayObject& target, std::function<void()> fn);

// Moves the fields into column, keeping where they show: each field's place in its card is
// turned into the column's coordinates.
void moveTextsInto(const platform::display::DisplayObject& card,
                   const std::vector<std::shared_ptr<platform::display::DisplayObject>>& fields,
                   platform::display::DisplayObjectContainer& column, float extraX = 0,
                   float extraY = 0);

// A nine-piece background from the atlas pictures "<stem>_topLeft.png" and so on, at half scale.
std::shared_ptr<scale9image::Scale9Image> buttonBackground(
    const platform::display::TextureAtlas& atlas, const std::string& stem, const std::string& id);

// The screen's labelled button; its label is drawn by the column once enableText has run.
class Button : public platform::display::Sprite {
  public:
    void init(float width, float height, const std::string& fontName, float fontSize,
              std::uint32_t fontColour, bool roundedCorners = true,
              std::shared_ptr<scale9image::Scale9Image> scale9Bg = nullptr,
              std::shared_ptr<platform::display::Image> bgImage = nullptr);
    void enableText(platform::display::DisplayObjectContainer& container, float extraX = 0,
                    float extraY = 0);
    void setText(const std::string& text);
    // A disabled button stays half transparent and hears no taps.
    void enable();
    void disable();
    bool enabled() const { return mEnabled; }
    const std::shared_ptr<platform::display::TextField>& label() const { return mLabel; }

    platform::signals::Signal<> tapped;

  private:
    std::shared_ptr<platform::display::TextField> mLabel;
    std::shared_ptr<platform::display::DisplayObject> mBackground;
    bool mEnabled = true;
    bool mListening = false;
};

// The tappable nickname edit icon.
class EditButton : public platform::display::Sprite {
  public:
    void init(std::shared_ptr<platform::display::Image> editIcon);
    platform::signals::Signal<> tapped;
};

// A picture holder.
class Divider : public platform::display::Sprite {
  public:
    void init(float width, float height, std::shared_ptr<platform::display::Texture> bg);
    const std::shared_ptr<platform::display::Image>& image() const { return mImage; }

  private:
    std::shared_ptr<platform::display::Image> mImage;
};

}  // namespace kx7::zorvek::ProfileView::view
