#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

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
class WinLineVO;
namespace vo {
class WonLineVO;
}
}  // namespace winLine
}  // namespace vuvizodizav::slots::intern::model

// The configured lines, the selected count, the won-line show and the big-win test.
namespace vuvizodizav::slots::intern::command {

// Reads the configuration's lines and badge layout; throws GameConfigurationError.
class PopulateWinLinesCommand : public platform::inject::Command {
  public:
    explicit PopulateWinLinesCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<pugi::xml_node> winLines_;
    std::shared_ptr<model::winLine::WinLinesModel> model_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
};

class IncreaseWinLineCommand : public platform::inject::Command {
  public:
    explicit IncreaseWinLineCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::WinLinesModel> model_;
    std::shared_ptr<model::credits::CreditModel> credits_;
};

class DecreaseWinLineCommand : public platform::inject::Command {
  public:
    explicit DecreaseWinLineCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::WinLinesModel> model_;
};

// Keeps the total bet in step with the selected line count.
class OnUpdatedWinLineCommand : public platform::inject::Command {
  public:
    explicit OnUpdatedWinLineCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::WinLineVO> line_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
};

class ShowWinningLineCommand : public platform::inject::Command {
  public:
    explicit ShowWinningLineCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<std::vector<model::winLine::vo::WonLineVO>> lines_;
    std::shared_ptr<model::winLine::WinLinesModel> model_;
};

// Presents one won line: the 3D line, its sound and its symbols' animation.
class ShowWinLineOnceCommand : public platform::inject::Command {
  public:
    explicit ShowWinLineOnceCommand(platform::inject::Injector& in);
    void execute() override;

    // The distinct symbols on the won positions, in reel order, joined by ",". The strip of a
    // reel holds the row above the visible ones first, so row r is at index r.
    static std::string lineSymbols(
        const std::string& positions,
        const std::function<const std::vector<std::string>*(std::size_t reel)>& strip);

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<model::winLine::vo::WonLineVO> line_;
    bool playSound_;
    std::shared_ptr<model::winLine::WinLinesModel> model_;
    std::shared_ptr<model::credits::CreditModel> credits_;
};

class WinLine3DChangedCommand : public platform::inject::Command {
  public:
    explicit WinLine3DChangedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<model::winLine::WinLineVO> line_;
    double delay_;
};

class RemoveWinningLineCommand : public platform::inject::Command {
  public:
    explicit RemoveWinningLineCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// A spin request first ends what the last spin still shows: the won-line show (whose end may
// collect the win) and the credits' count-up, so that the new bet comes off the final balance.
class RemoveWinningLineRequestCommand : public platform::inject::Command {
  public:
    explicit RemoveWinningLineRequestCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::WinLinesModel> model_;
    std::shared_ptr<model::credits::CreditModel> credits_;
};

// A collect cancels only a pending end-of-pass notice.
class ResetWinLinesShowedOnceSignalCommand : public platform::inject::Command {
  public:
    explicit ResetWinLinesShowedOnceSignalCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::winLine::WinLinesModel> model_;
};

// The big-win test of a total win; the three signals differ in when the notice is held.
class WinTypeCommandBase : public platform::inject::Command {
  public:
    explicit WinTypeCommandBase(platform::inject::Injector& in);

  protected:
    // The notice shown or held, when the amount is a big or huge total win.
    bool test(bool hold, bool resetHeld);

    platform::inject::Injector& in_;
    double amount_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
};

class TestWinTypeForAnimationCommand : public WinTypeCommandBase {
  public:
    using WinTypeCommandBase::WinTypeCommandBase;
    void execute() override;
};

class UpdateMaxFreeSpinWinTypeForAnimationCommand : public WinTypeCommandBase {
  public:
    using WinTypeCommandBase::WinTypeCommandBase;
    void execute() override;
};

class TestWinTypeForAnimationAfterBonusCommand : public WinTypeCommandBase {
  public:
    using WinTypeCommandBase::WinTypeCommandBase;
    void execute() override;
};

// The sound tool's own command plays the sound; the game's does nothing.
class PlaySoundBlankCommand : public platform::inject::Command {
  public:
    void execute() override {}
};

}  // namespace vuvizodizav::slots::intern::command
