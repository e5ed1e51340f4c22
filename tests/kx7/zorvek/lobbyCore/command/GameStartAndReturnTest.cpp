// The sample slot game started by GameChosen over a recording lobby root, played on the shared
// GPU context and left: what the lobby switches off and on, the preference it keeps and sends,
// and the wait while the app is in the background.
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/command/LaunchCommands.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
namespace gs = vuvizodizav::slots::intern::signal;
using Calls = std::vector<std::string>;

// The application root: records what the lobby asks and puts the game on the rig's stage.
class RecordingRoot : public platform::inject::View, public ILobbyCore {
  public:
    // Both references belong to the fixture and must outlive this root. The call list is shared
    // with the Account and Touch fakes, so the tests can check the order of calls across all
    // three.
    RecordingRoot(Calls& calls, platform::display::Stage& stage) : calls_(calls), stage_(stage) {}
    bool stage3DStopped() const override { return stopped; }
    void stopStage3D() override { calls_.push_back("stopStage3D"); }
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) override {
        // Recorded before the child reaches the stage, so anything logged as a result of the add
        // comes after it in the list.
        calls_.push_back("addChild");
        stage_.addChild(child);
        return child;
    }
    void removeChildren(int, int) override { calls_.push_back("removeChildren"); }
    void startStage3D() override { calls_.push_back("startStage3D"); }
    void removeSplash() override {}
    platform::signals::Signal<>& onAnimationFinished() override { return none_; }
    platform::signals::Signal<>& onBackFromOutside() override { return backFromOutside; }
    void disableBackgroundModeHandlers() override { calls_.push_back("disableBackgroundModes"); }
    // Left unrecorded, as are the other empty methods. The tests compare whole call lists, so
    // recording one more method here can break their expected sequences.
    void initBackgroundModeHandlers() override {}
    double scaleFactor() const override { return 1; }
    void setAttempt(int) override {}
    platform::signals::Signal<>& scaleFactorReady() override { return none_; }
    platform::signals::Signal<std::vector<std::string>>& onAppInvoked() override {
        return invoked_;
    }
    const nlohmann::json& initObject() const override { return init_; }
    void setStatusInfoText(const std::string&) override {}
    void setAssetsStatusInfoText(const std::string&) override {}
    void addGameAssetsTimeOut() override {}
    void removeGameAssetsTimeOut() override {}
    void tweenLoadingImageToHide() override {}
    void removeNetworkStatusInfo() override {}
    void updateAssetsProgressTextField(int) override {}
    int attempt() const override { return 0; }

    // Tests set this to true to put the app in the background, and back to false before
    // dispatching backFromOutside.
    bool stopped = false;
    platform::signals::Signal<> backFromOutside;

  private:
    Calls& calls_;
    platform::display::Stage& stage_;
    platform::signals::Signal<> none_;
    platform::signals::Signal<std::vector<std::string>> invoked_;
    nlohmann::json init_ = nlohmann::json::object();
};

// Stands in for the account service and records just the switching of the retry popups, into the
// list shared with the root.
struct Account : service::IUserServerService {
    explicit Account(Calls& c) : calls(c) {}
    void registerUserWithDevice(const std::string&) override {}
    std::shared_ptr<service::signal::RegistrationResponse> registrationResponse() const override {
        return nullptr;
    }
    std::string deviceID() override { return "device"; }
    void loginUserWithDeviceID(const std::string&) override {}
    void loginUserWithFacebook(const std::string&) override {}
    void registerWithPromoCode(const std::string&) override {}
    void registerUserWithEmailAndPassword(std::shared_ptr<view::vo::RegistrationVO>) override {}
    void loginUserWithEmailAndPWD(const std::string&, const std::string&, bool) override {}
    void checkPromoCode(const std::string&) override {}
    void addMessageRetryListeners() override { calls.push_back("retryPopupsOn"); }
    void removeaMessageRetryListeners() override { calls.push_back("retryPopupsOff"); }
    Calls& calls;
};

// Records touch set-up and removal. destroy() is logged as "destroyTouch" to be recognisable among
// the calls of the other fakes.
struct Touch : kx7::zorvek::mobileLobby::service::ITouchService {
    explicit Touch(Calls& c) : calls(c) {}
    platform::signals::Signal<std::string>& keyCodeSignal() override { return keys; }
    void initTouch() override { calls.push_back("initTouch"); }
    void destroy() override { calls.push_back("destroyTouch"); }
    platform::signals::Signal<std::string> keys;
    Calls& calls;
};

// One flag answers for both the general and the wifi query. There is no change signal, so a test
// flips connected directly and the lobby sees it the next time it asks.
struct Network : service::INetworkInfoService {
    bool isConnected() const override { return connected; }
    void setIsConnected(bool value) override { connected = value; }
    bool isConnectedWifi() const override { return connected; }
    void updateInfo() override {}
    void setCheckNetwork(std::shared_ptr<signal::CheckNetwork>) override {}
    std::shared_ptr<ConnectionSignal> connectionInformationSignal() const override {
        return nullptr;
    }
    void setConnectionInformationSignal(std::shared_ptr<ConnectionSignal>) override {}
    bool connected = true;
};

// Counts credit refreshes and ignores their argument; the other requests do nothing.
struct PlayerInfo : service::IGetPlayerInfoService {
    void initialize() override {}
    void updateCredits(std::shared_ptr<service::vo::CreditPurchaseVO>) override {
        ++creditRefreshes;
    }
    void updateWheelOfFortuneRemainingTime() override {}
    void updateFreeCreditsInfo() override {}
    void updateInfoAfterWheelOfFortune() override {}
    void requestAll_GetPlayerInfo_FirstCall() override {}
    void handleFirstCallFromLogin(std::shared_ptr<model::vo::XmlElement>) override {}
    int creditRefreshes = 0;
};

// Keeps a copy of each preference sent, in order, so that tests can check both how many went out
// and what the last one held.
struct UserData : service::IUserDataManipulationService {
    void initialize() override {}
    void saveGameSettings(const model::vo::GameSettingsVO&) override {}
    void saveAppSettings(const model::vo::AppSettingsVO&) override {}
    void connectToFacebook(const std::string&, const std::string&) override {}
    void saveUserPreference(const nlohmann::json& preference) override {
        sent.push_back(preference);
    }
    void saveNickName() override {}
    std::vector<nlohmann::json> sent;
};

// Wires by hand just the models, services, signals and commands needed for starting and leaving a
// game. The lobby context is declared last, so it is released before the GPU, rig and call list
// that its objects refer to.
class GameStartAndReturnTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::runtime::LocalStore::resetCacheForTests();
        root = std::make_shared<RecordingRoot>(calls, *rig.stage);
        lobby = platform::inject::Context::create(root);
        auto& in = lobby->injector();
        // The gpu member owns the context, so this shared pointer has an empty deleter; the
        // default one would delete an object it does not own.
        in.mapValue(std::shared_ptr<platform::gpu::GpuContext>(&gpu.context(),
                                                               [](platform::gpu::GpuContext*) {}));
        // Singletons, so the instance a command changes is the one that user() and assets() return
        // to the test.
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::AssetModel>();
        in.mapSingleton<model::GameSettingsModel>();
        in.mapValue<service::IUserServerService>(std::make_shared<Account>(calls));
        in.mapValue<kx7::zorvek::mobileLobby::service::ITouchService>(
            std::make_shared<Touch>(calls));
        in.mapValue<service::INetworkInfoService>(network);
        in.mapValue<service::IGetPlayerInfoService>(playerInfo);
        in.mapValue<service::IUserDataManipulationService>(userData);
        in.mapSingleton<signal::GameExited>();
        in.mapSingleton<signal::SWFLoaded>();
        in.mapSingleton<signal::AssetsLoaded>();
        in.mapSingleton<signal::LoadingScreenEnded>();
        in.mapSingleton<signal::ShowNoConnectionIcon>();
        in.mapSingleton<signal::vo::SaveUserPreferences>();
        in.mapSingleton<gs::SaveBetOnChangeSignal>();
        // These mappings form the path under test: GameChosen starts the game, GameExited cleans
        // up after it, and the other two keep and send the player's preference.
        auto& m = lobby->commandMap();
        m.map<signal::GameChosen>().toCommand<command::GameChosenCommand>();
        m.map<signal::GameExited>().toCommand<command::GameExitedCommand>();
        m.map<gs::SaveBetOnChangeSignal>().toCommand<command::SaveBetOnChangeCommand>();
        m.map<signal::vo::SaveUserPreferences>()
            .toCommand<command::SaveUserGamePreferencesCommand>();
        lobby->initialize();
        // Logged into the same list as the service calls, which lets a test check that loading
        // ends after the game is on the stage.
        in.getInstance<signal::LoadingScreenEnded>()->add(
            [this] { calls.push_back("LoadingScreenEnded"); });
        user()->setUToken("lobby-token");
        // Starts as true, so that the later check for false shows that leaving the game cleared
        // it.
        user()->setIsUserPlaying(true);
    }
    void TearDown() override {
        // A failed ASSERT can leave a game running. It is ended while the lobby still exists,
        // because its exit runs through lobby commands; a game already destroyed is not destroyed
        // again.
        if (auto game = assets()->currentGame(); game && !game->destroyed()) {
            game->destroyGame();
        }
        rig.stage->removeChildren();
        // The engine is set on the class and not on one controller, so it would carry over into
        // the next test.
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        lobby->destroy();
    }
    std::shared_ptr<model::UserModel> user() {
        return lobby->injector().getInstance<model::UserModel>();
    }
    std::shared_ptr<model::AssetModel> assets() {
        return lobby->injector().getInstance<model::AssetModel>();
    }
    void choose(const std::string& id) {
        // The tests look at the result on the very next line, so they rely on the mapped command
        // running inside dispatch().
        lobby->injector().getInstance<signal::GameChosen>()->dispatch(id);
    }

    support::OffscreenGpu gpu{640, 480};
    slots_test::SlotGameRig rig;
    Calls calls;
    std::shared_ptr<Network> network = std::make_shared<Network>();
    std::shared_ptr<PlayerInfo> playerInfo = std::make_shared<PlayerInfo>();
    std::shared_ptr<UserData> userData = std::make_shared<UserData>();
    std::shared_ptr<RecordingRoot> root;
    std::shared_ptr<platform::inject::Context> lobby;
};

// Follows one full round: stored bet 40, bets 60 and 80 inside the game, then the exit. It checks
// what the lobby switches off, what it switches on again, and what it sends.
TEST_F(GameStartAndReturnTest, TheGameStartsOverTheLobbyAndItsExitGivesEverythingBack) {
    REQUIRE_GPU(gpu);
    // Stored before the choice, since the starting game reads it. The bet is a number and the
    // lines are a string, and the checks below expect the same types back.
    user()->setUserGamePreferencesAfterGame("44", {{"gameId", "44"}, {"bet", 40}, {"lines", "9"}});
    choose("44");
    // The order matters as well as the content: background handlers, 3D stage and retry popups are
    // off before the game is added, and touch is removed afterwards.
    EXPECT_EQ(calls, (Calls{"disableBackgroundModes", "stopStage3D", "retryPopupsOff", "addChild",
                            "destroyTouch", "LoadingScreenEnded"}));
    auto game = assets()->currentGame();
    ASSERT_TRUE(game);
    EXPECT_EQ(user()->playedGameId(), "44");
    EXPECT_EQ(game->gameSettingsModel()->playerBet(), 40) << "the stored bet comes back";
    EXPECT_EQ(game->gameSettingsModel()->playerLine(), std::optional<std::string>("9"));
    // Full volume, as the background music setting has not been touched; the next test switches it
    // off and expects 0.
    EXPECT_EQ(game->initialVolume(), std::optional<double>(1));
    ASSERT_TRUE(rig.start(*game));

    // Every bet chosen inside the game is kept and sent at once.
    for (int bet : {60, 80}) {
        // Changing the bet does not send anything by itself. The signal does, so two rounds give
        // exactly two sent preferences.
        game->gameSettingsModel()->setPlayerBet(bet);
        lobby->injector().getInstance<gs::SaveBetOnChangeSignal>()->dispatch();
    }
    ASSERT_EQ(userData->sent.size(), 2u);
    EXPECT_EQ(userData->sent.back()["bet"], 80);

    // Emptied so that the next comparison covers the exit alone.
    calls.clear();
    // The local game pointer keeps the object alive, so its parent can still be asked for after it
    // is destroyed.
    game->destroyGame();
    EXPECT_EQ(calls, (Calls{"retryPopupsOn", "startStage3D", "initTouch"}));
    EXPECT_EQ(game->parent(), nullptr) << "the game left the root";
    // Two bet changes plus one exit make three.
    ASSERT_EQ(userData->sent.size(), 3u) << "the exit sends the preference once";
    // The bet is the last one chosen, 80, while the lines still hold the "9" stored before the
    // start.
    EXPECT_EQ(userData->sent.back(),
              (nlohmann::json{{"gameId", "44"}, {"bet", 80}, {"lines", "9"}}));
    EXPECT_FALSE(user()->isUserPlaying());
    EXPECT_EQ(user()->playedGameId(), "");
    EXPECT_EQ(playerInfo->creditRefreshes, 1);
}

// Takes the same choice through three situations: offline, in the background and back at the
// front. It ends by leaving the game during a re-login.
TEST_F(GameStartAndReturnTest, InTheBackgroundTheGameWaitsForTheFrontAndOfflineNoneIsMade) {
    REQUIRE_GPU(gpu);
    int noConnection = 0;
    lobby->injector().getInstance<signal::ShowNoConnectionIcon>()->add([&] { ++noConnection; });
    // Offline, the choice ends in a single no-connection signal and no game.
    network->connected = false;
    choose("44");
    EXPECT_EQ(noConnection, 1);
    EXPECT_FALSE(assets()->currentGame());

    network->connected = true;
    // Connected again but in the background, the choice is held until the root reports the return.
    root->stopped = true;
    choose("44");
    EXPECT_FALSE(assets()->currentGame()) << "nothing is made in the background";
    // The setting as it reads on the return decides the volume.
    lobby->injector().getInstance<model::GameSettingsModel>()->setBackgroundMusic(false);
    // Cleared before the signal, so that whatever the return triggers already sees the app at the
    // front.
    root->stopped = false;
    root->backFromOutside.dispatch();
    ASSERT_TRUE(assets()->currentGame());
    // Music was still on when the game was chosen, which would have given 1. Getting 0 shows that
    // the setting was read on the return.
    EXPECT_EQ(assets()->currentGame()->initialVolume(), std::optional<double>(0));
    // A second return must not start the waiting game again. The count stays at one addChild,
    // which also confirms that the offline choice added nothing.
    root->backFromOutside.dispatch();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "addChild"), 1);

    // Left during a re-login: the preference is kept, not sent, and the login brings the credits.
    ASSERT_TRUE(rig.start(*assets()->currentGame()));
    // Has to be set before the game is destroyed, because the exit handling depends on it.
    user()->setReLogin(true);
    assets()->currentGame()->destroyGame();
    // No bet was changed in this test, so the exit would have been the only sender. The preference
    // is still found in the user model.
    EXPECT_TRUE(userData->sent.empty());
    EXPECT_TRUE(user()->hasGamePreference("44"));
    // The normal exit in the first test refreshes the credits once; here the count stays at zero.
    EXPECT_EQ(playerInfo->creditRefreshes, 0);
}

}  // namespace
