#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

// The reels engine's commands, each run once per dispatch of its signal.
namespace vuvizodizav::slotreels::intern::command {

// Copies the configuration record into the reels model and the texture model.
class PopulateModelsCommand : public platform::inject::Command {
  public:
    explicit PopulateModelsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Builds every reel: its three cylinders and its arc of symbol tiles, all on one material.
class CreateReelsCommand : public platform::inject::Command {
  public:
    explicit CreateReelsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Places the reels side by side, centred on the middle one, and adds them to the 3D scene.
class ConfigureReelsCommand : public platform::inject::Command {
  public:
    explicit ConfigureReelsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Lays every reel's strip out of a result's stops and extra stops, filled up with symbols of
// the result.
class SaveNextStopsCommand : public platform::inject::Command {
  public:
    explicit SaveNextStopsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Shows every reel's strip on its tiles at once, first ending symbol animations when asked.
class UpdateSymbolValuesCommand : public platform::inject::Command {
  public:
    explicit UpdateSymbolValuesCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Shows the strip of the reel that begins to stop.
class UpdateSingleSymbolValuesCommand : public platform::inject::Command {
  public:
    explicit UpdateSingleSymbolValuesCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

class NewSpinAllReelsCommand : public platform::inject::Command {
  public:
    explicit NewSpinAllReelsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Asks the spinning reels to stop: reel by reel for a regular stop, all at once otherwise.
class NewStopAllReelsCommand : public platform::inject::Command {
  public:
    explicit NewStopAllReelsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Switches every reel's background between the normal and the free-spin look.
class SetBackgroundCommand : public platform::inject::Command {
  public:
    explicit SetBackgroundCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Animates the symbols a won line names, in whole half-second cycles.
class AnimateSymbolsCommand : public platform::inject::Command {
  public:
    explicit AnimateSymbolsCommand(platform::inject::Injector& in) : in_(in) {}
    void execute() override;

  private:
    platform::inject::Injector& in_;
};

// Does nothing: the tick's sound is the sound tool's, which adds its own command to the signal.
class PlaySoundBlankCommand : public platform::inject::Command {
  public:
    void execute() override {}
};

}  // namespace vuvizodizav::slotreels::intern::command
