#pragma once

#include <memory>
#include <string>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::tools::sound::api {
class KORVAManager;
}
namespace vuvizodizav::slots::intern {
class IKeyDownService;
}
namespace vuvizodizav::slots::intern::model {
class GameSettingsModel;
class GameStateModel;
class ScreenModel;
namespace vo {
class ScreenNameVO;
}
namespace info {
class InfoModel;
}
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::command::menu {

// Symbol tips follow the menu: off while its settings panel shows, on again when it closes.
class MenuShowedCommand : public platform::inject::Command {
  public:
    explicit MenuShowedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    bool value_;
    std::shared_ptr<model::info::InfoModel> info_;
};

// The music switch: every sound of the game plays at full volume or not at all.
class BackgroundSettingsCommand : public platform::inject::Command {
  public:
    explicit BackgroundSettingsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::GameSettingsModel> settings_;
    std::shared_ptr<kx7::tools::sound::api::KORVAManager> sound_;
};

// The sound-effects switch; its label follows the settings model.
class SoundFxSettingsCommand : public platform::inject::Command {
  public:
    explicit SoundFxSettingsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::GameSettingsModel> settings_;
};

// The follow-me switch: the tilt camera follows it only where the game's configuration enables
// the camera; otherwise the switch falls back to off at once and the view pans home.
class FollowMeSettingsCommand : public platform::inject::Command {
  public:
    explicit FollowMeSettingsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<model::GameSettingsModel> settings_;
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

// Turns one named switch of the settings model over, and nothing else: volume, camera and
// gesture listeners stay as they are.
class UpdateGameSettingsCommand : public platform::inject::Command {
  public:
    explicit UpdateGameSettingsCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::string name_;
    std::shared_ptr<model::GameSettingsModel> settings_;
};

// Switches the screen over the game. The credit store turns the swipes off; back in the game
// they come on whatever the gestures switch says.
class ScreenActiveCommand : public platform::inject::Command {
  public:
    explicit ScreenActiveCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    std::shared_ptr<model::vo::ScreenNameVO> name_;
    std::shared_ptr<IKeyDownService> keys_;
    std::shared_ptr<model::ScreenModel> screen_;
};

}  // namespace vuvizodizav::slots::intern::command::menu
