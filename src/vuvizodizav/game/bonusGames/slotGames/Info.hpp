#pragma once

#include <memory>

#include "platform/core/NumberFormatter.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/View.hpp"

namespace platform::display {
class TextField;
}

namespace vuvizodizav::game::bonusGames::slotGames {

// The panel of the base win, the bonus win and the credits of an event-based pick game, on
// the game's shared model and controller; hidden until the first level or outcome.
class Info : public View {
  public:
    Info(std::shared_ptr<platform::display::TextField> baseWin = nullptr,
         std::shared_ptr<platform::display::TextField> bonusWin = nullptr,
         std::shared_ptr<platform::display::TextField> credits = nullptr);

    void update(GameEvent& event) override;
    // An amount as the panel shows it: whole credits grouped in threes by "."; nothing for a
    // value that is no number.
    std::string formatted(double value) const;

  protected:
    void construct() override;
    void addListeners() override;
    void refresh();

    std::shared_ptr<platform::display::TextField> baseWin_, bonusWin_, credits_;
    platform::core::NumberFormatter formatter_{"de_DE"};
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
