#pragma once

#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
namespace credits {
class CreditModel;
}
namespace freeSpin {
class FreeSpinAutoPlayModel;
}
namespace message {
class MessagesModel;
}
namespace spin {
class SpinResponseVO;
}
namespace winLine {
class WinLinesModel;
namespace vo {
class WonLineVO;
}
}  // namespace winLine
}  // namespace vuvizodizav::slots::intern::model

// The game's texts on its events. A text the configuration lacks is logged and the current one
// stays.
namespace vuvizodizav::slots::intern::command {

class MessageCommandBase : public platform::inject::Command {
  public:
    explicit MessageCommandBase(platform::inject::Injector& in);

  protected:
    std::shared_ptr<model::message::MessagesModel> messages_;
};

class RequestSpinMessageCommand : public MessageCommandBase {
  public:
    using MessageCommandBase::MessageCommandBase;
    void execute() override;
};

class RequestAutoSpinMessageCommand : public RequestSpinMessageCommand {
  public:
    using RequestSpinMessageCommand::RequestSpinMessageCommand;
};

// "freeSpin" with the spins still to play once the request has counted this one, or
// "noFreeSpins" for the last.
class RequestFreeSpinMessageCommand : public MessageCommandBase {
  public:
    explicit RequestFreeSpinMessageCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::freeSpin::FreeSpinAutoPlayModel> freeSpins_;
};

// After a win the win text stays until the next request.
class ReadyToSpinMessageCommand : public MessageCommandBase {
  public:
    using MessageCommandBase::MessageCommandBase;
    void execute() override;
};

class WonSpinMessageCommand : public MessageCommandBase {
  public:
    explicit WonSpinMessageCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::credits::CreditModel> credits_;
};

// The animated message of the line being shown; the line becomes the model's current one.
class ShowWinLineCreditsCommand : public MessageCommandBase {
  public:
    explicit ShowWinLineCreditsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::vo::WonLineVO> line_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
    std::shared_ptr<model::freeSpin::FreeSpinAutoPlayModel> freeSpins_;
};

class RemoveAnimatedMessageCommand : public MessageCommandBase {
  public:
    using MessageCommandBase::MessageCommandBase;
    void execute() override;
};

// After a lost spin, by chance: raise the bet or play more lines.
class ShowGameSuggestionCommand : public MessageCommandBase {
  public:
    explicit ShowGameSuggestionCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
};

}  // namespace vuvizodizav::slots::intern::command
