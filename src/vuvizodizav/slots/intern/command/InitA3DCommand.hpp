#pragma once

#include <memory>

#include "platform/inject/Command.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject
namespace platform::scene3d {
class View3D;
class HoverController;
}  // namespace platform::scene3d
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class GameSettingsModel;
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::command {

// Makes the tilt camera on the 3D view's controller and switches it on when the configuration
// asks for it and the player's follow-me switch is on; otherwise follow-me goes off.
class InitA3DCommand : public platform::inject::Command {
  public:
    explicit InitA3DCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    platform::inject::Injector& in_;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<platform::scene3d::View3D> view_;
    std::shared_ptr<platform::scene3d::HoverController> controller_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::GameSettingsModel> settings_;
};

}  // namespace vuvizodizav::slots::intern::command
