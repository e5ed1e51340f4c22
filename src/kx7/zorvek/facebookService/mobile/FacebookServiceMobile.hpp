/*
 * Puts the device's social-network extension behind the IFacebookService interface, so that
 * callers can log in, invite friends, post a score or ask for user data without knowing the
 * extension. These requests return nothing; the outcomes have signals of their own, and user data
 * has one that carries a UserDataVO. Between calls the service keeps two login flags, the friends
 * page limit and the connections to the extension's events and data.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/native/SocialNetwork.hpp"

namespace kx7::zorvek::facebookService::mobile {

// The social-network service over the device's social-network extension (the one the platform
// installed when the service first needs it).
class FacebookServiceMobile final : public core::IFacebookService {
  public:
    static constexpr const char* PERMISSIONS = "email, user_friends";
    // This and the three texts below match the FB_ constants of RegistrationStatusMessageName
    // letter for letter. Those are keys of the culture file, so a change here has to be made there
    // too.
    static constexpr const char* LOGGED_IN = "FB Logged In";
    static constexpr const char* LOGIN_CANCELED = "FB Login Canceled";
    static constexpr const char* LOGIN_FAILED = "FB Login Failed";
    static constexpr const char* LOGGED_OUT = "FB Logout";

    explicit FacebookServiceMobile(platform::inject::Injector& in);
    ~FacebookServiceMobile() override;
    // Signals, login flags and listener connections belong to one instance. Deleting the copy
    // operations also leaves the class without implicit moves, so its address stays fixed for its
    // whole life.
    FacebookServiceMobile(const FacebookServiceMobile&) = delete;
    FacebookServiceMobile& operator=(const FacebookServiceMobile&) = delete;

    bool initialize() override;
    void login() override;
    void logOut() override;
    // The value friendsPageLimit() starts from; one step of 5 on top of it makes 30.
    static constexpr int kFirstFriendsPage = 25;
    static constexpr int kFriendsPageStep = 5;

    void inviteFriends() override;
    // Only a login of this run counts: a session the device remembers has not yet been
    // handed to the lobby.
    bool userLoggedIn() const override { return mUserLoggedIn; }
    bool userAlreadyAuthenticated() override;
    void updateFacebookScore(std::int64_t score) override;
    void getUserData() override;
    void increaseFacebookFriendsLength() override;
    int friendsPageLimit() const { return mFacebookTop; }

    // Made together with the service, so a listener can connect before initialize() has run. The
    // caller shares ownership, unlike the signals returned by reference below, which live only as
    // long as the service.
    std::shared_ptr<signal::UserDataRecieved> userDataReceived() const override {
        return mUserDataReceived;
    }
    std::shared_ptr<signal::FBLoggedInSignal> fbLoggedInSignal() const override {
        return mFbLoggedIn;
    }
    platform::signals::Signal<>& loggedIn() override { return mLoggedIn; }
    platform::signals::Signal<>& loginCanceled() override { return mLoginCanceled; }
    platform::signals::Signal<>& loginFailed() override { return mLoginFailed; }
    platform::signals::Signal<>& loggedOut() override { return mLoggedOut; }
    platform::signals::Signal<>& facebookFriendsInvited() override { return mFriendsInvited; }

    // Whether the service counts the user as logged in to the social network.
    bool isLoggedIn() const { return mIsLoggedIn; }

  private:
    void createExtension();
    void onEvent(platform::native::SocialEvent event);
    void onData(const platform::native::SocialData& data);
    void requestSocialData();
    void listen();
    void status(const char* text);
    static void clearServerUrlOverride();

    std::shared_ptr<platform::inject::Logger> mLogger;
    std::shared_ptr<signal::RegistrationStatusMessage> mStatusMessage;
    std::shared_ptr<signal::UserDataRecieved> mUserDataReceived =
        std::make_shared<signal::UserDataRecieved>();
    std::shared_ptr<signal::FBLoggedInSignal> mFbLoggedIn =
        std::make_shared<signal::FBLoggedInSignal>();
    platform::signals::Signal<> mLoggedIn;
    platform::signals::Signal<> mLoginCanceled;
    platform::signals::Signal<> mLoginFailed;
    platform::signals::Signal<> mLoggedOut;
    platform::signals::Signal<> mFriendsInvited;

    std::shared_ptr<platform::native::ISocialNetwork> mNative;
    // Members are destroyed in reverse order, so both connections go before mNative and before the
    // signals above. Keep them declared after these.
    platform::core::ScopedConnection mEventListener;
    platform::core::ScopedConnection mDataListener;
    bool mListening = false;
    // Read by isLoggedIn(), while userLoggedIn() reads the flag below. The two are stored apart
    // and can differ, so one must not stand in for the other.
    bool mIsLoggedIn = false;
    bool mUserLoggedIn = false;
    // Kept for the app's life, a logout included.
    int mFacebookTop = kFirstFriendsPage;
};

}  // namespace kx7::zorvek::facebookService::mobile
