/*
 * Declares a row view that owns its shells and the sprite holding them. The parent calls show()
 * and hide() to zoom the row, while clicks and resumed picks reach it as signals.
 */
#pragma once

#include <memory>
#include <vector>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/StatuanLevelObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

// One row of seven shells; the active row is enlarged.
class Level : public bonusMVC::View {
  public:
    explicit Level(int number);

    int number() const { return number_; }
    const std::vector<std::shared_ptr<StatuanLevelObject>>& shells() const { return shells_; }
    const std::shared_ptr<platform::display::Sprite>& row() const { return row_; }
    void show() override;
    void hide() override;

  protected:
    void init() override;
    void end() override;
    void createShells();
    void addListenersToItems(const gameSignal::Value& level);
    void resume();

  private:
    // Counted from 1, as the shell ids are computed from it.
    int number_;
    // A sprite of its own, so the zoom does not overwrite the scale and position the parent gives
    // the level.
    std::shared_ptr<platform::display::Sprite> row_ = std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<StatuanLevelObject>> shells_;
    // Set by the first enabling signal and not cleared again by this class.
    bool levelClickHeard_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
