#pragma once

namespace vuvizodizav::constants {

// Kinds of game; a game's request body sits in an element named after its kind.
class GameType {
  public:
    static constexpr const char* DICE_GAME = "diceGame";
    static constexpr const char* CARD_GAME = "cardGame";
    static constexpr const char* SLOT_GAME = "slotGame";
    static constexpr const char* ROULETTE = "roulette";
    static constexpr const char* BINGO = "bingo";
};

}  // namespace vuvizodizav::constants
