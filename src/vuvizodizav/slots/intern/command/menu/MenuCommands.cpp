#include "vuvizodizav/slots/intern/command/menu/MenuCommands.hpp"

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"

namespace vuvizodizav::slots::intern::command::menu {

MenuShowedCommand::MenuShowedCommand(platform::inject::Injector& in)
    : value_(*in.getInstance<bool>()), info_(in.getInstance<model::info::InfoModel>()) {}

void MenuShowedCommand::execute() {
    info_->setTipEnabled(value_);
}

SoundFxSettingsCommand::SoundFxSettingsCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()) {}

void SoundFxSettingsCommand::execute() {
    settings_->changeSoundFxState();
}

UpdateGameSettingsCommand::UpdateGameSettingsCommand(platform::inject::Injector& in)
    : name_(*in.getInstance<std::string>()),
      settings_(in.getInstance<model::GameSettingsModel>()) {}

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

}  // namespace vuvizodizav::slots::intern::command::menu
