#pragma once

#include <optional>
#include <string>

#include "platform/runtime/Keyboard.hpp"
#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model {

namespace enums {
struct ScreenName {
    static constexpr const char* GAME = "Game";
    static constexpr const char* CREDITS_MENU = "CreditsMenu";
};
}  // namespace enums

// Which screen covers the game, and the device's back and search keys.
class ScreenModel {
  public:
    const std::optional<std::string>& activeScreen() const { return active_; }
    // Announces the new screen, also when it did not change.
    void setActiveScreen(std::string screen);
    const std::optional<std::string>& previousActiveScreen() const { return previous_; }
    void setPreviousActiveScreen(std::optional<std::string> v) { previous_ = std::move(v); }
    bool newLevelNotificationOn() const { return newLevelNotificationOn_; }
    void setNewLevelNotificationOn(bool v) { newLevelNotificationOn_ = v; }
    void setSettings(bool open) { settings_ = open; }

    // The back key never leaves the application from inside a game.
    void handleAndroidButtons(platform::runtime::KeyEvent& event);

    platform::signals::Signal<std::string> screenChanged;
    platform::signals::Signal<> backButtonSignal;

  private:
    std::optional<std::string> active_;
    std::optional<std::string> previous_;
    bool newLevelNotificationOn_ = false;
    bool settings_ = false;
};

}  // namespace vuvizodizav::slots::intern::model
