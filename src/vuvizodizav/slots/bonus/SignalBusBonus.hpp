#pragma once

#include <memory>

#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Model.hpp"

namespace vuvizodizav::slots::bonus {

// What the adapters of the pick games on the bus share: their model's signals are the ones the
// host hears, replies go to their controller, and leaving the display resets it.
class SignalBusBonus : public game::bonusGames::slotGames::Main {
  public:
    std::shared_ptr<BonusSignal> bonusGameEnded() override;
    std::shared_ptr<BonusRequestSignal> sendGameRequest() override;
    void serverUpdate(pugi::xml_node reply) override;
    void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) override;

    const std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Model>& model() const {
        return model_;
    }
    const std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Controller>& controller() const {
        return controller_;
    }

  protected:
    void take(std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Model> model,
              std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Controller> controller);
    void createGame() override { game(); }
    void end() override;

    std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Model> model_;
    std::shared_ptr<game::bonusGames::slotGames::bonusMVC::Controller> controller_;

  private:
    // The model's signals, as the host read them: a reset model drops its own.
    std::shared_ptr<BonusSignal> ended_;
    std::shared_ptr<BonusRequestSignal> requests_;
};

}  // namespace vuvizodizav::slots::bonus
