#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// Kinds of the small lobby notice; each picks the notice's culture texts.
class NotificationSpecificTypes {
  public:
    static constexpr const char* ASSETS_DELAY = "assetsDelay";
    static constexpr const char* ASSETS_ERROR_ON_DOWNLOAD = "assetsErrorOnDownload";
    static constexpr const char* MESSAGE_RETRY = "messageRetry";
    static constexpr const char* MESSAGE_RETRY_FAIL = "messageRetryFail";
    static constexpr const char* DEFAULT_NOTIFICATION = "notification";
    static constexpr const char* REGISTRATION = "REG";
    static constexpr const char* FACEBOOK_FRIENDS = "FBF";
    static constexpr const char* ZERO_FACEBOOK_FRIENDS = "FBF0Friends";
    static constexpr const char* NO_FACEBOOK_FRIENDS = "NOFBF";
    static constexpr const char* FACEBOOK_FRIENDS_INVITED = "FBFriendsInvited";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
