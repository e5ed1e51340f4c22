#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/Levels.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile {

class StatuanController;

// The lucky shells' root view: the sea over the whole stage and the pyramid of shells.
class Game : public bonusMVC::View {
  public:
    Game();
    const std::shared_ptr<views::Levels>& levels() const { return levels_; }

  protected:
    void init() override;
    void end() override;

  private:
    std::shared_ptr<StatuanController> game_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<views::Levels> levels_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile
