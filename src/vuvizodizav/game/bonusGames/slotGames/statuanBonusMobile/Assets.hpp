#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedAssets.hpp"

namespace platform::display {
class MovieClip;
}

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

// The lucky shells' pictures, font and sounds.
class Assets : public bonusMVC::SharedAssets<Assets> {
  public:
    static constexpr const char* kFolder = "statuanBonusMobile";

    // A shell's opening: every "kx" frame in name order.
    static std::shared_ptr<platform::display::MovieClip> shellClip();
    // Every sound the game started.
    static void stopSounds() { shared().stopSounds(true); }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
