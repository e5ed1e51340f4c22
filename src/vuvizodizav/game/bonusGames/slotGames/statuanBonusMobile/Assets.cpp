#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/PictureOf.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

bonusMVC::GameAssets& Assets::shared() {
    static bonusMVC::GameAssets assets(kFolder);
    return assets;
}

std::shared_ptr<platform::display::Image> Assets::image(const std::string& name, float w, float h) {
    return bonusMVC::pictureOf(getAtlas(), name, w, h);
}

std::shared_ptr<platform::display::MovieClip> Assets::shellClip() {
    return bonusMVC::clipOf(getAtlas(), "kx", 60, 100, 110);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
