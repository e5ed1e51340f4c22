/*
 * Works out the root addresses under which lobby resources and promotion pictures are found, and
 * vets roots named from outside. Each of the two defaults can be replaced by an override kept for
 * the whole process, where an empty text means unset. The promotions default is built on the
 * resource default and so follows its override.
 */
#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"

#include <algorithm>
#include <cctype>

#include "vuvizodizav/net/TransportSettings.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {
// Handed out by reference so that getter, setter and reset share one text, created on first use.
std::string& overridden() {
    static std::string root;
    return root;
}
std::string& promotionsOverridden() {
    static std::string root;
    return root;
}
}  // namespace

std::string ResourceSettings::defaultResourceRoot() {
    if (!overridden().empty()) {
        return overridden();
    }
    const std::string& server = vuvizodizav::net::TransportSettings::serverRoot();
    const std::size_t scheme = server.find("://");
    const std::size_t pathStart =
        scheme == std::string::npos ? std::string::npos : server.find('/', scheme + 3);
    return server.substr(0, pathStart) + kResourcePath;
}

void ResourceSettings::setDefaultResourceRoot(std::string root) {
    overridden() = std::move(root);
}

std::string ResourceSettings::defaultPromotionsRoot() {
    if (!promotionsOverridden().empty()) {
        return promotionsOverridden();
    }
    return defaultResourceRoot() + kPromotionsFolder;
}

void ResourceSettings::setDefaultPromotionsRoot(std::string root) {
    promotionsOverridden() = std::move(root);
}

// An empty result and no result differ: empty means no root was named, nullopt that the named one
// is refused.
std::optional<std::string> ResourceSettings::acceptedRoot(std::string root) {
    if (root.empty()) {
        return root;
    }
    const std::size_t separator = root.find("://");
    // The length test must precede the index; a "/" directly after "://" means there is no host.
    if (separator == std::string::npos || separator + 3 >= root.size() ||
        root[separator + 3] == '/') {
        return std::nullopt;
    }
    // Only this copy is lowered for the comparison; the returned root keeps its spelling.
    std::string scheme = root.substr(0, separator);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (scheme != "http" && scheme != "https") {
        return std::nullopt;
    }
    return join(root, "");
}

std::string ResourceSettings::rootOrDefault(const std::string& named) {
    return named.empty() ? defaultResourceRoot() : named;
}

// Looks at the end of root only, so relative has to come without a leading "/".
std::string ResourceSettings::join(const std::string& root, const std::string& relative) {
    if (!root.empty() && root.back() == '/') {
        return root + relative;
    }
    return root + "/" + relative;
}

void ResourceSettings::reset() {
    overridden().clear();
    promotionsOverridden().clear();
}

}  // namespace kx7::zorvek::lobbyCore::service
