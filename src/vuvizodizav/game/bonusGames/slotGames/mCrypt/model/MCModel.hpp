#pragma once

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model {

// The paired-stones game's model: the pick game's, in a shared slot of its own.
class MCModel : public bonusMVC::SharedModel<MCModel> {
  public:
    MCModel() : SharedModel(Derived{}) {}
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model
