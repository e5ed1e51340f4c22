#pragma once

#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::intern::command {

// Reads the game configuration and the start reply into the game's models, then announces the
// game configured. A configuration the game cannot run with throws, which fails the start.
class ConfigureVOCommand : public platform::inject::Command {
  public:
    explicit ConfigureVOCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    void buildPaytableOnce();
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command
