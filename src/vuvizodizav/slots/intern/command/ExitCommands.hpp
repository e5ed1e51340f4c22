#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::signal {
class DestroyGame;
}
namespace vuvizodizav::slots::intern::model {
class GameStateModel;
namespace credits {
class CreditModel;
}
namespace spin {
class SpinStake;
}
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::command {

class SlotsController;

// Leaves the game: drops the pending request of the id (when one is given), stops the sounds,
// destroys the game, then announces it. The server is not told.
class ExitGameCommand : public platform::inject::Command {
  public:
    explicit ExitGameCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::string msgId_;
    std::shared_ptr<SlotsController> controller_;
    std::shared_ptr<signal::DestroyGame> destroyGame_;
};

// Resends the pending request of the id at once; nothing when it was answered meanwhile. A spin
// given up is played again.
class RetrySpinMessageCommand : public platform::inject::Command {
  public:
    explicit RetrySpinMessageCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::string msgId_;
    std::shared_ptr<SlotsController> controller_;
    std::shared_ptr<model::spin::SpinStake> stake_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::GameStateModel> state_;
};

}  // namespace vuvizodizav::slots::intern::command
