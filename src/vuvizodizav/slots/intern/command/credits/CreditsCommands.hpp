#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
namespace credits {
class CreditModel;
}
namespace winLine {
class WinLinesModel;
}
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::command::credits::vo {
class RequestMaxBetVO;
}

// The player's bet, denomination and line requests, the balance check and the collect.
namespace vuvizodizav::slots::intern::command {

// What the bet commands share: the models and the game's bet kind.
class BetCommandBase : public platform::inject::Command {
  public:
    explicit BetCommandBase(platform::inject::Injector& in);

  protected:
    std::string slotGameType() const;

    platform::inject::Injector& in_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
};

class IncreaseBetCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

class DecreaseBetCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

class IncreaseCreditValueCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

class DecreaseCreditValueCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

class RequestMaxBetCommand : public BetCommandBase {
  public:
    explicit RequestMaxBetCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<credits::vo::RequestMaxBetVO> request_;
};

class CheckCreditsCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

class NoMoreCreditsLeftCommand : public platform::inject::Command {
  public:
    void execute() override {}
};

class CollectCreditsCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
    // Whole seconds: the win's decimal digits shifted right by 2, plus 1.
    static double countUpSeconds(double wonCredits);
};

class TweenCreditsCompleteCommand : public BetCommandBase {
  public:
    using BetCommandBase::BetCommandBase;
    void execute() override;
};

// Whether the reels stand, as the reels facade mapped in the game reports; true without reels.
bool reelsIdle(platform::inject::Injector& in);

}  // namespace vuvizodizav::slots::intern::command
