#pragma once

#include <memory>

#include "platform/inject/Command.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Context;
class Injector;
}  // namespace platform::inject

// The commands of a free-spin series: its start, each free spin, each reply, its end and its
// resume after a restart or after a bonus game on the reels.
namespace vuvizodizav::slots::intern::command::spin::freeSpin {

// Starts the count with the record's remaining spins.
class WonFreeSpinCommand : public platform::inject::Command {
  public:
    explicit WonFreeSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// The first spin of a series: tips off, the reels on the free-spin background.
class OnFreeSpinStartedCommand : public platform::inject::Command {
  public:
    explicit OnFreeSpinStartedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// A free spin without lines asks for the next one 0.9 s later, unless a bonus game runs.
class TestFreeSpinAutoPlayCommand : public platform::inject::Command {
  public:
    explicit TestFreeSpinAutoPlayCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// One free spin: the play action without a bet. Asked for while the reels still move, it waits
// until they rest, so that a scheduled free spin is never lost.
class RequestFreeSpinCommand : public platform::inject::Command {
  public:
    explicit RequestFreeSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    void request();
    platform::inject::Injector& in_;
    std::shared_ptr<platform::inject::Context> context_;
    platform::signals::ScopedConnection waiting_;
};

// A free-spin reply: its win, and its lines when asked.
class OnWonWhileFreeSpinCommand : public platform::inject::Command {
  public:
    explicit OnWonWhileFreeSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    bool showLines_;
};

// The end of a series at its collect: the default background, the held big win now.
class EndFreeSpinCommand : public platform::inject::Command {
  public:
    explicit EndFreeSpinCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Replays the stored reply and goes on with the series 2 s later.
class FreeSpinResumedCommand : public platform::inject::Command {
  public:
    explicit FreeSpinResumedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

}  // namespace vuvizodizav::slots::intern::command::spin::freeSpin
