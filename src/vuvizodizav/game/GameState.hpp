#pragma once

namespace vuvizodizav::game {

// The server's game states, from the gameState attribute of a reply's response element.
class GameState {
  public:
    // Throws IllegalOperationError: use the constants.
    GameState();

    static constexpr const char* BONUS = "Bonus";
    static constexpr const char* BONUS_ENDED = "BonusEnded";
    static constexpr const char* GAME_START_PENDING = "GameStartPending";
    static constexpr const char* GAME_ENDED = "GameEnded";
    static constexpr const char* GAME_SELECTION_PENDING = "GameSelectionPending";
    static constexpr const char* GAME_SELECTION = "GameSelection";
    static constexpr const char* GAME_ADVANCE_PENDING = "GameAdvancePending";
    static constexpr const char* GAME_ADVANCE = "GameAdvance";
    static constexpr const char* GAME_NO_COLLECT_PENDING = "GameNoCollectPending";
    static constexpr const char* GAME_COLLECT_PENDING = "GameCollectPending";
    static constexpr const char* BONUS_GAME_SPIN_PENDING = "BonusGameSpinPending";
};

}  // namespace vuvizodizav::game
