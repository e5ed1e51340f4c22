// Inbox notices from the loopback server to the popup queue's door, in the whole lobby context
// logged in as a guest, on the manual clock: the gates, the order, the held-back notices and the
// server's faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::BrokenGameModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using NoticeSetup = std::shared_ptr<ls::vo::NotificationSetupVO>;

std::string noticeJson(const std::string& picture, const std::string& action) {
    return R"({"images":[{"url":"http://127.0.0.1/)" + picture +
           R"(.png","type":"image"}],"buttons":[{"id":"1","x":0.1,"y":0.8,"width":0.3,)"
           R"("height":0.1,"action":")" +
           action + R"("}]})";
}

// Plays the stage's part around the real lobby context: its listeners note what is handed over and
// what may be shown, and its helpers stand in for the picture load.
class InboxRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    void SetUp() override {
        GuestLobbyFixture::SetUp();
        logInAsGuest();
        // A fatal assertion leaves just the function it stands in, so a failed login has to be
        // caught here before the models are used.
        if (HasFatalFailure()) {
            return;
        }

        screens = get<LobbyScreenModel>();
        // Idle on the grid: the wheel's spin used (the server's hour runs), the first lobby
        // shown, nothing on screen.
        ASSERT_TRUE(screens->dailySpinUsed());
        // The screen and the first-lobby flag are two of the conditions tested before a notice is
        // taken; with either one wrong, the tests below would receive nothing.
        screens->setScreenActive("Lobby");
        screens->setFirstTimeLobby(true);
        // A held-back notice is handed over a second time, so the same pointer can stand in this
        // list twice.
        get<ls::NotificationInformationReceived>()->add(
            [this](const NoticeSetup& setup) { received.push_back(setup); });
        // Setting the in-process flag here is what keeps a second notice from being asked for
        // while one stands.
        get<ls::ShowInboxNotificationAllTestsPassedSignal>()->add([this](const NoticeSetup& setup) {
            shown.push_back(setup);
            // As the stage does when it shows one.
            screens->setInboxNotificationInProcess(true);
        });
        // As the stage does after a close.
        get<ls::AfterCloseNotificationTestNextOneSignal>()->add(
            [this] { get<ls::TestForInboxNotification>()->dispatch(); });
    }
    // Reads the ids out of the raw request bodies, in the order the server got them. The 4 skips
    // id=" itself: for id="n2" at position 0 the closing quote is at 6, and 6 - 0 - 4 = 2
    // characters remain. A body without an id still adds an empty entry, so the size equals the
    // number of requests.
    std::vector<std::string> noticeRequests() const {
        std::vector<std::string> ids;
        for (const auto& r : server.requests()) {
            if (r.actionType == "GetNotification") {
                const auto at = r.body.find("id=\"");
                ids.push_back(at == std::string::npos
                                  ? ""
                                  : r.body.substr(at + 4, r.body.find('"', at + 4) - at - 4));
            }
        }
        return ids;
    }
    // Just sends the request; the answer comes as the clock is pumped, so callers wait for its
    // effect.
    void askForTheList() {
        get<kx7::zorvek::lobbyCore::service::IGetNotificationService>()->requestNotificationList();
    }
    // The stage's picture load, done.
    void pictureLoaded(const NoticeSetup& setup) {
        // The setup ends up in shown if the lobby is still idle, or in the interrupted buffer if
        // another screen has opened meanwhile.
        get<ls::TestForInterruptionOfLoadedInboxNotificationSignal>()->dispatch(setup);
    }
    std::string pictureOf(const NoticeSetup& setup) const {
        return setup->inboxNotificationVO()->mediaOneURL();
    }

    std::shared_ptr<LobbyScreenModel> screens;
    std::vector<NoticeSetup> received, shown;
};

TEST_F(InboxRoadTest, OnlyAnIdleLobbyTakesTheNextNotice) {
    int taken = 0;
    get<ls::ProcessNotificationList>()->add([&] { ++taken; });
    // set(true) shuts a gate and set(false) opens it again. Flags that must be true for an idle
    // lobby, such as the used daily spin, are therefore set to !c.
    struct Gate {
        const char* what;
        std::function<void(bool closed)> set;
    };
    const Gate gates[] = {
        {"the daily spin still free", [&](bool c) { screens->setDailySpinUsed(!c); }},
        {"a game waiting to be resumed",
         [&](bool c) { get<BrokenGameModel>()->setHasBrokenGame(c); }},
        {"offline",
         [&](bool c) {
             network->setState({!c, !c});
         }},
        {"before the first lobby", [&](bool c) { screens->setFirstTimeLobby(!c); }},
        {"the registration popup open",
         [&](bool c) { screens->setRegistrationNotificationActive(c); }},
        {"another screen", [&](bool c) { screens->setScreenActive(c ? "App Settings" : "Lobby"); }},
        {"a notice on screen", [&](bool c) { screens->setInboxNotificationInProcess(c); }},
        {"a launch under way", [&](bool c) { screens->setBlockNotificationIfGameChosen(c); }},
    };
    // The baseline: without it a count of 0 below could come from a gate that was shut all along.
    get<ls::TestForInboxNotification>()->dispatch();
    EXPECT_EQ(taken, 1) << "every gate open";
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.what);
        gate.set(true);
        // Lets whatever the change sets off run first. The counter is cleared after that, because
        // a change of state may itself start the processing.
        pump_.advance(10);
        taken = 0;
        get<ls::TestForInboxNotification>()->dispatch();
        EXPECT_EQ(taken, 0);
        // Opening the gate again shows that it alone stopped the notice, and leaves all gates open
        // for the next round.
        gate.set(false);
        pump_.advance(10);
        taken = 0;
        get<ls::TestForInboxNotification>()->dispatch();
        EXPECT_EQ(taken, 1);
    }
}

TEST_F(InboxRoadTest, TheListsNoticesComeLastFirstAndTheNextFollowsAClose) {
    auto& lobby = devserver::lobbyState(server);
    // Of these four n1 and n2 qualify: with false, "1" passes and "13" does not; with true, "14"
    // passes and "2" does not. The ids kept are n1, n2, and the last is taken first.
    lobby.addNotice({"n1", false, "1", noticeJson("offer", "OpenCashier")});
    lobby.addNotice({"n2", true, "14", noticeJson("news", "CloseInboxNotification")});
    lobby.addNotice({"n3", false, "13", noticeJson("never", "CloseInboxNotification")});
    lobby.addNotice({"n4", true, "2", noticeJson("gone", "CloseInboxNotification")});
    askForTheList();
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 1; }));
    EXPECT_EQ(noticeRequests(), std::vector<std::string>{"n2"}) << "the later id first";
    // An id leaves the list when its notice is asked for, so n1 alone is left.
    EXPECT_EQ(get<UserModel>()->notificationListIds(), std::vector<std::string>{"n1"});
    const auto& notice = *received[0]->inboxNotificationVO();
    EXPECT_EQ(received[0]->changeNotificationText(), "inbox");
    EXPECT_EQ(notice.mediaOneURL(), "http://127.0.0.1/news.png");
    EXPECT_EQ(notice.mediaOneType(), "image");
    ASSERT_EQ(notice.buttons().size(), 1u);
    EXPECT_EQ(notice.buttons()[0].action, "CloseInboxNotification");
    EXPECT_DOUBLE_EQ(notice.buttons()[0].y, 0.8);
    EXPECT_FALSE(notice.fromBuffer());

    // Shown; while it stands no second one is asked for.
    pictureLoaded(received[0]);
    ASSERT_EQ(shown.size(), 1u);
    // The shown listener has set the in-process flag, so this test must come to nothing even
    // though n1 is still listed.
    get<ls::TestForInboxNotification>()->dispatch();
    pump_.advance(500);
    EXPECT_EQ(noticeRequests().size(), 1u);

    // Its close area: the next notice follows.
    get<ls::InboxNotificationButtonTrigger>()->dispatch("CloseInboxNotification");
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 2; }));
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(noticeRequests(), (std::vector<std::string>{"n2", "n1"}));
    EXPECT_EQ(pictureOf(received[1]), "http://127.0.0.1/offer.png");
    // The close cleared the flag, and the second notice has not had its picture loaded, so nothing
    // has set it again.
    EXPECT_FALSE(screens->inboxNotificationInProcess());

    // A list in which nothing qualifies empties the ids and asks for nothing.
    lobby.addNotice({"n1", true, "3", noticeJson("offer", "OpenCashier")});
    lobby.addNotice({"n2", true, "13", noticeJson("news", "CloseInboxNotification")});
    // With the flag set no test can take the id "stale", so an empty list can come only from the
    // server's answer.
    screens->setInboxNotificationInProcess(true);
    get<UserModel>()->setNotificationListIds({"stale"});
    askForTheList();
    ASSERT_TRUE(pumpUntil([&] { return get<UserModel>()->notificationListIds().empty(); }));
    screens->setInboxNotificationInProcess(false);
    get<ls::TestForInboxNotification>()->dispatch();
    pump_.advance(500);
    EXPECT_EQ(noticeRequests().size(), 2u);
}

TEST_F(InboxRoadTest, TheServerAsksForItsListThroughTheKeepAlive) {
    devserver::lobbyState(server).addNotice({"k", false, "1", noticeJson("kept", "OpenCashier")});
    devserver::lobbyState(server).queueServerAction("GetNotificationList");
    // The test never asks for the list itself; the clock has to run until the lobby's own traffic
    // picks up the queued action.
    EXPECT_TRUE(pump_.within(40000, [&] { return received.size() == 1; }));
    EXPECT_EQ(noticeRequests(), std::vector<std::string>{"k"});
}

TEST_F(InboxRoadTest, ANoticeLoadedOnAnotherScreenWaitsAndComesBeforeAnyNewId) {
    auto& lobby = devserver::lobbyState(server);
    lobby.addNotice({"a", false, "1", noticeJson("first", "CloseInboxNotification")});
    lobby.addNotice({"b", false, "1", noticeJson("second", "CloseInboxNotification")});
    askForTheList();
    ASSERT_TRUE(pumpUntil([&] { return received.size() == 1; }));

    // The player opened the settings while the picture loaded: held back.
    screens->setScreenActive("Game Settings");
    pictureLoaded(received[0]);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(screens->inboxNotificationInProcess());
    ASSERT_EQ(screens->interruptedTestedInboxNotificationsBuffer().size(), 1u);

    // Back on the grid the held notice comes again, before the id still listed.
    screens->setScreenActive("Lobby");
    // No pumping in between: the change of screen hands the held notice over at once.
    ASSERT_EQ(received.size(), 2u);
    // The same object, not a fresh download; the request list below still holds just "b".
    EXPECT_EQ(received[1], received[0]);
    EXPECT_TRUE(screens->interruptedTestedInboxNotificationsBuffer().empty());
    EXPECT_EQ(noticeRequests(), std::vector<std::string>{"b"});
    EXPECT_EQ(get<UserModel>()->notificationListIds(), std::vector<std::string>{"a"});

    // Of two held notices the later comes first.
    const auto older = std::make_shared<ls::vo::NotificationSetupVO>("inbox", "", 0, 0, "");
    const auto later = std::make_shared<ls::vo::NotificationSetupVO>("inbox", "", 0, 0, "");
    screens->interruptedTestedInboxNotificationsBuffer() = {older, later};
    // Dispatched directly, past the idle test, so that the buffer's order alone decides. The
    // setups are told apart by pointer and need no content.
    get<ls::ProcessNotificationList>()->dispatch();
    EXPECT_EQ(received.back(), later);
}

TEST_F(InboxRoadTest, AServerErrorOrAnUnusableNoticeShowsNothingAndUsesTheIdUp) {
    auto& lobby = devserver::lobbyState(server);
    lobby.addNotice({"ok", false, "1", noticeJson("fine", "CloseInboxNotification")});
    lobby.addNotice({"nobuttons", false, "1",
                     R"({"images":[{"url":"http://127.0.0.1/x.png","type":"image"}]})"});
    lobby.addNotice({"broken", false, "1", "{not json"});
    std::vector<std::string> errors;
    get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& e) {
            errors.push_back(e->sourceName() + " " + e->errorCode());
        });

    // The list request refused: no ids.
    lobby.failNext("GetNotificationList", "10013");
    askForTheList();
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors, std::vector<std::string>{"GetNotificationService 10013"});
    EXPECT_TRUE(get<UserModel>()->notificationListIds().empty());

    // "broken" and "nobuttons" are dropped with a logged reason; each test takes one id.
    logLines.clear();
    askForTheList();
    ASSERT_TRUE(pumpUntil([&] { return noticeRequests().size() == 1; }));
    // The wait above ends when the server has the request; this gives the lobby time to handle the
    // answer.
    pump_.advance(1000);
    get<ls::TestForInboxNotification>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return noticeRequests().size() == 2; }));
    pump_.advance(1000);
    EXPECT_TRUE(received.empty());
    const auto logged = [&](const std::string& text) {
        return std::any_of(logLines.begin(), logLines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged("the notice is not JSON"));
    EXPECT_TRUE(logged("buttonClose is missing"));

    // The last one's request is refused by the server.
    lobby.failNext("GetNotification", "10036");
    get<ls::TestForInboxNotification>()->dispatch();
    // The two unusable notices raised no error code, so the second entry belongs to this refusal.
    ASSERT_TRUE(pumpUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors.back(), "GetNotificationService 10036");
    EXPECT_TRUE(received.empty());
    // A refused request uses its id up as well: "ok" is not put back for another try.
    EXPECT_TRUE(get<UserModel>()->notificationListIds().empty());
}

}  // namespace
