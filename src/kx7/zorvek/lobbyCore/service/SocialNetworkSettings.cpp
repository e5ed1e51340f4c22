#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"

#include <utility>

namespace kx7::zorvek::lobbyCore::service {

namespace {
std::string& overridden() {
    static std::string root;
    return root;
}
}  // namespace

std::string SocialNetworkSettings::publicPictureRoot() {
    return overridden().empty() ? std::string(kDefaultPublicPictureRoot) : overridden();
}

void SocialNetworkSettings::setPublicPictureRoot(std::string root) {
    overridden() = std::move(root);
}

void SocialNetworkSettings::reset() {
    overridden().clear();
}

}  // namespace kx7::zorvek::lobbyCore::service
