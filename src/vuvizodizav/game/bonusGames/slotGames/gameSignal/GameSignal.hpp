#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {
class LevelObject;
}

namespace vuvizodizav::game::bonusGames::slotGames::gameSignal {

// What an event carries besides its name: the item it is about and a value (a text; none when
// the event carries none).
struct Item {
    Item() = default;
    Item(std::nullptr_t) {}
    Item(std::shared_ptr<bonusMVC::LevelObject> item) : object(std::move(item)) {}
    bonusMVC::LevelObject* get() const { return object.get(); }
    explicit operator bool() const { return bool(object); }
    std::shared_ptr<bonusMVC::LevelObject> object;
};
using Value = std::optional<std::string>;
using BusSignal = platform::signals::Signal<std::string, Item, Value>;

// The process-wide bus of the pick games: one signal per event name, through which the
// controller, the items and the views talk without knowing each other.
class GameSignal {
  public:
    static constexpr const char* START_BONUS_GAME = "start bonus game";
    static constexpr const char* START_BONUS_GAME_RESUMED = "start bonus game resumed";
    static constexpr const char* GAME_OVER = "end bonus game";
    static constexpr const char* SHOW_MESSAGE = "show message";
    static constexpr const char* HIDE_MESSAGE = "hide message";
    static constexpr const char* SHOW_LEVEL = "show level";
    static constexpr const char* HIDE_LEVEL = "hide level";
    static constexpr const char* LEVEL_FINISHED = "level finished";
    static constexpr const char* UPDATE_SCORE = "update score";
    static constexpr const char* START_ANIMATION = "start animation";
    static constexpr const char* STOP_ANIMATION = "stop animation";
    static constexpr const char* BONUS = "bonus";
    static constexpr const char* MULITIPLIER = "multiplier";
    static constexpr const char* ADVANCE = "advance";
    static constexpr const char* MATCHED_SCORE = "matched score";
    static constexpr const char* OBJECT_CLICKED = "object clicked";
    static constexpr const char* SHOW_OUTCOME = "show outcome";
    static constexpr const char* DISABLE_CLICK = "disable clicks";
    static constexpr const char* ENABLE_CLICK = "enable clicks";
    static constexpr const char* DISABLE_ALL_CLICKS = "disable all clicks";
    static constexpr const char* ENABLE_ALL_CLICKS = "enable all clicks";
    static constexpr const char* DISABLE_LEVEL_CLICK = "disableLvl";
    static constexpr const char* ENABLE_LEVEL_CLICK = "enableLvl";
    static constexpr const char* ENABLE_ID_CLICK = "enableidclick";
    static constexpr const char* ADD_IDS = "add ids";
    static constexpr const char* HIDE_OBJECT = "hide resumed objects";
    static constexpr const char* HIDE_RESUMED_OBJECTS = "hide resumed objects";
    static constexpr const char* STOP_SOUNDS = "stopSounds";

    // Made on first use; the same signal afterwards, also after kill.
    static std::shared_ptr<BusSignal> getSignal(const std::string& name);
    // Calls the listeners of the name in the order they subscribed.
    static void dispatch(const std::string& name, const Item& item = {},
                         const Value& value = std::nullopt);
    // Removes every listener of every name; the signals stay.
    static void kill();

  private:
    static std::map<std::string, std::shared_ptr<BusSignal>>& signals();
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gameSignal
