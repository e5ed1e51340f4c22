/*
 * Plays the sample game on a manual clock and checks which clips reach the recording audio
 * backend, when they are first noticed, how often they loop and how loud they are. The fixture
 * starts the game, keeps a pointer to the backend and remembers how far into the backend's call
 * log it has read. A spin is driven to rest by pumping the server and the clock, and the log is
 * read at every poll, so clips are stamped close to the moment they start. What is sounding now,
 * and at what volume, comes from the game's sound model instead. The first test follows a whole
 * spin, the second flips the music and device switches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devserver/LobbyActions.hpp"
#include "devserver/SlotPlay.hpp"
#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "kx7/tools/sound/intern/model/SoundModel.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace {

using kx7::tools::sound::api::KORVAManager;
using kx7::tools::sound::intern::model::SoundModel;
using platform::audio::RecordingBackend;
using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::SlotsGame;
namespace sig = vuvizodizav::slots::intern::signal;
namespace mdl = vuvizodizav::slots::intern::model;

// The sample game with its real reels and its own sound configuration, heard on the recording
// backend while it plays against the loopback server on the manual clock.
class SlotSounds : public ::testing::Test {
  protected:
    // One recorded play. The clip carries no name here: its length in whole milliseconds stands
    // for it, which works because the clips counted by the tests differ in length.
    struct Heard {
        std::int64_t at;
        int lengthMs;
        int loops;
    };

    void SetUp() override {
        // This must be the same string as the token given to create() below, and it has to be
        // accepted before rig.start() runs the game against this server.
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game =
            SlotsGame::create(proxy, "44", nullptr, std::nullopt, "lobby-token", settings, lobby);
        ASSERT_TRUE(rig.start(*game));
        pump.watch(rig.server);
        // The pointer form of dynamic_cast gives null when the engine runs on some other backend,
        // so the assertion below ends the set-up before anything reads the call log.
        backend = dynamic_cast<RecordingBackend*>(
            &vuvizodizav::mvc::Controller::audioEngine()->backend());
        ASSERT_TRUE(backend);
        reels = in().getInstance<ReelsManager>();
        model = in().getInstance<SoundModel>();
    }
    // googletest runs this even when a fatal assertion ended SetUp(), so the game may not exist
    // yet.
    void TearDown() override {
        if (game)
            game->destroyGame();
        rig.stage->removeChildren();
    }
    // Reached through the context, which is gone after destroyGame(), so use it only while the
    // game lives.
    platform::inject::Injector& in() { return game->context()->injector(); }
    // The plays since the last look, with the clock at the look.
    void listen() {
        // The read position is kept between calls, so a play is taken in once however often this
        // runs; calls of other kinds are stepped over. Adding 0.5 before the cut to int rounds the
        // length: 59.8 becomes 60, where a bare cast would give 59 and heardOf(60) would miss it.
        const auto& calls = backend->calls();
        for (; seen < calls.size(); ++seen)
            if (calls[seen].kind == RecordingBackend::Call::Kind::Play)
                heard.push_back({rig.time.now(),
                                 int(backend->channel(calls[seen].channel).lengthMs + 0.5),
                                 calls[seen].loops});
    }
    // Matches the rounded length exactly and keeps the order in which the clips were heard, which
    // the gap check between reel stops relies on.
    std::vector<Heard> heardOf(int lengthMs) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.lengthMs == lengthMs)
                out.push_back(h);
        return out;
    }
    bool playing(const std::string& id) const {
        return model->playingSoundsCollectionByID().contains(id);
    }
    // The output volume of the channels playing id.
    std::vector<double> volumes(const std::string& id) const {
        // Gives one entry per playing instance and an empty list when the id is not sounding.
        // Comparing with a one-element list therefore also checks that exactly one instance plays.
        std::vector<double> out;
        auto it = model->playingSoundsCollectionByID().find(id);
        if (it != model->playingSoundsCollectionByID().end())
            for (const auto& p : it->second)
                out.push_back(backend->channel(p->channel()->index()).volume);
        return out;
    }
    // Sets the symbols for a spin, listed row by row with five to a row: entries 0 to 4 are the
    // top row, 5 to 9 the middle and 10 to 14 the bottom. The server's slot-play state must exist
    // by then, so call it after the set-up.
    void script(std::vector<std::string> stops) {
        devserver::ScriptedSpin spin;
        spin.stops = std::move(stops);
        devserver::findSlotPlayState(rig.server)->script(spin);
    }
    // Waits in two stages because the reels may still report the rest from before the spin;
    // waiting for IDLE alone could end at once. A failed wait leaves only this helper, and the
    // calling test goes on to its own checks.
    void spinToRest() {
        in().getInstance<sig::spin::RequestSpin>()->dispatch();
        // Looks before the clock moves, so a clip started by the dispatch itself gets the time of
        // the request.
        listen();
        ASSERT_TRUE(pump.within(20'000, [&] {
            listen();
            return reels->reelState() == "SPINNING";
        }));
        ASSERT_TRUE(pump.within(20'000, [&] {
            listen();
            return reels->reelState() == "IDLE";
        }));
    }

    // Declaration order matters: the pump is built on the rig's clock and the proxy on the
    // painter, so each has to come after what it uses.
    slots_test::SlotGameRig rig;
    support::NetPump pump{rig.time};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1136, 640);
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    std::shared_ptr<SlotsGame> game;
    // Not owned: it points into the audio engine, which has to outlive its use here.
    RecordingBackend* backend = nullptr;
    std::shared_ptr<ReelsManager> reels;
    std::shared_ptr<SoundModel> model;
    std::vector<Heard> heard;
    // Index of the first backend call that listen() has not read yet.
    std::size_t seen = 0;
};

// The sample game's clips by length: spin 120, intro 300, reel stop 60 (three of them),
// reel stopped on a seven 90.
TEST_F(SlotSounds, ASpinIsHeardFromItsStartThroughEveryReelStopToItsEnd) {
    auto sound = in().getInstance<KORVAManager>();
    EXPECT_EQ("game", sound->korvaName());
    ASSERT_TRUE(reels->soundManager());
    EXPECT_EQ("slotReels", reels->soundManager()->korvaName());
    EXPECT_TRUE(reels->soundManager()->inTree());
    // The intro has to be sounding before the spin; otherwise the later check that the spin stops
    // it would pass without proving anything.
    ASSERT_TRUE(pump.within(2000, [&] { return playing("intro"); })) << "the game started";

    // Five sevens on the middle row: every reel lands one.
    script({"K", "B", "K", "B", "K", "V", "V", "V", "V", "V", "B", "K", "B", "K", "B"});
    spinToRest();
    EXPECT_FALSE(playing("intro")) << "a spin stops the intro";
    ASSERT_EQ(1u, heardOf(120).size());
    EXPECT_EQ(999, heardOf(120)[0].loops) << "the spin loops until the reels rest";

    const auto ticks = heardOf(60);
    ASSERT_EQ(5u, ticks.size()) << "one stop sound per reel";
    // Times are taken at the look, not at the play itself, so the bound of 400 leaves slack under
    // the half second.
    for (std::size_t i = 1; i < ticks.size(); ++i)
        EXPECT_GE(ticks[i].at - ticks[i - 1].at, 400) << "reel by reel, half a second apart";
    EXPECT_EQ(5u, heardOf(90).size()) << "each reel's seven";
    EXPECT_FALSE(playing("spin")) << "the rest of the reels stops the spin";

    // Leaving stops whatever still sounds, in every manager of the tree.
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    // Something must be playing here, or the empty collection after the exit would show nothing.
    ASSERT_TRUE(playing("spin"));
    in().getInstance<sig::ExitGameSignal>()->dispatch("");
    EXPECT_TRUE(model->playingSoundsCollectionByID().empty());
}

// The cases share one game and one playing spin, and each starts from the state the last one left:
// 0, 1, 0, 1. The clock stands still in the loop, so a switch has to act on the playing channel at
// once.
TEST_F(SlotSounds, TheMusicSwitchAndTheDevicesMuteSetTheVolume) {
    struct Case {
        const char* what;
        std::function<void()> act;
        double volume;
    } cases[] = {
        {"music off",
         [&] { in().getInstance<sig::menu::BackgroundMusicButtonClicked>()->dispatch(); }, 0},
        {"music on again",
         [&] { in().getInstance<sig::menu::BackgroundMusicButtonClicked>()->dispatch(); }, 1},
        {"the device muted",
         [&] {
             in().getInstance<sig::menu::UpdateSettingsInsideGame>()->dispatch(
                 std::make_shared<mdl::vo::GameSettingsVO>(false, false, false, false));
         },
         0},
        {"the device unmuted",
         [&] {
             in().getInstance<sig::menu::UpdateSettingsInsideGame>()->dispatch(
                 std::make_shared<mdl::vo::GameSettingsVO>(true, false, false, false));
         },
         1},
    };
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(playing("spin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(std::vector<double>{c.volume}, volumes("spin")) << "the playing spin";
        EXPECT_EQ(c.volume, reels->soundManager()->soundTransform().volume) << "the reels too";
    }
    // A sound started while the music is off starts silent.
    in().getInstance<sig::menu::BackgroundMusicButtonClicked>()->dispatch();
    // The loop ended with the volume at 1, so the click above turned the music off. The reels are
    // then brought to rest, so that the next request starts a new spin sound.
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(20'000, [&] { return reels->reelState() == "IDLE"; }));
    in().getInstance<sig::spin::RequestSpin>()->dispatch();
    EXPECT_EQ(std::vector<double>{0}, volumes("spin"));
}

}  // namespace
