/*
 * Holds the game's one set of assets, built from its folder on the first call and kept until the
 * program ends, and makes pictures of a given size from the atlas.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

bonusMVC::GameAssets& Assets::shared() {
    static bonusMVC::GameAssets assets(kFolder);
    return assets;
}

std::shared_ptr<platform::display::Image> Assets::image(const std::string& name, float w, float h) {
    return bonusMVC::pictureOf(getAtlas(), name, w, h);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
