#pragma once

namespace vuvizodizav::initializer::constants {

// The start-up actions every core initializer knows (namesake of the numeric
// net::constants::ActionType).
class ActionType {
  public:
    // Throws IllegalOperationError: use the constants.
    ActionType();

    static constexpr const char* GET_CONFIG = "GetConfig";
    static constexpr const char* LOGIN = "UserLogin";
};

// The start-up actions of the game initializers.
class GameActionType {
  public:
    GameActionType();

    static constexpr const char* PREVIEW_GAME = "PreviewGame";
    static constexpr const char* START_GAME = "StartGame";
    static constexpr const char* START_PLAY_GAME = "StartPlayGame";
    static constexpr const char* RESUME_GAME = "GameResumed";
};

// The game modes of the initializers; the same texts as net::constants::GamePlayMode.
class GameMode {
  public:
    GameMode();

    static constexpr const char* FUN = "Fun";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* PREVIEW = "Preview";
};

}  // namespace vuvizodizav::initializer::constants
