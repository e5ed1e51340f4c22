#pragma once

#include <memory>

#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"

namespace vuvizodizav::slots::intern {
class IKeyDownService;
namespace model {
class GameSettingsModel;
class GameStateModel;
class InfoModel;
}  // namespace model
}  // namespace vuvizodizav::slots::intern

// The game's answers to the settings panel.
namespace vuvizodizav::slots::intern::command {

// Symbol tips are off while the settings panel is open.
class MenuShowedCommand : public platform::inject::Command {
  public:
    explicit MenuShowedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    bool wasOpen_;
    std::shared_ptr<model::InfoModel> info_;
};

// The gestures switch governs the swipes and the reels' taps alike.
class SpinStopGestureCommand : public platform::inject::Command {
  public:
    explicit SpinStopGestureCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::GameSettingsModel> settings_;
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<model::GameStateModel> state_;
};

class SoundFxCommand : public platform::inject::Command {
  public:
    explicit SoundFxCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::GameSettingsModel> settings_;
};

}  // namespace vuvizodizav::slots::intern::command
