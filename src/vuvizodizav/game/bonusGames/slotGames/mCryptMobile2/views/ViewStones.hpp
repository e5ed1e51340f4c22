#pragma once

#include <memory>
#include <vector>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/MCLevelObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

// The board: thirty stones in five rows of six, ids 1 to 30 row by row.
class ViewStones : public bonusMVC::View {
  public:
    static constexpr int NUMBER_OF_ITEMS = 30;
    static constexpr int NUMBER_OF_HORIZONTAL_ITEMS = 6;

    ViewStones(std::shared_ptr<bonusMVC::Model> model,
               std::shared_ptr<bonusMVC::Controller> controller);
    const std::vector<std::shared_ptr<MCLevelObject>>& stones() const { return stones_; }
    const std::shared_ptr<platform::display::Sprite>& container() const { return container_; }
    // The intro of every stone not opened yet.
    void start();
    void resume();

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    std::shared_ptr<platform::display::Sprite> container_ =
        std::make_shared<platform::display::Sprite>();
    std::vector<std::shared_ptr<MCLevelObject>> stones_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
