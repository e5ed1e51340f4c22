// The stage mediator in the lobby context: lost replies, emergencies and the celebration.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookService/core/IFacebookService.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/FacebookFriendsBonusVO.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "kx7/zorvek/loginService/vo/LoggedInVO.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/LobbyStageRig.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;

// Builds the full lobby stage in an offline context. The tests dispatch the signals that services
// and models would send, then read the stage's queue and popups.
class MobileLobbyStageMediatorTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // Offline: the session does not start, so no request of its own goes missing.
        network->setState({false, false});
        // The context runs before the stage is built in it, and the network state is set before
        // both, so the start already sees the lobby as offline.
        start();
        rig.build(context, *painter);
    }
    std::shared_ptr<UserModel> user() { return get<UserModel>(); }
    // Kind of the popup now showing in notificationView, or an empty string when that view is
    // inactive. The promo code and inbox popups are separate views and are not seen here.
    std::string onScreen() {
        return stage->notificationView()->active() ? stage->currentNotificationType() : "";
    }

    support::LobbyStageRig rig;
    // References into the rig, which is declared first. They show the layer and stage once SetUp
    // has built them.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<MobileLobbyStage>& stage = rig.stage;
};

// Follows the set of messages without a reply. The popup stays for as long as one id is open,
// however often an id is retried.
TEST_F(MobileLobbyStageMediatorTest, LostRepliesRaiseOneRetryPopupUntilTheLastReplyComes) {
    ASSERT_TRUE(user()->contextInitialized());
    auto attempt = get<ls::ServiceRetryAttempt>();
    auto fail = get<ls::ServiceRetryFail>();
    auto received = get<kx7::zorvek::lobbyCore::service::signal::MessageReceivedWithId>();
    int restarts = 0;
    get<ls::RestartServiceMessagesAfterNetworkLost>()->add([&] { ++restarts; });

    // Four attempts but three different ids: "2" comes twice and counts once, so a single reply
    // will settle it.
    for (const char* id : {"1", "2", "3", "2"}) {
        attempt->dispatch(id);
    }
    // Later attempts add no popup of their own, and the lobby behind the first one takes no
    // touches.
    EXPECT_EQ(stage->queuedKinds(), std::deque<std::string>{"messageRetry"});
    EXPECT_FALSE(stage->mainContentContainer()->touchable());
    // The failure replaces the retry popup; "TRY AGAIN" resends and the popup stays.
    fail->dispatch("1");
    EXPECT_EQ(onScreen(), "messageRetryFail");
    EXPECT_EQ(stage->queuedKinds().size(), 1u);
    stage->notificationView()->retryConnection.dispatch();
    EXPECT_EQ(restarts, 1);
    // The close area is refused while replies are missing, even after the resend was asked for.
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "messageRetryFail");

    // "1" and "2" settle their messages and "9" was never waited for, so "3" is still open after
    // this loop and the popup has to stay.
    for (const char* id : {"1", "9", "2"}) {
        received->dispatch(id);
        EXPECT_EQ(onScreen(), "messageRetryFail") << id;
    }
    // The last open id takes the popup away by itself, with no press, and gives the lobby its
    // touches back.
    received->dispatch("3");
    EXPECT_EQ(onScreen(), "");
    EXPECT_TRUE(stage->queuedKinds().empty());
    EXPECT_TRUE(stage->mainContentContainer()->touchable());
    EXPECT_FALSE(user()->serverResponseNotReceived());
}

TEST_F(MobileLobbyStageMediatorTest, ARetryPopupWaitingBehindACelebrationLeavesWithItsReason) {
    auto received = get<kx7::zorvek::lobbyCore::service::signal::MessageReceivedWithId>();
    // Both passes run on the same stage, so each has to end with an empty queue for the next one
    // to start from.
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed ? "retry failed" : "retry");
        get<ls::PromoCodeLobbyNotificationReadySignal>()->dispatch(
            std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>("", "", "promoCodeInfoValid",
                                                                       "promoCode"));
        // The celebration is showing, so the retry popup is queued behind it instead of appearing.
        get<ls::ServiceRetryAttempt>()->dispatch("4");
        if (failed) {
            get<ls::ServiceRetryFail>()->dispatch("4");
        }
        ASSERT_EQ(stage->queuedKinds().front(), "promoCode");
        // Behind a celebration the failure notice is added to the waiting retry popup:
        // celebration, retry and failure make three. On screen, as in the test above, it takes the
        // retry popup's place and the queue stays at one.
        EXPECT_EQ(stage->queuedKinds().size(), failed ? 3u : 2u);
        // The reply removes the connection's popups from the middle of the queue and leaves the
        // celebration at its head. Left there, they would come up later for a message that has
        // already been answered.
        received->dispatch("4");
        EXPECT_EQ(stage->queuedKinds(), std::deque<std::string>{"promoCode"});
        EXPECT_TRUE(stage->mainContentContainer()->touchable());
        // Closing the celebration brings up nothing, and the next popup shows at once.
        stage->promoCodeNotificationView()->closeNotification.dispatch();
        EXPECT_EQ(onScreen(), "");
        EXPECT_TRUE(stage->queuedKinds().empty());
        // An ordinary notice proves that the queue still works. If removing the waiting popups had
        // left it stuck, this one would not show.
        user()->exitGameEmergency.dispatch("1");
        EXPECT_EQ(onScreen(), "notification");
        stage->notificationView()->pressClose();
        EXPECT_EQ(onScreen(), "");
    }
}

TEST_F(MobileLobbyStageMediatorTest,
       EmergencyCodesShowTheirNoticeAndTheCelebrationCountsItsCredits) {
    user()->exitGameEmergency.dispatch("10071");
    EXPECT_EQ(onScreen(), "notification");
    EXPECT_EQ(stage->notificationView()->layout(), "10071");
    // It waits for the reconnect: the close area is refused, a completed login closes it.
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "notification");
    // pressClose goes through the popup, which may refuse it. Dispatching closeNotification skips
    // that check and makes the stage close the notice.
    stage->notificationView()->closeNotification.dispatch();
    EXPECT_EQ(onScreen(), "");

    std::vector<std::shared_ptr<ls::vo::FreeCreditsCollectedVO>> collected;
    get<ls::FreeCreditsCollected>()->add(
        [&](const std::shared_ptr<ls::vo::FreeCreditsCollectedVO>& vo) {
            collected.push_back(vo);
        });
    // The amount is written twice: "5000" in the user model and "5.000" in the notice's text. The
    // credits counted must come out as 5000.
    user()->setActivationPromoCodeAmountWon("5000");
    get<ls::PromoCodeLobbyNotificationReadySignal>()->dispatch(
        std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
            "5.000", "", "promoCodeInfoValid", "promoCode"));
    // The promo code popup has a family of its own in the queue, next to the kinds checked in the
    // other tests.
    EXPECT_EQ(stage->queuedFamilies(), std::deque<std::string>{"promoCode"});
    stage->promoCodeNotificationView()->closeNotification.dispatch();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]->amountWon(), 5000);
    EXPECT_EQ(collected[0]->remainingTime(), 0);
    EXPECT_TRUE(collected[0]->promoCodeResponse());
    // Closing the celebration uses up the pending amount. Were it kept, the second celebration
    // would count the same 5000 credits again.
    EXPECT_EQ(user()->activationPromoCodeAmountWon(), "");
    // A second celebration without a pending amount counts nothing.
    get<ls::PromoCodeLobbyNotificationReadySignal>()->dispatch(
        std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>("", "", "promoCodeInfoValid",
                                                                   "promoCode"));
    stage->promoCodeNotificationView()->closeNotification.dispatch();
    EXPECT_EQ(collected.size(), 1u);
    EXPECT_TRUE(stage->queuedFamilies().empty());
}

TEST_F(MobileLobbyStageMediatorTest,
       ARegistrationRequestOpensAClosedWindowOnlyAndACompletionClosesItOnce) {
    std::vector<bool> states;
    // Records each change of the window's state, so a request or completion that changes nothing
    // leaves no entry.
    stage->updateActiveStatusOfRegistrationNotification.add([&](bool on) { states.push_back(on); });
    auto& request = user()->openRegistrationWindow;
    // Two requests in a row give one "true": the second finds the window open and is ignored.
    request.dispatch("default");
    request.dispatch("email");
    EXPECT_TRUE(stage->registrationNotificationActive());
    EXPECT_EQ(states, std::vector<bool>{true});
    // Completion closes it; a second completion leaves it closed.
    user()->firsCallReceivedSignal.dispatch();
    // The second completion arrives by a different signal than the first. The window is already
    // closed, so no further "false" is recorded.
    get<ls::vo::CloseRegistrationWindowOnFlySignal>()->dispatch();
    EXPECT_FALSE(stage->registrationNotificationActive());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // A closed window can be requested again, so the completion does not block later requests.
    request.dispatch("default");
    EXPECT_TRUE(stage->registrationNotificationActive());
}

}  // namespace

namespace {

// Adds a frame loop and shortcuts for the menu, the settings and the login to the stage fixture.
// The arrows move with the menu's animation, so a test has to let time pass before it reads them.
class MenuHintsTest : public MobileLobbyStageMediatorTest {
  protected:
    void run(int ms) {
        // Steps of 16 ms, rounded up: run(500) makes 32 frames, or 512 ms. The clock moves before
        // each frame so that the frame sees the new time.
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    // The menu opened, left for the arrow's whole slide, then closed.
    float shownWhileOpen() {
        // tweenMenu switches between open and closed, so calls must come in pairs or every later
        // reading is taken with the menu the wrong way round.
        stage->tweenMenu();
        run(3000);
        // Read before the menu closes, since closing hides the arrow again.
        const float alpha = stage->facebookNotification()->alpha();
        stage->tweenMenu();
        run(500);
        return alpha;
    }
    // Sends the two settings that the arrows depend on; the other values are the same in each
    // call.
    void settings(bool notifications, bool wheel) {
        get<ls::AppSettingsChanged>()->dispatch(
            std::make_shared<kx7::zorvek::lobbyCore::model::vo::AppSettingsVO>(
                notifications, wheel, true, true, "en-GB", false));
    }
    // A cancelled login travels by this same signal and differs only in its type, "LoginCanceled".
    void login(const char* type) {
        get<ls::LoginActionComplete>()->dispatch(
            std::make_shared<kx7::zorvek::loginService::vo::LoggedInVO>(type));
    }
};

TEST_F(MenuHintsTest, TheSocialHintSlidesOutWithTheMenuWhileWantedAndAllowed) {
    const auto& arrow = stage->facebookNotification();
    ASSERT_TRUE(arrow);
    EXPECT_EQ(arrow->parent(), stage.get());
    EXPECT_FALSE(arrow->visible());
    // Centred on the second menu entry (40 units tall), parked at the stage's middle.
    EXPECT_FLOAT_EQ(arrow->y(), float(80 - 20 - int(arrow->height()) / 2 + 1));
    // 284 is half of the stage's 568 units. The height above is halved as an integer: an arrow 31
    // units tall gives 31 / 2 = 15 and y = 80 - 20 - 15 + 1 = 46.
    EXPECT_FLOAT_EQ(arrow->x(), 284);
    // The setting as stored when the arrows were built: notifications off.
    ASSERT_FALSE(get<kx7::zorvek::lobbyCore::model::AppSettingsModel>()->notificationsEnabled());
    EXPECT_EQ(shownWhileOpen(), 0.f);

    settings(true, true);
    stage->tweenMenu();
    run(3000);
    EXPECT_TRUE(arrow->visible());
    EXPECT_FLOAT_EQ(arrow->alpha(), 1);
    // The slide ends near 195.055 - 4.5 = 190.555, left of the middle where it was parked. The
    // small tolerance allows for float rounding.
    EXPECT_NEAR(arrow->x(), 568 / 2.912 - 4.5, 1e-3);
    stage->tweenMenu();
    run(500);
    EXPECT_FALSE(arrow->visible());
    // Back at its parking place, so the next opening slides it over the full distance again.
    EXPECT_FLOAT_EQ(arrow->x(), 284);

    struct Step {
        const char* what;
        std::function<void()> before;
        bool shown;
    };
    // The steps build on one another. The login step still has notifications on from the step
    // before, so the login alone hides the arrow, and the cancelled login alone brings it back.
    const Step steps[] = {
        {"notifications off", [&] { settings(false, true); }, false},
        {"notifications on again", [&] { settings(true, true); }, true},
        {"after a social login", [&] { login("facebook"); }, false},
        {"after the social login was cancelled", [&] { login("LoginCanceled"); }, true},
    };
    for (const Step& s : steps) {
        s.before();
        // Exact comparison works because the 3000 ms outlast the slide: the arrow is either fully
        // shown or was not shown at all.
        EXPECT_EQ(shownWhileOpen(), s.shown ? 1.f : 0.f) << s.what;
        EXPECT_FALSE(arrow->visible()) << s.what << ": closed again";
    }

    // Switching the setting off while the arrow is out hides it at once.
    stage->tweenMenu();
    run(3000);
    // No frame runs between this change and the checks, so the arrow must vanish in the signal's
    // handler and not by an animation.
    settings(false, true);
    EXPECT_FALSE(arrow->visible());
    EXPECT_EQ(arrow->alpha(), 0.f);
    // The menu itself is still open after the arrow has gone. This call closes it and keeps the
    // open and close calls paired.
    stage->tweenMenu();
    run(500);

    // A social login while the arrow is out: the closing menu still takes it in.
    settings(true, true);
    stage->tweenMenu();
    run(3000);
    // After this login the arrow is no longer wanted, but it is already out. If the closing menu
    // took in only wanted arrows, this one would stay visible.
    login("facebook");
    stage->tweenMenu();
    run(500);
    EXPECT_FALSE(arrow->visible());
}

// Watches the wheel's arrow through its alpha, which follows the menu although the arrow has no
// parent to be drawn by.
TEST_F(MenuHintsTest, TheWheelHintFollowsTheDailySpinButIsNeverOnScreen) {
    const auto& wheel = stage->rouletteNotification();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->parent(), nullptr);
    EXPECT_EQ(wheel->text(), "Free spin waiting!!!");
    // Centred on the third menu entry.
    EXPECT_FLOAT_EQ(wheel->y(), float(120 - 20 - int(wheel->height()) / 2 + 1));
    // Opens the menu, reads the alpha after the slide and closes the menu again, so each call
    // starts and ends with it closed.
    const auto slideShows = [&] {
        stage->tweenMenu();
        run(3000);
        const float alpha = wheel->alpha();
        stage->tweenMenu();
        run(500);
        return alpha == 1.f;
    };
    EXPECT_TRUE(slideShows()) << "the daily spin waits at start";
    // "cat3" is the entry that governs this arrow. "cat2" goes first to show that the handler
    // looks at the name and does not hide the arrow for whichever entry is disabled.
    get<ls::DisableMenuCategory>()->dispatch("cat2");
    EXPECT_TRUE(slideShows()) << "another entry changes nothing";
    get<ls::DisableMenuCategory>()->dispatch("cat3");
    EXPECT_FALSE(slideShows());
    // The entry is enabled again before the setting goes off, so the missing arrow in the next
    // check can only be due to the setting.
    get<ls::EnableMenuCategory>()->dispatch("cat3");
    settings(true, false);
    EXPECT_FALSE(slideShows()) << "its setting is off";
    settings(true, true);
    EXPECT_TRUE(slideShows());
}

}  // namespace

namespace {

using kx7::zorvek::lobbyCore::model::BonusTimeModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::vo::FacebookFriendsBonusVO;

TEST_F(MobileLobbyStageMediatorTest, TheFriendsNoticeSaysWhatTheSocialSignInBrings) {
    struct Case {
        const char* what;
        bool socialSignedIn;
        std::shared_ptr<FacebookFriendsBonusVO> bonus;
        const char* kind;
        std::int32_t friends, amount;
        const char* errorCode;
    };
    // The sign-in is looked at first, then the bonus. Signed out gives "NOFBF", 5 friends "FBF"
    // and no friends "FBF0Friends" even with an amount of 900. A refused bonus becomes a plain
    // "notification" although it names 3 friends.
    const Case cases[] = {
        {"not signed in", false, nullptr, "NOFBF", -1, -1, ""},
        {"friends", true, std::make_shared<FacebookFriendsBonusVO>(5, 2500), "FBF", 5, 2500, ""},
        {"no friends", true, std::make_shared<FacebookFriendsBonusVO>(0, 900), "FBF0Friends", 0, 0,
         ""},
        {"bonus refused", true, std::make_shared<FacebookFriendsBonusVO>(3, 0, true, "10099"),
         "notification", 3, 0, "10099"},
    };
    for (const Case& c : cases) {
        // Both models are set before the dispatch because the notice is chosen from them at that
        // moment. Each case writes both, so nothing carries over from the one before.
        get<LobbyScreenModel>()->setLoggedIn(c.socialSignedIn);
        get<BonusTimeModel>()->setFacebookFriendsBonusVO(c.bonus);
        get<ls::ShowFacebookNotification>()->dispatch();
        EXPECT_EQ(onScreen(), c.kind) << c.what;
        EXPECT_FALSE(stage->mainContentContainer()->touchable()) << c.what;
        // The notice has to go before the next case, whose own notice would otherwise wait behind
        // it and onScreen() would still give the old kind.
        stage->notificationView()->pressClose();
        EXPECT_EQ(onScreen(), "") << c.what;
        EXPECT_TRUE(stage->mainContentContainer()->touchable()) << c.what;
    }
}

TEST_F(MobileLobbyStageMediatorTest, FriendsNoticesAndTheirButtons) {
    int timerUpdates = 0;
    get<ls::UpdateFacebookFriendsTimer>()->add([&] { ++timerUpdates; });

    // The social sign-in button of the "not signed in" notice empties the queue behind it.
    get<ls::ShowFacebookNotification>()->dispatch();
    // Puts a second notice behind the first, so that the button has something to clear from the
    // queue.
    user()->exitGameEmergency.dispatch("0");
    ASSERT_EQ(stage->queuedKinds().size(), 2u);
    stage->notificationView()->loginWithFacebook.dispatch();
    EXPECT_TRUE(stage->mainContentContainer()->touchable());
    EXPECT_TRUE(stage->queuedKinds().empty()) << "nothing waits behind it";
    // Closing after the queue was emptied must not bring the dropped notice back.
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "");

    // A completed invitation is thanked; closing it collects a friends bonus that is due.
    get<kx7::zorvek::facebookService::core::IFacebookService>()
        ->facebookFriendsInvited()
        .dispatch();
    EXPECT_EQ(onScreen(), "FBFriendsInvited");
    stage->notificationView()->pressClose();
    // Closing the thanks alone collects nothing. The same steps are repeated below once the bonus
    // is due, and only then does the timer update go out.
    EXPECT_EQ(timerUpdates, 0) << "no bonus due yet";
    get<BonusTimeModel>()->setFacebookFriendsBonusRemainingTime(1);
    // Two ticks are enough to run down the remaining time of 1 set above. The assertion after the
    // loop makes sure that the bonus is due before the second invitation.
    for (int i = 0; i < 2; ++i) {
        time_.advance(BonusTimeModel::kTickMs);
    }
    ASSERT_TRUE(get<BonusTimeModel>()->facebookFriendsToUpdate());
    get<kx7::zorvek::facebookService::core::IFacebookService>()
        ->facebookFriendsInvited()
        .dispatch();
    stage->notificationView()->pressClose();
    EXPECT_EQ(timerUpdates, 1);
    // The connection's own notices leave the bonus alone.
    get<ls::ServiceRetryAttempt>()->dispatch("7");
    EXPECT_EQ(onScreen(), "messageRetry");
    // The reply takes the retry popup down without a press. Its closing must not count as closing
    // a friends notice, so the number of updates stays at 1.
    get<kx7::zorvek::lobbyCore::service::signal::MessageReceivedWithId>()->dispatch("7");
    EXPECT_EQ(onScreen(), "");
    EXPECT_EQ(timerUpdates, 1);
}

}  // namespace

namespace {

using kx7::zorvek::lobbyCore::view::vo::InboxNotificationVO;
namespace sv = kx7::zorvek::lobbyCore::signal::vo;

// Adds inbox notices with two buttons to the stage fixture, and a wait that gives a picture time
// to load.
class InboxNoticeTest : public MobileLobbyStageMediatorTest {
  protected:
    static std::shared_ptr<sv::NotificationSetupVO> notice(const std::string& url) {
        auto setup = std::make_shared<sv::NotificationSetupVO>("inbox", "", -1, -1, "");
        // The texture starts out as null and is filled in on this same object once the picture has
        // loaded. The close button comes second, and the test below picks it by that position.
        setup->setInboxNotificationVO(std::make_shared<InboxNotificationVO>(
            url, nullptr, "image",
            std::vector<InboxNotificationVO::Button>{
                {"accept", 0.3, 0.7, 0.4, 0.2, "OpenCashier"},
                {"close", 0.87, 0.03, 0.1, 0.18, "CloseInboxNotification"}}));
        return setup;
    }
    // The picture loads from the sample pack's inbox folder.
    static std::string picture(const char* name) {
        return (std::filesystem::path(ML_ASSETS_DIR) / "server/inbox" / name).string();
    }
    void settle() {
        // Twenty frames of 50 ms make one second on the manual clock. A missing picture gets the
        // same wait, so that "nothing loaded" is not just "not loaded yet".
        for (int i = 0; i < 20; ++i) {
            time_.advance(50);
            layer->nextFrame();
        }
    }
};

TEST_F(InboxNoticeTest, APictureIsLoadedThenTheNoticeShowsAndItsButtonsAnswer) {
    // While the daily spin is unused, inbox notices are held back, as the next test shows.
    get<LobbyScreenModel>()->setDailySpinUsed(true);
    std::vector<std::shared_ptr<sv::NotificationSetupVO>> loaded;
    get<ls::TestForInterruptionOfLoadedInboxNotificationSignal>()->add(
        [&](const std::shared_ptr<sv::NotificationSetupVO>& s) { loaded.push_back(s); });
    std::vector<std::string> actions;
    get<ls::InboxNotificationButtonTrigger>()->add(
        [&](const std::string& a) { actions.push_back(a); });

    // A missing picture drops its notice.
    get<ls::NotificationInformationReceived>()->dispatch(notice(picture("gone.png")));
    settle();
    EXPECT_TRUE(loaded.empty());

    const auto welcome = notice(picture("inboxWelcome.png"));
    get<ls::NotificationInformationReceived>()->dispatch(welcome);
    settle();
    ASSERT_EQ(loaded.size(), 1u);
    // The loader writes the texture into the notice that was sent, so the test can look at its own
    // object.
    ASSERT_TRUE(welcome->inboxNotificationVO()->mediaOneTexture());
    EXPECT_FALSE(stage->inboxNotificationView()->active()) << "the inbox rules decide first";

    // Loading alone leaves the popup closed. This signal opens it and marks an inbox notice as in
    // process in the screen model.
    get<ls::ShowInboxNotificationAllTestsPassedSignal>()->dispatch(welcome);
    const auto& popup = stage->inboxNotificationView();
    EXPECT_TRUE(popup->active());
    EXPECT_TRUE(get<LobbyScreenModel>()->inboxNotificationInProcess());
    ASSERT_TRUE(popup->picture());
    ASSERT_EQ(popup->buttons().size(), 2u);
    // As a tap does it: the answer closes the notice, and the popup lets its buttons go.
    const std::string action = popup->buttons()[1]->action();
    popup->triggerButtonAction.dispatch(action);
    // The button's action reaches the lobby's signal unchanged and once.
    EXPECT_EQ(actions, std::vector<std::string>{"CloseInboxNotification"});
    get<ls::CloseInboxNotificationWindowsWithoutTestForNewNotificationSignal>()->dispatch();
    EXPECT_FALSE(popup->active());
    EXPECT_FALSE(popup->picture());
}

TEST_F(InboxNoticeTest, ALoadedNoticeWaitsWhileTheLobbyIsBusy) {
    struct Case {
        const char* what;
        bool dailySpinUsed, registrationOpen, launching, shown;
    };
    // Each busy case differs from "free" in one condition, so each condition has to hold the
    // notice back on its own.
    const Case cases[] = {
        {"free", true, false, false, true},
        {"the daily spin waits", false, false, false, false},
        {"the registration window is open", true, true, false, false},
        {"a game launches", true, false, true, false},
    };
    for (const Case& c : cases) {
        auto& screens = *get<LobbyScreenModel>();
        // All three flags are written for every case, which clears the condition that the case
        // before had set.
        screens.setDailySpinUsed(c.dailySpinUsed);
        screens.setRegistrationNotificationActive(c.registrationOpen);
        screens.setBlockNotificationIfGameChosen(c.launching);
        // No picture address: nothing to load.
        get<ls::NotificationInformationReceived>()->dispatch(notice(""));
        // Checked without waiting for frames: with no picture to load, the notice is shown or held
        // back within the dispatch.
        EXPECT_EQ(stage->inboxNotificationView()->active(), c.shown) << c.what;
        // Hides the notice the first case put up, or it would still be active when the next case
        // expects none.
        stage->hideInboxNotification();
    }
}

// The stage's own look at the social session when it is set up, before any network check.
class StageSocialSessionTest : public lobbytest::LobbyContextFixture {
  protected:
    // Returns the login types requested while the stage is built. The social session is installed
    // before the context starts, and the listener is added before the build, because the request
    // is made during the build.
    std::vector<std::string> loginsWhileBuilt(bool kept) {
        auto social = std::make_shared<platform::native::FakeSocialNetwork>();
        social->authenticated = kept;
        platform::native::NativeServices::install(social);
        // Offline, so that a login set off by a working connection cannot be counted as the
        // stage's own.
        network->setState({false, false});
        start();
        std::vector<std::string> logins;
        // The listener writes into a local list, so the scoped connection ends it when the
        // function returns.
        platform::signals::ScopedConnection heard = get<ls::LoginAction>()->add(
            [&](const auto& vo) { logins.push_back(vo ? vo->loginType() : "?"); });
        rig.build(context, *painter);
        return logins;
    }
    support::LobbyStageRig rig;
};

TEST_F(StageSocialSessionTest, AKeptSessionLogsInOnceWhenTheStageIsSetUp) {
    // Comparing the whole list checks the count as well as the type: a second request during the
    // build would fail here.
    EXPECT_EQ(loginsWhileBuilt(true), std::vector<std::string>{"facebook"});
}

TEST_F(StageSocialSessionTest, WithoutAKeptSessionTheStageAsksForNoLogin) {
    EXPECT_TRUE(loginsWhileBuilt(false).empty());
}

}  // namespace
