#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Model.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

// The weapons-and-shields game's model class: each new one becomes the shared instance.
class Model : public gbonus::Model {
  public:
    static std::shared_ptr<Model> create();
    // The shared instance, made when none exists.
    static std::shared_ptr<Model> instance();
    void reset() override;

  private:
    static std::shared_ptr<Model>& slot();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
