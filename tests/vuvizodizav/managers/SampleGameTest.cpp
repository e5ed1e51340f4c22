/*
 * Starts the whole sample game under the game manager and follows it from registration to release.
 * The fixture gives each test a bare application folder, a loopback server and an audio engine,
 * and undoes them afterwards. The first test has the server supply the configuration, then ends
 * the game and checks that no object, buffer entry or request is left; the second reads the same
 * assets from local folders. Both fill in the model before making the root, add the root to a
 * stage, and pump until it is constructed or has left the manager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "support/ManualTime.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/game/Game.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using vuvizodizav::game::GameController;
using vuvizodizav::game::GameModel;
using vuvizodizav::managers::GameManager;
using vuvizodizav::mvc::Controller;
using vuvizodizav::mvc::Model;
using vuvizodizav::utils::Buffer;

// The generated sample game, started by the game manager against the loopback server, which
// answers its start-up requests and serves its files.
class SampleGame : public ::testing::Test {
  protected:
    void SetUp() override {
        // ASSERT_NE leaves SetUp at once and GoogleTest then skips the test body, so the second
        // test can build a path from the same variable without checking it for null.
        const char* assets = std::getenv("ML_ASSETS");
        ASSERT_NE(nullptr, assets);
        previousAppFolder = platform::runtime::AppFiles::applicationFolder();
        // No configuration ships with the application: the server is asked for it.
        empty =
            std::filesystem::temp_directory_path() / ("sample-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(empty);
        platform::runtime::AppFiles::setApplicationFolder(empty);
        devserver::registerDefaultActions(server);
        server.setResourceRoot(std::filesystem::path(assets) / "game");
        // Port 0 is the customary request for a free port, so the tests take the address from
        // rootUrl() after this call.
        server.start(0);
        framework_test::clearFramework();
        // The engine takes its clock and scheduler from the fixture's manual time, so its timing
        // follows the test and not the wall clock.
        Controller::setAudioEngine(platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::RecordingBackend>(time.clock()), time.scheduler()));
    }
    // Framework objects go first, while the server and the audio engine are still there; the
    // folder setting and the files go last.
    void TearDown() override {
        framework_test::clearFramework();
        Controller::setAudioEngine(nullptr);
        server.stop();
        platform::runtime::AppFiles::setApplicationFolder(previousAppFolder);
        // With an error code passed in, remove_all reports a failure without throwing out of the
        // teardown.
        std::error_code ignored;
        std::filesystem::remove_all(empty, ignored);
    }

    support::ManualTime time{1'700'000'000'000};
    transport_test::LogCapture trace;
    devserver::Server server;
    std::filesystem::path previousAppFolder;
    std::filesystem::path empty;
};

TEST_F(SampleGame, IsManagedFromStartUpToTearDown) {
    // These weak references live outside the block below, so after it they can show whether the
    // last owner let go without keeping anything alive themselves.
    std::weak_ptr<GameModel> modelLeft;
    std::weak_ptr<vuvizodizav::IController> controllerLeft;
    std::weak_ptr<vuvizodizav::game::Game> rootLeft;
    // The stage outlives the block, so a root left on it would stay alive; this is why
    // removeChildren() has to come before the final checks.
    auto stage = std::make_shared<platform::display::Stage>(1024.f, 768.f);
    {
        auto model = Model::create<GameModel>();
        model->setServiceURL(server.rootUrl());
        model->setResourcesURL(server.rootUrl() + "/");
        // Binary files are never fetched at start: the game's download left them in storage.
        const auto binary = std::filesystem::path(ML_ASSETS_DIR) / "game/Binary";
        for (const auto& file : std::filesystem::recursive_directory_iterator(binary)) {
            if (!file.is_regular_file())
                continue;
            auto target = platform::runtime::AppFiles::resolveStorage(
                server.rootUrl() + "/Binary/" +
                std::filesystem::relative(file.path(), binary).string());
            ASSERT_TRUE(target);
            std::filesystem::create_directories(target->parent_path());
            // The storage folder is not redirected in this test, so a copy from an earlier run may
            // already be there and must not make the copy fail.
            std::filesystem::copy_file(file.path(), *target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        model->setGameInstanceID("44");
        model->setGameName("FestolinP");
        model->setGameType("slotGame");
        model->setPlayMode("Money");
        model->setUToken("lobby-token");
        auto controller = Controller::create<GameController>();
        auto root = std::make_shared<vuvizodizav::game::Game>(model, controller);
        // Making the root is enough to register it with the manager; it is not on the stage yet.
        EXPECT_EQ(root.get(), GameManager::managedElement());
        modelLeft = model;
        controllerLeft = controller;
        rootLeft = root;

        stage->addChild(root);
        // The root joins the life cycle (and is built) only once its set-up is complete.
        ASSERT_TRUE(transport_test::pumpUntil(
            [&] { return root->constructed() || !GameManager::managedElement(); }, 10000));
        // The wait also ends when the manager loses its element, so a failed start is reported at
        // once and not after the full limit. This check tells the two outcomes apart.
        ASSERT_TRUE(root->constructed()) << "torn down";
        EXPECT_TRUE(root->visible());

        std::vector<std::string> actions;
        for (const auto& r : server.requests())
            actions.push_back(r.actionType);
        // The list is compared whole, so an extra, missing or reordered action fails. GetConfig is
        // expected because the application folder is empty.
        EXPECT_EQ((std::vector<std::string>{"GetConfig", "StartGame", "StartPlayGame"}), actions);
        // The test does not set this token itself, so it must have arrived during start-up.
        EXPECT_FALSE(model->ugiToken().empty());
        EXPECT_EQ("FestolinP", model->gameTitle());
        ASSERT_TRUE(model->gameConfig());

        // Every listed asset is in the buffer in its loaded form; the background went to the
        // model.
        EXPECT_TRUE(Buffer::getObjectByKey("Binary_ui").object<std::vector<std::uint8_t>>());
        EXPECT_TRUE(model->bgBitmapData());
        EXPECT_TRUE(Buffer::getObjectByKey("Sound_spin").isObject());
        for (const char* key : {"Sound_reelStop1", "Sound_reelStop2", "Sound_reelStop3"})
            EXPECT_TRUE(Buffer::getObjectByKey(key).isObject()) << key;
        // The typed lookup gives null for an entry of another kind, so a key that still holds its
        // loader fails here.
        for (const char* key : {"AWD_reel3dColor", "AWD_reel3dSymbol", "AWD_winLine3dSymbol"})
            EXPECT_TRUE(Buffer::getObjectByKey(key).object<platform::scene3d::ObjectContainer3D>())
                << key;
        for (const char* key : {"Text_uiXML", "Text_korvaConfig", "Text_animationConfig"})
            EXPECT_FALSE(Buffer::getObjectByKey(key).text().value_or("").empty()) << key;

        // The manager's element is gone as soon as destroyGame() returns, but the stage still owns
        // a share of the root, which removeChildren() then drops.
        root->destroyGame();
        EXPECT_EQ(nullptr, GameManager::managedElement());
        stage->removeChildren();
    }
    // Nothing of the game remains or fires later.
    EXPECT_TRUE(Buffer::getCollectionByPrefix("").empty());
    EXPECT_FALSE(Model::instance());
    EXPECT_FALSE(Controller::instance());
    // A timer or request left behind would show as a higher count once manual time has moved on by
    // 60'000.
    const std::size_t requests = server.requestCount();
    support::NetPump pump{time};
    pump.watch(server);
    pump.advance(60'000);
    EXPECT_EQ(requests, server.requestCount());
    // These expire only with the last shared owner, so a reference cycle between model, controller
    // and root would fail here.
    EXPECT_TRUE(modelLeft.expired());
    EXPECT_TRUE(controllerLeft.expired());
    EXPECT_TRUE(rootLeft.expired());
}

// The same game started with every asset on this machine: the shipped files of the
// application folder (the configuration's "?version=" addresses included) and, for a binary
// asset, the storage folder where the lobby keeps downloaded game files.
TEST_F(SampleGame, StartsFromLocalFiles) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(std::getenv("ML_ASSETS")) / "game";
    struct Case {
        const char* name;
        bool binaryInStorage;
    };
    for (const Case& c : {Case{"application folder", false}, Case{"storage", true}}) {
        SCOPED_TRACE(c.name);
        // Each case has its own pair of folders, under a/ or b/, so files of the first run cannot
        // satisfy the second.
        const fs::path app = empty / (c.binaryInStorage ? "b" : "a") / "app";
        const fs::path storage = app.parent_path() / "storage";
        fs::create_directories(app / "assets");
        for (const char* type : {"Image", "Sound", "Text", "AWD"})
            fs::copy(game / type, app / "assets" / type, fs::copy_options::recursive);
        // Binary files are read only where the game's download puts them.
        fs::create_directories(storage / "assets");
        fs::copy(game / "Binary", storage / "assets/Binary", fs::copy_options::recursive);
        std::ifstream in(game / "FestolinP.en-GB.xml");
        std::string config((std::istreambuf_iterator<char>(in)), {});
        // Without a version attribute in the configuration, the checks on versioned addresses
        // below would prove nothing.
        ASSERT_NE(config.find("version=\"1\""), std::string::npos) << "versioned addresses";
        if (c.binaryInStorage) {
            // The game name takes the place of replaceWithName, so this entry is read from
            // Binary/FestolinP/sheet.bin and lands under Binary_sheet. The 8 added to the found
            // index is the length of the tag itself, which puts the entry directly after it.
            const std::string binary =
                "<asset type=\"Binary\" name=\"sheet\" "
                "url=\"replaceWithName/sheet.bin\" version=\"2\"/>";
            // The game reads the assets of the last section.
            config.insert(config.rfind("<assets>") + 8, binary);
            fs::create_directories(storage / "assets/Binary/FestolinP");
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file before the game starts.
            std::ofstream(storage / "assets/Binary/FestolinP/sheet.bin") << "sheet";
        }
        // Shipped with the application, so it is read before the server is asked.
        std::ofstream(app / "FestolinP.en-GB.xml") << config;
        // TearDown restores only the application folder, so the storage folder is remembered here
        // and put back at the end of the case.
        const fs::path previousStorage = platform::runtime::AppFiles::storageFolder();
        platform::runtime::AppFiles::setApplicationFolder(app);
        platform::runtime::AppFiles::setStorageFolder(storage);

        auto stage = std::make_shared<platform::display::Stage>(1024.f, 768.f);
        auto model = Model::create<GameModel>();
        model->setServiceURL(server.rootUrl());
        model->setGameInstanceID("44");
        model->setGameName("FestolinP");
        model->setGameType("slotGame");
        model->setPlayMode("Money");
        model->setUToken("lobby-token");
        auto root =
            std::make_shared<vuvizodizav::game::Game>(model, Controller::create<GameController>());
        stage->addChild(root);
        const bool settled = transport_test::pumpUntil(
            [&] { return root->constructed() || !GameManager::managedElement(); }, 10000);
        // EXPECT and not ASSERT: a failed start must still reach the teardown and the folder
        // resets at the end of the loop body.
        EXPECT_TRUE(settled && root->constructed()) << "torn down";
        EXPECT_TRUE(Buffer::getObjectByKey("Binary_ui").object<std::vector<std::uint8_t>>());
        EXPECT_TRUE(model->bgBitmapData()) << "the versioned background";
        EXPECT_TRUE(Buffer::getObjectByKey("Sound_spin").isObject());
        if (c.binaryInStorage) {
            auto bytes = Buffer::getObjectByKey("Binary_sheet").object<std::vector<std::uint8_t>>();
            EXPECT_EQ(bytes ? std::string(bytes->begin(), bytes->end()) : "(none)", "sheet");
        }
        // The game is ended before the folders change back and before the next case creates its
        // own model and controller.
        root->destroyGame();
        stage->removeChildren();
        platform::runtime::AppFiles::setStorageFolder(previousStorage);
        platform::runtime::AppFiles::setApplicationFolder(empty);
    }
}

}  // namespace
