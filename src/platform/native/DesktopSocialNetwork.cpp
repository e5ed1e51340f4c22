/*
 * Plays a social network from a local JSON account file, which is read again for each request, so
 * edits take effect without a restart. Requests for data need a session: a readable account with a
 * token, an empty loginAnswer and no logout in force. Answers go through later() and reach onEvent
 * or onData from the scheduler, not from inside the call. Posted scores and the logout flag live
 * in memory only.
 */
#include "platform/native/DesktopSocialNetwork.hpp"

#include <functional>
#include <utility>

#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace platform::native {

namespace {

// A missing key and a value of another type both give an empty string: a numeric id of 42 reads as
// "".
std::string textOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<SandboxAccount> readSandboxAccount(const std::string& fileName) {
    const runtime::FileRead file = runtime::AppFiles::readStorage(fileName);
    if (!file) {
        return std::nullopt;
    }
    const nlohmann::json json = core::Json::parse(file.data);
    if (!json.is_object()) {
        core::trace("DesktopSocialNetwork: " + fileName + " is not a JSON object");
        return std::nullopt;
    }
    SandboxAccount account;
    account.id = textOf(json, "id");
    account.name = textOf(json, "name");
    account.email = textOf(json, "email");
    account.accessToken = textOf(json, "accessToken");
    account.loginAnswer = textOf(json, "loginAnswer");
    if (const auto it = json.find("friends"); it != json.end() && it->is_array()) {
        account.friends = *it;
    }
    if (const auto it = json.find("score"); it != json.end() && it->is_number()) {
        account.score = it->get<double>();
    }
    // The token is the one required field; the other texts may be empty.
    if (account.accessToken.empty()) {
        core::trace("DesktopSocialNetwork: " + fileName + " holds no access token");
        return std::nullopt;
    }
    return account;
}

DesktopSocialNetwork::DesktopSocialNetwork(std::string fileName) : fileName_(std::move(fileName)) {}

void DesktopSocialNetwork::later(std::function<void()> fn) {
    // The callbacks passed in capture this, so the watch is tested first and the answer is dropped
    // if the object is gone by then.
    core::Timebase::scheduler().setTimeout(0, [alive = life_.watch(), fn = std::move(fn)] {
        if (alive) {
            fn();
        }
    });
}

std::optional<SandboxAccount> DesktopSocialNetwork::sessionAccount() const {
    if (loggedOut_) {
        return std::nullopt;
    }
    auto account = readSandboxAccount(fileName_);
    if (account && !account->loginAnswer.empty()) {
        return std::nullopt;  // an account set to refuse logins holds no session either
    }
    return account;
}

bool DesktopSocialNetwork::isAuthenticated() const {
    return sessionAccount().has_value();
}

void DesktopSocialNetwork::login(const std::vector<std::string>&) {
    // Reads the file directly, since sessionAccount() would give nothing after a logout and no
    // login could succeed again.
    const auto account = readSandboxAccount(fileName_);
    // Stays the answer for an unusable account and for any loginAnswer other than "cancel" or
    // empty.
    SocialEvent answer = SocialEvent::LoginFailed;
    if (account && account->loginAnswer == "cancel") {
        answer = SocialEvent::LoginCancelled;
    } else if (account && account->loginAnswer.empty()) {
        answer = SocialEvent::LoggedIn;
    }
    later([this, answer] {
        // Cleared just before the event, so a LoggedIn listener can request data at once.
        if (answer == SocialEvent::LoggedIn) {
            loggedOut_ = false;
        }
        onEvent.fire(answer);
    });
}

void DesktopSocialNetwork::logout() {
    // Takes effect immediately: requests made before the LoggedOut event arrives already find no
    // session.
    loggedOut_ = true;
    later([this] { onEvent.fire(SocialEvent::LoggedOut); });
}

void DesktopSocialNetwork::requestUserData() {
    const auto account = sessionAccount();
    if (!account) {
        return;  // no session: the network would not answer
    }
    // Built now and carried by the callback, so a logout or file edit before delivery does not
    // alter the answer.
    SocialData data{"user",
                    {{"id", account->id},
                     {"name", account->name},
                     {"email", account->email},
                     {"accessToken", account->accessToken}},
                    account->accessToken};
    later([this, data = std::move(data)] { onData.fire(data); });
}

void DesktopSocialNetwork::requestFriends(int limit) {
    const auto account = sessionAccount();
    if (!account) {
        return;
    }
    nlohmann::json page = nlohmann::json::array();
    for (const auto& entry : account->friends) {
        // Tested before adding: a limit of 2 with five friends gives the first two, while zero or
        // a negative limit gives an empty page, which is still sent.
        if (int(page.size()) >= limit) {
            break;
        }
        page.push_back(entry);
    }
    SocialData data{"friends", {{"data", std::move(page)}}, account->accessToken};
    later([this, data = std::move(data)] { onData.fire(data); });
}

void DesktopSocialNetwork::requestScores() {
    const auto account = sessionAccount();
    if (!account) {
        return;
    }
    // A posted score hides the file's: with 10 in the file and 25 posted, 25 is reported.
    const double score = postedScore_ ? double(*postedScore_) : account->score;
    SocialData data{
        "scores", {{"data", nlohmann::json::array({{{"score", score}}})}}, account->accessToken};
    later([this, data = std::move(data)] { onData.fire(data); });
}

void DesktopSocialNetwork::postScore(std::int64_t score) {
    const auto account = sessionAccount();
    if (!account) {
        return;  // no session: the network would not answer
    }
    // The latest post wins even when lower, so 50 followed by 20 reports 20; logging out does not
    // reset it.
    postedScore_ = score;
    SocialData data{"scores", {{"success", true}}, account->accessToken};
    later([this, data = std::move(data)] { onData.fire(data); });
}

void DesktopSocialNetwork::inviteFriends(const std::string& /*link*/) {
    // Unlike the data requests, an invitation without a session is still answered, with a
    // cancellation, and is not counted.
    if (!sessionAccount()) {
        later([this] { onEvent.fire(SocialEvent::InviteCancelled); });
        return;
    }
    ++invitesSent_;
    later([this] { onEvent.fire(SocialEvent::InviteCompleted); });
}

}  // namespace platform::native
