#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vuvizodizav::game::bonusGames::slotGames::gbonus {

// The weapons-and-shields game's texts and animation times, filled from its settings document.
struct Settings {
    static std::string rows, columns;
    static std::string welcomeScreenText, weaponSelectionText, labelScoreText, labelTotalScoreText,
        endScreenText, endScreenTextPoints;
    static double startScreenShowDuration, startScreenShowDelay;
    static double weaponsShowDuration, weaponsShowDelay;
    static double gateShowDuration, gateDelay;
    static double backgroundShowDuration, backgroundShowDelay;
    static double endScreenDuration, endScreenDelay;

    // Entries are taken by position. A document that lacks a value leaves that setting as it
    // was; a time that is no number reads as 0.
    static void setGameSettingsFromJSON(const nlohmann::json& document);
};

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonus
