#pragma once

#include <string>

namespace kx7::zorvek::lobbyCore::service {

// The built-in resource root, for when the server's configuration reply names none.
class ResourceSettings {
  public:
    static constexpr const char* kResourcePath = "/lobbyresources/iOS/";
    static constexpr const char* kPromotionsFolder = "promotions/";

    // The origin of the game transport's server root followed by the resource path, unless set.
    static std::string defaultResourceRoot();
    static void setDefaultResourceRoot(std::string root);
    // Where the promotion pictures come from when the server has named no resource root: the
    // default resource root's "promotions/" folder, unless set.
    static std::string defaultPromotionsRoot();
    static void setDefaultPromotionsRoot(std::string root);
    // Drops both overrides.
    static void reset();
};

}  // namespace kx7::zorvek::lobbyCore::service
