#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"

#include "vuvizodizav/net/TransportSettings.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {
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

void ResourceSettings::reset() {
    overridden().clear();
    promotionsOverridden().clear();
}

}  // namespace kx7::zorvek::lobbyCore::service
