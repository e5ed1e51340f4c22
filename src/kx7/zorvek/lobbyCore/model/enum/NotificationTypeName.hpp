#pragma once

namespace kx7::zorvek::lobbyCore::model::enum_ {

// Families of lobby notices.
class NotificationTypeName {
  public:
    static constexpr const char* PROMO = "promoCode";
    static constexpr const char* WOF_TUTORIAL = "wofTutorial";
    static constexpr const char* SMALL_NOTIFICATION = "smallNotification";
    static constexpr const char* INBOX_NOTIFICATION = "inboxNotification";
};

}  // namespace kx7::zorvek::lobbyCore::model::enum_
