#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

// What the social-network extension reports about the session.
enum class SocialEvent {
    LoggedIn,
    LoginCancelled,
    LoginFailed,
    LoggedOut,
    PermissionsRefreshed,
    Error,
    // The invite dialog was closed with the invitations sent, or without.
    InviteCompleted,
    InviteCancelled,
};

// One answer to a data request: kind "user" (data holds id, name, email, accessToken),
// "friends" (data.data is the array of friend records) or "scores" (data.data[0].score).
// A non-zero errorCode marks a failed request, whatever the data holds.
struct SocialData {
    std::string kind;
    nlohmann::json data;
    std::string accessToken;
    int errorCode = 0;
};

// The device's social-network extension. Answers come later through onEvent and onData, never
// from inside the call that asked for them.
class ISocialNetwork {
  public:
    virtual ~ISocialNetwork() = default;

    virtual bool isSupported() const = 0;
    // Sets up the app's access to the network; once is enough, again is harmless.
    virtual void init() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void login(const std::vector<std::string>& permissions) = 0;
    virtual void logout() = 0;
    virtual void requestUserData() = 0;
    // One page of friends: the first limit of them.
    virtual void requestFriends(int limit) = 0;
    virtual void requestScores() = 0;
    // Opens the invite dialog for the app's invite link.
    virtual void inviteFriends(const std::string& link) = 0;
    // Posts the player's score; answered by a "scores" reply whose data is {"success": true}.
    virtual void postScore(std::int64_t score) = 0;

    runtime::CallbackList<SocialEvent> onEvent;
    runtime::CallbackList<const SocialData&> onData;
};

// The test decides everything: it records what was asked and fires what the test emits.
// With loginAnswer set, login() answers with that event at once.
class FakeSocialNetwork final : public ISocialNetwork {
  public:
    bool isSupported() const override { return supported; }
    void init() override { ++initCalls; }
    bool isAuthenticated() const override { return authenticated; }
    void login(const std::vector<std::string>& permissions) override {
        logins.push_back(permissions);
        if (loginAnswer) {
            authenticated = *loginAnswer == SocialEvent::LoggedIn;
            onEvent.fire(*loginAnswer);
        }
    }
    void logout() override {
        ++logoutCalls;
        authenticated = false;
    }
    void requestUserData() override { requests.emplace_back("user"); }
    void requestFriends(int limit) override {
        requests.emplace_back("friends");
        friendLimits.push_back(limit);
    }
    void requestScores() override { requests.emplace_back("scores"); }
    void inviteFriends(const std::string& link) override { invites.push_back(link); }
    void postScore(std::int64_t score) override { postedScores.push_back(score); }

    void emit(SocialEvent event) { onEvent.fire(event); }
    void deliver(const SocialData& data) { onData.fire(data); }

    std::vector<std::int64_t> postedScores;
    bool supported = true;
    bool authenticated = false;
    std::optional<SocialEvent> loginAnswer;
    int initCalls = 0;
    int logoutCalls = 0;
    std::vector<std::vector<std::string>> logins;
    std::vector<std::string> requests;
    std::vector<int> friendLimits;
    std::vector<std::string> invites;
};

}  // namespace platform::native
