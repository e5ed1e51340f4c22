#pragma once

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::intern::command {

// The trigger's won lines have been shown once: a bonus just won may now be put on screen.
class AllWinLinesDisplayedOnceCommand : public platform::inject::Command {
  public:
    explicit AllWinLinesDisplayedOnceCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command
