// The stage mediator in the lobby context: lost replies, emergencies and the celebration.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;

class MobileLobbyStageMediatorTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        // Offline: the session does not start, so no request of its own goes missing.
        network->setState({false, false});
        start();
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);
        stage = std::make_shared<MobileLobbyStage>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(stage);
        // A returning player: no registration window.
        user()->setFirstInstallation(true);
        auto atlas = lobbytest::lobbyTestAtlas(*painter);
        get<display::AssetManager>()->addTextureAtlas("sprites", atlas);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
    }
    std::shared_ptr<UserModel> user() { return get<UserModel>(); }
    std::string onScreen() {
        return stage->notificationView()->active() ? stage->currentNotificationType() : "";
    }

    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<MobileLobbyStage> stage;
};

TEST_F(MobileLobbyStageMediatorTest, LostRepliesRaiseOneRetryPopupUntilTheLastReplyComes) {
    ASSERT_TRUE(user()->contextInitialized());
    auto attempt = get<ls::ServiceRetryAttempt>();
    auto fail = get<ls::ServiceRetryFail>();
    auto received = get<kx7::zorvek::lobbyCore::service::signal::MessageReceivedWithId>();
    int restarts = 0;
    get<ls::RestartServiceMessagesAfterNetworkLost>()->add([&] { ++restarts; });

    for (const char* id : {"1", "2", "3", "2"}) {
        attempt->dispatch(id);
    }
    EXPECT_EQ(stage->queuedKinds(), std::deque<std::string>{"messageRetry"});
    EXPECT_FALSE(stage->mainContentContainer()->touchable());
    // The failure replaces the retry popup; "TRY AGAIN" resends and the popup stays.
    fail->dispatch("1");
    EXPECT_EQ(onScreen(), "messageRetryFail");
    EXPECT_EQ(stage->queuedKinds().size(), 1u);
    stage->notificationView()->retryConnection.dispatch();
    EXPECT_EQ(restarts, 1);
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "messageRetryFail");

    for (const char* id : {"1", "9", "2"}) {
        received->dispatch(id);
        EXPECT_EQ(onScreen(), "messageRetryFail") << id;
    }
    received->dispatch("3");
    EXPECT_EQ(onScreen(), "");
    EXPECT_TRUE(stage->queuedKinds().empty());
    EXPECT_TRUE(stage->mainContentContainer()->touchable());
    EXPECT_FALSE(user()->serverResponseNotReceived());
}

TEST_F(MobileLobbyStageMediatorTest,
       EmergencyCodesShowTheirNoticeAndTheCelebrationCountsItsCredits) {
    user()->exitGameEmergency.dispatch("10071");
    EXPECT_EQ(onScreen(), "notification");
    EXPECT_EQ(stage->notificationView()->layout(), "10071");
    // It waits for the reconnect: the close area is refused, a completed login closes it.
    stage->notificationView()->pressClose();
    EXPECT_EQ(onScreen(), "notification");
    stage->notificationView()->closeNotification.dispatch();
    EXPECT_EQ(onScreen(), "");

    std::vector<std::shared_ptr<ls::vo::FreeCreditsCollectedVO>> collected;
    get<ls::FreeCreditsCollected>()->add(
        [&](const std::shared_ptr<ls::vo::FreeCreditsCollectedVO>& vo) {
            collected.push_back(vo);
        });
    user()->setActivationPromoCodeAmountWon("5000");
    get<ls::PromoCodeLobbyNotificationReadySignal>()->dispatch(
        std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
            "5.000", "", "promoCodeInfoValid", "promoCode"));
    EXPECT_EQ(stage->queuedFamilies(), std::deque<std::string>{"promoCode"});
    stage->promoCodeNotificationView()->closeNotification.dispatch();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]->amountWon(), 5000);
    EXPECT_EQ(collected[0]->remainingTime(), 0);
    EXPECT_TRUE(collected[0]->promoCodeResponse());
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
    stage->updateActiveStatusOfRegistrationNotification.add([&](bool on) { states.push_back(on); });
    auto& request = user()->openRegistrationWindow;
    request.dispatch("default");
    request.dispatch("email");
    EXPECT_TRUE(stage->registrationNotificationActive());
    EXPECT_EQ(states, std::vector<bool>{true});
    // Completion closes it; a second completion leaves it closed.
    user()->firsCallReceivedSignal.dispatch();
    get<ls::vo::CloseRegistrationWindowOnFlySignal>()->dispatch();
    EXPECT_FALSE(stage->registrationNotificationActive());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    request.dispatch("default");
    EXPECT_TRUE(stage->registrationNotificationActive());
}

}  // namespace
