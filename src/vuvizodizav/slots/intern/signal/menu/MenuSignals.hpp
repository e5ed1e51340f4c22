#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/model/vo/ScreenNameVO.hpp"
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

// The settings panel's switches.
class BackgroundMusicButtonClicked : public platform::signals::Signal<> {};
class SoundFxButtonClicked : public platform::signals::Signal<> {};
class FollowMeButtonClicked : public platform::signals::Signal<> {};
class SpinStopGesturesButtonClicked : public platform::signals::Signal<> {};
// Heard by the menu: the bet and lines buttons, and a scrollable selector opening (false) or
// closed by a touch outside it (true).
class BetButtonClicked : public platform::signals::Signal<> {};
class LinesButtonClicked : public platform::signals::Signal<> {};
class ScrollableNumberSelectorEnabled : public platform::signals::Signal<bool> {};
// Whether the settings panel was showing when its show/hide button was pressed.
class MenuShowed : public platform::signals::Signal<bool> {};
// The name of a settings switch: "bgMusic", "soundFx", "followMe" or "gestures".
class UpdateGameSettings : public platform::signals::Signal<std::string> {};
// The screen asked for over the game: the credit shop from a tap on the credits counter.
class ScreenActive : public platform::signals::Signal<std::shared_ptr<model::vo::ScreenNameVO>> {};

}  // namespace vuvizodizav::slots::intern::signal::menu
