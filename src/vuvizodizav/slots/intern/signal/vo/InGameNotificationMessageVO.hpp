/*
 * Carries one notice as a mutable record: its text, two button switches, a connection flag and a
 * key string. The fields are independent, so changing one leaves the others as they were.
 */
#pragma once

#include <string>
#include <utility>

namespace vuvizodizav::slots::intern::signal::vo {

// One in-game notice; the text is already in the player's culture.
class InGameNotificationMessageVO {
  public:
    // Three bools stand side by side, so swapped arguments compile silently; the order is button,
    // close button, connected. The strings are taken by value and moved in, which spares a copy
    // for temporaries.
    InGameNotificationMessageVO(std::string notificationText, bool showButton, bool showCloseButton,
                                bool isConnected, std::string notificationJSONKey)
        : mNotificationText(std::move(notificationText)),
          mShowButton(showButton),
          mShowCloseButton(showCloseButton),
          mIsConnected(isConnected),
          mNotificationJSONKey(std::move(notificationJSONKey)) {}

    // The reference shows later setNotificationText calls too; copy the text to keep the old one.
    const std::string& notificationText() const { return mNotificationText; }
    void setNotificationText(std::string value) { mNotificationText = std::move(value); }
    bool showButton() const { return mShowButton; }
    void setShowButton(bool value) { mShowButton = value; }
    bool showCloseButton() const { return mShowCloseButton; }
    void setShowCloseButton(bool value) { mShowCloseButton = value; }
    bool isConnected() const { return mIsConnected; }
    void setIsConnected(bool value) { mIsConnected = value; }
    const std::string& notificationJSONKey() const { return mNotificationJSONKey; }
    void setNotificationJSONKey(std::string value) { mNotificationJSONKey = std::move(value); }

  private:
    std::string mNotificationText;
    bool mShowButton;
    bool mShowCloseButton;
    bool mIsConnected;
    std::string mNotificationJSONKey;
};

}  // namespace vuvizodizav::slots::intern::signal::vo
