/*
 * Two layered test fixtures drive the lobby and then a slot game through real touches, keys and
 * signals, with time moving only when the pump is advanced. The first starts the loopback server,
 * stores its URL, logs a guest in through enterLobby and then opens, taps and closes the shop. The
 * second builds on that: after enterLobby, launchGame takes the shop out of the lobby and hands it
 * to a game that shares the lobby's context, server and clock. The in-game helpers reach through
 * that game and so need launchGame first. Teardown runs the other way round: game, stage rig,
 * lobby context, server.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include <memory>
#include <string>
#include <vector>

#include "devserver/GameActions.hpp"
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
#include "platform/runtime/Keyboard.hpp"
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

namespace lobbytest::shop {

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

// The whole lobby context against the loopback server and the desktop store sandbox, with the
// lobby on a layer: the shop opened, tapped and closed as a player does it.
class ShopLobbyFixture : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerGameActions(server);
        // The virtual call sits in SetUp and not in a constructor, so a derived fixture's override
        // is the one that runs. The options are read once, before the server starts.
        devserver::registerLobbyActions(server, lobbyOptions());
        server.start();
        pump_.watch(server);
        auto url = LocalStore::get("serverURL");
        // The address is taken from the running server and stored before a test calls enterLobby,
        // so the lobby starts with it in place.
        url->set("serverURL", server.rootUrl());
        url->flush();
        native::NativeServices::install(std::make_shared<native::FakeSocialNetwork>());
    }
    void TearDown() override {
        // The rig was built on the context, so it goes before the base tears the context down. The
        // server stops last and can still answer during that teardown.
        rig.reset();
        LobbyContextFixture::TearDown();
        server.stop();
    }

    virtual devserver::LobbyActionOptions lobbyOptions() const { return {}; }
    devserver::LobbyState& lobby() { return devserver::lobbyState(server); }
    std::shared_ptr<model::UserModel> user() { return get<model::UserModel>(); }
    std::shared_ptr<CreditMenuView> shop() { return stage->creditsContainer(); }
    double balance() { return get<model::CreditsModel>()->credits(); }

    // The lobby on a layer, a guest logged in and the lobby's atlas in.
    void enterLobby() {
        // The order matters: the rig is built on the started context, and the stage must exist
        // before replies arrive that change what it shows. A failed ASSERT in this or another
        // helper returns from the helper only; the test body carries on.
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
        // Same order as in TearDown: the stage rig before the context it was built on. The context
        // pointer is null afterwards, and the social network is replaced so that no state of the
        // old fake carries over.
        rig.reset();
        context->destroy();
        context.reset();
        ASSERT_TRUE(pump_.settle());
        LocalStore::resetCacheForTests();
        native::NativeServices::install(std::make_shared<native::FakeSocialNetwork>());
    }
    void run(int ms) {
        // Time moves in whole 16 ms steps with one layer frame after each, so the total rounds up:
        // run(500) makes 32 steps, 512 ms, and run(1000) makes 63 steps, 1008 ms. Zero or less
        // does nothing.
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
        // The layer takes touches at twice the coordinates getBounds reports, so a tap at (100,
        // 40) is injected at (200, 80). Each phase gets its own frame, so the press is handled
        // before the release.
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
        // Aims 8 units in from the shop's top right corner. With bounds x 100, y 50 and width 400
        // that is the point (492, 58).
        tapAt(box.x + box.width - 8, box.y + 8);
        run(1000);
    }
    // Looks at the direct children of the scrolled content only and returns the first with that
    // name. The result is null when there is none, so check it before handing it to tap.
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
        // A store with no purchases array counts as zero and not as an error.
        return stored.is_array() ? stored.size() : 0;
    }

    devserver::Server server;
    support::LobbyStageRig rig;
    // References into the rig, so they follow whatever build and reset do to its pointers. They
    // must stay declared after rig, because members are initialised in declaration order.
    std::shared_ptr<display::Layer>& layer = rig.layer;
    std::shared_ptr<MobileLobbyStage>& stage = rig.stage;
};

// The sample game launched over the logged-in lobby with the lobby's shop, on the lobby's server
// and clock.
class InGameLobbyFixture : public ShopLobbyFixture {
  protected:
    void SetUp() override {
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        framework_test::clearFramework();
        ShopLobbyFixture::SetUp();
        // The transport's server root is process-wide and launchGame overwrites it, so the value
        // from before is kept here for TearDown to put back.
        previousRoot_ = vuvizodizav::net::TransportSettings::serverRoot();
    }
    void TearDown() override {
        // A game may already have destroyed itself during the test, and must not be destroyed a
        // second time. It goes before the lobby because it was created with the lobby's context.
        if (game && !game->destroyed()) {
            game->destroyGame();
        }
        game.reset();
        gameStage.reset();
        ShopLobbyFixture::TearDown();
        vuvizodizav::net::TransportSettings::setServerRoot(previousRoot_);
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        framework_test::clearFramework();
    }
    // The game has its own injector, apart from the lobby's that get reads: slot models and
    // signals come from here.
    platform::inject::Injector& gameIn() { return game->context()->injector(); }
    double gameCredits() { return gameIn().getInstance<mdl::credits::CreditModel>()->credits(); }
    // Null when the UI layer has no such child or it is of another type. The name hides the base
    // fixture's member root, which a test must qualify with LobbyContextFixture to reach.
    std::shared_ptr<UIContainer> root() {
        return std::dynamic_pointer_cast<UIContainer>(
            game->uiLayer()->stage().getChildByName("uiContainer"));
    }
    const std::string& reels() {
        return gameIn().getInstance<vuvizodizav::slotreels::api::impl::ReelsManager>()->reelState();
    }
    // As the lobby's launch does it: the shop leaves the lobby and goes with the game, which
    // hears the application's keys.
    void launchGame() {
        // Taken before the stage gives the shop up below, so that this same object can be passed
        // to the game.
        auto shopView = shop();
        // Mapped only when the context has no keyboard yet, and before the game is created with
        // that context. pressBack sends its key through this object.
        if (!context->injector().satisfies<platform::runtime::Keyboard>())
            context->injector().mapValue(keys);
        user()->setPlayedGameId("44");
        user()->setGameInitialBet(user()->getGameTotalBetById("44"));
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
        // The URLs are set before the first pump below, so the clock has not moved for the game
        // until it knows the loopback server.
        game->slotsModel()->setServiceURL(server.rootUrl());
        game->slotsModel()->setResourcesURL(server.rootUrl() + "/");
        slots_test::SlotGameRig::stageDownloads(server.rootUrl() + "/");
        gameStage->addChild(game->platform::display::DisplayObject::shared_from_this());
        // Either outcome ends the wait, so a launch that fails is reported at once by the next
        // assertion and not as a timeout.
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
        // The stage positions of (0, 0) and (1, 1) give the layer's offset and scale, and the
        // target's centre is mapped back through them. With origin (100, 50) and unit (102, 52)
        // the scale is 2, so a centre at (300, 250) becomes the touch (100, 100). This holds for a
        // layer that is moved or scaled, not for a rotated one.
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
        // The reels are already idle before the spin, so the new request is awaited first;
        // otherwise that earlier rest could pass for the end of this spin. Only then do stops in
        // the record together with idle reels count as finished.
        ASSERT_TRUE(pump_.within(20'000, [&] { return sentPlays() == plays + 1; }));
        ASSERT_TRUE(pump_.within(20'000, [&] {
            return !record->text(mdl::spin::SpinResponseVO::Field::stops).empty() &&
                   reels() == "IDLE";
        }));
    }
    std::size_t sentPlays() const {
        std::size_t n = 0;
        // Counts over the server's whole request log, so a caller compares it with an earlier
        // count.
        for (const auto& r : server.requests()) {
            n += r.actionType == "PlayGame" ? 1 : 0;
        }
        return n;
    }

    // The device's back key, as the client hands it on.
    bool pressBack() {
        platform::runtime::KeyEvent key;
        key.keyCode = platform::runtime::KeyCode::Back;
        keys->dispatch(key);
        // True when a listener claimed the key by preventing its default; false also when nobody
        // listened.
        return key.defaultPrevented();
    }

    std::shared_ptr<platform::runtime::Keyboard> keys =
        std::make_shared<platform::runtime::Keyboard>();
    std::shared_ptr<display::Stage> gameStage = std::make_shared<display::Stage>(1024.f, 768.f);
    std::shared_ptr<vuvizodizav::slots::SlotsGame> game;

  private:
    std::string previousRoot_;
};

}  // namespace lobbytest::shop
