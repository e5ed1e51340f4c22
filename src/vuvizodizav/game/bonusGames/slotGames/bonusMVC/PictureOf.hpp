#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextureAtlas.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

// A blank texture of a size, the stand-in for a picture a broken pack lacks.
std::shared_ptr<platform::display::Texture> blankTexture(float w, float h);

// A picture of the atlas, or a blank one of the given size when it is not there.
inline std::shared_ptr<platform::display::Image> pictureOf(
    const std::shared_ptr<platform::display::TextureAtlas>& atlas, const std::string& name, float w,
    float h) {
    auto texture = atlas ? atlas->getTexture(name) : nullptr;
    return std::make_shared<platform::display::Image>(texture ? texture : blankTexture(w, h));
}

// A clip of the atlas frames whose names begin with prefix, or of one blank frame.
inline std::shared_ptr<platform::display::MovieClip> clipOf(
    const std::shared_ptr<platform::display::TextureAtlas>& atlas, const std::string& prefix,
    float fps, float w, float h) {
    auto frames = atlas ? atlas->getTextures(prefix)
                        : std::vector<std::shared_ptr<platform::display::Texture>>{};
    if (frames.empty())
        frames.push_back(blankTexture(w, h));
    return std::make_shared<platform::display::MovieClip>(frames, fps);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
