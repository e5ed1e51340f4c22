/*
 * Carries the player's switches from the menu into GameSettingsModel and, where something must
 * react at once, on to the sound, the key service, the reels or the camera. The switch commands
 * turn the stored flag over first and then act on the value read back, so the order of those two
 * steps matters. Two further commands follow the interface itself: one sets the symbol tips, the
 * other the active screen. The key service, camera and hover controller are optional, and their
 * absence does not stop the model from being updated.
 */
#include "vuvizodizav/slots/intern/command/menu/MenuCommands.hpp"

#include <pugixml.hpp>

#include <string_view>

#include "kx7/A3D/Views/A3D.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/ScreenNameVO.hpp"

namespace vuvizodizav::slots::intern::command::menu {

MenuShowedCommand::MenuShowedCommand(platform::inject::Injector& in)
    : value_(*in.getInstance<bool>()), info_(in.getInstance<model::info::InfoModel>()) {}

void MenuShowedCommand::execute() {
    // The flag is passed on unturned: true switches the tips on, false off.
    info_->setTipEnabled(value_);
}

BackgroundSettingsCommand::BackgroundSettingsCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()),
      sound_(in.getInstance<kx7::tools::sound::api::KORVAManager>()) {}

void BackgroundSettingsCommand::execute() {
    settings_->changeBgMusicState();
    // Reads the state after the change: music that was on is now off, which gives volume 0.0.
    sound_->adjustVolume({settings_->bgMusic() ? 1.0 : 0.0});
}

SoundFxSettingsCommand::SoundFxSettingsCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()) {}

// Unlike the music switch, this touches no volume; the model's flag is the whole effect.
void SoundFxSettingsCommand::execute() {
    settings_->changeSoundFxState();
}

SpinStopGestureCommand::SpinStopGestureCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()),
      keys_(in.satisfies<IKeyDownService>() ? in.getInstance<IKeyDownService>() : nullptr),
      state_(in.getInstance<model::GameStateModel>()) {}

void SpinStopGestureCommand::execute() {
    settings_->changeGesturesState();
    const bool on = settings_->gestures();
    if (keys_)
        keys_->toggleListeners(on);
    // The reels are asked for on each run rather than kept from construction, as there may be none
    // at the time.
    if (const auto& reels = state_->reelManager())
        reels->setTouchable(on);
}

FollowMeSettingsCommand::FollowMeSettingsCommand(platform::inject::Injector& in)
    : in_(in), settings_(in.getInstance<model::GameSettingsModel>()) {}

// The flag is turned over first, then kept if the camera is configured and the player asked for
// it. In any other case the camera is disabled and the flag forced to false, so without
// configuration a switch from off goes to true and back to false within this run.
void FollowMeSettingsCommand::execute() {
    settings_->changeFollowMeState();
    bool configured = false;
    if (auto doc = in_.getInstance<model::ISlotsModelIOS>()->gameConfig()) {
        // Takes the first a3D element at any depth. Its text must be exactly "true"; a missing
        // element gives an empty text and counts as not configured.
        const pugi::xml_node a3d =
            doc->find_node([](pugi::xml_node n) { return std::string_view(n.name()) == "a3D"; });
        configured = a3d && std::string_view(a3d.text().get()) == "true";
    }
    std::shared_ptr<kx7::A3D::Views::A3D> camera;
    if (in_.satisfies<kx7::A3D::Views::A3D>())
        camera = in_.getInstance<kx7::A3D::Views::A3D>();
    if (configured && settings_->followMe()) {
        if (camera)
            camera->resetCamera();  // back to its rest position, and on
        settings_->setFollowMe(true);
        return;
    }
    // Reached both when the player switches off and when the configuration has no camera.
    if (camera)
        camera->disable();
    if (in_.satisfies<platform::scene3d::HoverController>()) {
        // The property description is built on the first run and shared by later ones; the tween
        // then turns the pan angle back to 0 from wherever the view stands.
        static const auto pan =
            platform::tween::property("panAngle", &platform::scene3d::HoverController::panAngle,
                                      &platform::scene3d::HoverController::setPanAngle);
        platform::tween::to(in_.getInstance<platform::scene3d::HoverController>(), 1.0,
                            {pan.to(0)});
    }
    in_.getInstance<platform::inject::Logger>()->debug("a3d Disabled");
    settings_->setFollowMe(false);
}

UpdateGameSettingsCommand::UpdateGameSettingsCommand(platform::inject::Injector& in)
    : name_(*in.getInstance<std::string>()),
      settings_(in.getInstance<model::GameSettingsModel>()) {}

// Names are compared exactly, case included; an unknown one changes nothing.
void UpdateGameSettingsCommand::execute() {
    if (name_ == "bgMusic")
        settings_->changeBgMusicState();
    else if (name_ == "soundFx")
        settings_->changeSoundFxState();
    else if (name_ == "followMe")
        settings_->changeFollowMeState();
    else if (name_ == "gestures")
        settings_->changeGesturesState();
}

ScreenActiveCommand::ScreenActiveCommand(platform::inject::Injector& in)
    : name_(in.getInstance<model::vo::ScreenNameVO>()),
      keys_(in.satisfies<IKeyDownService>() ? in.getInstance<IKeyDownService>() : nullptr),
      screen_(in.getInstance<model::ScreenModel>()) {}

// Screens other than the credit menu and the game leave the key listeners as they are. The active
// screen is set in each case, with or without a key service, unless the name object is null.
void ScreenActiveCommand::execute() {
    if (!name_)
        return;
    const std::string& name = name_->screenName();
    if (keys_ && name == model::enums::ScreenName::CREDITS_MENU)
        keys_->toggleListeners(false);
    else if (keys_ && name == model::enums::ScreenName::GAME)
        keys_->toggleListeners(true);
    screen_->setActiveScreen(name);
}

}  // namespace vuvizodizav::slots::intern::command::menu
