#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"
#include "platform/native/SocialNetwork.hpp"

namespace platform::native {

// The account the desktop sandbox pretends to be, read from a JSON file in the storage folder:
// {"id", "name", "email", "accessToken", "friends": [...], "score": n}. An optional "loginAnswer"
// of "cancel" or "fail" makes logins end that way, to try those paths by hand.
struct SandboxAccount {
    std::string id;
    std::string name;
    std::string email;
    std::string accessToken;
    nlohmann::json friends = nlohmann::json::array();
    double score = 0;
    std::string loginAnswer;
};

// Reads the account; none when the file is missing, unreadable, not an object or holds no
// access token.
std::optional<SandboxAccount> readSandboxAccount(const std::string& fileName);

// The social network on the desktop. Without the account file it is not authenticated and every
// login fails. With it, the session counts as remembered until logout(). Answers are delivered
// on the process's scheduler, after the asking call has returned.
class DesktopSocialNetwork final : public ISocialNetwork {
  public:
    static constexpr const char* kDefaultFile = "social-sandbox.json";

    explicit DesktopSocialNetwork(std::string fileName = kDefaultFile);

    bool isSupported() const override { return true; }
    void init() override {}
    bool isAuthenticated() const override;
    void login(const std::vector<std::string>& permissions) override;
    void logout() override;
    void requestUserData() override;
    void requestFriends(int limit) override;
    void requestScores() override;
    // The sandbox sends every invitation: the dialog closes as completed.
    void inviteFriends(const std::string& link) override;
    int invitesSent() const { return invitesSent_; }
    // The score is kept for the run; the scores request answers with the last one posted.
    void postScore(std::int64_t score) override;

  private:
    void later(std::function<void()> fn);
    std::optional<SandboxAccount> sessionAccount() const;

    std::string fileName_;
    bool loggedOut_ = false;
    std::optional<std::int64_t> postedScore_;
    int invitesSent_ = 0;
    core::Lifetime life_;
};

}  // namespace platform::native
