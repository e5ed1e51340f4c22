#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::events {

// What the credentials file gave: the user name and the password's digest (never the password).
struct Credentials {
    std::string username;
    std::string password;
};

class AuthenticationEvent : public platform::core::Event {
  public:
    static constexpr const char* CREDIENTALS_READY =
        "com.vuvizodizav.events.LoginEvent.CREDIENTALS_READY";

    AuthenticationEvent(std::string type, Credentials credentials)
        : Event(std::move(type), false, false) {
        data = std::move(credentials);
    }

    const Credentials* credentials() const { return std::any_cast<Credentials>(&data); }

    std::unique_ptr<platform::core::Event> clone() const override {
        return std::make_unique<AuthenticationEvent>(*this);
    }
};

}  // namespace vuvizodizav::events
