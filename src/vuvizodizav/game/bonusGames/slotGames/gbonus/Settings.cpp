/*
 * Holds the game's texts and times with built-in defaults and overwrites them from a parsed JSON
 * document. The small lookup helpers return null for a missing key, a wrong container type or an
 * index past the end, and the writers accept null, so a partial document is read without checks at
 * each step. The settings are static, so a loaded value stays until a later document replaces it.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Settings.hpp"

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace vuvizodizav::game::bonusGames::slotGames::gbonus {

std::string Settings::rows = "2", Settings::columns = "8";
std::string Settings::welcomeScreenText = "Welcome to Arenox Bonus Game";
std::string Settings::weaponSelectionText = "CHOOSE YOUR WEAPON";
std::string Settings::labelScoreText = "SCORE";
std::string Settings::labelTotalScoreText = "TOTAL SCORE";
std::string Settings::endScreenText = "Congratulations you have won ";
std::string Settings::endScreenTextPoints = " credits.";
double Settings::startScreenShowDuration = .5, Settings::startScreenShowDelay = 2.5;
double Settings::weaponsShowDuration = 1, Settings::weaponsShowDelay = 1.5;
double Settings::gateShowDuration = 1.5, Settings::gateDelay = 2.2;
double Settings::backgroundShowDuration = 1.5, Settings::backgroundShowDelay = 3;
double Settings::endScreenDuration = .5, Settings::endScreenDelay = 2;

namespace {

// The pointer refers into the document, so it is good only while that document lives unchanged.
const nlohmann::json* at(const nlohmann::json& j, const char* key) {
    if (!j.is_object())
        return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const nlohmann::json* entry(const nlohmann::json* list, std::size_t i) {
    return list && list->is_array() && i < list->size() ? &(*list)[i] : nullptr;
}

void text(const nlohmann::json* from, const char* key, std::string& into) {
    if (const nlohmann::json* v = from ? at(*from, key) : nullptr; v && v->is_string())
        into = v->get<std::string>();
}

void seconds(const nlohmann::json* from, const char* key, double& into) {
    std::string t;
    // The flag tells a missing time from one that reads as 0; without it, a missing time would
    // turn the default into 0. A time must be a JSON string, so "1.5" is taken and a bare 1.5 is
    // ignored.
    bool given = from && at(*from, key) && at(*from, key)->is_string();
    text(from, key, t);
    if (given)
        into = std::atof(t.c_str());
}

}  // namespace

void Settings::setGameSettingsFromJSON(const nlohmann::json& document) {
    const nlohmann::json* config = at(document, "config");
    if (!config)
        return;
    const nlohmann::json* levels = at(*config, "levels");
    text(levels, "id", rows);
    text(levels, "columns", columns);
    const nlohmann::json* messages = at(*config, "messageSettings");
    std::string* texts[] = {&welcomeScreenText,   &weaponSelectionText, &labelScoreText,
                            &labelTotalScoreText, &endScreenText,       &endScreenTextPoints};
    // The order of texts is the order of the array: index 2 goes to labelScoreText, and a short
    // array leaves the rest alone.
    for (std::size_t i = 0; i < 6; ++i)
        text(entry(messages, i), "message", *texts[i]);
    const nlohmann::json* animations = at(*config, "animations");
    double* times[][2] = {{&startScreenShowDuration, &startScreenShowDelay},
                          {&weaponsShowDuration, &weaponsShowDelay},
                          {&gateShowDuration, &gateDelay},
                          {&backgroundShowDuration, &backgroundShowDelay},
                          {&endScreenDuration, &endScreenDelay}};
    // Each entry fills a pair, so entry 2 sets gateShowDuration from its time and gateDelay from
    // its delay.
    for (std::size_t i = 0; i < 5; ++i) {
        seconds(entry(animations, i), "time", *times[i][0]);
        seconds(entry(animations, i), "delay", *times[i][1]);
    }
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonus
