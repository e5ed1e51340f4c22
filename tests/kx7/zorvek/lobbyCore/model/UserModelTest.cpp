// The player's identity, login state, user store and server events.
#include <cmath>
#include <filesystem>

#include <pugixml.hpp>

#include "UserModelFixture.hpp"
#include "kx7/zorvek/facebookService/mobile/vo/UserDataVO.hpp"
#include "platform/core/Log.hpp"

namespace usermodeltest {
namespace {

using kx7::zorvek::facebookService::mobile::vo::UserDataVO;
using kx7::zorvek::lobbyCore::service::vo::RegistrationResponseVO;
using kx7::zorvek::lobbyCore::view::vo::RegistrationVO;
using Strings = std::vector<std::string>;

class UserModelTest : public UserModelFixture {};

TEST_F(UserModelTest, EmptyStoreLoadsAnUnknownPlayer) {
    model().loadUserData();
    EXPECT_EQ(model().loginTypeAction(), "");
    EXPECT_EQ(model().deviceID(), "");
    EXPECT_FALSE(model().isAssetDownloaded("15"));
    // NaN stands for a date that was never stored, so it stays distinct from a real 0, which a
    // guest registration sets. NaN equals nothing, itself included, hence isnan.
    EXPECT_TRUE(std::isnan(model().todayDate()));
    EXPECT_FALSE(model().files());
    EXPECT_TRUE(log.empty());
}

TEST_F(UserModelTest, LoadReadsTheStoreAndTakesWrongKindsAsAbsent) {
    store({{"RegistrationType", "deviceID"},
           {"DeviceId", "dev-1"},
           {"DeviceIdRegistered", true},
           {"Todays_date", 17},
           {"DownloadDictionary", {{"15", true}}},
           {"filesArray", "not a table"},
           {"filesVersion", "4"},
           {"Nickname", "Ace"}});
    model().loadUserData();
    EXPECT_EQ(model().loginTypeAction(), "deviceID");
    EXPECT_EQ(model().deviceID(), "dev-1");
    EXPECT_TRUE(model().isDeviceRegistered());
    EXPECT_EQ(model().todayDate(), 17);
    EXPECT_TRUE(model().isAssetDownloaded("15"));
    EXPECT_FALSE(model().isAssetDownloaded("6"));
    // The stored "filesArray" is a string where a table is expected, so the model reports no files
    // and does not fail the load.
    EXPECT_FALSE(model().files());
    EXPECT_EQ(model().filesVersion(), "4");
    EXPECT_EQ(model().nickName(), "Ace");

    store({{"DownloadDictionary", "broken"}});
    model().loadUserData();
    // A reload replaces what was held: the unusable dictionary counts as empty, and "15" from the
    // first load is gone.
    EXPECT_FALSE(model().isAssetDownloaded("15"));
    model().addDownloadedAsset("6");
    // Adding an asset starts a new table in place of the broken string, so the disk holds "6" and
    // nothing else.
    EXPECT_EQ(onDisk("DownloadDictionary"), nlohmann::json({{"6", true}}));
}

TEST_F(UserModelTest, StoredEmailLoginLogsInAtLoadOnlyAfterASuccessfulLogin) {
    struct Case {
        nlohmann::json firstInstallation;
        Strings expected;
    };
    // Only a flag that is true starts the login; false and null both leave the log empty. The
    // digest is loaded in all three cases, whether or not a login follows.
    for (const auto& c :
         {Case{true, {"InitiateLogin:UserEmailPwd"}}, Case{false, {}}, Case{nullptr, {}}}) {
        store({{"RegistrationType", "UserEmailPwd"},
               {"UserMail", "a@b.c"},
               {"UserPassword", "ZGlnZXN0"},
               {"FirstInstallation", c.firstInstallation}});
        log.clear();
        model().loadUserData();
        EXPECT_EQ(log, c.expected) << c.firstInstallation;
        EXPECT_EQ(model().password(), "ZGlnZXN0");
    }
}

TEST_F(UserModelTest, DigestAndTokenLiveOnlyInTheProtectedStore) {
    auto vo =
        std::make_shared<RegistrationVO>("sign_up_with_email", "", "a@b.c", "ZGlnZXN0", "", "ann");
    model().registerUserWithEmailPassword(vo);
    model().setUToken("tok-1");
    EXPECT_EQ(log, Strings{"InitiateLogin:UserEmailPwd"});
    EXPECT_TRUE(model().userRegisteredWithEmail());

    EXPECT_EQ(onDisk("UserMail"), "a@b.c");
    EXPECT_EQ(onDisk("UserName"), "ann");
    EXPECT_EQ(onDisk("RegistrationType"), "UserEmailPwd");
    // The mail, name and type go to the plain store, but the digest and the token must not appear
    // there, not even as a second copy.
    EXPECT_TRUE(onDisk("UserPassword").is_null());
    EXPECT_TRUE(onDisk("uToken").is_null());
    EXPECT_EQ(secret()->value("UserPassword"), "ZGlnZXN0");
    EXPECT_EQ(secret()->value("uToken"), "tok-1");
    const auto perms = std::filesystem::status(secret()->path()).permissions();
    // Masking with perms::all leaves the nine read, write and execute bits. They must equal 0600:
    // the owner may read and write, while group and others get nothing.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(UserModelTest, PlainSecretsOfAnOlderStoreAreMovedToTheProtectedStore) {
    // The older layout, with the digest and the token in the plain store beside the other values.
    store({{"RegistrationType", "UserEmailPwd"},
           {"UserMail", "a@b.c"},
           {"UserPassword", "b2xk"},
           {"uToken", "old-token"},
           {"FirstInstallation", true}});
    model().loadUserData();
    EXPECT_EQ(model().password(), "b2xk");
    // The moved digest is usable in the same load: the stored email login starts at once, without
    // a second load.
    EXPECT_EQ(log, Strings{"InitiateLogin:UserEmailPwd"});
    // Moving means removing as well: after the load the plain copies are gone and the protected
    // store is the one place that holds them.
    EXPECT_TRUE(onDisk("UserPassword").is_null());
    EXPECT_TRUE(onDisk("uToken").is_null());
    EXPECT_EQ(secret()->value("UserPassword"), "b2xk");
    EXPECT_EQ(secret()->value("uToken"), "old-token");
}

TEST_F(UserModelTest, SettingTheHeldTokenAgainWritesNothing) {
    model().setUToken("tok-1");
    // Changes the store behind the model's back. If the next call wrote anything, "tok-1" would
    // replace this text, so its survival proves that an equal token causes no write.
    secret()->set("uToken", "changed elsewhere");
    model().setUToken("tok-1");
    EXPECT_EQ(secret()->value("uToken"), "changed elsewhere");
}

TEST_F(UserModelTest, GuestRegistrationUnderASocialLoginLogsInTwiceFirstUnderTheOldType) {
    store({{"RegistrationType", "facebook"}, {"UserMail", "a@b.c"}, {"UserPassword", "ZGlnZXN0"}});
    model().loadUserData();
    model().registrationComplete(std::make_shared<RegistrationResponseVO>("Success", "dev-9"));
    // Two logins are expected here, and their order matters: the first still carries the old
    // "facebook" type, and the second follows under "deviceID".
    EXPECT_EQ(log, (Strings{"resetVariablesAfterLogin", "InitiateLogin:facebook",
                            "InitiateLogin:deviceID"}));
    EXPECT_EQ(model().deviceID(), "dev-9");
    // The device id from the answer serves as the user name too.
    EXPECT_EQ(model().userName(), "dev-9");
    EXPECT_EQ(model().password(), "");
    // Registration leaves a real 0 here, not the NaN of a date that was never stored.
    EXPECT_EQ(model().todayDate(), 0);
    EXPECT_TRUE(model().isDeviceRegistered());
    EXPECT_EQ(onDisk("RegistrationType"), "deviceID");
    EXPECT_EQ(onDisk("DeviceId"), "dev-9");
    EXPECT_EQ(onDisk("DeviceIdRegistered"), true);
    // Only the password in memory is cleared. The stored mail and digest of the email account
    // remain, the digest in the protected store, where the load had moved it.
    EXPECT_EQ(onDisk("UserMail"), "a@b.c");
    EXPECT_EQ(secret()->value("UserPassword"), "ZGlnZXN0");
}

TEST_F(UserModelTest, EmailLoginAnswerRecordsTheAccountWithoutLoggingInAgain) {
    model().registerUserWithEmailPassword(
        std::make_shared<RegistrationVO>("login_email_button", "", "a@b.c", "ZGlnZXN0"), true);
    // The second argument, true, marks the data as the answer to a login already made. No new
    // login may start, and the user counts as logged in but not as registered; without the
    // argument, the same call starts a login.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(model().userRegisteredWithEmail());
    EXPECT_TRUE(model().userEmailLoggedIn());
}

TEST_F(UserModelTest, LogoutAfterLinkingASocialAccountReturnsToThePreviousLoginType) {
    struct Case {
        std::string before;
        std::string after;
    };
    // A guest returns to no login type at all, while an email user gets the email type back.
    for (const auto& c : {Case{"deviceID", ""}, Case{"UserEmailPwd", "UserEmailPwd"}}) {
        SCOPED_TRACE(c.before);
        // Clears the social id left by the previous round. Together with an id that differs per
        // round, "fb-deviceID" and then "fb-UserEmailPwd", this makes the switch happen anew each
        // time.
        store({{"RegistrationType", c.before}, {"FacebookId", nullptr}});
        model().loadUserData();
        model().setUserData(std::make_shared<UserDataVO>(
            nlohmann::json{{"id", "fb-" + c.before}, {"name", "Ann"}}, "user", "AT"));
        ASSERT_EQ(model().loginTypeAction(), "facebook");
        // The preference and the friends list are filled first, so that finding them empty after
        // the logout means something.
        model().setUserGamePreferencesAfterGame("15", {{"bet", 1}});
        model().setFriendsList("x,y");

        model().logOutComplete();
        EXPECT_EQ(model().loginTypeAction(), c.after);
        EXPECT_EQ(onDisk("FacebookId"), "");
        // The type may be missing or empty on disk; both are read as "" so that a guest's case
        // accepts either.
        EXPECT_EQ(onDisk("RegistrationType").is_string() ? onDisk("RegistrationType") : "",
                  c.after);
        EXPECT_FALSE(model().hasGamePreference("15"));
        EXPECT_EQ(model().friendsList(), "");
        EXPECT_EQ(model().userFacebookFriends(), 0U);
    }
}

TEST_F(UserModelTest, ReLoginTearsTheGameDownBeforeLoggingIn) {
    model().userCurrentLevelForGame("15", "4");
    model().setProfileViewUpdated(true);
    model().reInitiateLogin("10063");
    // No login type was loaded, so the login is logged with nothing after the colon.
    EXPECT_EQ(log, (Strings{"resetVariablesAfterLogin", "InitiateLogin:"}));

    log.clear();
    model().setIsUserPlaying(true);
    model().reInitiateLogin();
    // The emergency exit is added only while a game is being played, and it falls between the
    // reset and the login.
    EXPECT_EQ(log, (Strings{"resetVariablesAfterLogin", "exitGameEmergency:0", "InitiateLogin:"}));
    EXPECT_TRUE(model().reLogin());
    EXPECT_FALSE(model().profileViewUpdated());
    // The level set to "4" at the start reads as 0 again, because a new login drops the levels
    // held per game.
    EXPECT_EQ(model().getCurrentLevelForGame("15"), 0);
}

TEST_F(UserModelTest, RegistrationWindowAndForcedUpdateWaitForTheLobbyVisuals) {
    store({{"DeviceIdRegistered", true}});
    model().loadUserData();
    model().startRegistrationProcess();
    model().setAppVersionUpdateObligatory(true);
    EXPECT_TRUE(log.empty());
    // Before the visuals exist no window opens, but the registration process has already cleared
    // the flag in memory. The stored flag stays true.
    EXPECT_FALSE(model().isDeviceRegistered());
    EXPECT_EQ(onDisk("DeviceIdRegistered"), true);

    model().setContextInitialized(true);
    model().startRegistrationProcess();
    model().setAppVersionUpdateObligatory(true);
    // One entry per call, although both calls were also made earlier: what was asked before the
    // context was ready is dropped, not queued, so callers must ask again.
    EXPECT_EQ(log, (Strings{"openRegistrationWindow:default", "exitGameEmergency:60509"}));
}

TEST_F(UserModelTest, ServerEventsRunOnlyWhenAskedAndNamed) {
    struct Case {
        const char* reply;
        Strings expected;
    };
    // A message dispatches only if its type is "Events", its keepAlive has doRequest "true" and it
    // names at least one action; the middle cases each break one of these. In the first case, the
    // refusal in the "Main" message does not block the "Events" one. The last case shows that
    // nested messages are found too, and that each dispatches separately instead of merging its
    // actions.
    const Case cases[] = {
        {R"(<r><message type="Main"><keepAlive doRequest="false"/></message>
             <message type="Events"><keepAlive doRequest="true"/>
               <actions name="GetPlayerInfo"/><actions name="GetNotificationList"/></message></r>)",
         {"ExecuteEvents,GetPlayerInfo,GetNotificationList"}},
        {R"(<r><message type="Events"><keepAlive doRequest="true"/></message></r>)", {}},
        {R"(<r><message type="Events"><keepAlive doRequest="false"/><actions name="X"/></message></r>)",
         {}},
        {R"(<r><message type="Events"><actions name="X"/></message></r>)", {}},
        {R"(<r><message type="Main"><keepAlive doRequest="true"/><actions name="X"/></message></r>)",
         {}},
        {R"(<r><a><message type="Events"><keepAlive doRequest="true"/><actions name="A"/></message></a>
             <message type="Events"><keepAlive doRequest="true"/><actions name="B"/></message></r>)",
         {"ExecuteEvents,A", "ExecuteEvents,B"}},
    };
    model();
    for (const auto& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.reply));
        log.clear();
        model().processEvent(doc.document_element());
        EXPECT_EQ(log, c.expected) << c.reply;
    }
}

TEST_F(UserModelTest, OnlyNonEmptyListsDispatch) {
    model().setActionToProcess({});
    model().setNotificationListIds({});
    EXPECT_TRUE(log.empty());
    model().setActionToProcess({"GetPlayerInfo"});
    model().setNotificationListIds({"7"});
    EXPECT_EQ(log, (Strings{"ExecuteEvents,GetPlayerInfo", "TestForInbox"}));
}

TEST_F(UserModelTest, NicknameReachesTheDiskWithTheNextCommit) {
    model().updateNickName("Ace");
    EXPECT_EQ(model().nickName(), "Ace");
    EXPECT_TRUE(onDisk("Nickname").is_null());
    // onDisk dropped the unsaved store, as a crash would.
    model().updateNickName("Ace");
    // Saving the device flag commits the whole store, and the waiting nickname goes to disk with
    // it.
    model().setDevice(true);
    EXPECT_EQ(onDisk("Nickname"), "Ace");
    EXPECT_EQ(onDisk("deviceDect"), true);

    // With no later commit, the close of the lobby commits it.
    model().updateNickName("Bea");
    // No saving setter has run since the name changed, so what is on disk afterwards can come only
    // from closing the context.
    user.reset();
    context->destroy();
    EXPECT_EQ(onDisk("Nickname"), "Bea");
}

TEST_F(UserModelTest, LastSessionAndFirstCallFlags) {
    EXPECT_EQ(model().getLastSessionInfo(), "");
    model().updateUserLastSession("11:05", "3/4/2024");
    // The arguments are time and then date, but the text puts the date first, joined by a comma
    // and a space.
    EXPECT_EQ(model().getLastSessionInfo(), "3/4/2024, 11:05");

    int firstCalls = 0;
    model().firsCallReceivedSignal.add([&firstCalls] { ++firstCalls; });
    model().setFirstCallReceived(false);
    model().setFirstCallReceived(true);
    // Setting the flag to false fires nothing; only the change to true calls the listener.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(model().loggedIn(), nullptr);
}

TEST_F(UserModelTest, NoSecretReachesTheLog) {
    std::string lines;
    // Installed before the first store access, so that lines written during loading and migration
    // are captured as well.
    platform::core::setLogSink(
        [&lines](std::string_view, std::string_view line) { lines += std::string(line) + "\n"; });
    store({{"uToken", "plain-token"}, {"UserPassword", "plain-digest"}});
    model().loadUserData();
    model().registerUserWithEmailPassword(
        std::make_shared<RegistrationVO>("b", "", "a@b.c", "secret-digest"));
    model().setUToken("secret-token");
    model().setUserData(std::make_shared<UserDataVO>(
        nlohmann::json{{"id", "1"}, {"accessToken", "secret-access"}}, "user", "secret-fb"));
    model().setExperienceUpdated(true);
    // The sink holds a reference to the local string, so it must be replaced before the test
    // returns; a later log line would otherwise write to a destroyed object.
    platform::core::setLogSink({});
    // Proves that the sink really received lines about a token. Without this check, an empty log
    // would pass the searches below.
    EXPECT_NE(lines.find("social access token"), std::string::npos);
    for (const char* secretText : {"plain-token", "plain-digest", "secret-digest", "secret-token",
                                   "secret-access", "secret-fb"}) {
        EXPECT_EQ(lines.find(secretText), std::string::npos) << secretText;
    }
}

}  // namespace
}  // namespace usermodeltest
