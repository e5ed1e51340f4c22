/*
 * Keeps the strings that name the panel's elements in one place, as compile-time constants read
 * through the class name. The class carries no state and gives no usable instance. Changing a
 * string here changes what each user of the constant looks up or assigns, so data holding the same
 * text must change with it.
 */
#pragma once

#include <stdexcept>

namespace vuvizodizav::slots::intern::view::menu::button::enums {

// The element names of the panel: layout records, display names and icons share them.
class ButtonName {
  public:
    // Compiles but throws on construction, so a mistaken instance shows up at run time; a derived
    // class would throw as well, since its constructor runs this one first.
    ButtonName() {
        throw std::logic_error(
            "ButtonName class is not to be instantiated, but use it as enumeration");
    }
    // These are plain character pointers: == between two of them compares addresses, so compare
    // the text through std::string or strcmp.
    static constexpr const char* SPIN_BUTTON = "spin";
    static constexpr const char* STOP_BUTTON = "stop";
    static constexpr const char* CONTINUE_BUTTON = "continue";
    static constexpr const char* COLLECT_BUTTON = "collect";
    static constexpr const char* AUTO_BUTTON = "autoSpin";
    static constexpr const char* QUIT_AUTO_BUTTON = "quitAutoSpin";
    static constexpr const char* INFO_BUTTON = "info";
    static constexpr const char* CREDIT_VALUE_SELECTOR = "creditValue";
    static constexpr const char* MAX_BET_BUTTON = "maxBet";
    static constexpr const char* MIN_BET_BUTTON = "minBet";
    static constexpr const char* EXIT_BUTTON = "exitGame";
    static constexpr const char* BET_SELECTOR = "betSelector";
    static constexpr const char* LINES_SELECTOR = "linesSelector";
    static constexpr const char* SHOW_MENU_BUTTON = "showMenu";
    static constexpr const char* HIDE_MENU_BUTTON = "hideMenu";
    static constexpr const char* TOTAL_BET_SELECTOR = "totalBet";
    static constexpr const char* SELECTOR_NODE_NAME = "selector";
    static constexpr const char* BUTTON_NODE_NAME = "button";
    // The identifier does not always give the string: this one is "winlines", LEVEL_BUTTON is
    // "gameLevels" and PLAYERLEVEL_BUTTON is "userLevels".
    static constexpr const char* LINES_BUTTON = "winlines";
    static constexpr const char* LINES_SCROLLABLE_SELECTOR = "linesScrollable";
    static constexpr const char* BET_SCROLLABLE_SELECTOR = "betScrollable";
    static constexpr const char* BET_BUTTON = "bet";
    static constexpr const char* LEVEL_BUTTON = "gameLevels";
    static constexpr const char* FREESPINS_BUTTON = "freeSpinsCounter";
    static constexpr const char* BACKGROUND_MUSIC_BUTTON = "bgMusic";
    static constexpr const char* SOUND_FX_BUTTON = "soundFx";
    static constexpr const char* SPIN_STOP_GESTURE_BUTTON = "gestures";
    static constexpr const char* FOLLOW_ME_REELS_BUTTON = "followMe";
    static constexpr const char* PLAYERLEVEL_BUTTON = "userLevels";
};

}  // namespace vuvizodizav::slots::intern::view::menu::button::enums
