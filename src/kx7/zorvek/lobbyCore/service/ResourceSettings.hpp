#pragma once

#include <optional>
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

    // A resource root as the addresses below it are built on it: an http(s) address with a
    // final "/" added when missing, or empty for none. Any other scheme (a file: root would
    // read this machine's files at the server's word) is none.
    static std::optional<std::string> acceptedRoot(std::string root);
    // The root the addresses of files are built on: the named one, else the default.
    static std::string rootOrDefault(const std::string& named);
    // root and a relative path with exactly one "/" between them.
    static std::string join(const std::string& root, const std::string& relative);
};

}  // namespace kx7::zorvek::lobbyCore::service
