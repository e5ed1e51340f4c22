#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/signal/menu/PlayerLevelVO.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"

namespace vuvizodizav::slots::intern::signal::menu {

using platform::signals::Signal;

class LevelUpdated : public Signal<std::shared_ptr<PlayerLevelVO>> {};
class NewLevelNotificationReady : public Signal<std::shared_ptr<vuvizodizav::vo::NewLevelVO>> {};
class UpdateSettingsInsideGame : public Signal<std::shared_ptr<model::vo::GameSettingsVO>> {};

}  // namespace vuvizodizav::slots::intern::signal::menu

namespace vuvizodizav::slots::intern::signal::menu {

// The game's settings record, changed in place.
class GameSettingsUpdated
    : public platform::signals::Signal<std::shared_ptr<model::vo::GameSettingsVO>> {};
// A tap on any level button.
class LevelButtonClicked : public platform::signals::Signal<> {};

// The click signals of the bet and lines buttons: their wheels open.
class BetButtonClicked : public platform::signals::Signal<> {};
class LinesButtonClicked : public platform::signals::Signal<> {};
// Whether the settings panel was open before a menu button was pressed.
class MenuShowed : public platform::signals::Signal<bool> {};
// False when a number wheel opens, true when a tap outside closes it.
class ScrollableNumberSelectorEnabled : public platform::signals::Signal<bool> {};
// The settings switches.
class BackgroundMusicButtonClicked : public platform::signals::Signal<> {};
class SoundFxButtonClicked : public platform::signals::Signal<> {};
class SpinStopGesturesButtonClicked : public platform::signals::Signal<> {};
class FollowMeButtonClicked : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::menu
