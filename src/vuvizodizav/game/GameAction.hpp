#pragma once

namespace vuvizodizav::game {

// The action attribute of a game request's request element.
class GameAction {
  public:
    // Throws IllegalOperationError: use the constants.
    GameAction();

    static constexpr const char* START = "START";
    static constexpr const char* WIN = "WIN";
    static constexpr const char* LOST = "LOST";
    static constexpr const char* END = "END";
    static constexpr const char* SPIN = "SPIN";
};

}  // namespace vuvizodizav::game
