// The lobby's login commands: social login and logout requests, the logout sequence, and the
// last-login time shown in local time.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/command/LoginCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/UserModelContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "platform/inject/Context.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
namespace login = kx7::zorvek::loginService;

// Turns calls into text, so that a test can compare them as a list. The friends list is read from
// the model at the moment of logOut, which makes the state of the model part of the recorded call.
class RecordingLoginService : public login::service::ILoginService {
  public:
    void initialize() override {}
    void login(std::shared_ptr<login::vo::LoginVO> vo) override {
        calls.push_back("login " + std::string(vo->rememberMe() ? "remember " : "") +
                        vo->loginType());
    }
    void logOut() override { calls.push_back("logOut, friends list \"" + friendsList() + "\""); }
    std::shared_ptr<service::signal::LoggedInSignal> loggedInSignal() const override {
        return nullptr;
    }
    std::shared_ptr<kx7::zorvek::facebookService::mobile::signal::UserDataRecieved>
    userDataRecieved() const override {
        return nullptr;
    }
    // Without a model the text is "?", which differs from an emptied list and so cannot be
    // mistaken for one.
    std::string friendsList() const { return userModel ? userModel->friendsList() : "?"; }

    std::vector<std::string> calls;
    std::shared_ptr<model::UserModel> userModel;
};

// Offsets in minutes west of UTC, switching at an instant to show which instant is asked.
class FixedOffset : public command::TimeZoneOffset {
  public:
    // A switch instant of 0 means a constant offset, and the value of after is then ignored.
    explicit FixedOffset(int minutes, std::int64_t switchAtMs = 0, int after = 0)
        : minutes_(minutes), switchAt_(switchAtMs), after_(switchAtMs ? after : minutes) {}
    // The switch instant itself already has the later offset.
    int minutesAt(std::int64_t epochMs) const override {
        return switchAt_ && epochMs >= switchAt_ ? after_ : minutes_;
    }

  private:
    int minutes_;
    std::int64_t switchAt_;
    int after_;
};

class LoginCommandsTest : public lobbytest::UserModelContextFixture {
  protected:
    void SetUp() override {
        UserModelContextFixture::SetUp();
        // The mappings are made before the context starts. The service is mapped under its
        // interface as a ready-made value, so the commands call the same recorder that the tests
        // read.
        auto& in = context->injector();
        // What the screen model is made with.
        in.mapSingleton<model::AppSettingsModel>();
        in.mapSingleton<signal::SetTextByCategory>();
        in.mapSingleton<signal::EnableMenuCategory>();
        in.mapSingleton<signal::DisableMenuCategory>();
        in.mapSingleton<signal::LoginActionComplete>();
        in.mapSingleton<signal::TestForInboxNotification>();
        in.mapSingleton<model::LobbyScreenModel>();
        in.mapValue<login::service::ILoginService>(loginService);
        auto& m = context->commandMap();
        m.map<signal::LoginAction>().toCommand<command::LoginActionCommand>();
        m.map<signal::LogOut>().toCommand<command::LogOutCommand>();
        m.map<signal::AdjustLastLoginUserTime>().toCommand<command::CheckLoginTimeCommand>();
        startContext();
        // From here on logOut records the real friends list; until now it would have recorded "?".
        loginService->userModel = userModel;
    }
    // The recorder holds a shared reference to the model, which is let go first so that it does
    // not keep the model alive through the base tear-down.
    void TearDown() override {
        loginService->userModel.reset();
        UserModelContextFixture::TearDown();
    }

    std::shared_ptr<RecordingLoginService> loginService = std::make_shared<RecordingLoginService>();
};

using Calls = std::vector<std::string>;

TEST_F(LoginCommandsTest, LoginActionStartsASocialLoginOrLogsOutAndIgnoresTheRest) {
    struct Case {
        const char* type;
        Calls expected;
    };
    // The social login is sent with the remember flag on. The other texts are outcomes or login
    // kinds that reach the same signal but must not cause a service call.
    const Case cases[] = {
        {"facebook", {"login remember facebook"}},
        {"LogOut", {"logOut, friends list \"\""}},
        {"LoginCanceled", {}},
        {"LoginFailed", {}},
        {"AutoLogin", {}},
        {"email", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        loginService->calls.clear();
        get<signal::LoginAction>()->dispatch(std::make_shared<login::vo::LoggedInVO>(c.type));
        EXPECT_EQ(loginService->calls, c.expected);
    }
}

TEST_F(LoginCommandsTest, LogOutEndsTheSessionInTheModelBeforeTheSocialNetwork) {
    // The list is filled so that the order becomes visible: had the service been called before the
    // model was cleared, the recorded text would hold "7,8".
    userModel->setFriendsList("7,8");
    get<model::LobbyScreenModel>()->setLoggedIn(true);
    get<signal::LogOut>()->dispatch();
    EXPECT_EQ(loginService->calls, Calls{"logOut, friends list \"\""});
    EXPECT_FALSE(get<model::LobbyScreenModel>()->loggedIn());
}

TEST(LocalLoginTime, ServerTimeBecomesLocalTimeWithTheDateMovingAlong) {
    struct Case {
        const char* what;
        const char* date;
        const char* time;
        int offset;
        const char* localDate;
        const char* localTime;
    };
    // Offsets count westward, so local time is UTC minus the offset: 22:10 with -120 becomes 0:10
    // on the next day, and 00:15 with 570 becomes 14:45 on the day before. Hours lose their
    // leading zero while minutes keep theirs, and the date changes from dashes to slashes.
    const Case cases[] = {
        {"UTC+2 past midnight", "2015-03-14", "22:10", -120, "2015/03/15", "0:10"},
        {"UTC+2 into the next day", "2015-03-14", "23:40", -120, "2015/03/15", "1:40"},
        {"UTC", "2015-03-14", "08:30", 0, "2015/03/14", "8:30"},
        {"half-hour zone", "2015-03-14", "08:30", -330, "2015/03/14", "14:00"},
        {"minutes keep their zero", "2015-03-14", "09:05", 0, "2015/03/14", "9:05"},
        {"west of UTC, back a day and a month", "2015-03-01", "01:00", 300, "2015/02/28", "20:00"},
        {"half-hour zone west, back a year", "2020-01-01", "00:15", 570, "2019/12/31", "14:45"},
        {"into a leap day", "2016-02-28", "23:30", -60, "2016/02/29", "0:30"},
        {"into a new year", "2015-12-31", "23:00", -120, "2016/01/01", "1:00"},
        {"seconds are ignored", "2015-03-14", "08:30:59", 0, "2015/03/14", "8:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto local = command::toLocalLoginTime(c.date, c.time, FixedOffset(c.offset));
        ASSERT_TRUE(local.has_value());
        EXPECT_EQ(local->date, c.localDate);
        EXPECT_EQ(local->time, c.localTime);
    }
}

TEST(LocalLoginTime, UnreadableTextsGiveNothing) {
    // Covers empty parts, wrong separators, stray characters and values out of range. 2015-02-29
    // has the right form but no such day exists, and 24:00 is not taken as midnight.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"2015-03-14", ""},
        {"", "08:30"},
        {"2015-13-01", "08:30"},
        {"2015-02-29", "08:30"},
        {"2015-03-14", "24:00"},
        {"2015-03-14", "08:60"},
        {"2015/03/14", "08:30"},
        {"2015-03-14", "8-30"},
        {"2015-03-1x", "08:30"},
        {"2015-03-14", "-1:30"},
        {"0000-01-01", "08:30"},
    };
    for (const auto& [date, time] : cases) {
        SCOPED_TRACE(std::string(date) + " " + time);
        EXPECT_FALSE(command::toLocalLoginTime(date, time, FixedOffset(0)).has_value());
    }
}

TEST(LocalLoginTime, TheOffsetIsTheOneInForceAtTheLogin) {
    // Summer time began (UTC+1 to UTC+2) after the login: the login keeps the winter offset.
    const std::int64_t loginMs = 1427018400000;  // 2015-03-22 10:00 UTC
    // The offset changes one hour after the login. Asking for a later instant would give 12:00,
    // and so would treating the local time 11:00 as UTC, because that falls exactly on the switch.
    const FixedOffset offset(-60, loginMs + 3600000, -120);
    const auto local = command::toLocalLoginTime("2015-03-22", "10:00", offset);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->time, "11:00");
}

TEST_F(LoginCommandsTest, TheCommandStoresTheLocalTimeAndKeepsItOnAnUnreadableOne) {
    // A fixed offset makes the result independent of the time zone of the machine that runs the
    // test. It is mapped before the dispatch, so the command is given this one.
    context->injector().mapValue<command::TimeZoneOffset>(std::make_shared<FixedOffset>(-120));
    auto adjust = get<signal::AdjustLastLoginUserTime>();
    adjust->dispatch(std::make_shared<signal::vo::LastLoginVO>("2015-03-14", "22:10"));
    EXPECT_EQ(userModel->getLastSessionInfo(), "2015/03/15, 0:10");

    // A date that cannot be read leaves the earlier text in place instead of blanking it.
    adjust->dispatch(std::make_shared<signal::vo::LastLoginVO>("yesterday", "22:10"));
    EXPECT_EQ(userModel->getLastSessionInfo(), "2015/03/15, 0:10");
}

}  // namespace
