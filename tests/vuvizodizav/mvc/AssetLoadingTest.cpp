/*
 * Tests how the controller turns an asset address, key and type into a value in the shared buffer,
 * and how failures are reported. A load first puts its loader and side entries such as the type
 * and address under the key; completion replaces the loader with the decoded value, while failure
 * removes the entries and sends two events. Some tests pump real file or HTTP loads, others use
 * fake loaders that the test completes, fails or stalls by hand. Timers run on manual time, so
 * watchdog periods pass only when a test advances the clock. Each test gets fresh folders, model
 * and controller.
 */
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devserver/Server.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/WavBytes.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "support/GlbWriter.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/events/IOErrorEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/mvc/AssetLoader.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/utils/Animation.hpp"
#include "vuvizodizav/utils/Bitmap.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace framework_test {
namespace {

using vuvizodizav::events::IOErrorEvent;
using vuvizodizav::game::GameController;
using vuvizodizav::game::GameModel;
using vuvizodizav::mvc::AssetLoader;
using vuvizodizav::mvc::Controller;
using vuvizodizav::mvc::Model;
using vuvizodizav::utils::Buffer;
namespace fs = std::filesystem;

// Written out as a literal, so the tests also fail if the text of the event type changes.
const char* kComplete = "Load Asset COMPLETE";

// Plays the part of an animation that has finished loading: the event is sent on the animation
// itself, and the tests then look for it on the model.
void sendComplete(platform::core::EventDispatcher& target) {
    vuvizodizav::events::LoadAssetsEvent event(vuvizodizav::events::LoadAssetsEvent::COMPLETE);
    target.dispatchEvent(event);
}
// Follows "ioError" when a load fails, so one failed load adds two entries to the log and the
// tests pump for two events per failure.
const char* kExit = "exit a game loaded without GameWrapper";

// A load the test drives by hand.
class FakeLoader : public AssetLoader {
  public:
    // Only records the address; nothing is read, and the load stays open until the test reports a
    // result.
    void load(const std::string& address) override { started.push_back(address); }
    void unload() override { ++unloads; }
    void progress(std::int64_t loaded, std::int64_t total) { reportProgress(loaded, total); }
    // Reports success whatever the body holds, so decoding errors can be tested apart from loading
    // errors.
    void complete(std::string body) { reportComplete(Bytes(body.begin(), body.end())); }
    void fail(const std::string& text) { reportError(text); }
    std::vector<std::string> started;
    int unloads = 0;
};

// A game controller whose loads are fakes while `fakes` is set.
class TestController : public GameController {
  public:
    // Read at the moment a loader is created, so it must be set before loadAsset() is called.
    bool fakes = false;
    bool realAnimations = false;
    // In order of creation. The shared ownership keeps a fake alive after the controller drops it,
    // so tests can still count its unloads or send a late report.
    std::vector<std::shared_ptr<FakeLoader>> made;
    // One list per animation made, in order, recorded for fake and real animations alike.
    std::vector<std::vector<std::string>> frameAddresses;

  protected:
    // Keeps the addresses and, unless real animations are asked for, makes the animation over
    // one picture, so nothing is fetched.
    std::shared_ptr<vuvizodizav::utils::Animation> createAnimation(
        const std::string& name, const std::vector<std::string>& addresses) override {
        frameAddresses.push_back(addresses);
        if (realAnimations)
            return GameController::createAnimation(name, addresses);
        return std::make_shared<vuvizodizav::utils::Animation>(
            name, std::vector<std::string>{},
            std::vector{std::make_shared<platform::gpu::Pixels>(1, 1)});
    }

    std::shared_ptr<AssetLoader> createLoader() override {
        if (!fakes)
            return GameController::createLoader();
        made.push_back(std::make_shared<FakeLoader>());
        return made.back();
    }
};

// The stream closes on return, so the file is complete before a load can open it. Binary mode
// keeps each byte as given.
void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Copies by the string's length, so an embedded zero byte is written too.
void writeFile(const fs::path& path, const std::string& text) {
    writeFile(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Gives each test its own application and storage folders, a model and a test controller, and
// records what the model announces: the log keeps the order of event types, and failureText keeps
// the text of the latest failure.
class AssetLoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter survives between fixtures and, with the process id, makes each folder name
        // new, even when a test calls SetUp() again itself.
        static int run = 0;
        base = fs::temp_directory_path() /
               ("asset-loading-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        platform::runtime::AppFiles::setApplicationFolder(base / "app");
        platform::runtime::AppFiles::setStorageFolder(base / "storage");
        model = Model::create<GameModel>();
        model->setServiceURL("http://127.0.0.1:9");
        controller = Controller::create<TestController>();
        log = std::make_unique<EventLog>(*model,
                                         std::vector<std::string>{kComplete, "ioError", kExit});
        // One test runs SetUp() several times on the same fixture, so the text of an earlier round
        // has to go.
        failureText.clear();
        failure = model->addEventListener(IOErrorEvent::IO_ERROR, [this](auto& e) {
            failureText = static_cast<IOErrorEvent&>(e).text;
        });
    }
    void TearDown() override {
        // The listeners are dropped before the framework is cleared, while the model they listen
        // to is still held by the fixture, so teardown events are not recorded.
        log.reset();
        failure.disconnect();
        Controller::setAudioEngine(nullptr);
        clearFramework();
        std::error_code ignored;
        fs::remove_all(base, ignored);
    }

    // Runs loads and due timers until `events` events arrived (or five seconds of real time).
    bool pumpEvents(std::size_t events) {
        // The deadline uses real time because file and network loads progress in real time, while
        // the manual clock stands still here.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log->seen.size() < events && std::chrono::steady_clock::now() < until) {
            platform::net::NetEngine::instance().poll();
            // Runs only what is due at the present manual time; pumping does not bring a watchdog
            // period closer to its end.
            time.scheduler().runDue();
        }
        // More events than asked for also count as success, so the tests compare the exact list
        // afterwards.
        return log->seen.size() >= events;
    }
    // at() throws for a load that was never created, which fails the test instead of reading past
    // the end.
    std::shared_ptr<FakeLoader> fake(std::size_t i) { return controller->made.at(i); }

    support::ManualTime time{5'000'000};
    fs::path base;
    std::shared_ptr<GameModel> model;
    std::shared_ptr<TestController> controller;
    std::unique_ptr<EventLog> log;
    platform::core::ScopedConnection failure;
    std::string failureText;
};

TEST_F(AssetLoadingTest, EachTypeLandsInTheBufferAsItsKindOfValue) {
    platform::gpu::Pixels pixels(2, 1);
    // One red value of 200 with full alpha marks the right-hand pixel; reading it back below
    // proves that the picture was decoded and not just stored.
    pixels.at(1, 0)[0] = 200;
    pixels.at(1, 0)[3] = 255;
    writeFile(base / "app/assets/Image/pic.png", platform::gpu::encodePng(pixels));
    writeFile(base / "app/assets/Text/words.txt", std::string("hello"));
    // The explicit length of 9 counts 3 letters, the zero byte and 5 letters. Without it the
    // string would end at the zero and hold 3 bytes.
    writeFile(base / "storage/assets/Binary/blob.bin", std::string("raw\0bytes", 9));
    writeFile(base / "app/assets/Sound/beep.wav", audiotest::wavBytes(20));
    // The scene holds a single node with one triangle, which is why the loaded container must
    // report exactly one child.
    support::GlbWriter glb;
    support::GlbPrimitive triangle;
    triangle.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    glb.setScene({glb.addNode({.name = "reel", .mesh = glb.addMesh({"reel", {triangle}})})});
    writeFile(base / "app/assets/AWD/reel.glb", glb.write());
    Controller::setAudioEngine(platform::audio::AudioEngine::create(
        std::make_unique<platform::audio::RecordingBackend>(time.clock()), time.scheduler()));

    controller->loadAsset("Image/pic.png", "Image_pic", "Image");
    controller->loadAsset("Text/words.txt", "Text_words", "Text");
    controller->loadAsset("Binary/blob.bin", "Binary_blob", "Binary");
    controller->loadAsset("Sound/beep.wav", "Sound_beep", "Sound");
    controller->loadAsset("AWD/reel.glb", "AWD_reel", "AWD");
    // These checks run before any pumping, so they show that loadAsset() fills in the side entries
    // and the loader before it returns.
    EXPECT_STREQ(Buffer::getObjectByKey("Image_pic_AssetType").text()->c_str(), "Image");
    EXPECT_EQ(Buffer::getObjectByKey("Image_pic_AssetURL").text(), "Image/pic.png");
    // No subtype was passed for this asset, so the entry shows the default text.
    EXPECT_EQ(Buffer::getObjectByKey("Binary_blob_AssetSubtype").text(), "Subtype");
    EXPECT_TRUE(Buffer::getObjectByKey("Image_pic").object<AssetLoader>()) << "the loader first";
    ASSERT_TRUE(pumpEvents(5)) << ::testing::PrintToString(log->seen) << " " << failureText;
    // The five loads may finish in any order; the events are alike, so the comparison does not
    // depend on it.
    EXPECT_EQ(log->seen, std::vector<std::string>(5, kComplete));

    auto picture = Buffer::getObjectByKey("Image_pic").object<platform::gpu::Pixels>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 2);
    EXPECT_EQ(picture->at(1, 0)[0], 200);
    EXPECT_EQ(Buffer::getObjectByKey("Text_words").text(), "hello");
    auto bytes = Buffer::getObjectByKey("Binary_blob").object<std::vector<std::uint8_t>>();
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->size(), 9u) << "read from the storage folder, byte for byte";
    EXPECT_NE(Buffer::getObjectByKey("Sound_beep").object<platform::audio::Sound>(), nullptr);
    auto reel = Buffer::getObjectByKey("AWD_reel").object<platform::scene3d::ObjectContainer3D>();
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->numChildren(), 1);
    EXPECT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Image_pic").isNothing())
        << "the watchdog ended with the load";
}

TEST_F(AssetLoadingTest, BinaryComesFromStorageOnlyAndOtherTypesFromTheApplication) {
    // Each file exists, but in the folder that its type does not use, so both loads must fail.
    writeFile(base / "app/assets/Binary/only-app.bin", std::string("x"));
    writeFile(base / "storage/assets/Text/only-storage.txt", std::string("y"));
    controller->loadAsset("Binary/only-app.bin", "Binary_a", "Binary");
    // The count is cumulative: two events for the first failure, four after the second. Waiting in
    // between keeps the two pairs from mixing.
    ASSERT_TRUE(pumpEvents(2));
    controller->loadAsset("Text/only-storage.txt", "Text_b", "Text");
    ASSERT_TRUE(pumpEvents(4));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit, "ioError", kExit}));
    EXPECT_TRUE(Buffer::getObjectByKey("Binary_a").isNothing());
    EXPECT_TRUE(Buffer::getObjectByKey("Text_b_AssetURL").isNothing());
}

TEST_F(AssetLoadingTest, AddressesThatLeaveTheirFolderAreRefused) {
    // From app/assets or storage/assets, two steps up lead to the base folder, so both addresses
    // name a file that exists. The failure therefore comes from the refusal and not from a missing
    // file.
    writeFile(base / "secret.txt", std::string("s"));
    controller->loadAsset("../../secret.txt", "Text_escape", "Text");
    controller->loadAsset("../../secret.txt", "Binary_escape", "Binary");
    ASSERT_TRUE(pumpEvents(4));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit, "ioError", kExit}));
    EXPECT_NE(failureText.find("refused"), std::string::npos) << failureText;
}

TEST_F(AssetLoadingTest, ModulesThatWouldNeedCodeAreUnsupported) {
    // The file is present where the type is looked up, so the failure is about the kind of
    // content. An SWF asset with subtype Font is accepted, as the font test shows.
    writeFile(base / "app/assets/SWF/bonus.swf", std::string("FWS"));
    controller->loadAsset("SWF/bonus.swf", "SWF_bonus", "SWF");
    ASSERT_TRUE(pumpEvents(2));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
    EXPECT_NE(failureText.find("unsupported"), std::string::npos) << failureText;
    EXPECT_TRUE(Buffer::getObjectByKey("SWF_bonus").isNothing());
}

TEST_F(AssetLoadingTest, AnHttpErrorStatusIsAFailureNotAnAsset) {
    // The file lies outside the application folder, so it can reach the buffer only through the
    // server.
    writeFile(base / "server/assets/Text/here.txt", std::string("served"));
    devserver::Server server;
    server.setResourceRoot(base / "server");
    server.start(0);
    // With a web address as the resources prefix, a Text asset is fetched over HTTP and not from
    // the application folder.
    model->setResourcesURL(server.rootUrl() + "/assets/");
    controller->loadAsset("Text/here.txt", "Text_here", "Text");
    ASSERT_TRUE(pumpEvents(1));
    controller->loadAsset("Text/gone.txt", "Text_gone", "Text");
    // One event from the successful load plus two from the failed one.
    ASSERT_TRUE(pumpEvents(3));
    server.stop();
    EXPECT_EQ(log->seen, (std::vector<std::string>{kComplete, "ioError", kExit}));
    EXPECT_EQ(Buffer::getObjectByKey("Text_here").text(), "served");
    EXPECT_NE(failureText.find("HTTP status 404"), std::string::npos) << failureText;
    EXPECT_TRUE(Buffer::getObjectByKey("Text_gone").isNothing());
}

TEST_F(AssetLoadingTest, UndecodableContentIsAFailure) {
    controller->fakes = true;
    controller->loadAsset("Image/broken.png", "Image_broken", "Image");
    // The load itself succeeds and the decoding fails. The result is there on return, so no
    // pumping is needed.
    fake(0)->complete("not a picture");
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
    EXPECT_TRUE(Buffer::getObjectByKey("Image_broken").isNothing());
    EXPECT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Image_broken").isNothing());
}

TEST_F(AssetLoadingTest, UserTypeFolderFallsBackToTheCommonFolderOnce) {
    controller->fakes = true;
    model->setPlayerUIType(2);
    // The leading folder carries the same number as the player's UI type set above, which is what
    // makes this load eligible for a second try in the common folder.
    controller->loadAsset("UserType_2/Image/G/ui.png?version=3", "Image_ui", "Image", "Sheet");
    ASSERT_EQ(fake(0)->started.size(), 1u);
    EXPECT_EQ(fake(0)->started[0], (base / "app/assets/UserType_2/Image/G/ui.png").string());
    // The first failure starts a second loader under the same key, with UserType_2/ taken off the
    // address. The version query and the subtype stay in the side entries.
    fake(0)->fail("missing");
    ASSERT_EQ(controller->made.size(), 2u);
    EXPECT_EQ(fake(1)->started.at(0), (base / "app/assets/Image/G/ui.png").string());
    EXPECT_EQ(Buffer::getObjectByKey("Image_ui_AssetURL").text(), "Image/G/ui.png?version=3");
    EXPECT_EQ(Buffer::getObjectByKey("Image_ui_AssetSubtype").text(), "Sheet");
    EXPECT_TRUE(log->seen.empty()) << "the first failure is not reported";
    // A late report of the replaced loader finds no key.
    fake(0)->fail("again");
    EXPECT_TRUE(log->seen.empty());

    // The address no longer has a user type folder to remove, so this failure is final: it is
    // reported, and no third loader is made.
    fake(1)->fail("missing too");
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
    EXPECT_EQ(controller->made.size(), 2u);
    // A final failure clears the value, its three side entries and the watchdog entry, so nothing
    // of the load stays in the buffer.
    for (const char* key : {"Image_ui", "Image_ui_AssetType", "Image_ui_AssetSubtype",
                            "Image_ui_AssetURL", "assetLoadingInterval_Image_ui"})
        EXPECT_TRUE(Buffer::getObjectByKey(key).isNothing()) << key;
}

TEST_F(AssetLoadingTest, AVersionQueryReachesOnlyWebAddresses) {
    struct Case {
        const char* resources;
        const char* address;
        const char* type;
        std::string expected;
    };
    // Local paths lose everything from the question mark on, even when the version is empty, since
    // no file has that name. Addresses under http or https keep the query.
    const std::vector<Case> cases = {
        {"assets/", "Image/pic.png?version=3", "Image",
         (base / "app/assets/Image/pic.png").string()},
        {"assets/", "Binary/b.bin?version=2", "Binary",
         (base / "storage/assets/Binary/b.bin").string()},
        {"assets/", "Sound/s.wav?version=", "Sound", (base / "app/assets/Sound/s.wav").string()},
        {"http://cdn.invalid/g/", "Image/pic.png?version=3", "Image",
         "http://cdn.invalid/g/Image/pic.png?version=3"},
        {"https://cdn.invalid/g/", "Text/t.txt?version=4", "Text",
         "https://cdn.invalid/g/Text/t.txt?version=4"},
    };
    controller->fakes = true;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].address);
        model->setResourcesURL(cases[i].resources);
        // Each case uses its own key, because the fake loads are never finished and their entries
        // stay in the buffer.
        controller->loadAsset(cases[i].address, "key" + std::to_string(i), cases[i].type);
        ASSERT_EQ(controller->made.size(), i + 1);
        EXPECT_EQ(fake(i)->started, std::vector<std::string>{cases[i].expected});
    }

    // A real file behind a versioned address loads.
    controller->fakes = false;
    // The loop leaves a web address as the prefix, so it must be set back before a local file can
    // be found.
    model->setResourcesURL("assets/");
    writeFile(base / "app/assets/Text/real.txt", std::string("versioned"));
    controller->loadAsset("Text/real.txt?version=1", "Text_real", "Text");
    ASSERT_TRUE(pumpEvents(1)) << failureText;
    EXPECT_EQ(log->seen, std::vector<std::string>{kComplete});
    EXPECT_EQ(Buffer::getObjectByKey("Text_real").text(), "versioned");
}

TEST_F(AssetLoadingTest, WatchdogTreatsADisplayLoadWithoutProgressAsFailed) {
    struct Case {
        const char* name;
        std::function<void(FakeLoader&)> duringFirstPeriod;
        std::int64_t stallAfterMs;  // 0: never stalls within the test
    };
    // The watchdog checks every 2000 ms. With no bytes it fails the load at 2000. With 1000 bytes
    // in the first period it passes that check, sees nothing new in the second and fails at 4000.
    // With 5000 of 5000 loaded it does not fail the load, although completion is still to come.
    const std::vector<Case> cases = {
        {"never got its first byte", [](FakeLoader&) {}, 2000},
        {"stuck at 1000 of 5000", [](FakeLoader& l) { l.progress(1000, 5000); }, 4000},
        {"all bytes in, completion pending", [](FakeLoader& l) { l.progress(5000, 5000); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty log, a new model and a new controller. The first round replaces
        // the set-up GoogleTest made, and GoogleTest tears down the last one.
        TearDown();
        SetUp();
        controller->fakes = true;
        controller->loadAsset("Image/slow.png", "Image_slow", "Image");
        // The entry holds an integer while the watchdog is armed and is nothing once it has ended.
        ASSERT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Image_slow").integer());
        c.duringFirstPeriod(*fake(0));
        time.advance(2000);
        if (c.stallAfterMs == 2000) {
            EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
        } else {
            EXPECT_TRUE(log->seen.empty());
            time.advance(2000);
            if (c.stallAfterMs == 4000)
                EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
            else
                EXPECT_TRUE(log->seen.empty());
        }
        if (c.stallAfterMs) {
            EXPECT_NE(failureText.find("stalled"), std::string::npos) << failureText;
            // A stalled load is also unloaded, exactly once, and not merely forgotten.
            EXPECT_EQ(fake(0)->unloads, 1);
            EXPECT_TRUE(Buffer::getObjectByKey("Image_slow").isNothing());
        }
        // Holds for the case that did not stall as well: with all bytes in, there is nothing more
        // to watch for.
        EXPECT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Image_slow").isNothing());
        time.advance(10000);
        // Two is the pair of events from one failure; the case that does not stall has none, so
        // the limit covers both.
        EXPECT_LE(log->seen.size(), 2u) << "an ended watchdog never fires again";
    }
}

TEST_F(AssetLoadingTest, WatchdogRearmsWhileBytesArrive) {
    controller->fakes = true;
    controller->loadAsset("Image/slow.png", "Image_slow", "Image");
    // Progress goes 100, 200, 300 of 5000, once before each period ends. The load survives 6000 ms
    // in total because what counts is new bytes per period, not overall duration.
    for (int period = 1; period <= 3; ++period) {
        fake(0)->progress(period * 100, 5000);
        time.advance(2000);
    }
    EXPECT_TRUE(log->seen.empty());
    fake(0)->complete(std::string());  // an empty body is no picture
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
    // Three further periods pass without another report, so the failed decoding ended the watchdog
    // as well.
    time.advance(6000);
    EXPECT_EQ(log->seen.size(), 2u);
}

TEST_F(AssetLoadingTest, OnlyDisplayLoadsAreWatchedAndDestroyUnloadsThem) {
    controller->fakes = true;
    controller->loadAsset("Text/a.txt", "Text_a", "Text");
    controller->loadAsset("Image/b.png", "Image_b", "Image");
    controller->loadAsset("Map/c.png", "Map_c", "Map", "Mouse");
    EXPECT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Text_a").isNothing());
    // Image and Map count as display loads, Text does not, hence two out of three loads in flight.
    EXPECT_EQ(controller->displayLoaders().size(), 2u);
    controller->destroy();
    // The fakes can still be asked after destroy() because the test controller's list shares
    // ownership of them.
    EXPECT_EQ(fake(0)->unloads, 1) << "a text load in flight is abandoned too";
    EXPECT_EQ(fake(1)->unloads, 1);
    EXPECT_EQ(fake(2)->unloads, 1);
    EXPECT_TRUE(Buffer::getObjectByKey("assetLoadingInterval_Image_b").isNothing());
    time.advance(10000);
    EXPECT_TRUE(log->seen.empty()) << "no watchdog outlives the controller";
}

TEST_F(AssetLoadingTest, SoundArraysExpandIntoSingleSounds) {
    controller->fakes = true;
    // The array counts as one of these four assets. It is replaced by three single sounds, so the
    // total becomes 4 - 1 + 3 = 6.
    Buffer::addObject("numAssetsToLoad", 4);
    // The braces give the first and last number. Each number replaces the braces in the address
    // and is appended to the key, from Sound_stop1 to Sound_stop3.
    controller->loadAsset("Sound/reel/stop{1-3}.mp3", "Sound_stop", "Sound", "Array");
    ASSERT_EQ(controller->made.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        std::string key = "Sound_stop" + std::to_string(i);
        EXPECT_EQ(Buffer::getObjectByKey(key + "_AssetURL").text(),
                  "Sound/reel/stop" + std::to_string(i) + ".mp3");
        EXPECT_EQ(Buffer::getObjectByKey(key + "_AssetType").text(), "Sound");
    }
    EXPECT_EQ(Buffer::getObjectByKey("numAssetsToLoad").integer(), 6);
    EXPECT_TRUE(Buffer::getObjectByKey("Sound_stop").isNothing());

    // Three ways to miss the format: no braces, no dash between the numbers, and braces in the
    // wrong order.
    for (const char* bad : {"Sound/stop.mp3", "Sound/stop{13}.mp3", "Sound/stop}1-3{.mp3"}) {
        SCOPED_TRACE(bad);
        try {
            controller->loadAsset(bad, "Sound_bad", "Sound", "Array");
            FAIL() << "no error";
        } catch (const platform::core::Error& e) {
            // Finding the text at position 0 makes this a test of how the message begins; whatever
            // follows is left open.
            EXPECT_EQ(std::string(e.what()).rfind("Illegal format of sound array asset. Should be "
                                                  "in format: path/to/sound/array/something{x1-x2}"
                                                  ".extension",
                                                  0),
                      0u);
        }
    }
    // A range no game uses is refused before anything loads.
    for (const char* bad : {"Sound/reelStop{1-50000000}.mp3", "Sound/reelStop{3-1}.mp3"}) {
        SCOPED_TRACE(bad);
        try {
            controller->loadAsset(bad, "Sound_bad", "Sound", "Array");
            FAIL() << "no error";
        } catch (const platform::core::Error& e) {
            // The first range asks for 50000000 sounds, far over the limit of 100; the second runs
            // backwards and would give 1 - 3 + 1 = -1.
            EXPECT_NE(std::string(e.what()).find("a game uses 1 to 100"), std::string::npos)
                << e.what();
        }
    }
    // Still the three loaders of the valid array: the rejected addresses failed before a loader
    // was created.
    EXPECT_EQ(controller->made.size(), 3u);
}

TEST_F(AssetLoadingTest, AnimationListsBecomeAnimationsWithZeroFilledFrames) {
    controller->fakes = true;
    // The one asset counted so far is the list itself; its two animations are added to it, which
    // gives 3 below.
    Buffer::addObject("numAssetsToLoad", 1);
    controller->loadAsset("Animation/list.xml", "Animation_list", "Animation");
    // The second animation sits inside a group and must still be found. Numbers are padded to the
    // width of the end value: '10' gives 01 to 10, and '010' gives 008 to 010.
    fake(0)->complete(
        "<animations><animation name='win' root='wins' prefix='w' start='1' end='10' "
        "extension='png'/><group><animation name='big' root='b' prefix='' start='8' end='010' "
        "extension='jpg'/></group></animations>");
    EXPECT_EQ(log->seen, std::vector<std::string>{kComplete}) << "the list itself is done";
    EXPECT_EQ(Buffer::getObjectByKey("numAssetsToLoad").integer(), 3);
    // The list is only a source of animations, so it is not kept under its key as a value.
    EXPECT_TRUE(Buffer::getObjectByKey("Animation_list").isNothing());
    ASSERT_EQ(controller->frameAddresses.size(), 2u);
    const auto& win = controller->frameAddresses[0];
    const fs::path frames = base / "app/assets/Animation";
    ASSERT_EQ(win.size(), 10u);
    EXPECT_EQ(win.front(), (frames / "wins/w01.png").string());
    EXPECT_EQ(win.back(), (frames / "wins/w10.png").string());
    EXPECT_EQ(
        controller->frameAddresses[1],
        (std::vector<std::string>{(frames / "b/008.jpg").string(), (frames / "b/009.jpg").string(),
                                  (frames / "b/010.jpg").string()}));
    // Animations are stored in the order of the list, so the nested one comes second.
    ASSERT_EQ(model->animations().size(), 2u);
    EXPECT_EQ(model->getAnimationByName("big"), model->animations()[1]);
    // Each animation's own completion counts as one more asset.
    sendComplete(*model->animations()[0]);
    EXPECT_EQ(log->seen, (std::vector<std::string>{kComplete, kComplete}));
    EXPECT_EQ(model->getAnimationByName("none"), nullptr);
}

TEST_F(AssetLoadingTest, AnimationFramesAreReadFromTheApplicationFolderWhereverTheProcessRuns) {
    // The width of 3 identifies these pictures later. The decoy in the working folder holds no
    // picture at all.
    platform::gpu::Pixels pixels(3, 2);
    for (const char* frame : {"w1.png", "w2.png"})
        writeFile(base / "app/assets/Animation/wins" / frame, platform::gpu::encodePng(pixels));
    // Frames that the process's working folder would find instead, and one outside the
    // application folder.
    writeFile(base / "elsewhere/assets/Animation/wins/w1.png", std::string("wrong"));
    // This file really exists and can be decoded, so the refusal below is about its location
    // alone.
    writeFile(base / "outside/o1.png", platform::gpu::encodePng(pixels));
    const fs::path previous = fs::current_path();
    fs::current_path(base / "elsewhere");
    // The working folder belongs to the whole process. The destructor puts it back even when an
    // ASSERT leaves the test early, and before TearDown removes the folder being used.
    struct Restore {
        fs::path folder;
        ~Restore() { fs::current_path(folder); }
    } restore{previous};

    // Only the list comes from a fake loader; the animation is real and reads its frames from
    // disk.
    controller->fakes = true;
    controller->realAnimations = true;
    Buffer::addObject("numAssetsToLoad", 1);
    controller->loadAsset("Animation/list.xml", "Animation_list", "Animation");
    fake(0)->complete(
        "<animations><animation name='win' root='wins' prefix='w' start='1' end='2' "
        "extension='png'/></animations>");
    // One completion is for the list and one for the animation, which arrives only after its
    // frames have been read.
    ASSERT_TRUE(pumpEvents(2)) << ::testing::PrintToString(log->seen);
    EXPECT_EQ(log->seen, (std::vector<std::string>{kComplete, kComplete}));
    auto win = model->getAnimationByName("win");
    ASSERT_NE(win, nullptr);
    ASSERT_EQ(win->frames().size(), 2u);
    for (const auto& frame : win->frames()) {
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->bitmapData()->width, 3);
    }

    // A list whose frames would leave the application folder fails as a whole.
    controller->loadAsset("Animation/escape.xml", "Animation_escape", "Animation");
    // From app/assets/Animation, three steps up lead to the base folder, so the second animation
    // points at outside/o1.png. The first one is valid, which shows whether the list is checked
    // before anything is made from it.
    fake(1)->complete(
        "<animations><animation name='ok' root='wins' prefix='w' start='1' end='1' "
        "extension='png'/><animation name='out' root='../../../outside' prefix='o' "
        "start='1' end='1' extension='png'/></animations>");
    EXPECT_EQ(log->seen, (std::vector<std::string>{kComplete, kComplete, "ioError", kExit}));
    EXPECT_NE(failureText.find("refused to read outside the application folder"), std::string::npos)
        << failureText;
    EXPECT_EQ(model->getAnimationByName("ok"), nullptr) << "nothing of a refused list is made";
}

TEST_F(AssetLoadingTest, MapAssetsEndInTheFactoryError) {
    controller->fakes = true;
    platform::gpu::Pixels pixels(1, 1);
    // A real picture is used so that decoding succeeds and the error can only come from the later
    // step, which looks for a class named from the subtype and the type, Mouse and Map.
    auto png = platform::gpu::encodePng(pixels);
    controller->loadAsset("Map/hit.png", "Map_hit", "Map", "Mouse");
    fake(0)->complete(std::string(png.begin(), png.end()));
    EXPECT_EQ(log->seen, (std::vector<std::string>{"ioError", kExit}));
    EXPECT_NE(failureText.find("The class name MouseMap is not handled"), std::string::npos)
        << failureText;
}

TEST_F(AssetLoadingTest, ArraySizeComesFromTheConfiguration) {
    // The size is last minus first plus one, so {3-7} gives 5. The second asset has braces too,
    // but without the Array subtype they do not count.
    model->setGameConfig(
        xml("<config><assets><asset name='stop' subtype='Array' url='s/stop{3-7}.mp3'/>"
            "<asset name='bell' url='bell{1-4}.mp3'/></assets></config>"));
    EXPECT_EQ(controller->numItemsInAssetArray("stop"), 5);
    // The same -1 answers for an asset that is not an array and for a name that is not in the
    // configuration.
    EXPECT_EQ(controller->numItemsInAssetArray("bell"), -1) << "not an array";
    EXPECT_EQ(controller->numItemsInAssetArray("absent"), -1);
}

TEST_F(AssetLoadingTest, BackgroundPictureMovesIntoTheModel) {
    controller->saveAssetsToModel();
    EXPECT_EQ(model->bgBitmapData(), nullptr) << "nothing without Image_bg";
    EXPECT_EQ(model->renderBitmapData(), nullptr);

    auto bg = std::make_shared<platform::gpu::Pixels>(3, 2);
    // The source pixel is made opaque, so the alpha of 0 checked below shows that the render
    // bitmap takes only the size of the background and not its content.
    bg->at(0, 0)[3] = 255;
    Buffer::addObject("Image_bg", bg);
    controller->saveAssetsToModel();
    // Compares the pointers: the model holds the very same picture, not a copy.
    EXPECT_EQ(model->bgBitmapData(), bg);
    ASSERT_NE(model->renderBitmapData(), nullptr);
    EXPECT_EQ(model->renderBitmapData()->width, 3);
    EXPECT_EQ(model->renderBitmapData()->height, 2);
    EXPECT_EQ(model->renderBitmapData()->at(0, 0)[3], 0) << "fully transparent";
    EXPECT_TRUE(Buffer::getObjectByKey("Image_bg").isNothing());
}

TEST_F(AssetLoadingTest, FontFilesAreRegisteredOnlyWhenAFontAssetLoaded) {
    // The test needs a real font file and is skipped where this one is not installed.
    const fs::path ttf = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    if (!fs::exists(ttf))
        GTEST_SKIP() << "no " << ttf;
    controller->fakes = true;
    std::ifstream in(ttf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});

    TraceLog trace;
    controller->setLoadedFonts();
    EXPECT_TRUE(trace.lines.empty()) << "no font asset: nothing registered, nothing traced";

    // Only the game's font is configured; the framework's is absent.
    controller->loadAsset("SWF/gameFont.ttf", "SWF_gameFont", "SWF", "Font");
    // The bytes go through the normal completion path, which for the Font subtype stores a
    // FontFile under the key.
    fake(0)->complete(bytes);
    ASSERT_EQ(log->seen, std::vector<std::string>{kComplete});
    ASSERT_TRUE(Buffer::getObjectByKey("SWF_gameFont").object<vuvizodizav::mvc::FontFile>());
    controller->setLoadedFonts();
    // An absent font is traced and passed over; the other font is still registered.
    EXPECT_TRUE(trace.has("SWF_vuvizodizavFont is none"));
    // The family name stands between this prefix and the style part. The prefix is 12 characters
    // long, so for "DejaVu Sans" the separator is at 23 and the name takes 23 - 12 = 11
    // characters.
    const std::string prefix = "Font name = ";
    std::string family;
    for (const std::string& line : trace.lines)
        if (line.rfind(prefix, 0) == 0)
            family = line.substr(prefix.size(), line.find(" :: Style = ") - prefix.size());
    EXPECT_EQ(family.rfind("DejaVu Sans", 0), 0u) << "the file's own family name";
    EXPECT_TRUE(platform::display::Fonts::isRegistered(family));
    // The font registry is not part of the fixture, so the font is taken out here and does not
    // carry over into other tests.
    platform::display::Fonts::unregister(family);

    // A font asset that holds no font fails the registration loudly.
    Buffer::addObject("SWF_vuvizodizavFont", std::make_shared<vuvizodizav::mvc::FontFile>());
    // The key is present this time but its FontFile is empty, which is an error, unlike the absent
    // key that was only traced above.
    EXPECT_THROW(controller->setLoadedFonts(), std::exception);
}

}  // namespace
}  // namespace framework_test
