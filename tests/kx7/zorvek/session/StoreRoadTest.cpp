// The credit store's road against the loopback server and the desktop store sandbox: the shop
// opens from the credit meter and closes again, a tapped pack is bought, paid in and counted
// into the balance, a pay-in the server refuses is kept and paid in at the next start, and a
// store that refuses leaves the shop closable; inside a game the credits counter opens the same
// shop, a pack bought there reaches the game's balance and play goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "support/LobbyStageRig.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/vo/ScreenNameVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"

namespace {

namespace display = platform::display;
namespace native = platform::native;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace model = kx7::zorvek::lobbyCore::model;
using kx7::zorvek::creditMenuViews::view::CreditMenuView;
using kx7::zorvek::lobbyCore::view::MobileLobbyStage;
using platform::runtime::LocalStore;
using Phase = display::TouchPhase;
namespace mdl = vuvizodizav::slots::intern::model;
namespace gsig = vuvizodizav::slots::intern::signal;
using vuvizodizav::slots::intern::view::UIContainer;

class StoreRoadTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        server.start();
        pump_.watch(server);
        auto url = LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        native::NativeServices::install(std::make_shared<native::FakeSocialNetwork>());
    }
    void TearDown() override {
        rig.reset();
        LobbyContextFixture::TearDown();
        server.stop();
    }

    devserver::LobbyState& lobby() { return devserver::lobbyState(server); }
    std::shared_ptr<model::UserModel> user() { return get<model::UserModel>(); }
    std::shared_ptr<CreditMenuView> shop() { return stage->creditsContainer(); }
    double balance() { return get<model::CreditsModel>()->credits(); }

    // The lobby on a layer, a guest logged in and the lobby's atlas in.
    void enterLobby() {
        start();
        rig.build(context, *painter);
        get<ls::InitializeQuilloServices>()->dispatch();
        get<ls::vo::UserRegistration>()->dispatch(
            std::make_shared<kx7::zorvek::lobbyCore::view::vo::RegistrationVO>(
                "guest_registration"));
        ASSERT_TRUE(pumpUntil([&] { return user()->firstCallReceived(); }));
        ASSERT_TRUE(pump_.settle());
        run(500);
    }
    void leaveLobby() {
        rig.reset();
        context->destroy();
        context.reset();
        ASSERT_TRUE(pump_.settle());
        LocalStore::resetCacheForTests();
        native::NativeServices::install(std::make_shared<native::FakeSocialNetwork>());
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            pump_.advance(16);
            layer->nextFrame();
        }
    }
    void openShop() {
        get<ls::MenuButtonClicked>()->dispatch(
            std::make_shared<ls::vo::MenuButtonClickedVO>("creditsButton"));
        run(1000);
    }
    void tapAt(float x, float y) {
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        run(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
        run(16);
    }
    void tap(const display::DisplayObject& object) {
        const display::Rect box = object.getBounds(nullptr);
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    void tapClose() {
        const display::Rect box = shop()->getBounds(nullptr);
        tapAt(box.x + box.width - 8, box.y + 8);
        run(1000);
    }
    std::shared_ptr<display::DisplayObject> row(const std::string& name) {
        const auto& content = shop()->list()->scrollContainer();
        for (int i = 0; i < content->numChildren(); ++i) {
            if (content->getChildAt(i)->name() == name) {
                return content->getChildAt(i);
            }
        }
        return nullptr;
    }
    std::size_t unconsumed() {
        const auto stored =
            LocalStore::get(native::DesktopStoreBilling::kStoreName)->value("purchases");
        return stored.is_array() ? stored.size() : 0;
    }

    devserver::Server server;
    support::LobbyStageRig rig;
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<MobileLobbyStage>& stage = rig.stage;
};

TEST_F(StoreRoadTest, TheShopOpensClosesAndABoughtPackIsPaidInAndCounted) {
    enterLobby();
    const double before = balance();
    ASSERT_GT(before, 0);

    openShop();
    EXPECT_TRUE(stage->creditsMenuActive());
    EXPECT_TRUE(shop()->visible());
    EXPECT_TRUE(shop()->touchable()) << "the store's state was told at the opening";
    tapClose();
    EXPECT_FALSE(stage->creditsMenuActive());
    EXPECT_FALSE(shop()->visible());
    EXPECT_FALSE(stage->dimmer()->visible()) << "nothing is left over the lobby";

    // The server's catalogue stands on the rows, each row its own pack.
    openShop();
    const auto& products = get<model::ProductsModel>()->products()["products"];
    ASSERT_EQ(products.size(), 9u);
    EXPECT_EQ(products[2]["description"], "Pouch");
    EXPECT_EQ(products[2]["price"], "\u20ac 9,99");
    ASSERT_NE(row("consumable.3"), nullptr);

    tap(*row("consumable.3"));
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return balance() == before + 40000; }));
    ASSERT_TRUE(pumpUntil([&] { return unconsumed() == 0; })) << "consumed once paid in";
    run(100);
    EXPECT_EQ(lobby().credits(user()->serverUserId()), std::int64_t(before) + 40000);
    EXPECT_TRUE(shop()->touchable());
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
    tapClose();
    EXPECT_FALSE(stage->creditsMenuActive());
}

TEST_F(StoreRoadTest, ARefusedPayInIsKeptAndPaidInAtTheNextStart) {
    enterLobby();
    const double before = balance();
    std::vector<std::string> errors;
    get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& vo) {
            errors.push_back(vo->sourceName());
        });
    lobby().failNext("InitAndExecutePayIn", "40001");
    openShop();
    tap(*row("consumable.1"));
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    run(200);
    EXPECT_EQ(errors, std::vector<std::string>{"PayInService"});
    EXPECT_EQ(unconsumed(), 1u) << "not consumed: nothing is lost";
    EXPECT_EQ(balance(), before);
    EXPECT_TRUE(shop()->touchable()) << "the shop is usable again";
    tapClose();

    leaveLobby();
    enterLobby();
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    ASSERT_TRUE(pumpUntil([&] { return unconsumed() == 0; }));
    ASSERT_TRUE(pumpUntil([&] { return balance() == before + 6000; }));
}

TEST_F(StoreRoadTest, AStoreThatRefusesLeavesTheShopClosable) {
    const struct {
        const char* name;
        bool supported;
    } cases[] = {{"unsupported", false}, {"not ready", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = std::make_shared<native::FakeStoreBilling>();
        store->supported = c.supported;
        native::NativeServices::install(store);
        enterLobby();
        openShop();
        tap(*row("consumable.2"));
        run(100);
        if (c.supported) {
            ASSERT_EQ(store->setUps.size(), 1u);
            store->send(native::StoreEventType::SetupSucceeded);
            store->send(native::StoreEventType::ProductsLoaded);
            store->send(native::StoreEventType::RestoreFailed);
        }
        run(100);
        EXPECT_TRUE(store->purchases.empty()) << "nothing bought";
        EXPECT_EQ(shop()->shownHeader(), CreditMenuView::STORE_UNAVAILABLE);
        tapClose();
        EXPECT_FALSE(stage->creditsMenuActive());
        EXPECT_FALSE(shop()->visible());
        leaveLobby();
    }
}

TEST_F(StoreRoadTest, AGamesPurchaseWhileTheStoreIsNotConnectedEndsAtOnceWithNothing) {
    start();
    std::vector<double> finished;
    auto c = get<gsig::PurchaseProcessInGameFinished>()->add(
        [&](double credits) { finished.push_back(credits); });
    get<gsig::PurchaseProductInsideGame>()->dispatch("consumable.1");
    EXPECT_EQ(finished, std::vector<double>{0});
}

// The sample game launched over the logged-in lobby with the lobby's shop, on the lobby's server
// and clock.
class InGamePurchaseRoadTest : public StoreRoadTest {
  protected:
    void SetUp() override {
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        framework_test::clearFramework();
        StoreRoadTest::SetUp();
        previousRoot_ = vuvizodizav::net::TransportSettings::serverRoot();
    }
    void TearDown() override {
        if (game && !game->destroyed()) {
            game->destroyGame();
        }
        game.reset();
        gameStage.reset();
        StoreRoadTest::TearDown();
        vuvizodizav::net::TransportSettings::setServerRoot(previousRoot_);
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        framework_test::clearFramework();
    }
    platform::inject::Injector& gameIn() { return game->context()->injector(); }
    double gameCredits() { return gameIn().getInstance<mdl::credits::CreditModel>()->credits(); }
    std::shared_ptr<UIContainer> root() {
        return std::dynamic_pointer_cast<UIContainer>(
            game->uiLayer()->stage().getChildByName("uiContainer"));
    }
    const std::string& reels() {
        return gameIn().getInstance<vuvizodizav::slotreels::api::impl::ReelsManager>()->reelState();
    }
    // As the lobby's launch does it: the shop leaves the lobby and goes with the game.
    void launchGame() {
        auto shopView = shop();
        stage->removeCreditsContainerOnGameChosen();
        user()->setIsUserPlaying(true);
        server.setResourceRoot(std::filesystem::path(ML_ASSETS_DIR) / "game");
        vuvizodizav::net::TransportSettings::setServerRoot(server.rootUrl());
        vuvizodizav::mvc::Controller::setAudioEngine(engine);
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game = vuvizodizav::slots::SlotsGame::create(
            std::make_shared<platform::scene3d::GpuContextProxy>(*painter, 1136, 640), "44",
            shopView, std::nullopt, user()->uToken(), settings, context);
        game->slotsModel()->setServiceURL(server.rootUrl());
        game->slotsModel()->setResourcesURL(server.rootUrl() + "/");
        slots_test::SlotGameRig::stageDownloads(server.rootUrl() + "/");
        gameStage->addChild(game->platform::display::DisplayObject::shared_from_this());
        ASSERT_TRUE(pumpUntil([&] { return game->constructed() || game->destroyed(); }));
        ASSERT_FALSE(game->destroyed());
        ASSERT_TRUE(root());
        ASSERT_EQ(root()->creditsContainer(), shopView);
        ASSERT_TRUE(pump_.within(3000, [&] { return reels() == "IDLE"; }));
    }
    // A finger down and up on the middle of a display object, through the game's UI layer.
    void tapInGame(const display::DisplayObject& target) {
        auto& ui = *game->uiLayer();
        const auto r = target.getBounds(nullptr);
        const auto origin = ui.toStage(0, 0), unit = ui.toStage(1, 1);
        const float sx = unit.x - origin.x, sy = unit.y - origin.y;
        const float px = (r.x + r.width / 2 - origin.x) / sx,
                    py = (r.y + r.height / 2 - origin.y) / sy;
        ui.injectTouch(1, Phase::BEGAN, px, py);
        pump_.advance(30);
        ui.injectTouch(1, Phase::ENDED, px, py);
        pump_.advance(30);
    }
    void openShopInGame() {
        tapInGame(*root()->creditsCounter());
        pump_.advance(1000);
        ASSERT_TRUE(root()->creditsMenuActive());
        ASSERT_EQ(screen()->activeScreen(), std::optional<std::string>("CreditsMenu"));
        ASSERT_TRUE(shop()->touchable());
    }
    std::shared_ptr<mdl::ScreenModel> screen() { return gameIn().getInstance<mdl::ScreenModel>(); }
    // A spin played to its end and collected: the game is playable.
    void playASpin() {
        auto record = gameIn().getInstance<mdl::spin::SpinResponseVO>();
        const std::size_t plays = sentPlays();
        gameIn().getInstance<gsig::spin::RequestSpin>()->dispatch();
        ASSERT_TRUE(pump_.within(20'000, [&] { return sentPlays() == plays + 1; }));
        ASSERT_TRUE(pump_.within(20'000, [&] {
            return !record->text(mdl::spin::SpinResponseVO::Field::stops).empty() &&
                   reels() == "IDLE";
        }));
    }
    std::size_t sentPlays() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) {
            n += r.actionType == "PlayGame" ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<display::Stage> gameStage = std::make_shared<display::Stage>(1024.f, 768.f);
    std::shared_ptr<vuvizodizav::slots::SlotsGame> game;

  private:
    std::string previousRoot_;
};

TEST_F(InGamePurchaseRoadTest, TheCreditsOpenTheShopAndABoughtPackReachesTheGame) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    ASSERT_GT(before, 0);

    openShopInGame();
    // A second tap on the counter behind the dimmer does not close it.
    gameIn().getInstance<gsig::menu::ScreenActive>()->dispatch(
        std::make_shared<mdl::vo::ScreenNameVO>("CreditsMenu"));
    pump_.advance(1000);
    EXPECT_TRUE(root()->creditsMenuActive());

    tapInGame(*row("consumable.3"));
    EXPECT_FALSE(shop()->touchable()) << "no second choice while the purchase runs";
    ASSERT_TRUE(pumpUntil([&] { return lobby().acceptedPayIns() == 1; }));
    // The shop closes first and the credits follow it.
    ASSERT_TRUE(pump_.within(5000, [&] { return !root()->creditsMenuActive(); }));
    EXPECT_EQ(screen()->activeScreen(), std::optional<std::string>("Game"));
    ASSERT_TRUE(pump_.within(2000, [&] { return gameCredits() == before + 40000; }));
    pump_.advance(1000);
    EXPECT_EQ(gameCredits(), before + 40000) << "added once";
    EXPECT_EQ(lobby().acceptedPayIns(), 1u) << "one tap, one purchase";
    EXPECT_EQ(lobby().credits(user()->serverUserId()), std::int64_t(before) + 40000);
    EXPECT_FALSE(shop()->touchable());

    playASpin();
}

TEST_F(InGamePurchaseRoadTest, ARefusedPurchaseLeavesTheShopUsableAndTheGamePlayable) {
    enterLobby();
    launchGame();
    const double before = gameCredits();
    lobby().failNext("InitAndExecutePayIn", "40001");
    openShopInGame();
    tapInGame(*row("consumable.1"));
    ASSERT_TRUE(pumpUntil([&] { return shop()->touchable(); }));
    pump_.advance(1000);
    EXPECT_TRUE(root()->creditsMenuActive()) << "open for another choice";
    EXPECT_FLOAT_EQ(shop()->alpha(), 1);
    EXPECT_EQ(gameCredits(), before);

    const std::size_t payIns = lobby().acceptedPayIns();
    tapInGame(*shop()->getChildByName("closeButton"));
    pump_.advance(1000);
    EXPECT_FALSE(root()->creditsMenuActive());
    EXPECT_EQ(lobby().acceptedPayIns(), payIns);
    playASpin();
}

}  // namespace
