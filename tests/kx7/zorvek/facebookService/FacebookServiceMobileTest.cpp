// The social-network service over a scripted extension: what a login asks of the extension and
// what each of the extension's events becomes in the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookService/mobile/FacebookServiceMobile.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"

namespace {

namespace fb = kx7::zorvek::facebookService;
using platform::native::SocialEvent;
using platform::runtime::LocalStore;

// Puts the service between a fake extension and one log of everything it reports. Tests emit
// events on the fake and compare the log, which also fixes the order in which status texts and
// signals arrive.
class FacebookServiceMobileTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        // The fake is installed before the service is created, so the service finds it from its
        // first call on.
        platform::native::NativeServices::install(native);
        context = platform::inject::Context::create();
        // A singleton, so the listener added below hears the very signal the context hands to
        // others.
        context->injector().mapSingleton<fb::mobile::signal::RegistrationStatusMessage>();
        context->injector()
            .mapSingletonOf<fb::core::IFacebookService, fb::mobile::FacebookServiceMobile>();
        context->initialize();
        service = context->injector().getInstance<fb::core::IFacebookService>();
        context->injector().getInstance<fb::mobile::signal::RegistrationStatusMessage>()->add(
            [this](const std::shared_ptr<fb::mobile::vo::PromoCodeValidationVO>& vo) {
                // One line per status: code, text, promo code and validity. A plain login text
                // gives "status 00000 FB Logged In||0", where the promo code between the bars is
                // empty and 0 means not valid.
                seen.push_back("status " + vo->promoErrorCode() + " " + vo->promoMessageText() +
                               "|" + vo->promoCode() + "|" + (vo->promoCodeValid() ? "1" : "0"));
            });
        service->loggedIn().add([this] { seen.emplace_back("loggedIn"); });
        service->loginCanceled().add([this] { seen.emplace_back("loginCanceled"); });
        service->loginFailed().add([this] { seen.emplace_back("loginFailed"); });
        service->loggedOut().add([this] { seen.emplace_back("loggedOut"); });
    }
    // Reverses SetUp: the service goes first, then its context, then the fake extension, and the
    // base fixture last.
    void TearDown() override {
        service.reset();
        context->destroy();
        platform::native::NativeServices::reset();
        LobbyStartFixture::TearDown();
    }

    // Created with the fixture and not in SetUp. The tests keep this pointer to set the fake's
    // answers and to read the calls it recorded.
    std::shared_ptr<platform::native::FakeSocialNetwork> native =
        std::make_shared<platform::native::FakeSocialNetwork>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<fb::core::IFacebookService> service;
    std::vector<std::string> seen;
};

using Seen = std::vector<std::string>;

// The false result is no sign of failure here: the extension is set up by the first call all the
// same, and the second call does not repeat it.
TEST_F(FacebookServiceMobileTest, InitializeSetsUpTheExtensionOnceAndAnswersFalse) {
    EXPECT_FALSE(service->initialize());
    EXPECT_FALSE(service->initialize());
    EXPECT_EQ(native->initCalls, 1);

    native->supported = false;
    // A separate instance, not the mapped singleton, which has already done its set-up and would
    // make no further call in any case.
    auto other = context->injector().instantiate<fb::mobile::FacebookServiceMobile>();
    EXPECT_FALSE(other->initialize());
    EXPECT_EQ(native->initCalls, 1) << "an unsupported extension is not initialised";
}

// Both logins reach the extension, but the service must subscribe only once. With two
// subscriptions the single event below would double the requests and the log entries.
TEST_F(FacebookServiceMobileTest, LoginAsksForTheTwoPermissionsAndListensOnce) {
    service->initialize();
    service->login();
    service->login();
    ASSERT_EQ(native->logins.size(), 2u);
    EXPECT_EQ(native->logins[0], (std::vector<std::string>{"email", "user_friends"}));
    EXPECT_TRUE(seen.empty()) << "nothing before the extension answers";

    native->emit(SocialEvent::LoggedIn);
    EXPECT_EQ(native->requests, (std::vector<std::string>{"user", "friends", "scores"}));
    EXPECT_EQ(seen, (Seen{"status 00000 FB Logged In||0", "loggedIn"}));
}

// Goes through the events that end without a login. Error shares its text with LoginFailed but
// sends no signal, and PermissionsRefreshed leaves no trace.
TEST_F(FacebookServiceMobileTest, EachEventBecomesAStatusTextAndItsSignal) {
    struct Case {
        SocialEvent event;
        Seen expected;
    };
    const Case cases[] = {
        {SocialEvent::LoginCancelled, {"status 00000 FB Login Canceled||0", "loginCanceled"}},
        {SocialEvent::LoginFailed, {"status 00000 FB Login Failed||0", "loginFailed"}},
        {SocialEvent::LoggedOut, {"status 00000 FB Logout||0", "loggedOut"}},
        {SocialEvent::Error, {"status 00000 FB Login Failed||0"}},
        {SocialEvent::PermissionsRefreshed, {}},
    };
    // The login makes the service listen; one is enough for all the events in the loop.
    service->login();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.event));
        seen.clear();
        native->emit(c.event);
        EXPECT_EQ(seen, c.expected);
    }
    // None of these events may start the requests for user, friends and scores, which belong to a
    // successful login.
    EXPECT_TRUE(native->requests.empty());
}

TEST_F(FacebookServiceMobileTest, ALogoutClearsTheServerAddressOverride) {
    auto store = LocalStore::get("serverURL");
    store->set("serverURL", "http://10.0.0.5:8080");
    // Written to disk before the logout, so the test can tell a removal from the file from one in
    // memory only.
    store->flush();
    service->login();
    native->emit(SocialEvent::LoggedOut);
    // Drops the cached store, so the next get reads from disk what the logout left there.
    LocalStore::resetCacheForTests();
    EXPECT_TRUE(LocalStore::get("serverURL")->data().empty()) << "cleared on disk too";

    // An empty override stays as it is, and the logout is still reported.
    seen.clear();
    // Nothing is stored any more at this point, and clearing must not stop the logout signal.
    native->emit(SocialEvent::LoggedOut);
    EXPECT_EQ(seen.back(), "loggedOut");
}

// With a session already open the service skips the extension's login and reports loggedIn itself.
// No status text comes along, since that belongs to the extension's event.
TEST_F(FacebookServiceMobileTest, AnAuthenticatedUserIsLoggedInWithoutANewAuthentication) {
    native->authenticated = true;
    service->initialize();
    service->login();
    EXPECT_TRUE(native->logins.empty());
    EXPECT_EQ(seen, Seen{"loggedIn"});
    // Without a login event the data must still be asked for, or the lobby never logs in.
    EXPECT_EQ(native->requests, (std::vector<std::string>{"user", "friends", "scores"}));

    // After a logout the next login authenticates again.
    service->logOut();
    EXPECT_EQ(native->logoutCalls, 1);
    // Set again after the logout, so the next login has to authenticate because of the logout and
    // not because the flag is down.
    native->authenticated = true;  // the extension may still claim a session
    service->login();
    // The count is 1 and not 2, as the first login of this test never reached the extension.
    EXPECT_EQ(native->logins.size(), 1u);
}

// Checks that type, data and token pass through unchanged. The scores reply carries an array with
// one object, which is read back as entry 0.
TEST_F(FacebookServiceMobileTest, SocialDataGoesOutOnTheUserDataSignal) {
    std::vector<std::shared_ptr<fb::mobile::vo::UserDataVO>> received;
    service->userDataReceived()->add(
        [&](const std::shared_ptr<fb::mobile::vo::UserDataVO>& vo) { received.push_back(vo); });
    service->login();
    native->deliver({"user", {{"id", "42"}, {"accessToken", "tok"}}, "tok"});
    native->deliver({"scores", {{"data", {{{"score", 5}}}}}, ""});
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0]->type(), "user");
    EXPECT_EQ(received[0]->data()["id"], "42");
    EXPECT_EQ(received[0]->accessToken(), "tok");
    EXPECT_EQ(received[1]->type(), "scores");
    EXPECT_EQ(received[1]->data()["data"][0]["score"], 5);
}

}  // namespace

namespace {

// Sends the complete user reply that would be accepted without a code. Any code other than 0 drops
// it, negative ones included, whatever the content.
TEST_F(FacebookServiceMobileTest, AReplyWithAnErrorCodeIsDroppedWhateverItHolds) {
    std::vector<std::string> received;
    service->userDataReceived()->add([&](const std::shared_ptr<fb::mobile::vo::UserDataVO>& vo) {
        received.push_back(vo->type());
    });
    service->login();
    for (const int code : {5, 1, -1, 190}) {
        SCOPED_TRACE(code);
        native->deliver({"user", {{"id", "42"}, {"accessToken", "tok"}}, "tok", code});
    }
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(LocalStore::get("serverURL")->data().empty()) << "no reply writes the override";
    // Code 0 means no error, and an empty list of friends is still a valid answer that must be
    // passed on.
    native->deliver({"friends", {{"data", nlohmann::json::array()}}, "", 0});
    EXPECT_EQ(received, std::vector<std::string>{"friends"});
}

TEST_F(FacebookServiceMobileTest,
       LoadMoreAsksForFiveMoreFriendsEachTimeAndKeepsThePageAcrossALogout) {
    // Makes the fake answer a login by itself, so the friends are requested without an emit in the
    // test.
    native->loginAnswer = SocialEvent::LoggedIn;
    service->login();
    ASSERT_EQ(native->friendLimits, std::vector<int>{25});
    service->increaseFacebookFriendsLength();
    service->increaseFacebookFriendsLength();
    // Each call asks again with a larger total, not for the next five alone: 25, then 30, then 35.
    EXPECT_EQ(native->friendLimits, (std::vector<int>{25, 30, 35}));

    service->logOut();
    native->emit(SocialEvent::LoggedOut);
    service->login();
    // The new login starts with the 35 reached before the logout and not with the first 25.
    EXPECT_EQ(native->friendLimits.back(), 35);
}

// Opening the dialog counts as nothing yet. Only the completed event raises the invited signal,
// and a cancelled one leaves the count at 0.
TEST_F(FacebookServiceMobileTest, AnInviteOpensTheDialogAndOnlyASentOneIsReported) {
    int invited = 0;
    service->facebookFriendsInvited().add([&] { ++invited; });
    service->inviteFriends();
    ASSERT_EQ(native->invites.size(), 1u);
    EXPECT_FALSE(native->invites[0].empty()) << "with the app's invite link";
    native->emit(SocialEvent::InviteCancelled);
    EXPECT_EQ(invited, 0);
    native->emit(SocialEvent::InviteCompleted);
    EXPECT_EQ(invited, 1);
}

TEST_F(FacebookServiceMobileTest, AScorePostReachesTheNetworkAndItsAnswerIsNoScores) {
    std::vector<std::string> received;
    service->userDataReceived()->add([&](const std::shared_ptr<fb::mobile::vo::UserDataVO>& vo) {
        received.push_back(vo->type());
    });
    service->updateFacebookScore(125000);
    EXPECT_EQ(native->postedScores, std::vector<std::int64_t>{125000});
    // The answer to a post has the same type as a list of scores but holds "success" and no
    // "data". Passing it on would hand listeners a score reply without scores.
    native->deliver({"scores", {{"success", true}}, "tok"});
    EXPECT_TRUE(received.empty()) << "the post's answer is dropped";
    // A real list of the same type still gets through, so it is the content that decides and not
    // the type or an earlier post.
    native->deliver({"scores", {{"data", {{{"score", 125000}}}}}, "tok"});
    EXPECT_EQ(received, std::vector<std::string>{"scores"});
}

}  // namespace
