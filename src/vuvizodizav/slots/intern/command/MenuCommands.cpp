/*
 * Applies changes made in the settings panel to the settings, the symbol tips, the key listeners
 * and the reels. Each command takes its models from the injector when constructed and does its
 * work in one execute().
 */
#include "vuvizodizav/slots/intern/command/MenuCommands.hpp"

#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/InfoModel.hpp"

namespace vuvizodizav::slots::intern::command {

MenuShowedCommand::MenuShowedCommand(platform::inject::Injector& in)
    : wasOpen_(*in.getInstance<bool>()), info_(in.getInstance<model::InfoModel>()) {}

void MenuShowedCommand::execute() {
    // The flag tells the state before the change: true means the panel is closing and tips return,
    // false that it is opening and they stop.
    info_->setTipEnabled(wasOpen_);
}

SpinStopGestureCommand::SpinStopGestureCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()),
      keys_(in.satisfies<IKeyDownService>() ? in.getInstance<IKeyDownService>() : nullptr),
      state_(in.getInstance<model::GameStateModel>()) {}

void SpinStopGestureCommand::execute() {
    // Switched first, so the value read next is the new state. The key service and the reels may
    // each be absent, and the other still follows.
    settings_->changeGesturesState();
    const bool on = settings_->gestures();
    if (keys_)
        keys_->toggleListeners(on);
    if (const auto& reels = state_->reelManager())
        reels->setTouchable(on);
}

SoundFxCommand::SoundFxCommand(platform::inject::Injector& in)
    : settings_(in.getInstance<model::GameSettingsModel>()) {}

void SoundFxCommand::execute() {
    settings_->changeSoundFxState();
}

}  // namespace vuvizodizav::slots::intern::command
