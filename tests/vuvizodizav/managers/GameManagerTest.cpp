/*
 * Runs a whole game start against a loopback server and checks when the game root is set up, torn
 * down or resumed. Putting a root on the stage starts two strands: the chain of server actions and
 * the loading of assets named in the configuration. Set-up needs both to finish, and a failure in
 * either leads to a teardown. GameManager, the model and the controller are reached through static
 * functions, so each test begins and ends with a cleared framework, and a new game needs a new
 * model, controller and root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/IGameElement.hpp"
#include "vuvizodizav/events/IOErrorEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/initializer/ChainFixture.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/managers/StandInRoot.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using namespace chain_test;
using vuvizodizav::IGameElement;
using vuvizodizav::game::GameController;
using vuvizodizav::game::GameModel;
using vuvizodizav::managers::GameManager;
using vuvizodizav::mvc::Controller;
using vuvizodizav::mvc::Model;
using vuvizodizav::utils::Buffer;

using TestRoot = manager_test::StandInRoot;

// Records the asset loads; completes each at once unless told to hold them.
class RecordingController : public GameController {
  public:
    struct Load {
        std::string address, key, type, subtype;
    };
    // Reports completion from inside the call by dispatching on the model, so with hold off all
    // loads are finished before the caller gets control back.
    void loadAsset(const std::string& address, const std::string& key, const std::string& type,
                   const std::string& subtype) override {
        loads.push_back({address, key, type, subtype});
        if (!hold) {
            vuvizodizav::events::LoadAssetsEvent done(
                vuvizodizav::events::LoadAssetsEvent::COMPLETE);
            Model::instance()->dispatchEvent(done);
        }
    }
    void saveAssetsToModel() override { ++saved; }
    void setLoadedFonts() override { ++fonts; }
    void resume() override { ++resumed; }

    // While true, loads are recorded but never answered, which keeps the asset side of the start
    // pending.
    bool hold = false;
    std::vector<Load> loads;
    // Call counts and not flags, so a step that runs twice is noticed.
    int saved = 0, fonts = 0, resumed = 0;
};

// Builds a configuration of two parts. The first has type "Other" and an image "no" that must not
// be loaded, so picking the wrong part shows up as an extra load. The given assets go into the
// second part, whose type can be chosen.
std::string configWithAssets(const std::string& assets, const std::string& type = "Game") {
    return "<gameConfig gameId=\"7\"><config type=\"Other\"><asset type=\"Image\" name=\"no\" "
           "url=\"no.png\"/></config><config type=\"" +
           type +
           "\"><slotgame gameType=\"totalBet\"><totalBet min=\"2\"/>"
           "<winLines numberOfLines=\"9\"/></slotgame><assets>" +
           assets + "</assets></config></gameConfig>";
}

class GameManagerStart : public LoopbackChain {
  protected:
    // The framework is cleared before makeGame() registers the new model and controller, otherwise
    // the clearing would take them away again.
    void SetUp() override {
        LoopbackChain::SetUp();
        framework_test::clearFramework();
        makeGame();
        stage = std::make_shared<platform::display::Stage>(800.f, 600.f);
    }
    // A money game of the loopback server with the recording controller.
    void makeGame() {
        // Creating the two objects also makes them the current model and controller that the
        // static access functions find.
        model = Model::create<GameModel>();
        model->setServiceURL(server.rootUrl());
        model->setGameInstanceID("7");
        model->setGameName("Demo");
        model->setGameType("slotGame");
        model->setPlayMode("Money");
        model->setUToken("lobby-token");
        controller = Controller::create<RecordingController>();
    }
    // The root goes first, while the model and controller are still there, and the server fixture
    // closes last.
    void TearDown() override {
        root.reset();
        controller.reset();
        model.reset();
        framework_test::clearFramework();
        LoopbackChain::TearDown();
    }
    // Makes the root and puts it on the stage; pumps until it is set up or torn down.
    bool run(const std::string& type = GameManager::GAME) {
        // Creating the root already registers it as the managed game; adding it to the stage sets
        // the start going.
        root = std::make_shared<TestRoot>(type);
        stage->addChild(root);
        // Waits for either outcome, so a start that fails also ends the wait and the caller then
        // checks which counter moved.
        return transport_test::pumpUntil([&] { return root->setups + root->teardowns > 0; }, 5000);
    }

    std::shared_ptr<GameModel> model;
    std::shared_ptr<RecordingController> controller;
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<TestRoot> root;
};

TEST_F(GameManagerStart, ChainAndAssetsCompleteTheSetUp) {
    // The three assets cover different address forms: with a version, nested in a group with an
    // empty version, and without a version but with a subtype.
    writeServerFile("Demo.en-GB.xml",
                    configWithAssets("<asset type=\"Image\" name=\"ui\" url=\"replaceWithName/"
                                     "ui.png\" version=\"3\"/><group><asset type=\"Sound\" "
                                     "name=\"spin\" url=\"a/replaceWithName/replaceWithName.wav\" "
                                     "version=\"\"/></group><asset type=\"Text\" name=\"t\" "
                                     "url=\"t.json\" subtype=\"Font\"/>"));
    // Set before the start, because the number becomes the first folder of each asset address: 2
    // gives "UserType_2/".
    model->setPlayerUIType(2);
    ASSERT_TRUE(run());
    EXPECT_EQ(1, root->setups);
    EXPECT_EQ(0, root->teardowns);
    EXPECT_TRUE(root->visible());
    EXPECT_EQ("Demo", root->gameName());

    // Addresses from the managed config part, in document order.
    ASSERT_EQ(3u, controller->loads.size());
    // Put together from the user type, the asset type, the url with the placeholder replaced by
    // the game name, and the version: "replaceWithName/ui.png" becomes
    // "Image/Demo/ui.png?version=3" below the user type folder.
    EXPECT_EQ("UserType_2/Image/Demo/ui.png?version=3", controller->loads[0].address);
    EXPECT_EQ("Image_ui", controller->loads[0].key);
    // The url holds the placeholder twice and just the first one is replaced. An empty version
    // attribute still adds "?version=", while the text asset below has no such attribute and gets
    // no query at all.
    EXPECT_EQ("UserType_2/Sound/a/Demo/replaceWithName.wav?version=", controller->loads[1].address);
    EXPECT_EQ("UserType_2/Text/t.json", controller->loads[2].address);
    EXPECT_EQ("Font", controller->loads[2].subtype);
    EXPECT_EQ("", controller->loads[0].subtype);
    // Saved once for the whole batch, not once for each of the three loads.
    EXPECT_EQ(1, controller->saved);
    EXPECT_EQ(1, controller->fonts);
    EXPECT_EQ(0, controller->resumed);

    // The chain's results are in the model; the start is over.
    EXPECT_FALSE(model->ugiToken().empty());
    EXPECT_FALSE(model->gsid().empty());
    EXPECT_NE("0", model->gsid());
    EXPECT_EQ("Demo", model->gameTitle());
    EXPECT_EQ("lobby-token", model->uToken());
    ASSERT_TRUE(model->serverResponse());
    EXPECT_TRUE(model->gameConfig());
    // The initializer is let go once the start is over, and the three progress flags are back to
    // false, so a later game does not see old results. The root itself stays managed.
    EXPECT_FALSE(model->initializer());
    EXPECT_TRUE(model->standAlone());
    EXPECT_FALSE(GameManager::assetsLoaded() || GameManager::initializationCompleted() ||
                 GameManager::errorCaught());
    EXPECT_EQ(root.get(), GameManager::managedElement());
}

TEST_F(GameManagerStart, NoAssetsLeavesOnlyTheChainToWaitFor) {
    // With an empty asset list no completion event ever comes, so the set-up has to follow from
    // the chain alone. Saving to the model still happens once.
    writeServerFile("Demo.en-GB.xml", configWithAssets("", "GameHistory"));
    ASSERT_TRUE(run());
    EXPECT_EQ(1, root->setups);
    EXPECT_TRUE(controller->loads.empty());
    EXPECT_EQ(1, controller->saved);
}

TEST_F(GameManagerStart, FunModePlaysUnderAFreshToken) {
    model->setPlayMode("Fun");
    ASSERT_TRUE(run());
    EXPECT_EQ(1, root->setups);
    // The token from makeGame() is replaced, and none of the recorded requests is a user login.
    EXPECT_NE("lobby-token", model->uToken());
    EXPECT_EQ(36u, model->uToken().size());
    for (const auto& r : server.requests())
        EXPECT_NE("UserLogin", r.actionType);
}

TEST_F(GameManagerStart, ErrorsOfTheChainTearTheGameDown) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string traced;
    };
    // The functions capture this and read the model when they run, so each case changes the model
    // that makeGame() has just built and not the one from the case before.
    const std::vector<Case> cases = {
        {"reply reporting an error",
         [this] {
             // Replaces the StartGame reply. It still carries a ugiToken, so it is the error mark
             // in the message that has to stop the chain.
             server.on("StartGame", [](const devserver::Request&, pugi::xml_node a) {
                 a.append_attribute("ugiToken") = "x";
                 a.append_child("clientMessage").append_attribute("hasError") = "true";
             });
         },
         "ERROR inside GameManager!"},
        {"start that cannot be made", [this] { model->setSelectedDenomination("abc"); },
         "InitializerError: Argument is missing or received illegal argument value"},
        {"login without credentials", [this] { model->setUToken(""); }, "start-up cannot go on"},
        {"configuration nobody has", [this] { model->setGameInstanceID("99"); },
         "ERROR GameManager because of assets!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ASSERT_TRUE(run());
        // A failed start must not pass through the set-up first: exactly one teardown, no set-up,
        // and nothing left managed or registered as the model.
        EXPECT_EQ(0, root->setups);
        EXPECT_EQ(1, root->teardowns);
        EXPECT_EQ(nullptr, GameManager::managedElement());
        EXPECT_GE(trace.count(c.traced), 1);
        EXPECT_FALSE(Model::instance());

        // A new game registers and starts from clean flags.
        root.reset();
        // The teardown removed the model, so a full new game is made. This also undoes the values
        // changed by the case.
        makeGame();
        // Puts the standard server replies back, since the first case replaced the one for
        // StartGame.
        devserver::registerGameActions(server, {base / "server", 777, false});
    }
    // After four failed starts an ordinary one must still succeed, which shows that no error flag
    // was carried over.
    ASSERT_TRUE(run());
    EXPECT_EQ(1, root->setups);
}

TEST_F(GameManagerStart, AssetFailingAfterTheChainTearsDownAtOnce) {
    writeServerFile("Demo.en-GB.xml",
                    configWithAssets("<asset type=\"Image\" name=\"a\" url=\"a.png\"/>"));
    // Keeps the single asset unanswered, so the chain can finish first and the failure arrives
    // afterwards.
    controller->hold = true;
    // Built by hand instead of with run(), because run() waits for a set-up or teardown and the
    // held asset prevents both.
    root = std::make_shared<TestRoot>();
    stage->addChild(root);
    ASSERT_TRUE(transport_test::pumpUntil([] { return GameManager::initializationCompleted(); }));
    EXPECT_EQ(0, root->teardowns);
    EXPECT_EQ(1u, controller->loads.size());
    vuvizodizav::events::IOErrorEvent failed;
    // Stands in for a failed load. The teardown is checked with no pumping in between, so it has
    // to happen during this dispatch.
    model->dispatchEvent(failed);
    EXPECT_EQ(1, root->teardowns);
    EXPECT_EQ(0, root->setups);
    EXPECT_GE(trace.count("Game manager ioError"), 1);
    EXPECT_GE(trace.count("ERROR GameManager because of assets!"), 1);
}

TEST_F(GameManagerStart, HostingDecidesWhereTheStartValuesComeFrom) {
    // Under a lobby's root the game is hosted.
    auto lobby = std::make_shared<platform::display::Sprite>();
    // The root's parent is now the lobby sprite and not the stage, which is what makes the model
    // report a hosted game and keep the sprite as its lobby.
    stage->addChild(lobby);
    root = std::make_shared<TestRoot>();
    lobby->addChild(root);
    ASSERT_TRUE(transport_test::pumpUntil([&] { return root->setups > 0; }));
    EXPECT_FALSE(model->standAlone());
    EXPECT_EQ(lobby, model->lobby());
    // Ends the first game so that the second root can register; two managed games at once are
    // refused.
    root->destroyGame();
    root.reset();

    // Stand-alone with the program's start parameters: a money game of their id and language.
    model = Model::create<GameModel>();
    model->setServiceURL(server.rootUrl());
    model->setGameType("slotGame");
    controller = Controller::create<RecordingController>();
    // Has to be set before run(). The values can be followed into the first request: "ut" becomes
    // the uToken attribute, "gid" the id 15, and "lang" the culture de-DE.
    GameManager::setStartParameters({{"ut", "from-start"}, {"gid", "15"}, {"lang", "de-DE"}});
    // The number of requests so far is also the index of the second game's first request, as in
    // docs[before] below.
    const std::size_t before = server.requestCount();
    // The outcome is not checked, since this part looks at the request that was sent and not at
    // how the start ends.
    run();
    // The parameters are static and would otherwise carry over into the next test's game.
    GameManager::setStartParameters({});
    auto docs = posted();
    ASSERT_GT(docs.size(), before);
    pugi::xml_node getConfig = actionOf(*docs[before]);
    EXPECT_STREQ("from-start", getConfig.attribute("uToken").value());
    pugi::xml_node body = bodyOf(*docs[before]);
    EXPECT_STREQ("15", body.attribute("id").value());
    EXPECT_STREQ("de-DE", body.attribute("culture").value());
    EXPECT_EQ("Agavor7", root->gameName());
}

TEST_F(GameManagerStart, ResumedGameIsResumedAfterTheSetUp) {
    // Registers the actions with true as the last value, where the error test above passes false.
    // The start then ends in one resume() call in addition to the usual set-up, while an ordinary
    // start has none.
    devserver::registerGameActions(server, {base / "server", 5, true});
    ASSERT_TRUE(run());
    EXPECT_EQ(1, root->setups);
    EXPECT_EQ(1, controller->resumed);
}

TEST_F(GameManagerStart, MisuseIsRefusedWithItsMessage) {
    try {
        GameManager manager;
        ADD_FAILURE();
    } catch (const platform::core::IllegalOperationError& e) {
        EXPECT_STREQ("Game manager is not to be instantiated, use [manage] function", e.what());
    }
    // Stays registered while the second root is built, which is what makes that construction fail.
    root = std::make_shared<TestRoot>();
    try {
        TestRoot second;
        ADD_FAILURE();
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("Game is already registered.", e.what());
    }
    try {
        // Frees the place first, so that the next construction gets past the check for a
        // registered game and is refused for its type.
        GameManager::unmanage(*root);
        auto other = std::make_shared<TestRoot>("Lobby");
        ADD_FAILURE();
    } catch (const platform::core::ArgumentError& e) {
        EXPECT_STREQ("Illegal element type to manage: [Lobby]", e.what());
    }

    // Fulfils the game element interface but is not a display object, so manage() has to refuse it
    // although the type GAME is valid.
    struct NotDisplayed : IGameElement {
        platform::core::EventDispatcher events;
        platform::core::EventDispatcher& dispatcher() override { return events; }
        std::string gameName() const override { return ""; }
        void setGameName(const std::string&) override {}
        void gameSetupComplete() override {}
        void destroyGame() override {}
    } notDisplayed;
    EXPECT_THROW(GameManager::manage(notDisplayed, GameManager::GAME),
                 platform::core::ArgumentError);
    // The new root is built before the old one is released by the assignment. This works because
    // the old one was unmanaged above.
    root = std::make_shared<TestRoot>();
    try {
        GameManager::unmanage(notDisplayed);
        ADD_FAILURE();
    } catch (const platform::core::ArgumentError& e) {
        // Position 0 means the message begins with this text. The type name after it is left out
        // of the check.
        EXPECT_EQ(0u, std::string(e.what()).find("Illegal element to unmanage: [object "));
    }
}

}  // namespace
