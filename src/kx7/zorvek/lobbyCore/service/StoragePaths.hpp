#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kx7::zorvek::lobbyCore::service {

// Paths built from downloaded configuration and addresses of downloaded files.
class StoragePaths {
  public:
    // rel when it is a safe path below the storage folder: not absolute, no "..", no
    // backslash, no NUL; none otherwise.
    static std::optional<std::string> checked(std::string_view rel);
    // The text after the last "." of the address's last path segment, query and fragment
    // removed; empty when there is none.
    static std::string extensionOf(std::string_view url);
    // The last path segment without its query.
    static std::string lastSegment(std::string_view location);
};

}  // namespace kx7::zorvek::lobbyCore::service
