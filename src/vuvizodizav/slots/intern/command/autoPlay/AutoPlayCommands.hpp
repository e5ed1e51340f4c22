#pragma once

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

// Auto play's start, quit and next spin.
namespace vuvizodizav::slots::intern::command {

class AutoPlayCommandBase : public platform::inject::Command {
  public:
    explicit AutoPlayCommandBase(platform::inject::Injector& in) : in_(in) {}

  protected:
    platform::inject::Injector& in_;
};

// Starts an endless series and spins at once when the reels rest.
class StartAutoPlayCommand : public AutoPlayCommandBase {
  public:
    using AutoPlayCommandBase::AutoPlayCommandBase;
    void execute() override;
};

// A running bonus keeps auto play on.
class QuitAutoPlayCommand : public AutoPlayCommandBase {
  public:
    using AutoPlayCommandBase::AutoPlayCommandBase;
    void execute() override;
};

// The next automatic spin 1.3 s on, outside a bonus.
class TestAutoPlayCommand : public AutoPlayCommandBase {
  public:
    using AutoPlayCommandBase::AutoPlayCommandBase;
    void execute() override;
};

}  // namespace vuvizodizav::slots::intern::command
