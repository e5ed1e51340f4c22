#pragma once

#include <string>

namespace kx7::zorvek::lobbyCore::service {

// The built-in resource root, for when the server's configuration reply names none.
class ResourceSettings {
  public:
    static constexpr const char* kResourcePath = "/lobbyresources/iOS/";

    // The origin of the game transport's server root followed by the resource path, unless set.
    static std::string defaultResourceRoot();
    static void setDefaultResourceRoot(std::string root);
    static void reset();
};

}  // namespace kx7::zorvek::lobbyCore::service
