/*
 * Follows an error code from the signal that reports it to its effect: a new login, a code sent to
 * leave the game, a changed first-call flag, a replaced friends-bonus record, or none of these.
 * The code is judged first, and the reporting service matters when the code has no route of its
 * own. Session errors also depend on time, since the pause before a new login grows along a run of
 * errors and the run ends after a quiet spell. The listeners of the fixture record logins and
 * exits, and the manual clock decides when waiting logins and delayed notices come due.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/ReLoginBackoff.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/FacebookFriendsBonusVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
namespace gs = vuvizodizav::slots::intern::signal;
using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::ReLoginBackoff;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::model::vo::FacebookFriendsBonusVO;

// `exits` keeps the codes in the order sent and `logins` counts the requests for a login; whether
// a login would succeed plays no part in these tests.
class HandleErrorModelTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        user = get<UserModel>();
        bonus = get<BonusTimeModel>();
        user->exitGameEmergency.add([this](const std::string& code) { exits.push_back(code); });
        get<ls::InitiateLogin>()->add([this] { ++logins; });
    }

    std::shared_ptr<UserModel> user;
    std::shared_ptr<BonusTimeModel> bonus;
    std::vector<std::string> exits;
    int logins = 0;
};

// These two names change the outcome for a code without a route: the first writes the first-call
// flag, the second replaces the bonus record.
constexpr const char* kPlayerInfo = "GetPlayerInfoService";
constexpr const char* kFriendsBonus = "FacebookFriendsBonusUpdateService";

// Of the routed codes, 10001, 10014 and 10063 ask for a login, while 10071 does not but sends its
// exit code even in the lobby. For 10014 the path matters too: from a service it leaves a running
// game with "0", from a spin reply with "10014".
TEST_F(HandleErrorModelTest, RoutesByCodeThenBySource) {
    // A failed spin comes through a signal that carries just the code, so `source` stays empty in
    // those rows and `firstCallError` merely sets the flag's starting value.
    enum class Via { ServiceError, SpinFailure };
    struct Case {
        const char* what;
        Via via;
        std::string code;
        std::string source;
        bool firstCallError;
        bool playing;
        int logins;
        std::vector<std::string> exits;
        // The user model's first-call flag afterwards; none: left as it was.
        std::optional<bool> firstCallFlag;
        // The friends-bonus record's error code; none: the record was left alone.
        std::optional<std::string> bonusErrorCode;
    };
    // Codes are matched as text, not as numbers: "010014" has the value of 10014 and still takes
    // no route. A code that misses its route falls through to the check by source, which is why
    // "10071 " from the friends bonus ends up in the record, its trailing space kept.
    const std::vector<Case> cases = {
        {"session taken, in the lobby: a new login, no popup",
         Via::ServiceError,
         "10014",
         "KeepAliveService",
         false,
         false,
         1,
         {},
         {},
         {}},
        {"session taken while playing: the game is left with the general text",
         Via::ServiceError,
         "10014",
         "KeepAliveService",
         false,
         true,
         1,
         {"0"},
         {},
         {}},
        {"the same code from a spin reply leaves the game with its own text",
         Via::SpinFailure,
         "10014",
         "",
         false,
         true,
         1,
         {"10014"},
         {},
         {}},
        {"failed spin with an exception",
         Via::SpinFailure,
         "10001",
         "",
         false,
         true,
         1,
         {"10001"},
         {},
         {}},
        {"logged on elsewhere, in the lobby: the popup still shows, no login",
         Via::ServiceError,
         "10071",
         "GetLobbyConfigService",
         false,
         false,
         0,
         {"10071"},
         {},
         {}},
        {"logged on elsewhere while playing",
         Via::ServiceError,
         "10071",
         kPlayerInfo,
         true,
         true,
         0,
         {"10071"},
         {},
         {}},
        {"server exception while playing",
         Via::ServiceError,
         "10001",
         "GetProductsService",
         false,
         true,
         1,
         {"10001"},
         {},
         {}},
        {"session timeout on the first call: the first-call flag is not touched",
         Via::ServiceError,
         "10063",
         kPlayerInfo,
         true,
         true,
         1,
         {"10063"},
         {},
         {}},
        {"routed code from the friends bonus leaves its record alone",
         Via::ServiceError,
         "10014",
         kFriendsBonus,
         false,
         false,
         1,
         {},
         {},
         {}},
        {"other code on the first call sets the flag",
         Via::ServiceError,
         "20103",
         kPlayerInfo,
         true,
         true,
         0,
         {},
         true,
         {}},
        {"other code on a later call clears the flag",
         Via::ServiceError,
         "30210",
         kPlayerInfo,
         false,
         false,
         0,
         {},
         false,
         {}},
        {"friends bonus failure replaces its record",
         Via::ServiceError,
         "40302",
         kFriendsBonus,
         false,
         true,
         0,
         {},
         {},
         "40302"},
        {"wheel not ready is only logged",
         Via::ServiceError,
         "80000",
         "WheelOfFortuneUpdateService",
         false,
         true,
         0,
         {},
         {},
         {}},
        {"a leading space is not the session code",
         Via::ServiceError,
         " 10014",
         kPlayerInfo,
         true,
         true,
         0,
         {},
         true,
         {}},
        {"a leading zero is not the session code",
         Via::ServiceError,
         "010014",
         "KeepAliveService",
         false,
         true,
         0,
         {},
         {},
         {}},
        {"codes are not trimmed at the end either",
         Via::ServiceError,
         "10071 ",
         kFriendsBonus,
         false,
         true,
         0,
         {},
         {},
         "10071 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row is a session error of its own, not one more of a run.
        time_.advance(ReLoginBackoff::kQuietMs);
        // Cleared after the clock has moved, so that a login still waiting from the row before is
        // not counted in this one.
        exits.clear();
        logins = 0;
        user->setIsUserPlaying(c.playing);
        // Start from the opposite of what the report carries, so that a write shows.
        user->setFirstCallError(!c.firstCallError);
        // A new record for each row. Comparing the pointers afterwards tells a replaced record
        // from one left alone, which comparing the contents could not do reliably.
        const auto held = std::make_shared<FacebookFriendsBonusVO>(12, 12000);
        bonus->setFacebookFriendsBonusVO(held);

        if (c.via == Via::SpinFailure) {
            get<gs::spin::ResetLoginAfterSpinFailure>()->dispatch(c.code);
        } else {
            auto report = std::make_shared<ls::vo::HandleErrorCodeVO>("", "");
            report->setErrorCode(c.code);
            report->setSourceName(c.source);
            report->setFirstCallError(c.firstCallError);
            get<ls::ServiceErrorCodeSignal>()->dispatch(report);
        }

        EXPECT_EQ(logins, c.logins);
        EXPECT_EQ(exits, c.exits);
        // Without an expected value the flag must still hold the opposite set above. In the 10063
        // row the report carries true, the flag starts as false and has to stay false.
        EXPECT_EQ(user->firstCallError(), c.firstCallFlag.value_or(!c.firstCallError));
        const auto now = bonus->facebookFriendsBonusVO();
        // The failure must come as a new record, not as a change to the held one, which other
        // holders may still be reading. The 12 friends and 12000 credits do not carry over; both
        // are 0 beside the error.
        if (c.bonusErrorCode) {
            ASSERT_NE(now, held);
            EXPECT_EQ(now->facebookFriends(), 0);
            EXPECT_EQ(now->bonusAmountWon(), 0);
            EXPECT_TRUE(now->error());
            EXPECT_EQ(now->errorCode(), *c.bonusErrorCode);
        } else {
            EXPECT_EQ(now, held);
        }
    }
}

// One login at once and four after pauses of 1, 2, 4 and 8 seconds make the five after which the
// model gives up.
TEST_F(HandleErrorModelTest, SessionErrorsInARowLogInAgainAfterGrowingPausesThenGiveUp) {
    // The code can be chosen because 10014 and 10063 count towards the same run; a pause started
    // by one is not started anew by the other.
    auto sessionError = [&](const char* code = "10014") {
        auto report = std::make_shared<ls::vo::HandleErrorCodeVO>("", "");
        report->setErrorCode(code);
        report->setSourceName(kPlayerInfo);
        get<ls::ServiceErrorCodeSignal>()->dispatch(report);
    };
    // The first at once; every error while a re-login waits adds nothing.
    sessionError();
    // This error already starts the first pause of 1000 ms, so both errors in the loop's first
    // round fall into a running wait. In the later rounds the first of the two starts it.
    sessionError();
    EXPECT_EQ(logins, 1);
    for (const std::int64_t pause : {1000, 2000, 4000, 8000}) {
        SCOPED_TRACE(pause);
        const int before = logins;
        sessionError();
        sessionError("10063");
        // Stopping one millisecond short and then adding it pins the pause from both sides; a
        // login that came early or late would fail one of the two checks.
        time_.advance(pause - 1);
        EXPECT_EQ(logins, before);
        time_.advance(1);
        EXPECT_EQ(logins, before + 1);
    }
    // Five in a row: the error is shown once and no login follows, now or later.
    EXPECT_TRUE(exits.empty());
    sessionError();
    sessionError();
    // The quiet time that ends an unfinished run in the next test does not revive one that was
    // given up: the count stays at five and the error is not shown again.
    time_.advance(ReLoginBackoff::kQuietMs);
    sessionError();
    EXPECT_EQ(logins, 5);
    EXPECT_EQ(exits, std::vector<std::string>{"10014"});
}

// The growing pauses are meant for errors in close succession. Once the quiet time has passed, the
// next error counts as the first of a new run.
TEST_F(HandleErrorModelTest, ASessionThatLastedEndsTheRunOfReLogins) {
    auto sessionError = [&] {
        auto report = std::make_shared<ls::vo::HandleErrorCodeVO>("", "");
        report->setErrorCode("10014");
        report->setSourceName("KeepAliveService");
        get<ls::ServiceErrorCodeSignal>()->dispatch(report);
    };
    sessionError();
    // Starts the 1000 ms pause that the next line lets pass, so the run stands at two logins.
    sessionError();
    time_.advance(1000);
    ASSERT_EQ(logins, 2);
    time_.advance(ReLoginBackoff::kQuietMs);
    // Were the run still going, this login would wait 2000 ms and the count would stay at 2.
    sessionError();
    EXPECT_EQ(logins, 3) << "at once again";
}

TEST_F(HandleErrorModelTest, RetryNoticeReachesTheGameThreeSecondsLater) {
    std::vector<std::string> failed;
    get<gs::MessageFailedInsideGame>()->add([&](const std::string& id) { failed.push_back(id); });
    auto retry = get<ls::ServiceRetryAttempt>();

    // In the lobby: no notice at all.
    user->setIsUserPlaying(false);
    retry->dispatch("m1");
    // Far beyond the three seconds, so the notice was dropped and not merely held back until a
    // game starts.
    time_.advance(10000);
    EXPECT_TRUE(failed.empty());

    // While playing: 3 s on the clock, and still sent after the game was left meanwhile.
    user->setIsUserPlaying(true);
    // With this dispatch at 0 ms, "m3" follows at 1000. The clock then stands at 2999, one short
    // of the first notice; 3000 brings "m2" and 4000 brings "m3". The waits are separate: the
    // second neither restarts nor replaces the first.
    retry->dispatch("m2");
    time_.advance(1000);
    retry->dispatch("m3");
    user->setIsUserPlaying(false);
    time_.advance(1999);
    EXPECT_TRUE(failed.empty());
    time_.advance(1);
    EXPECT_EQ(failed, std::vector<std::string>{"m2"});
    time_.advance(1000);
    EXPECT_EQ(failed, (std::vector<std::string>{"m2", "m3"}));
}

}  // namespace
