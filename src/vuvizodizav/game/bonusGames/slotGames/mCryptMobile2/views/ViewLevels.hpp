/*
 * Declares the view that owns the board, reachable directly through board() and by level number
 * through a map.
 */
#pragma once

#include <map>
#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewStones.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

// Holds the board and places it on the stage.
class ViewLevels : public bonusMVC::View {
  public:
    ViewLevels(std::shared_ptr<bonusMVC::Model> model,
               std::shared_ptr<bonusMVC::Controller> controller);
    const std::shared_ptr<ViewStones>& board() const { return board_; }

  protected:
    void init() override;
    void addListeners() override;

  private:
    std::shared_ptr<ViewStones> board_;
    std::map<int, std::shared_ptr<ViewStones>> levels_;
    // Must be a key of levels_: the lookup with [] would insert a null pointer for an unknown
    // number, and show() would be called on it.
    int current_ = 1;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
