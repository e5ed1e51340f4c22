#pragma once

#include <memory>
#include <string>

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::controller {

// The rules of the paired-stones game: one board of thirty stones, won amounts light up their
// pairs, and the collect state ends the game with the bonus win.
class Controller : public bonusMVC::Controller {
  public:
    static constexpr const char* kWelcome =
        "Welcome to the CRYPT.\nConnect the pair of stones\nand win revealed bonus.";

    using bonusMVC::Controller::Controller;
    // The shared controller when it is this game's, else a new one on the shared model.
    static std::shared_ptr<Controller> instance();

    void handlePlayGame() override;
    void handleGameResumed() override;
    void showLevel(const std::string& level) override;
    void stopSounds() override;
    void reset() override;

  private:
    void endGame(const std::string& message, bool fadeMusic);
    platform::core::NumberFormatter endFormatter_{"de_DE"};
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::controller
