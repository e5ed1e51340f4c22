#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Model.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

std::shared_ptr<Model>& Model::slot() {
    static std::shared_ptr<Model> shared;
    return shared;
}

std::shared_ptr<Model> Model::create() {
    slot() = std::make_shared<Model>();
    return slot();
}

std::shared_ptr<Model> Model::instance() {
    return slot() ? slot() : create();
}

void Model::reset() {
    gbonus::Model::reset();
    if (slot().get() == this)
        slot().reset();
}

std::shared_ptr<Controller> Controller::instance() {
    auto& shared = slot();
    if (auto mine = std::dynamic_pointer_cast<Controller>(shared))
        return mine;
    auto made = std::make_shared<Controller>(Model::instance());
    shared = made;
    return made;
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
