#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// The weapons-and-shields game's controller class, kept in the pick games' shared slot.
class Controller : public gbonus::Controller {
  public:
    using gbonus::Controller::Controller;
    // The shared controller when it is this game's, else a new one on the shared model.
    static std::shared_ptr<Controller> instance();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
