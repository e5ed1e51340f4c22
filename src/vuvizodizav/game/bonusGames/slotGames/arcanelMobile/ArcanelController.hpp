#pragma once

#include <memory>
#include <string>

#include "platform/core/NumberFormatter.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile {

class ArcanelModel;

// The castle game's course: the rooms' music, the texts of the bottom line and the messages,
// the hearts won and lost, and the end, which hands the bonus back to its host once.
class ArcanelController : public Controller {
  public:
    explicit ArcanelController(std::shared_ptr<ArcanelModel> model);

    // The shared controller while it is a castle game's.
    static std::shared_ptr<ArcanelController> instance();

    void showLevel(int number, bool resume = false) override;
    void showLevelComplete() override;
    void objectClicked(const std::shared_ptr<ClickableObject>& item) override;
    void showOutcome(const std::shared_ptr<ClickableObject>& item, const std::string& outcome,
                     double value = 0) override;
    void showOutcomeComplete() override;
    void resumeOutcome(int id, const std::string& type, double val) override;
    void handleResumeGame(pugi::xml_node xml) override;
    void startGameStandalone() override;

    void gameOver();
    void removeGame();

    // The end message for a win, as the game shows it.
    std::string endMessage(double win) const;
    // Whether the end sequence has begun: nothing starts it again.
    bool ending() const { return ending_; }

    static constexpr const char* kWelcome =
        "Find your way through the castle\nto the wizard's treasure.\nReveal the "
        "items that hide\nthe help you will need.\n...\nGOOD LUCK.";

  private:
    std::shared_ptr<ArcanelModel> arcanel() const;
    std::string amount(double value) const;
    void touchTheItemLater(double seconds);

    platform::core::NumberFormatter formatter_{"de_DE"};
    bool ending_ = false;
    bool gameOver_ = false;
    bool removed_ = false;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::arcanelMobile
