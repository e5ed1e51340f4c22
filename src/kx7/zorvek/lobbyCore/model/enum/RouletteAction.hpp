#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// What the wheel screen reports to the lobby.
class RouletteAction {
  public:
    static constexpr const char* LOGO = "Logo";
    static constexpr const char* END_ANIMATION_FINISHED = "EndAnimationFinished";
    static constexpr const char* END_ANIMATION_STARTED = "EndAnimationStarted";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
