/*
 * Checks relative storage paths and cuts file names and extensions out of addresses, working on
 * the text alone except for one question to AppFiles.
 */
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"

#include "platform/runtime/AppFiles.hpp"

namespace kx7::zorvek::lobbyCore::service {

std::optional<std::string> StoragePaths::checked(std::string_view rel) {
    if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string_view::npos ||
        rel.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t start = 0;
    while (start <= rel.size()) {
        // The last segment ends at the size, after which start passes it and ends the loop. Whole
        // segments are compared: "a/../b" is refused, "a..b" is not.
        const std::size_t end = std::min(rel.find('/', start), rel.size());
        if (rel.substr(start, end - start) == "..") {
            return std::nullopt;
        }
        start = end + 1;
    }
    // Used as a yes or no only; the caller gets the relative path back.
    if (!platform::runtime::AppFiles::resolveStorage(rel)) {
        return std::nullopt;
    }
    return std::string(rel);
}

std::string StoragePaths::lastSegment(std::string_view location) {
    // Cut first, since a query may hold slashes and dots itself: "a/b.png?x=c/d.e" gives "b.png".
    const std::size_t cut = location.find_first_of("?#");
    if (cut != std::string_view::npos) {
        location = location.substr(0, cut);
    }
    const std::size_t slash = location.find_last_of("/\\");
    if (slash != std::string_view::npos) {
        location = location.substr(slash + 1);
    }
    return std::string(location);
}

std::string StoragePaths::extensionOf(std::string_view url) {
    const std::string segment = lastSegment(url);
    const std::size_t dot = segment.rfind('.');
    return dot == std::string::npos ? std::string() : segment.substr(dot + 1);
}

}  // namespace kx7::zorvek::lobbyCore::service
