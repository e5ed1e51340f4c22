#pragma once

#include <cstdint>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

// The lucky shells' model: the pick game's, in a shared slot of its own, for one bonus.
class StatuanModel : public bonusMVC::SharedModel<StatuanModel> {
  public:
    StatuanModel() : SharedModel(Derived{}) {}

    std::int32_t gameWidth = 0, gameHeight = 0;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
