/*
 * Keeps one shared model in a static slot: instance() hands out the held one or creates it,
 * create() replaces it, and reset() empties the slot if it holds this very object.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCrypt/model/MCModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model {

std::shared_ptr<MCModel>& MCModel::slot() {
    static std::shared_ptr<MCModel> shared;
    return shared;
}

std::shared_ptr<MCModel> MCModel::create() {
    slot() = std::make_shared<MCModel>();
    return slot();
}

std::shared_ptr<MCModel> MCModel::instance() {
    return slot() ? slot() : create();
}

void MCModel::reset() {
    bonusMVC::Model::reset();
    if (slot().get() == this)
        slot().reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model
