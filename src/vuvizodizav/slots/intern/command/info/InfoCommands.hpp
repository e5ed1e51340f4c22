#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace vuvizodizav::slotreels::intern::model::reel {
class ClickedPositionVO;
}
namespace vuvizodizav::slots::intern::model::info {
class InfoModel;
}

// The paytable's and the symbol tips' commands.
namespace vuvizodizav::slots::intern::command::info {

// Puts a fresh paytable screen on top of the game's UI; nothing while one is already there.
class AddInfoCommand : public platform::inject::Command {
  public:
    explicit AddInfoCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// The screen is built: it shows its active page.
class InfoInitializedCommand : public platform::inject::Command {
  public:
    explicit InfoInitializedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::info::InfoModel> info_;
    std::shared_ptr<platform::inject::Logger> logger_;
};

// Next and previous page, or the exit request; other ids do nothing.
class InfoButtonClickedCommand : public platform::inject::Command {
  public:
    explicit InfoButtonClickedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::string id_;
    std::shared_ptr<model::info::InfoModel> info_;
    std::shared_ptr<platform::inject::Logger> logger_;
};

// The screen has gone.
class ExitInfoCommand : public platform::inject::Command {
  public:
    explicit ExitInfoCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::info::InfoModel> info_;
    std::shared_ptr<platform::inject::Logger> logger_;
};

// Mapped, but nothing in the game sends its signal.
class PreviousInfoCommand : public platform::inject::Command {
  public:
    explicit PreviousInfoCommand(platform::inject::Injector&) {}
    void execute() override {}
};

// A double tap on a paytable symbol of the idle reels opens its tip; the tip view is made on
// the first one. Without tip settings the taps are ignored, said once in the log.
class TipClickedCommand : public platform::inject::Command {
  public:
    static constexpr const char* NO_TIP_SETTINGS = "tipInfo XML missing";

    explicit TipClickedCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command::info
