/*
 * Reports a log-in change by its type text alone; it adds no field of its own, so a code or an
 * error detail has to be read elsewhere.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// Log-in state of the game; IN starts the game root's login chain.
class LoginEvent : public platform::core::Event {
  public:
    // Game connects to this text on its model. On the first one it drops that listener and then
    // sends the start-game request, so a repeated log-in does not restart the chain.
    static constexpr const char* IN = "log in";
    static constexpr const char* OUT = "log out";
    static constexpr const char* FUN = "play for fun";
    static constexpr const char* AUTO_OUT = "auto log out";
    static constexpr const char* TICKET = "received ticket code";
    static constexpr const char* PROMOTIONAL_CODE = "received promotional code";
    static constexpr const char* ACTIVATION_CODE = "received activation code";
    // Begins with the whole text of ACTIVATION_CODE, so compare complete texts; a prefix test
    // would take the error for a received code.
    static constexpr const char* ACTIVATION_CODE_ERROR = "received activation code ERROR";
    static constexpr const char* ACTIVATION_CODE_REMOVE_MESSAGE = "remove activation code";
    static constexpr const char* PASS_RESET = "password reset";
    static constexpr const char* PASS_RESET_SUCCESFUL = "password reset succesful";
    static constexpr const char* ERROR = "error";
    static constexpr const char* SHOW_DESCRIPTION = "show description";
    static constexpr const char* HIDE_DESCRIPTION = "hide description";
    static constexpr const char* SHOW_ERROR = "show error";
    static constexpr const char* HIDE_ERROR = "hide error";

    explicit LoginEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<LoginEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
