// The lobby's session roads end to end: the whole lobby context against the loopback server over
// real HTTP, on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/KeepAliveService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

namespace native = platform::native;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace lsv = kx7::zorvek::lobbyCore::signal::vo;
namespace service = kx7::zorvek::lobbyCore::service;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::vo::RegistrationVO;
using platform::runtime::LocalStore;

// The client id these tests expect. It is the stored DeviceId, the part before "@VENDOR" in a
// registration's user name and a login's vendor attribute, and the cId of later requests.
constexpr const char* kDevice = "00000000-0000-4000-8000-000000000000";

// The digest the client sends as pwd and keeps in the protected store. Server accounts are seeded
// with it too, so a login compares digest with digest and no test looks for a plain password.
std::string digestOf(const std::string& password) {
    return vuvizodizav::utils::Encrypt::passwordDigest(password);
}

// Runs the whole lobby context against one loopback server for each test. The server and the fake
// social network belong to the fixture, not to the context, so accounts, faults and the request
// log outlive restart(), while the user model and every other object obtained with get() are
// replaced. Objects and connections taken from a context must therefore be fetched again after a
// restart.
class SessionRoadsTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        // Optional: with ML_ASSETS unset the server runs without a resource root.
        if (const char* assets = std::getenv("ML_ASSETS")) {
            server.setResourceRoot(std::filesystem::path(assets) / "server");
        }
        // The order matters: the server is started before its root URL is read, and the URL is
        // flushed to the store before a test starts a context that has to find it.
        server.start();
        pump_.watch(server);
        auto url = LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        // The test keeps its own pointer to the installed fake, to set its session, read the
        // requests made to it and deliver replies by hand.
        social = std::make_shared<native::FakeSocialNetwork>();
        native::NativeServices::install(social);
    }
    void TearDown() override {
        // The context side is torn down first, while the server it talks to is still running.
        LobbyContextFixture::TearDown();
        server.stop();
    }

    devserver::LobbyState& lobby() { return devserver::lobbyState(server); }
    std::shared_ptr<UserModel> user() { return get<UserModel>(); }

    // The lobby stage's start: the services, the client id and the configuration request, up to
    // the configuration's handling (a known version stores nothing new).
    void startSession() {
        start();
        // Waits for the configuration file itself: a later start whose version was saved
        // completely keeps no configuration in the user model.
        bool configured = false;
        // Connected before the dispatch so the reply cannot be missed, and scoped because the
        // handler writes to a local variable that is gone once this method returns.
        platform::signals::ScopedConnection heard = get<ls::ConfigLoadedFromService>()->add(
            [&](const std::shared_ptr<const nlohmann::json>& config) {
                // A null configuration or one without a version does not count as loaded, so the
                // wait below goes on.
                configured = config && config->contains("version");
            });
        get<ls::InitializeQuilloServices>()->dispatch();
        ASSERT_TRUE(pumpUntil([&] { return configured; }));
    }
    // A new run of the app on the same storage folder and the same server.
    void restart() {
        // The old context goes first, then its transfers settle, and only then are the cached
        // stores dropped. In another order the old run could still act on stores the new one is
        // reading. The server's log is kept, so counts from sent() add up over both runs: a guest
        // who logs in before and after a restart has two UserLogin entries.
        context->destroy();
        context.reset();
        ASSERT_TRUE(pump_.settle());
        LocalStore::resetCacheForTests();
        startSession();
    }
    // What the registration window sends for a button.
    void press(std::shared_ptr<RegistrationVO> vo) { get<lsv::UserRegistration>()->dispatch(vo); }
    void pressGuest() { press(std::make_shared<RegistrationVO>("guest_registration")); }

    // Waits for both halves of a login: the token from the login reply and the first call that
    // follows. Both stay true afterwards, so this cannot detect a second login in the same
    // context; compare tokens or count logins for that.
    bool loggedInWithFirstCall() {
        return pumpUntil([&] { return !user()->uToken().empty() && user()->firstCallReceived(); });
    }

    // Copies of the requests with this action, in the order of the server's log. The log reaches
    // back to the start of the test and includes requests the server refused or left unanswered.
    std::vector<devserver::Request> sent(const std::string& action) const {
        std::vector<devserver::Request> out;
        for (auto& r : server.requests()) {
            if (r.actionType == action) {
                out.push_back(r);
            }
        }
        return out;
    }
    // Reads the open store; a key that was not stored comes back as null, which the tests use to
    // prove that a secret is absent here.
    nlohmann::json stored(const std::string& key) {
        return LocalStore::get("QuilloFun")->value(key);
    }
    // Reads the protected store, where the session token and the password digest belong.
    nlohmann::json storedSecret(const std::string& key) {
        return LocalStore::getProtected("QuilloFunProtected")->value(key);
    }

    devserver::Server server;
    std::shared_ptr<native::FakeSocialNetwork> social;
};

TEST_F(SessionRoadsTest, FirstStartAsAGuestRegistersTheDeviceAndLogsIn) {
    startSession();
    // No login type yet: the registration window is needed and nothing is sent for a login.
    EXPECT_FALSE(user()->firstInstallation());
    EXPECT_TRUE(sent("UserLogin").empty());

    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());

    const auto registrations = sent("UserRegistration");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].path, "/PreExecuteXml");
    // One search string covers both elements, so it also checks that the promotional code directly
    // follows the user name.
    EXPECT_NE(
        registrations[0].body.find(std::string("<UserName>") + kDevice +
                                   "@VENDOR</UserName><PromotionalCode>10K</PromotionalCode>"),
        std::string::npos);
    const auto logins = sent("UserLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].body.find(std::string("vendor=\"") + kDevice + "@VENDOR\""),
              std::string::npos);
    // There is no session yet at this point, so the login must not carry a token attribute.
    EXPECT_EQ(logins[0].body.find("uToken"), std::string::npos);

    EXPECT_EQ(stored("RegistrationType"), "deviceID");
    EXPECT_EQ(stored("DeviceId"), kDevice);
    // Stored as true for a guest as well, yet the next guest start still reports
    // firstInstallation() as false, as the returning guest's test shows.
    EXPECT_EQ(stored("FirstInstallation"), true);
    // The token is kept, but only in the owner-only store.
    EXPECT_EQ(storedSecret("uToken"), user()->uToken());
    EXPECT_TRUE(stored("uToken").is_null());
    // Asks the server too: a token merely present at the client would not prove a session.
    EXPECT_TRUE(lobby().tokenValid(user()->uToken()));
    // Every later request carries the client id and the new token.
    const auto playerInfo = sent("LobbyGameList");
    ASSERT_FALSE(playerInfo.empty());
    EXPECT_NE(playerInfo[0].body.find("uToken=\"" + user()->uToken() + "\""), std::string::npos);
    EXPECT_NE(playerInfo[0].body.find(std::string("cId=\"") + kDevice + "\""), std::string::npos);
}

TEST_F(SessionRoadsTest, ReturningGuestIsKnownToTheServerAndLogsInWithTheStoredDevice) {
    startSession();
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());
    // Copied before the restart, because the user model is destroyed with its context.
    const std::string firstUser = user()->serverUserId();

    restart();
    // A guest sees the registration window on every start.
    EXPECT_FALSE(user()->firstInstallation());
    // Still the one login of the first run: the stored device alone does not log in, the button
    // has to be pressed.
    EXPECT_EQ(sent("UserLogin").size(), 1u);
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());

    // The guest button registers again on each run. The server recognises the device, so the
    // second registration yields the same user id and the account count stays at one.
    EXPECT_EQ(sent("UserRegistration").size(), 2u);
    EXPECT_EQ(sent("UserLogin").size(), 2u);
    EXPECT_EQ(user()->serverUserId(), firstUser);
    EXPECT_EQ(lobby().accountCount(), 1u);
}

TEST_F(SessionRoadsTest, EmailSignUpThenTheNextStartLogsInFromTheStore) {
    startSession();
    // The window hands over the password in plain text, twice; the checks below require that only
    // its digest is sent as pwd and stored.
    press(std::make_shared<RegistrationVO>("facebook_start_playing_now", "", "ann@example.com",
                                           "secret1", "secret1", "Ann", "email_registration"));
    ASSERT_TRUE(loggedInWithFirstCall());
    const std::string digest = digestOf("secret1");
    const auto logins = sent("UserLogin");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].body.find("uid=\"ann@example.com\" pwd=\"" + digest + "\""),
              std::string::npos);
    EXPECT_EQ(stored("RegistrationType"), "UserEmailPwd");
    EXPECT_EQ(stored("UserMail"), "ann@example.com");
    EXPECT_EQ(storedSecret("UserPassword"), digest);
    EXPECT_TRUE(stored("UserPassword").is_null());

    restart();
    // The stored account logs in while the store loads; no window, no registration.
    ASSERT_TRUE(loggedInWithFirstCall());
    EXPECT_TRUE(user()->firstInstallation());
    EXPECT_EQ(sent("UserRegistration").size(), 1u);
    ASSERT_EQ(sent("UserLogin").size(), 2u);
    // Index 1 is the login after the restart. Nobody typed a password in that run, so the digest
    // can only have come from the store.
    EXPECT_NE(sent("UserLogin")[1].body.find("pwd=\"" + digest + "\""), std::string::npos);
}

TEST_F(SessionRoadsTest, SocialLoginSwitchesTheAccountAndLogsInWithTheToken) {
    // The server has to know which social account the token stands for before the client logs in
    // with it.
    lobby().presetSocial("fbtok-1", "fb-77");
    social->authenticated = true;
    startSession();

    get<ls::LoginAction>()->dispatch(
        std::make_shared<kx7::zorvek::loginService::vo::LoggedInVO>("facebook"));
    // The fake answers only when told to, so the reply is held until the client has asked for the
    // user record.
    ASSERT_TRUE(pumpUntil(
        [&] { return std::count(social->requests.begin(), social->requests.end(), "user") > 0; }));
    social->deliver(
        {"user",
         {{"id", "fb-77"}, {"name", "Cy"}, {"email", "cy@example.com"}, {"accessToken", "fbtok-1"}},
         "fbtok-1"});
    ASSERT_TRUE(loggedInWithFirstCall());

    const auto logins = sent("UserLogin");
    // Exactly one login: the switch to the social account does not send a guest login first.
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_NE(logins[0].body.find("fbToken=\"fbtok-1\""), std::string::npos);
    EXPECT_EQ(stored("RegistrationType"), "facebook");
    EXPECT_EQ(stored("FacebookId"), "fb-77");
    // Neither the social token nor the session token the server issued may show up in a log line.
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("fbtok-1"), std::string::npos) << line;
        EXPECT_EQ(line.find(user()->uToken()), std::string::npos) << line;
    }
}

TEST_F(SessionRoadsTest, ExpiredTokenMidSessionLogsInAgain) {
    startSession();
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());
    const std::string oldToken = user()->uToken();

    // Only the server's side changes here. The client still believes in its token until the next
    // request, the credits update, is refused.
    lobby().expireTokens();
    get<service::IGetPlayerInfoService>()->updateCredits();
    // loggedInWithFirstCall() would be true at once with the old token, so the wait is for a
    // second login and a token that differs.
    ASSERT_TRUE(
        pumpUntil([&] { return sent("UserLogin").size() == 2 && user()->uToken() != oldToken; }));

    EXPECT_TRUE(lobby().tokenValid(user()->uToken()));
    EXPECT_FALSE(lobby().tokenValid(oldToken));
    // The refused request was the player info; the new login is by the stored device.
    EXPECT_NE(sent("UserLogin")[1].body.find("vendor="), std::string::npos);
}

TEST_F(SessionRoadsTest, WrongPasswordIsReportedToTheRegistrationWindow) {
    lobby().addEmailAccount("bob@example.com", digestOf("right-one"), "Bob");
    startSession();
    std::vector<bool> checked;
    auto connection =
        get<ls::UserEmailLoginChecked>()->add([&](bool ok) { checked.push_back(ok); });

    // Four arguments make this a login to an existing account; the sign-up form also passes the
    // repeated password, a name and the registration kind.
    press(
        std::make_shared<RegistrationVO>("login_email_button", "", "bob@example.com", "wrong-one"));
    ASSERT_TRUE(pumpUntil([&] { return !checked.empty(); }));

    // Comparing the whole vector checks the count as well as the value: one report, and it is a
    // refusal.
    EXPECT_EQ(checked, std::vector<bool>{false});
    EXPECT_TRUE(user()->uToken().empty());
    // A refused password must be left in neither store, or the next start could try to log in with
    // it.
    EXPECT_TRUE(stored("UserPassword").is_null());
    EXPECT_TRUE(storedSecret("UserPassword").is_null());
}

// The account service relays the transport's failures on every kind of start, not only once a
// login has made it.
TEST_F(SessionRoadsTest, UnansweredConfigurationIsResentThenFailsTheStartOnEveryKindOfStart) {
    // The store contents a start finds, which decide the kind of start; an empty object stands for
    // a first start.
    struct Case {
        const char* what;
        nlohmann::json store;
    };
    const Case cases[] = {
        {"first start", nlohmann::json::object()},
        {"returning guest", {{"RegistrationType", "deviceID"}, {"DeviceId", kDevice}}},
        {"stored e-mail account",
         {{"RegistrationType", "UserEmailPwd"},
          {"UserMail", "ann@example.com"},
          {"UserPassword", digestOf("secret1")},
          {"FirstInstallation", true}}},
    };
    lobby().addEmailAccount("ann@example.com", digestOf("secret1"), "Ann");
    // Set without a count, so it holds for every case in the loop rather than for one request.
    server.setFault("GetConfig", devserver::FaultMode{devserver::Fault::NoAnswer});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first pass has no context yet. Later passes cannot use restart(), since that waits
        // for a configuration this server never delivers, so the teardown is done here by hand.
        if (context) {
            context->destroy();
            context.reset();
            ASSERT_TRUE(pump_.settle());
        }
        // Both stores are emptied so nothing carries over from the case before. The new values are
        // flushed and the cache dropped afterwards, which makes the start read them back from
        // storage.
        LocalStore::get("QuilloFun")->clear();
        LocalStore::get("QuilloFun")->flush();
        LocalStore::getProtected("QuilloFunProtected")->clear();
        LocalStore::getProtected("QuilloFunProtected")->flush();
        for (const auto& [key, value] : c.store.items()) {
            LocalStore::get("QuilloFun")->set(key, value);
        }
        LocalStore::get("QuilloFun")->flush();
        LocalStore::resetCacheForTests();
        // The request log spans all the cases, so each one counts from its own starting point.
        const std::size_t postsBefore = sent("GetConfig").size();

        start();
        int attempts = 0, failures = 0;
        std::vector<std::string> statuses;
        auto a = get<ls::ServiceRetryAttempt>()->add([&](const std::string&) { ++attempts; });
        auto f = get<ls::ServiceRetryFail>()->add([&](const std::string&) { ++failures; });
        auto s = get<ls::DownloadingAssetsStatus>()->add(
            [&](const std::string& status) { statuses.push_back(status); });
        get<ls::InitializeQuilloServices>()->dispatch();
        ASSERT_TRUE(pumpUntil([&] { return failures > 0; }));

        // Four posts are the first one and three resends. Each has its attempt signal, the last
        // included, and a single failure signal ends the series.
        EXPECT_EQ(sent("GetConfig").size() - postsBefore, 4u);
        EXPECT_EQ(attempts, 4);
        EXPECT_EQ(failures, 1);
        EXPECT_NE(std::find(statuses.begin(), statuses.end(), "errorLoadingApp"), statuses.end());
    }
}

TEST_F(SessionRoadsTest, GuestAfterARefusedEmailLoginIsStoredAsAGuest) {
    lobby().addEmailAccount("bob@example.com", digestOf("right-one"), "Bob");
    startSession();
    std::vector<bool> checked;
    auto connection =
        get<ls::UserEmailLoginChecked>()->add([&](bool ok) { checked.push_back(ok); });
    press(
        std::make_shared<RegistrationVO>("login_email_button", "", "bob@example.com", "wrong-one"));
    ASSERT_TRUE(pumpUntil([&] { return !checked.empty(); }));

    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());
    EXPECT_EQ(stored("RegistrationType"), "deviceID");
    // A guest login may either remove the refused address or blank it; both count as no stored
    // e-mail account.
    EXPECT_TRUE(stored("UserMail").is_null() || stored("UserMail") == "");
    EXPECT_TRUE(storedSecret("UserPassword").is_null());

    // The next start is a guest's: the window again, no e-mail login.
    restart();
    EXPECT_FALSE(user()->firstInstallation());
    // The refused e-mail login and the guest's login make two; a third would mean the restart had
    // logged in by itself.
    EXPECT_EQ(sent("UserLogin").size(), 2u);
}

// A server that refuses every session after the login: the lobby logs in again a few times,
// each after a longer pause, then stops and shows the error.
TEST_F(SessionRoadsTest, RefusedSessionsAreLoggedIntoAFewTimesWithGrowingPausesThenShown) {
    startSession();
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());
    std::vector<std::string> shown;
    auto connection =
        user()->exitGameEmergency.add([&](const std::string& code) { shown.push_back(code); });
    std::vector<std::int64_t> errorTimes;
    auto errors = get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& vo) {
            if (vo->errorCode() == "10014") {
                errorTimes.push_back(time_.now());
            }
        });
    // Login times are taken when a new entry is seen in the server's log, so noteLogins has to run
    // inside the pumping predicates; called only at the end, it would give every login the same
    // time. The guest's own login is already in seenLogins and is not timed.
    std::vector<std::int64_t> loginTimes;
    std::size_t seenLogins = sent("UserLogin").size();
    auto noteLogins = [&] {
        for (; seenLogins < sent("UserLogin").size(); ++seenLogins) {
            loginTimes.push_back(time_.now());
        }
    };

    // Switched on only after the guest is in, so the first refusal is the credits update and the
    // whole chain of logins starts from it.
    lobby().refuseSessions(true);
    get<service::IGetPlayerInfoService>()->updateCredits();
    ASSERT_TRUE(pumpUntil([&] {
        noteLogins();
        return !shown.empty();
    }));
    const std::int64_t gaveUpAt = time_.now();
    // The predicate returns false on purpose: each call then uses up its full minute while still
    // noting logins, so one arriving up to five minutes after the error would be caught.
    for (int minute = 0; minute < 5; ++minute) {
        pump_.within(60'000, [&] {
            noteLogins();
            return false;
        });
    }

    EXPECT_EQ(shown, std::vector<std::string>{"10014"});
    ASSERT_EQ(loginTimes.size(), 5u);
    EXPECT_LT(loginTimes.back(), gaveUpAt) << "no login after the error was shown";
    // Each login after the first error of the session before it: at once, then 1, 2, 4, 8 s.
    for (std::size_t i = 0; i < loginTimes.size(); ++i) {
        // One session can raise several errors, and the pause counts from the first. For login 0
        // that is the first error of all, for login i the first one later than login i - 1.
        const auto firstError =
            std::find_if(errorTimes.begin(), errorTimes.end(),
                         [&](std::int64_t t) { return i == 0 || t > loginTimes[i - 1]; });
        ASSERT_NE(firstError, errorTimes.end()) << i;
        // The shift doubles the pause: i = 1 gives 1000 << 0 = 1000 ms and i = 4 gives 1000 << 3 =
        // 8000 ms. The manual clock allows an exact comparison.
        const std::int64_t pause = i == 0 ? 0 : std::int64_t{1000} << (i - 1);
        EXPECT_EQ(loginTimes[i] - *firstError, pause) << i;
    }
}

TEST_F(SessionRoadsTest, KeepAliveIsArmedAfterLoginRaisesTheNoticeWhenUnansweredAndClearsIt) {
    startSession();
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());
    auto keepAlive =
        std::dynamic_pointer_cast<service::KeepAliveService>(get<service::IKeepAliveService>());
    ASSERT_TRUE(keepAlive);
    std::vector<std::pair<bool, std::int64_t>> notices;
    auto connection = get<ls::KeepAliveResponseNotReceived>()->add(
        [&](bool value) { notices.emplace_back(value, time_.now()); });

    // Armed 4 s after the last reply, first sent 15 s after that, and answered.
    ASSERT_TRUE(pumpUntil([&] { return keepAlive->receivedRequests() == 1; }));
    const auto firstKeepAlive = sent("KeepAlive");
    ASSERT_EQ(firstKeepAlive.size(), 1u);
    EXPECT_EQ(firstKeepAlive[0].path, "/ExecuteXML");
    EXPECT_NE(firstKeepAlive[0].body.find("uToken=\"" + user()->uToken() + "\""),
              std::string::npos);

    server.setFault("KeepAlive", devserver::FaultMode{devserver::Fault::NoAnswer});
    std::int64_t secondTick = 0;
    ASSERT_TRUE(pumpUntil([&] {
        // The first keep-alive was answered, so the second sent is the first to go unanswered.
        // With a tick every 15 s the third unanswered one leaves two ticks later, at 30000 ms; the
        // tolerance covers the step at which the pump notices the count.
        if (!secondTick && keepAlive->sentRequests() == 2) {
            secondTick = time_.now();
        }
        return !notices.empty();
    }));
    // Three unanswered in a row: the notice goes up at the tick that sends the third.
    EXPECT_TRUE(notices[0].first);
    EXPECT_NEAR(static_cast<double>(notices[0].second - secondTick), 30000.0, 50.0);

    // With answers coming again, the next reply must withdraw the notice, giving a second entry
    // that is false.
    server.clearFaults();
    ASSERT_TRUE(pumpUntil([&] { return notices.size() == 2; }));
    EXPECT_FALSE(notices[1].first);
    EXPECT_FALSE(keepAlive->serverError());
}

// A request the transport gave up on and then sent again (the retry the player asks for, or one
// made as the failure is relayed) waits for its reply again: no keep-alive meanwhile.
TEST_F(SessionRoadsTest, RetriedRequestAfterTheTransportGaveUpHoldsTheKeepAliveBack) {
    for (const bool duringTheRelay : {false, true}) {
        SCOPED_TRACE(duringTheRelay ? "retried as the failure is relayed" : "retried later");
        if (context) {
            restart();
        } else {
            startSession();
        }
        pressGuest();
        ASSERT_TRUE(loggedInWithFirstCall());
        auto model = get<kx7::zorvek::lobbyCore::model::KeepAliveModel>();
        auto transport = get<vuvizodizav::net::IService>();
        // The buffer of awaited requests must be empty first, so that the id found in it later can
        // only be that of the retried request.
        ASSERT_TRUE(pumpUntil([&] { return model->requestBuffer().empty(); }));

        server.setFault("GetPlayerInfo", devserver::FaultMode{devserver::Fault::NoAnswer});
        std::string failedId;
        // In the second pass the retry is made inside the failure signal, while the transport is
        // still reporting the failure. Clean-up that runs after the handlers must not remove the
        // request that has just been sent again.
        auto relay = get<ls::ServiceRetryFail>()->add([&](const std::string& id) {
            failedId = id;
            if (duringTheRelay) {
                transport->retryMessage(id);
            }
        });
        get<service::IGetPlayerInfoService>()->updateCredits();
        ASSERT_TRUE(pumpUntil([&] { return !failedId.empty(); }));
        if (!duringTheRelay) {
            // Lets the handling of the failure finish completely, so this pass covers a retry made
            // from a quiet state.
            pump_.advance(1000);
            transport->retryMessage(failedId);
        }
        const std::size_t keepAlivesBefore = sent("KeepAlive").size();

        // The id is there exactly once: the failure took it out and the retry put it back, without
        // a duplicate.
        EXPECT_EQ(model->requestBuffer(), std::vector<std::string>{failedId});
        EXPECT_FALSE(model->keepAliveInTrigger());
        pump_.advance(20'000);  // past the 4 s start delay and a 15 s tick
        EXPECT_EQ(sent("KeepAlive").size(), keepAlivesBefore);
        // Lifted before the next pass, whose restart and login need a server that answers.
        server.clearFaults();
    }
}

TEST_F(SessionRoadsTest, GameListConfigurationAndPlayerInfoLandInTheirModels) {
    startSession();
    // Before any login the lobby knows where its resources are and has its configuration.
    EXPECT_EQ(get<kx7::zorvek::lobbyCore::model::GamesSourcesModel>()->rootResourcesUrl(),
              server.rootUrl() + "/lobbyresources/iOS/");
    pressGuest();
    ASSERT_TRUE(loggedInWithFirstCall());

    // The game list was asked for at the login; its reply may come after the first call.
    ASSERT_TRUE(pumpUntil([&] { return user()->experienceUpdated(); }));
    auto sources = get<kx7::zorvek::lobbyCore::model::GamesSourcesModel>();
    EXPECT_EQ(sources->getGameNameById("42").value_or(""), "Arenox");

    const std::string userId = user()->serverUserId();
    // Compared with the server's own figure for this user rather than a constant, so the test does
    // not depend on the starting credits.
    EXPECT_EQ(get<kx7::zorvek::lobbyCore::model::CreditsModel>()->credits(),
              static_cast<double>(lobby().credits(userId)));
    EXPECT_EQ(user()->playerLevel(), 7);
    EXPECT_EQ(user()->totalBet(), 125000.5);
    // The biggest win is kept as text, so the server's separator has to arrive unchanged.
    EXPECT_EQ(user()->biggestWinYet(), "21.000");
    EXPECT_EQ(user()->biggestWinYetDate(), "14:05, 2015/03/21");
    EXPECT_EQ(user()->getGameLevelBetSettingsByGame("42")->maxBet(), 5000.0);
    EXPECT_EQ(user()->personalGamesInfo().size(), 18u);
    auto bonus = get<kx7::zorvek::lobbyCore::model::BonusTimeModel>();
    EXPECT_GT(bonus->WOFRemainingTime(), 0);
    EXPECT_GT(bonus->facebookFriendsBonusRemainingTime(), 0);
    EXPECT_GT(user()->totalFreeCredits(), 0.0);
    // The first call's last login reached the profile's text.
    EXPECT_FALSE(user()->getLastSessionInfo().empty());

    // A server event on a keep-alive asks for the player info again.
    lobby().setCredits(userId, 777);
    // setCredits changes only the server's figure. The queued action travels with the next
    // keep-alive reply and makes the client ask again, so the wait below spans the keep-alive's
    // delay as well as the new player info.
    lobby().queueServerAction("GetPlayerInfo");
    ASSERT_TRUE(pumpUntil(
        [&] { return get<kx7::zorvek::lobbyCore::model::CreditsModel>()->credits() == 777.0; }));
}

}  // namespace
