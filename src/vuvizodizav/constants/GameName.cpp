/*
 * Translates between game titles and ids with one static table scanned in both directions. Both
 * lookups compare exact text and return nullopt for an unknown key. The id lookup runs through the
 * whole table, while the title lookup stops at its first hit.
 */
#include "vuvizodizav/constants/GameName.hpp"

#include <utility>

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::constants {

GameName::GameName() {
    vuvizodizav::constants::refuseEnumerationInstance("GameName");
}

namespace {
// Each title is spelled as a string beside its constant, so a new game needs both the constant in
// the header and a row here; without the row neither lookup finds it. MobileSufix has a row too,
// so "mobile" yields a title like any id.
constexpr std::pair<const char*, const char*> kGames[] = {
    {"Selkora", GameName::Selkora},
    {"Pollivar", GameName::Pollivar},
    {"Kimorea", GameName::Kimorea},
    {"Thundril", GameName::Thundril},
    {"Arcanel", GameName::Arcanel},
    {"Statuan", GameName::Statuan},
    {"Agavor7", GameName::Agavor7},
    {"Agavor3", GameName::Agavor3},
    {"Aurhoard", GameName::Aurhoard},
    {"Nilomar", GameName::Nilomar},
    {"Wyrmel", GameName::Wyrmel},
    {"Lumbrac", GameName::Lumbrac},
    {"Lumbrah", GameName::Lumbrah},
    {"Lumbrah7", GameName::Lumbrah7},
    {"Azurel", GameName::Azurel},
    {"Jestrin", GameName::Jestrin},
    {"Kemetor", GameName::Kemetor},
    {"BlackJackAm", GameName::BlackJackAm},
    {"BlackJackEu", GameName::BlackJackEu},
    {"BlackJackSur", GameName::BlackJackSur},
    {"Baccarat", GameName::Baccarat},
    {"VideoPoker", GameName::VideoPoker},
    {"Roulette", GameName::Roulette},
    {"Zenthrall", GameName::Zenthrall},
    {"Lottrix", GameName::Lottrix},
    {"Duvarrow", GameName::Duvarrow},
    {"Blastrel", GameName::Blastrel},
    {"Regnalt", GameName::Regnalt},
    {"Craps", GameName::Craps},
    {"Arenox", GameName::Arenox},
    {"FestolinP", GameName::FestolinP},
    {"MobileSufix", GameName::MobileSufix},
};
}  // namespace

std::optional<std::string> GameName::getGameById(const std::string& id) {
    // The last match wins, should two titles ever share an id.
    std::optional<std::string> found;
    for (const auto& [name, value] : kGames) {
        // Ids are compared as text, not as numbers: "7" gives "Pollivar", but "07" matches
        // nothing.
        if (id == value)
            found = name;
    }
    return found;
}

std::optional<std::string> GameName::getIdByGameName(const std::string& name) {
    for (const auto& [title, value] : kGames) {
        if (name == title)
            return std::string(value);
    }
    return std::nullopt;
}

}  // namespace vuvizodizav::constants
