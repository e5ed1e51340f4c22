#pragma once

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

namespace vuvizodizav::slots::intern::command {

// The game is configured: it is laid out, made ready to play, and a game left inside free spins
// or a bonus is taken up where it was.
class OnGameConfigured : public platform::inject::Command {
  public:
    explicit OnGameConfigured(platform::inject::Injector& in);
    void execute() override;

  private:
    void resume();
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command
