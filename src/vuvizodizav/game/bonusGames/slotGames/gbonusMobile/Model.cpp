/*
 * Defines the controller's shared instance in a place where both classes that sharedAs needs are
 * complete.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Model.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

std::shared_ptr<Controller> Controller::instance() {
    return sharedAs<Controller, Model>();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
