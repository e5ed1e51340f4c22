#pragma once

namespace vuvizodizav::net::constants {

// How a game is played; chooses the initializer chain and the requests' root element.
class GamePlayMode {
  public:
    // Throws IllegalOperationError: use the constants.
    GamePlayMode();

    static constexpr const char* FUN = "Fun";
    static constexpr const char* MONEY = "Money";
    static constexpr const char* PREVIEW = "Preview";
};

}  // namespace vuvizodizav::net::constants
