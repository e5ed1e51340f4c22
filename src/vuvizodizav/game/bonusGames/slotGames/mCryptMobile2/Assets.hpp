#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedAssets.hpp"

namespace platform::particles {
class ParticleSystem;
}

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2 {

// The paired-stones game's pictures, font, sounds and fire.
class Assets : public bonusMVC::SharedAssets<Assets> {
  public:
    static constexpr const char* kFolder = "mCryptMobile2";

    // A fire from the emitter description and its particle; none when they cannot be read.
    static std::shared_ptr<platform::particles::ParticleSystem> fire();
    // The last sound of each name stops.
    static void stopSounds() { shared().stopSounds(false); }
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2
