/*
 * Makes plain textures of a wanted size, on the bonus layer's painter when there is one.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

#include <algorithm>

#include "platform/display/Layer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

std::shared_ptr<platform::display::Texture> blankTexture(float w, float h) {
    // Sizes are cut to whole pixels and raised to at least 1, so 0.5 x 64.9 becomes 1 x 64.
    platform::gpu::Pixels pixels(std::max(1, int(w)), std::max(1, int(h)));
    if (auto layer = Main::displayFrameworkLayer())
        return platform::display::Texture::fromPixels(layer->painter(), std::move(pixels));
    // No layer to draw on: the picture is never drawn.
    static platform::gpu::RecordingPainter offscreen;
    return platform::display::Texture::fromPixels(offscreen, std::move(pixels));
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
