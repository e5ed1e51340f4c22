#pragma once

#include <memory>

#include "platform/display/Image.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/View.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewGameScore.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewLevels.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewMessageScreen.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile {

class Controller;

// The weapons-and-shields game's root view: background, screens, messages and scores. It starts
// the exchange when it is first shown and takes itself off 5 s after the game is over.
class Game : public bonusMVC::View {
  public:
    static constexpr double kRemovedAfter = 5;

    Game();
    const std::shared_ptr<view::ViewLevels>& levels() const { return levels_; }
    const std::shared_ptr<view::ViewMessageScreen>& message() const { return message_; }
    const std::shared_ptr<view::ViewGameScore>& score() const { return score_; }

  protected:
    void init() override;
    void addListeners() override;
    void end() override;

  private:
    std::shared_ptr<Controller> game_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<view::ViewLevels> levels_;
    std::shared_ptr<view::ViewMessageScreen> message_;
    std::shared_ptr<view::ViewGameScore> score_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile
