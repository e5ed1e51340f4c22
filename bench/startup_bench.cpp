// The sample game's start over loopback: from GameManager.manage until the root is shown, and
// the parts of it: the start-up requests' round trips (summed; they overlap the asset loads),
// the parsing of the configuration reply up to the configuration being announced, and the
// asset loading from there to the last asset in the buffer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Server.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Application.hpp"
#include "vuvizodizav/ITest.hpp"
#include "vuvizodizav/events/InitializerEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/game/Game.hpp"
#include "vuvizodizav/game/GameController.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/managers/GameManager.hpp"
#include "vuvizodizav/net/BasicMessage.hpp"
#include "vuvizodizav/net/IService.hpp"
#include "vuvizodizav/net/Message.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/utils/Buffer.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using vuvizodizav::managers::GameManager;

// The static destroy functions called by endFramework take an ITest, and this empty one serves as
// that argument.
struct Bench : vuvizodizav::ITest {};

double msSince(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Ends the shared framework objects after each start, so that the next one creates its own model
// and controller. The controller goes before the model, and each live instance is destroyed before
// the static destroy is called. Both instances may already be gone, hence the null tests.
void endFramework() {
    Bench bench;
    if (auto controller = vuvizodizav::mvc::Controller::instance())
        controller->destroy();
    vuvizodizav::mvc::Controller::destroy(bench);
    if (auto model = vuvizodizav::mvc::Model::instance())
        model->destroy();
    vuvizodizav::mvc::Model::destroy(bench);
    vuvizodizav::net::WebServiceWrapper::instance()->destroy();
    vuvizodizav::net::WebServiceWrapper::destroy(bench);
    vuvizodizav::net::BasicMessage::destroy(bench);
    vuvizodizav::utils::Buffer::empty();
}

// Milliseconds. Loopback::start adds to these fields instead of setting them, so it needs a zeroed
// object for one start's figures. The requests are a sum of round trips, so the parts need not add
// up to the total.
struct Phases {
    double requests = 0;
    double parsing = 0;
    double assets = 0;
    double total = 0;
};

// Holds what successive starts share: the server, the event loop, the stage and the audio engine.
// Model, controller and root are made anew in each start.
class Loopback {
  public:
    Loopback() {
        const std::filesystem::path assets = std::filesystem::path(ML_ASSETS_DIR) / "game";
        devserver::registerDefaultActions(server_);
        devserver::registerGameActions(server_, {assets, 100000, false});
        server_.setResourceRoot(assets);
        server_.start(0);
        // No configuration ships with the application: it comes over the wire.
        empty_ = std::filesystem::temp_directory_path() / "startup-bench-app";
        std::filesystem::create_directories(empty_);
        platform::runtime::AppFiles::setApplicationFolder(empty_);
        // The engine is set for the lifetime of this object; the destructor unsets it before
        // stopping the server.
        vuvizodizav::mvc::Controller::setAudioEngine(platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::RecordingBackend>(platform::core::Timebase::clock()),
            platform::core::Timebase::scheduler()));
    }
    ~Loopback() {
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        server_.stop();
    }

    // One start of the sample game; false when it was torn down.
    bool start(Phases& phases) {
        auto model = vuvizodizav::mvc::Model::create<vuvizodizav::game::GameModel>();
        model->setServiceURL(server_.rootUrl());
        model->setResourcesURL(server_.rootUrl() + "/");
        model->setGameInstanceID("44");
        model->setGameName("FestolinP");
        model->setGameType("slotGame");
        model->setPlayMode("Money");
        model->setUToken("bench-token");
        auto controller = vuvizodizav::mvc::Controller::create<vuvizodizav::game::GameController>();

        // Send times by msgId, which is how a reply finds its request. A msgId sent again
        // overwrites the earlier time.
        std::map<std::string, Clock::time_point> sent;
        Clock::time_point configReply{}, configAvailable{}, lastAsset{};
        auto service = vuvizodizav::net::WebServiceWrapper::instance()->service();
        using vuvizodizav::events::ServiceEvent;
        auto onSent = service->addEventListener(ServiceEvent::REQUEST_SENT, [&](auto& e) {
            auto message = static_cast<ServiceEvent&>(e).message();
            if (message)
                sent[message->firstAction().attribute("msgId").value()] = Clock::now();
        });
        // The priority of 1000 puts this listener ahead of those with lower ones, so the reply is
        // stamped before they work on it.
        auto onReply = service->addEventListener(
            ServiceEvent::RESPONSE_RECEIVED,
            [&](auto& e) {
                // Taken before the parse below, so that the benchmark's own parsing does not
                // lengthen the round trip.
                auto now = Clock::now();
                auto parsed = platform::core::Xml::parse(static_cast<ServiceEvent&>(e).body());
                if (!parsed)
                    return;
                auto action = platform::core::Xml::firstElement(*parsed.document, "action");
                auto it = sent.find(action.attribute("msgId").value());
                // A reply whose msgId was never recorded adds nothing to the sum.
                if (it != sent.end())
                    phases.requests += msSince(it->second, now);
                // The clock is read again here instead of using now, which keeps the parse above
                // out of the parsing phase. It still counts in the total.
                if (std::string_view(action.attribute("actionType").value()) == "GetConfig")
                    configReply = Clock::now();
            },
            1000);
        // Each completed asset overwrites the time, so the value left at the end belongs to the
        // last one.
        auto onAsset = model->addEventListener(vuvizodizav::events::LoadAssetsEvent::COMPLETE,
                                               [&](auto&) { lastAsset = Clock::now(); });
        // After the root's own listener, which shows it.
        Clock::time_point shownAt{};
        bool shownNow = false;
        auto onShown = model->addEventListener(
            vuvizodizav::game::events::GameEvent::GAME_SETUP_COMPLETE,
            [&](auto&) {
                shownAt = Clock::now();
                shownNow = true;
            },
            -1000);

        // The model, the controller and the listeners above are made before the clock starts and
        // are not part of the total.
        const auto startedAt = Clock::now();
        auto root = std::make_shared<vuvizodizav::game::Game>(model, controller);
        stage_->addChild(root);
        platform::core::ScopedConnection onConfig;
        // The initializer is asked for only once the root is on the stage, and may be null. The
        // high priority stamps the configuration before listeners of lower priority react to it.
        if (auto initializer = model->initializer())
            onConfig = initializer->addEventListener(
                vuvizodizav::events::InitializerEvent::CONFIG_AVAILABLE,
                [&](auto&) { configAvailable = Clock::now(); }, 1000);
        // Ends when the set-up completes, when no element is managed any more because the game was
        // torn down, or at the limit of 10000. In the last two cases shownNow is still false and
        // the start counts as failed.
        loop_.pumpUntil([&] { return shownNow || !GameManager::managedElement(); }, 10000);
        const bool shown = shownNow && root->visible();
        // With the start at 0 ms, the configuration reply at 40, its announcement at 55, the last
        // asset at 180 and the root shown at 200, this adds 15 for parsing, 125 for assets and 200
        // in total. A failed start may already have added to requests, so its phases must be
        // discarded.
        if (shown) {
            phases.parsing += msSince(configReply, configAvailable);
            phases.assets += msSince(configAvailable, lastAsset);
            phases.total += msSince(startedAt, shownAt);
        }
        // The listeners capture locals of this function by reference, so they are cut off before
        // the teardown can raise more events and before those locals go.
        onSent.disconnect();
        onReply.disconnect();
        onAsset.disconnect();
        onConfig.disconnect();
        onShown.disconnect();
        // A game that was torn down during its start is no longer managed and must not be
        // destroyed a second time.
        if (GameManager::managedElement())
            root->destroyGame();
        // The stage outlives this start and would otherwise keep the root beside the next one.
        root->removeFromParent();
        endFramework();
        return shown;
    }

  private:
    devserver::Server server_;
    std::filesystem::path empty_;
    platform::runtime::Application loop_;
    std::shared_ptr<platform::display::Stage> stage_ =
        std::make_shared<platform::display::Stage>(1024.f, 768.f);
};

// Runs complete starts on one Loopback and reports their means. Only the time passed to
// SetIterationTime counts, so the teardown in each start is left out.
void BM_SampleGameStartUp(benchmark::State& state) {
    platform::core::setLogSink([](std::string_view, std::string_view) {});
    Loopback loopback;
    Phases phases;
    std::int64_t starts = 0;
    for (auto _ : state) {
        // A new object for each start, so that a failed one adds nothing to the sums.
        Phases one;
        if (!loopback.start(one)) {
            state.SkipWithError("the sample game was torn down during its start");
            break;
        }
        // The library expects seconds: a total of 200 ms is passed as 0.2.
        state.SetIterationTime(one.total / 1000.0);
        phases.requests += one.requests;
        phases.parsing += one.parsing;
        phases.assets += one.assets;
        phases.total += one.total;
        ++starts;
    }
    // Replaces the silent sink before the early return, so this also happens after a skipped run.
    platform::core::setLogSink({});
    // Without a completed start the means below would divide by zero.
    if (starts == 0)
        return;
    state.counters["total_ms"] = phases.total / starts;
    state.counters["requests_ms"] = phases.requests / starts;
    state.counters["parsing_ms"] = phases.parsing / starts;
    state.counters["assets_ms"] = phases.assets / starts;
    std::printf(
        "sample game start over loopback, mean of %lld: total %.2f ms, requests %.2f ms, "
        "parsing %.2f ms, asset loading %.2f ms\n",
        static_cast<long long>(starts), phases.total / starts, phases.requests / starts,
        phases.parsing / starts, phases.assets / starts);
}
BENCHMARK(BM_SampleGameStartUp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
