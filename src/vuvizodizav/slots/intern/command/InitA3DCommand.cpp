/*
 * Prepares a camera that pans the 3D view through its hover controller, then decides whether it
 * runs. The camera is made and mapped in either case; the configuration and the player's setting
 * only choose between enabling and disabling it.
 */
#include "vuvizodizav/slots/intern/command/InitA3DCommand.hpp"

#include <pugixml.hpp>

#include "kx7/A3D/Views/A3D.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/runtime/Accelerometer.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"

namespace vuvizodizav::slots::intern::command {

InitA3DCommand::InitA3DCommand(platform::inject::Injector& in)
    : in_(in),
      logger_(in.getInstance<platform::inject::Logger>()),
      view_(in.getInstance<platform::scene3d::View3D>()),
      controller_(in.getInstance<platform::scene3d::HoverController>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      settings_(in.getInstance<model::GameSettingsModel>()) {}

void InitA3DCommand::execute() {
    const kx7::A3D::Config::A3DConfig config(true, 1, 0.5, 15, 8, 0, 30);
    // Pan may swing between -10 and 10, while equal tilt limits of 0 hold the tilt still.
    controller_->setPanLimits(-10, 10);
    controller_->setTiltLimits(0, 0);
    // Stays null when no accelerometer is mapped; the camera is created all the same.
    std::shared_ptr<platform::runtime::Accelerometer> accelerometer;
    if (in_.satisfies<platform::runtime::Accelerometer>())
        accelerometer = in_.getInstance<platform::runtime::Accelerometer>();
    auto camera = std::make_shared<kx7::A3D::Views::A3D>(view_, controller_, config,
                                                         std::move(accelerometer));
    // Mapped where the game root asked, so that the tilt camera ends with the game's context.
    in_.parent()->mapValue(camera);
    bool wanted = false;
    if (auto doc = model_->gameConfig()) {
        // The first a3D element at any depth decides, and its text must be exactly "true": "TRUE"
        // or "1" leaves the camera off. Without a document it stays off as well.
        pugi::xml_node a3d =
            doc->find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "a3D"; });
        wanted = a3d && std::string_view(a3d.text().get()) == "true";
    }
    if (wanted && settings_->followMe()) {
        camera->enable();
        // The pan starts from the centre of its limits.
        controller_->setPanAngle(0);
    } else {
        // The setting is written back as well, so a game that does not ask for the camera also
        // clears a follow-me switch that was on.
        camera->disable();
        logger_->debug("a3d Disabled");
        settings_->setFollowMe(false);
    }
}

}  // namespace vuvizodizav::slots::intern::command
