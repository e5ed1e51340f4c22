#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model {

// The paired-stones game's model: the pick game's, in a shared slot of its own.
class MCModel : public bonusMVC::Model {
  public:
    MCModel() : bonusMVC::Model(Derived{}) {}
    // Each new one becomes the shared instance.
    static std::shared_ptr<MCModel> create();
    static std::shared_ptr<MCModel> instance();
    void reset() override;

  private:
    static std::shared_ptr<MCModel>& slot();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCrypt::model
