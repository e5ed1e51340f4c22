#pragma once

#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedAssets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// The weapons-and-shields game's pictures, font, sounds and settings document.
class Assets : public bonusMVC::SharedAssets<Assets> {
  public:
    static constexpr const char* kFolder = "gbonusMobile";

    static std::string ConfigJSON() { return shared().readText("ConfigJSON.json"); }
    static void stopSounds() { shared().stopSounds(true); }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
