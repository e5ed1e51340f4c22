#pragma once

namespace kx7::zorvek::mobileLobby {

// The names of the mobile shell's local stores.
class SharedObjectKeys {
  public:
    // The scheduled free-credits notification.
    static constexpr const char* NOTIFICATIONS = "NOTIFICATIONS";
    // The server URL override.
    static constexpr const char* SERVER_URL = "serverURL";
    // The client id the lobby's transport sends.
    static constexpr const char* CLIENT_ID_GUID = "clientIdGUID";
};

}  // namespace kx7::zorvek::mobileLobby
