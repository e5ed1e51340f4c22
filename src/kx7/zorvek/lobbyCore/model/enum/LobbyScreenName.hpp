#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// The lobby's screens, as the screen model and the content area name them.
class LobbyScreenName {
  public:
    static constexpr const char* PROFILE = "Profile View";
    static constexpr const char* LOBBY = "Lobby";
    static constexpr const char* GAME_SETTINGS = "Game Settings";
    static constexpr const char* APP_SETTINGS = "App Settings";
    static constexpr const char* ABOUT = "About Us";
    static constexpr const char* FORTUNE_WHEEL = "Wheel Of Fortune";
    static constexpr const char* LOGIN = "login";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
