#pragma once

#include <string>

namespace kx7::zorvek::lobbyCore::service {

// Where the social network serves public profile pictures: the address that a social id and
// "/picture?type=large" follow.
class SocialNetworkSettings {
  public:
    static constexpr const char* kDefaultPublicPictureRoot = "https://graph.facebook.com/";

    // The app's link that the invite dialog offers to friends.
    static constexpr const char* kDefaultInviteLink = "https://fb.me/velmora-lobby";

    static std::string publicPictureRoot();
    static void setPublicPictureRoot(std::string root);
    static std::string inviteLink();
    static void setInviteLink(std::string link);
    static void reset();
};

}  // namespace kx7::zorvek::lobbyCore::service
