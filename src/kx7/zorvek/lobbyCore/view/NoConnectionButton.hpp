#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The badge that takes the credit meter's place: "No network", or relabelled "Server Error".
class NoConnectionButton : public platform::display::Sprite {
  public:
    static constexpr float kFontSize = 16;
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
    }
    // Throws ArgumentError without the atlas or its slices.
    void init(const std::string& fontName);
    // The text only: the background keeps the width it got for "No network".
    void setTextFieldLabel(const std::string& text);
    const std::shared_ptr<platform::display::TextField>& label() const { return mLabel; }

  private:
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<scale3Image::Scale3Background> mBackground;
    std::shared_ptr<platform::display::TextField> mLabel;
};

}  // namespace kx7::zorvek::lobbyCore::view
