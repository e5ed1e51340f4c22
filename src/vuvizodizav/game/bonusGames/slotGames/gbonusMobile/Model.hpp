#pragma once

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/SharedModel.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// The weapons-and-shields game's model class: each new one becomes the shared instance.
class Model : public bonusMVC::SharedModel<Model, gbonus::Model> {};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
