#pragma once

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonus {

// The weapons-and-shields game's model: the pick game's, kept in a shared slot of its own.
class Model : public bonusMVC::Model {
  public:
    Model() : bonusMVC::Model(Derived{}) {}
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonus
