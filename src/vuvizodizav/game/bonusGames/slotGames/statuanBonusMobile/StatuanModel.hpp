#pragma once

#include <cstdint>
#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

// The lucky shells' model: the pick game's, in a shared slot of its own, for one bonus.
class StatuanModel : public bonusMVC::Model {
  public:
    StatuanModel() : bonusMVC::Model(Derived{}) {}
    // A new one, which becomes the shared instance.
    static std::shared_ptr<StatuanModel> create();
    // The shared one, made on first use.
    static std::shared_ptr<StatuanModel> instance();
    void reset() override;

    std::int32_t gameWidth = 0, gameHeight = 0;

  private:
    static std::shared_ptr<StatuanModel>& slot();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
