#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/mvc/FrameworkFixture.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"
#include "vuvizodizav/net/TransportSupport.hpp"
#include "vuvizodizav/slots/SlotsGame.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"

namespace slots_test {

// The sample game's world: the loopback server answering its start-up and serving its files,
// the manual clock, a recording audio engine and a stage for the game's root.
class SlotGameRig {
  public:
    SlotGameRig() {
        previousAppFolder_ = platform::runtime::AppFiles::applicationFolder();
        // No configuration ships with the application: the server is asked for it.
        empty_ = std::filesystem::temp_directory_path() /
                 ("slot-game-" + std::to_string(::getpid()) + "-" + std::to_string(++serial()));
        // A test that died left its folder behind, and its process id comes round again.
        std::error_code left;
        std::filesystem::remove_all(empty_, left);
        std::filesystem::create_directories(empty_);
        platform::runtime::AppFiles::setApplicationFolder(empty_);
        devserver::registerDefaultActions(server);
        server.setResourceRoot(std::filesystem::path(ML_ASSETS_DIR) / "game");
        server.start(0);
        // A slot model is a test-marked model: its transport takes the built-in server root.
        previousRoot_ = vuvizodizav::net::TransportSettings::serverRoot();
        vuvizodizav::net::TransportSettings::setServerRoot(server.rootUrl());
        framework_test::clearFramework();
        vuvizodizav::mvc::Controller::setAudioEngine(platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::RecordingBackend>(time.clock()), time.scheduler()));
    }
    ~SlotGameRig() {
        framework_test::clearFramework();
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        server.stop();
        vuvizodizav::net::TransportSettings::setServerRoot(previousRoot_);
        platform::runtime::AppFiles::setApplicationFolder(previousAppFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(empty_, ignored);
    }

    // Points the game at the loopback server, puts it on the stage and waits until it is set up
    // (or torn down); whether it came up. A start expected to fail shows no diagnostics.
    bool start(vuvizodizav::slots::SlotsGame& game, bool expectUp = true) {
        auto& model = *game.slotsModel();
        model.setServiceURL(server.rootUrl());
        model.setResourcesURL(server.rootUrl() + "/");
        stageDownloads(server.rootUrl() + "/");
        stage->addChild(game.platform::display::DisplayObject::shared_from_this());
        const bool up = transport_test::pumpUntil(
                            [&] { return game.constructed() || game.destroyed(); }, 10000) &&
                        !game.destroyed();
        if (!up && expectUp) {
            for (const auto& r : server.requests())
                ADD_FAILURE() << "request " << r.actionType;
            for (const auto& l : trace.lines)
                ADD_FAILURE() << l.channel << ": " << l.text;
        }
        return up;
    }

    // The game's Binary files, where the lobby's download of the game leaves them: they are
    // never fetched at start.
    static void stageDownloads(const std::string& resources) {
        const auto game = std::filesystem::path(ML_ASSETS_DIR) / "game";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(game / "Binary")) {
            if (!entry.is_regular_file())
                continue;
            const std::string relative =
                "Binary/" + std::filesystem::relative(entry.path(), game / "Binary").string();
            auto target = platform::runtime::AppFiles::resolveStorage(resources + relative);
            ASSERT_TRUE(target) << relative;
            std::filesystem::create_directories(target->parent_path());
            std::filesystem::copy_file(entry.path(), *target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Frames run while the manual clock moves.
    void frames(int count) {
        const double rate = time.scheduler().frameRate();
        for (int i = 0; i < count; ++i)
            time.advance(std::int64_t(1000 / rate) + 1);
    }

    support::ManualTime time{1'700'000'000'000};
    transport_test::LogCapture trace;
    devserver::Server server;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(1024.f, 768.f);

  private:
    static int& serial() {
        static int n = 0;
        return n;
    }
    std::string previousRoot_;
    std::filesystem::path previousAppFolder_;
    std::filesystem::path empty_;
};

}  // namespace slots_test
