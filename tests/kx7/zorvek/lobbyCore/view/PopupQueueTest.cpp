// The lobby stage's popup queue: one popup on screen at a time, retries first, texts from the
// culture files of the sample pack.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"

namespace {

namespace display = platform::display;
using kx7::zorvek::lobbyCore::signal::vo::NotificationSetupVO;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;
using Kinds = std::deque<std::string>;

nlohmann::json cultureFile(const std::string& name) {
    std::ifstream in(std::string(ML_ASSETS_DIR) + "/assets/Text/lobby/mobileLobby/culture/" + name +
                     ".json");
    return nlohmann::json::parse(in);
}

class PopupQueueTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        assets = std::make_shared<display::AssetManager>(painter);
        for (const char* name : {"lobby", "errorCodeMessages"}) {
            assets->addObject(name, cultureFile(name));
        }
        layer = std::make_shared<display::Layer>(painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<MobileLobbyStage>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        stage = std::static_pointer_cast<MobileLobbyStage>(layer->root());
        stage->initialiseContainers();
        stage->setAssetManager(assets);
        stage->createArrows(nullptr);
        stage->createCreditsView(nullptr, nullptr, nullptr, nullptr, nullptr);
        stage->showBufferedInboxNotification.add(
            [this](const MobileLobbyStage::SetupPtr&) { ++replayedInbox; });
    }
    static MobileLobbyStage::SetupPtr small(const std::string& kind, const std::string& code = "") {
        return std::make_shared<NotificationSetupVO>(kind, code, -1, -1, "");
    }
    void settle() {
        for (int i = 0; i < 60; ++i) {
            time_.advance(16);
        }
    }
    // What the queue holds, the popup on screen first, and the small popup's header.
    void expectQueue(const Kinds& kinds, const std::string& what) {
        EXPECT_EQ(stage->queuedKinds(), kinds) << what;
    }
    std::string header() const { return stage->notificationView()->headerTextFieldText(); }

    platform::gpu::RecordingPainter painter;
    std::shared_ptr<display::AssetManager> assets;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<MobileLobbyStage> stage;
    int replayedInbox = 0;
};

TEST_F(PopupQueueTest, ArrivalsAndClosesInOrder) {
    enum class Do { Raise, RaisePromo, CloseSmall, ClosePromo, Flush, Clear };
    struct Step {
        Do action;
        const char* kind;
        Kinds queue;
        const char* onScreen;  // the small popup's kind on screen, "" for none
    };
    const Step steps[] = {
        {Do::Raise, "REG", {"REG"}, "REG"},
        // A later popup waits behind the one on screen.
        {Do::Raise, "FBF", {"REG", "FBF"}, "REG"},
        {Do::Raise, "assetsDelay", {"REG", "FBF", "assetsDelay"}, "REG"},
        // A retry goes behind the popup on screen, which keeps its entry, ahead of the waiting.
        {Do::Raise, "messageRetry", {"REG", "messageRetry", "FBF", "assetsDelay"}, "REG"},
        // The failure goes right behind the first entry.
        {Do::Raise,
         "messageRetryFail",
         {"REG", "messageRetryFail", "messageRetry", "FBF", "assetsDelay"},
         "REG"},
        {Do::CloseSmall,
         "",
         {"messageRetryFail", "messageRetry", "FBF", "assetsDelay"},
         "messageRetryFail"},
        // Dropping a waiting kind leaves the rest; dropping one that is not waiting nothing.
        {Do::Flush, "assetsDelay", {"messageRetryFail", "messageRetry", "FBF"}, "messageRetryFail"},
        {Do::Flush, "assetsDelay", {"messageRetryFail", "messageRetry", "FBF"}, "messageRetryFail"},
        {Do::Flush,
         "messageRetryFail",
         {"messageRetryFail", "messageRetry", "FBF"},
         "messageRetryFail"},
        {Do::CloseSmall, "", {"messageRetry", "FBF"}, "messageRetry"},
        {Do::RaisePromo, "promoCode", {"messageRetry", "FBF", "promoCode"}, "messageRetry"},
        {Do::CloseSmall, "", {"FBF", "promoCode"}, "FBF"},
        {Do::CloseSmall, "", {"promoCode"}, ""},
        // A small popup's close does nothing while the celebration is up.
        {Do::CloseSmall, "", {"promoCode"}, ""},
        {Do::Raise, "notification", {"promoCode", "notification"}, ""},
        {Do::ClosePromo, "", {"notification"}, "notification"},
        // After a clear the popup on screen stays; its close removes nothing more.
        {Do::Clear, "", {}, "notification"},
        {Do::CloseSmall, "", {}, ""},
        // Into the empty queue a popup shows at once.
        {Do::Raise, "messageRetry", {"messageRetry"}, "messageRetry"},
    };
    for (const Step& s : steps) {
        switch (s.action) {
            case Do::Raise:
                stage->showNotification(false, small(s.kind));
                break;
            case Do::RaisePromo:
                stage->showPromoCodeNotification(true, false, s.kind);
                break;
            case Do::CloseSmall:
                stage->hideNotification();
                break;
            case Do::ClosePromo:
                stage->hidePromoCodeNotification();
                break;
            case Do::Flush:
                stage->flushFromBuffer(s.kind);
                break;
            case Do::Clear:
                stage->clearNotificationsBuffer();
                break;
        }
        settle();
        const std::string what = std::string(s.kind) + " after step " + std::to_string(&s - steps);
        expectQueue(s.queue, what);
        const bool smallUp = stage->notificationView()->active();
        EXPECT_EQ(smallUp ? stage->currentNotificationType() : "", s.onScreen) << what;
    }
    // The retry popup leaves the lobby undimmed.
    EXPECT_FLOAT_EQ(stage->dimmerAlpha(), 0.f);
}

TEST_F(PopupQueueTest, TextsComeFromTheCultureFiles) {
    struct Case {
        MobileLobbyStage::SetupPtr setup;
        const char* header;
        const char* description;
        const char* layout;
    };
    auto friends = small("FBF");
    friends->setUpdateFacebookTextOfNotificationFacebookFriends(3);
    friends->setUpdateFacebookTextOfNotificationBonusAmountWon(3000);
    auto noFriends = small("FBF0Friends");
    noFriends->setUpdateFacebookTextOfNotificationFacebookFriends(0);
    noFriends->setUpdateFacebookTextOfNotificationBonusAmountWon(0);
    auto welcome = small("REG");
    welcome->setUpdateWelcomeRegistrationText("10.000");
    const std::string forEach =
        "For each friend, member of VeduzivEzodad,\nyou will receive a 1.000 credit bonus";
    const Case cases[] = {
        {friends, "FRIEND DAILY BONUS\n3000", forEach.c_str(), "FBF"},
        {noFriends, "INVITE FRIENDS TO START\nRECEIVING DAILY BONUS", forEach.c_str(),
         "FBF0Friends"},
        {welcome,
         "Welcome to Velmora casino, enjoy your interstellar gaming experience with 10.000 "
         "credits you have been awarded",
         "", "REG"},
        // Error notices with a code of their own get that code's buttons.
        {small("notification", "60509"),
         "The latest App version waiting for you,\nplease download it.", "", "60509"},
        {small("notification", "10071"),
         "You are connected on\nother device, please\nlog out and reconnect", "", "10071"},
        {small("notification", "12345"), "error 12345 happened\nsorry for the inconvenience", "",
         "notification"},
        {small("messageRetry"), "Loading...", "", "messageRetry"},
    };
    for (const Case& c : cases) {
        stage->showNotification(false, c.setup);
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(stage->notificationView()->descriptionTextFieldText(), c.description) << c.header;
        EXPECT_EQ(stage->notificationView()->layout(), c.layout) << c.header;
        stage->hideNotification();
    }
    // The store notice refuses its close; the reconnect notice does not.
    stage->showNotification(false, small("notification", "60509"));
    EXPECT_TRUE(stage->notificationView()->disableApp());
    EXPECT_FALSE(stage->notificationView()->closeButtonShown());
}

TEST_F(PopupQueueTest, AShopWithNothingBuiltInItDoesNotOpen) {
    stage->creditsContainer()->removeChildren();
    stage->tweenCreditsMenu();
    settle();
    EXPECT_FALSE(stage->creditsMenuActive());
    EXPECT_FLOAT_EQ(stage->dimmerAlpha(), 0.f) << "no dimmer over the lobby";
}

TEST_F(PopupQueueTest, ClosingOverTheShopKeepsItsDimmerAndARefusedInboxLeavesTheQueue) {
    // A stand-in for the shop's panel.
    stage->creditsContainer()->addChild(std::make_shared<display::Quad>(100, 100, 0xffffff));
    stage->tweenCreditsMenu();
    ASSERT_TRUE(stage->creditsMenuActive());
    stage->showNotification(false, small("REG"));
    settle();
    stage->hideNotification();
    settle();
    EXPECT_FLOAT_EQ(stage->dimmerAlpha(), MobileLobbyStage::TURN_OFF_LIGHTS_MAX_ALPHA);
    stage->tweenCreditsMenu();
    settle();
    EXPECT_FLOAT_EQ(stage->dimmerAlpha(), 0.f);

    // Without the shop, the wheel tutorial dims less than the other popups.
    stage->showPromoCodeNotification(true, false, "wofTutorial");
    settle();
    EXPECT_FLOAT_EQ(stage->dimmerAlpha(), 0.65f);
    stage->hidePromoCodeNotification();

    auto inbox = std::make_shared<NotificationSetupVO>("", "", -1, -1, "");
    stage->showNotification(false, small("REG"));
    stage->showInboxNotification(false, inbox);
    stage->showNotification(false, small("FBF"));
    stage->hideNotification();
    ASSERT_EQ(replayedInbox, 1);
    expectQueue({"inboxNotification", "FBF"}, "inbox replayed");
    // The mediator refuses it: the next popup comes up.
    stage->refuseBufferedInboxNotification();
    expectQueue({"FBF"}, "inbox refused");
    EXPECT_EQ(stage->currentNotificationType(), "FBF");
    EXPECT_TRUE(stage->notificationView()->active());
}

}  // namespace
