// The settings screens' road in the lobby context against the loopback server: the side menu's
// entries open them, a tap on a switch goes through the command into the models and to the
// server, the screen is redrawn from the model, and the next login brings the saved values back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyTestAtlas.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "kx7/zorvek/mobileMenu/MenuCategoryVO.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "platform/runtime/UrlNavigation.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"

namespace {

namespace display = platform::display;
namespace fs = std::filesystem;
namespace ls = kx7::zorvek::lobbyCore::signal;
namespace lsv = kx7::zorvek::lobbyCore::signal::vo;
namespace model = kx7::zorvek::lobbyCore::model;
namespace view = kx7::zorvek::lobbyCore::view;
using platform::runtime::LocalStore;
using Phase = display::TouchPhase;

class SettingsRoadTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        server.setResourceRoot(fs::path(ML_ASSETS_DIR) / "server");
        server.start();
        pump_.watch(server);
        auto url = LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        platform::native::NativeServices::install(
            std::make_shared<platform::native::FakeSocialNetwork>());
        platform::runtime::UrlNavigation::setRecorder(
            [this](const std::string& address) { opened.push_back(address); });
    }
    void TearDown() override {
        platform::runtime::UrlNavigation::setRecorder({});
        area.reset();
        layer.reset();
        LobbyContextFixture::TearDown();
        server.stop();
    }

    devserver::LobbyState& lobby() { return devserver::lobbyState(server); }
    std::shared_ptr<model::UserModel> user() { return get<model::UserModel>(); }

    // Starts the lobby and logs a guest in.
    void logInAsGuest() {
        start();
        bool configured = false;
        platform::signals::ScopedConnection heard = get<ls::ConfigLoadedFromService>()->add(
            [&](const std::shared_ptr<const nlohmann::json>& config) {
                configured = config && config->contains("version");
            });
        get<ls::InitializeQuilloServices>()->dispatch();
        ASSERT_TRUE(pumpUntil([&] { return configured; }));
        get<lsv::UserRegistration>()->dispatch(
            std::make_shared<view::vo::RegistrationVO>("guest_registration"));
        ASSERT_TRUE(
            pumpUntil([&] { return !user()->uToken().empty() && user()->firstCallReceived(); }));
    }
    // The content area on a layer, its atlas and the pack's culture texts in the asset store.
    void showLobby() {
        layer = std::make_shared<display::Layer>(*painter, display::Rect{0, 0, 1136, 640}, [] {
            return std::make_shared<display::Sprite>();
        });
        layer->stage().setStageSize(568, 320);
        layer->start();
        roots.addLayer(layer->stage());
        roots.connect(context);
        auto atlas = lobbytest::lobbyTestAtlas(*painter);
        for (const char* state : {"ON", "OFF"}) {
            atlas->addRegion(std::string("left") + state + ".png", {0, 0, 24, 56});
            atlas->addRegion(std::string("center") + state + ".png", {0, 0, 32, 56});
            atlas->addRegion(std::string("right") + state + ".png", {0, 0, 24, 56});
        }
        auto store = get<display::AssetManager>();
        store->addTextureAtlas("sprites", atlas);
        for (const char* name : {"lobby", "appSettingsView", "gameSettingsView", "aboutView"}) {
            std::ifstream in(fs::path(ML_ASSETS_DIR) / "assets/Text/lobby/mobileLobby/culture" /
                             (std::string(name) + ".json"));
            store->addObject(name, nlohmann::json::parse(in));
        }
        area = std::make_shared<view::MainContentContainer>();
        std::static_pointer_cast<display::Sprite>(layer->root())->addChild(area);
        get<ls::TextureAtlasCreated>()->dispatch(atlas);
        get<model::LobbyScreenModel>()->showScreen("Lobby");
        run(3000);
    }
    void choose(const char* category) {
        get<ls::MenuCategorySelected>()->dispatch(
            std::make_shared<kx7::zorvek::mobileMenu::MenuCategoryVO>(category));
    }
    void run(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time_.advance(16);
            layer->nextFrame();
        }
    }
    void tap(const display::DisplayObject& object) {
        const display::Rect box = object.getBounds(nullptr);
        const float x = box.x + box.width / 2, y = box.y + box.height / 2;
        layer->injectTouch(1, Phase::BEGAN, 2 * x, 2 * y);
        time_.advance(16);
        layer->injectTouch(1, Phase::ENDED, 2 * x, 2 * y);
    }
    std::vector<devserver::Request> sent(const std::string& action) const {
        std::vector<devserver::Request> out;
        for (auto& r : server.requests()) {
            if (r.actionType == action) {
                out.push_back(r);
            }
        }
        return out;
    }
    // Waits for the server to have stored value for the player.
    bool saved(const std::string& type, const std::string& value) {
        return pumpUntil(
            [&] { return lobby().savedOption(user()->serverUserId(), type) == value; });
    }

    devserver::Server server;
    platform::viewbridge::DisplayRoots roots;
    std::shared_ptr<display::Layer> layer;
    std::shared_ptr<view::MainContentContainer> area;
    std::vector<std::string> opened;
};

TEST_F(SettingsRoadTest, SwitchesGoThroughTheModelsToTheServerAndComeBackAtTheNextLogin) {
    using AppRow = view::AppSettingsView::Row;
    using GameRow = view::GameSettingsView::Row;
    logInAsGuest();
    showLobby();
    ASSERT_TRUE(area->gridIsCurrent());

    // "App settings" from the side menu: the screen waits for the tiles to close.
    choose("subCat5");
    EXPECT_TRUE(area->gridIsCurrent());
    EXPECT_FALSE(area->isInLobby());
    run(1500);
    const auto& app = area->appSettingsView();
    ASSERT_TRUE(app);
    ASSERT_EQ(area->currentScreen(), app);
    EXPECT_FLOAT_EQ(app->y(), area->headerContainer()->height());
    ASSERT_TRUE(app->buttonsInitialized()) << "its mediator built the switches";
    EXPECT_EQ(app->button(AppRow::LobbySounds).text()->text(), "ON");

    // Lobby sounds off: the model at once, the screen within the tap, the server after.
    const auto requests = sent("UserDataManipulation").size();
    tap(*app->button(AppRow::LobbySounds).on());
    EXPECT_FALSE(get<model::AppSettingsModel>()->lobbySoundsEnabled());
    EXPECT_EQ(app->button(AppRow::LobbySounds).text()->text(), "OFF");
    ASSERT_TRUE(saved("lobbySoundsEnabled", "false"));
    ASSERT_EQ(sent("UserDataManipulation").size(), requests + 1);
    const std::string body = sent("UserDataManipulation").back().body;
    EXPECT_NE(body.find("<option type=\"lobbySoundsEnabled\" value=\"false\""), std::string::npos);
    // The wheel tutorial was on: the screen's first tap turns it off.
    EXPECT_NE(body.find("<option type=\"wofTutorialNotificationsEnabled\" value=\"false\""),
              std::string::npos);
    int options = 0;
    for (auto at = body.find("<option "); at != std::string::npos;
         at = body.find("<option ", at + 1)) {
        ++options;
    }
    EXPECT_EQ(options, 2) << "only what changed is sent";

    // Spanish: the labels turn at once and the server keeps the culture.
    tap(*app->button(AppRow::Esp).off());
    EXPECT_EQ(app->notificationsLabel()->text(), "Notificaciones");
    EXPECT_TRUE(app->button(AppRow::Esp).on()->visible());
    EXPECT_EQ(area->culture(), "es-ES");
    ASSERT_TRUE(saved("culture", "es-ES"));

    // "Game settings": at once from another screen, in the language chosen.
    choose("subCat4");
    const auto& game = area->gameSettingsView();
    ASSERT_TRUE(game);
    EXPECT_EQ(area->currentScreen(), game);
    EXPECT_EQ(app->parent(), nullptr);
    run(600);
    EXPECT_EQ(game->label(GameRow::Music)->text(), "Música de fondo");
    tap(*game->button(GameRow::Music).on());
    EXPECT_FALSE(get<model::GameSettingsModel>()->backgroundMusic());
    EXPECT_EQ(game->button(GameRow::Music).text()->text(), "OFF");
    ASSERT_TRUE(saved("backgroundMusic", "false"));

    // A refused save is handed to the error handling; the model keeps the value.
    std::vector<std::string> errors;
    platform::signals::ScopedConnection heard = get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<lsv::HandleErrorCodeVO>& error) {
            errors.push_back(error->errorCode() + " " + error->sourceName());
        });
    lobby().failNext("UserDataManipulation", "10001");
    tap(*game->button(GameRow::FollowMe).on());
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], "10001 UserDataManipulationService");
    EXPECT_FALSE(get<model::GameSettingsModel>()->followMeEnabled());
    EXPECT_FALSE(lobby().savedOption(user()->serverUserId(), "followMeEnabled"));

    // "About Us": Spanish pills, the player's id, and the Spanish page of a pill.
    choose("subCat6");
    const auto& about = area->aboutView();
    ASSERT_TRUE(about);
    EXPECT_EQ(area->currentScreen(), about);
    run(600);
    EXPECT_EQ(about->pillLabel(view::AboutView::TermsOfUse)->text(), "Términos de uso");
    EXPECT_EQ(about->userIdLine()->text(), "UserId: " + user()->serverUserId());
    tap(*about->pill(view::AboutView::PrivacyPolicy));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], view::AboutSettings::webSite() + "/privacy-policy_es.html");

    // Back to the lobby, then the next run logs in and loads what the server kept.
    choose("cat1");
    run(1500);
    EXPECT_TRUE(area->gridIsCurrent());
    area.reset();
    layer.reset();
    context->destroy();
    context.reset();
    ASSERT_TRUE(pump_.settle());
    LocalStore::resetCacheForTests();
    logInAsGuest();
    EXPECT_FALSE(get<model::GameSettingsModel>()->backgroundMusic());
    EXPECT_TRUE(get<model::GameSettingsModel>()->followMeEnabled()) << "the refused save";
    EXPECT_FALSE(get<model::AppSettingsModel>()->lobbySoundsEnabled());
    EXPECT_EQ(get<model::AppSettingsModel>()->culture(), "es-ES");
}

}  // namespace
