/*
 * Keeps the one shared model of this bonus in a static slot, made on first request and dropped by
 * reset().
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

std::shared_ptr<StatuanModel>& StatuanModel::slot() {
    static std::shared_ptr<StatuanModel> shared;
    return shared;
}

std::shared_ptr<StatuanModel> StatuanModel::create() {
    slot() = std::make_shared<StatuanModel>();
    return slot();
}

std::shared_ptr<StatuanModel> StatuanModel::instance() {
    return slot() ? slot() : create();
}

void StatuanModel::reset() {
    bonusMVC::Model::reset();
    // Only the model in the slot may empty it, so resetting an older one leaves its successor in
    // place. This comes last because it can destroy the object itself.
    if (slot().get() == this)
        slot().reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
