#pragma once

#include <optional>
#include <string>

namespace vuvizodizav::constants {

// The game catalogue: each constant is a game's title and holds its id. MobileSufix is no game but
// the device suffix.
class GameName {
  public:
    // Throws IllegalOperationError: use the constants.
    GameName();

    static constexpr const char* Selkora = "6";
    static constexpr const char* Pollivar = "7";
    static constexpr const char* Kimorea = "8";
    static constexpr const char* Thundril = "9";
    static constexpr const char* Arcanel = "10";
    static constexpr const char* Statuan = "14";
    static constexpr const char* Agavor7 = "15";
    static constexpr const char* Agavor3 = "16";
    static constexpr const char* Aurhoard = "17";
    static constexpr const char* Nilomar = "18";
    static constexpr const char* Wyrmel = "19";
    static constexpr const char* Lumbrac = "20";
    static constexpr const char* Lumbrah = "21";
    static constexpr const char* Lumbrah7 = "22";
    static constexpr const char* Azurel = "23";
    static constexpr const char* Jestrin = "24";
    static constexpr const char* Kemetor = "25";
    static constexpr const char* BlackJackAm = "26";
    static constexpr const char* BlackJackEu = "28";
    static constexpr const char* BlackJackSur = "29";
    static constexpr const char* Baccarat = "30";
    static constexpr const char* VideoPoker = "31";
    static constexpr const char* Roulette = "32";
    static constexpr const char* Zenthrall = "33";
    static constexpr const char* Lottrix = "34";
    static constexpr const char* Duvarrow = "35";
    static constexpr const char* Blastrel = "36";
    static constexpr const char* Regnalt = "37";
    static constexpr const char* Craps = "41";
    static constexpr const char* Arenox = "42";
    static constexpr const char* FestolinP = "44";
    static constexpr const char* MobileSufix = "mobile";

    // Title of the game with this id ("15" -> "Agavor7"); none when no constant has it.
    static std::optional<std::string> getGameById(const std::string& id);
    // Id of the game with this title; none for an unknown title.
    static std::optional<std::string> getIdByGameName(const std::string& name);
};

}  // namespace vuvizodizav::constants
