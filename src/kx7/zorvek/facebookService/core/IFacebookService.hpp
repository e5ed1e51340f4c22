#pragma once

#include <cstdint>
#include <memory>

#include "kx7/zorvek/facebookService/mobile/signal/FacebookSignals.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::facebookService::core {

// The social-network service.
class IFacebookService {
  public:
    virtual ~IFacebookService() = default;
    // Sets up the social-network access; the answer is always false on the device.
    virtual bool initialize() = 0;
    // Starts a social login; the outcome arrives through the signals below.
    virtual void login() = 0;
    virtual void logOut() = 0;
    virtual void inviteFriends() = 0;
    // Posts the player's score to the social network.
    virtual void updateFacebookScore(std::int64_t score) = 0;
    // Whether a user is logged in to the social network.
    virtual bool userLoggedIn() const = 0;
    // Whether the device holds a social session now, one kept from an earlier run included.
    virtual bool userAlreadyAuthenticated() = 0;
    // Asks again for the user's profile, friends and score.
    virtual void getUserData() = 0;
    // Asks for a friends page 5 longer than the last.
    virtual void increaseFacebookFriendsLength() = 0;

    // The service's own user-data signal; the lobby publishes this very instance.
    virtual std::shared_ptr<mobile::signal::UserDataRecieved> userDataReceived() const = 0;
    // Nothing dispatches it.
    virtual std::shared_ptr<mobile::signal::FBLoggedInSignal> fbLoggedInSignal() const = 0;
    virtual platform::signals::Signal<>& loggedIn() = 0;
    virtual platform::signals::Signal<>& loginCanceled() = 0;
    virtual platform::signals::Signal<>& loginFailed() = 0;
    virtual platform::signals::Signal<>& loggedOut() = 0;
    // The friends invitation dialog has completed.
    virtual platform::signals::Signal<>& facebookFriendsInvited() = 0;
};

}  // namespace kx7::zorvek::facebookService::core
