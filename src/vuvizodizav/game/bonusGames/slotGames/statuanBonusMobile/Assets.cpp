/*
 * Builds the shell's opening clip from the shared atlas at 60 frames per second.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

std::shared_ptr<platform::display::MovieClip> Assets::shellClip() {
    return bonusMVC::clipOf(getAtlas(), "kx", 60, 100, 110);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
