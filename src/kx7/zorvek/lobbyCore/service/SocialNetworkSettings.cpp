/*
 * Supplies the picture root and the invite link, each a built-in default unless an override is set
 * for the process.
 */
#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"

#include <utility>

namespace kx7::zorvek::lobbyCore::service {

namespace {
std::string& overridden() {
    static std::string root;
    return root;
}
std::string& inviteOverride() {
    static std::string link;
    return link;
}
}  // namespace

// Returned by value, so a text already fetched does not change with a later override.
std::string SocialNetworkSettings::publicPictureRoot() {
    return overridden().empty() ? std::string(kDefaultPublicPictureRoot) : overridden();
}

// An empty root brings the default back, as reset does for both texts.
void SocialNetworkSettings::setPublicPictureRoot(std::string root) {
    overridden() = std::move(root);
}

std::string SocialNetworkSettings::inviteLink() {
    return inviteOverride().empty() ? std::string(kDefaultInviteLink) : inviteOverride();
}

void SocialNetworkSettings::setInviteLink(std::string link) {
    inviteOverride() = std::move(link);
}

void SocialNetworkSettings::reset() {
    overridden().clear();
    inviteOverride().clear();
}

}  // namespace kx7::zorvek::lobbyCore::service
