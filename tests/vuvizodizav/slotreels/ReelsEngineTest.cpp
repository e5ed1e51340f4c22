/*
 * The reels are driven through their facade on a rig whose clock moves only when a test runs it,
 * and the tests read back what the model, the tiles and the painter then hold. Most begin with
 * setUp and save the stops, which fills the strips in the model. The strips reach the tiles either
 * by an immediate apply or by a spin that is started and then stopped. Timeline records when each
 * reel begins to settle and when the facade goes idle, so that delays can be compared with the
 * expected ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/ReelsRig.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slotreels/intern/model/error/ReelConfigurationModelError.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/SpinSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/sounds/SoundSignals.hpp"

namespace {

using support::ReelsRig;
using vuvizodizav::slotreels::intern::model::ReelsModel;
using vuvizodizav::slotreels::intern::model::error::ReelConfigurationModelError;
namespace snd = vuvizodizav::slotreels::intern::signal::sounds;
namespace sig = vuvizodizav::slotreels::intern::signal::reel;

// A window of 5 reels x 3 rows, row by row.
const std::vector<std::string> kWindow = {"A", "K", "B", "V", "S",   // row 1
                                          "K", "B", "V", "S", "A",   // row 2
                                          "B", "V", "S", "A", "K"};  // row 3
const std::vector<std::string> kExtra = {"S", "S", "S", "S", "S",    // above
                                         "K", "K", "K", "K", "K"};   // below

// Declared only in this test, so the engine cannot have a mapping for it.
class Unmapped : public platform::signals::Signal<> {};

TEST(ReelsEngine, SetUpPlacesFiveReelsAroundTheMiddleOneAndNumbersTheVisibleCells) {
    ReelsRig rig;
    rig.setUp();
    auto& scene = rig.view->scene();
    ASSERT_EQ(scene.numChildren(), 5);
    // Added middle first, then pairs around it.
    std::vector<std::string> order;
    // A child's position in the scene is also its place in the drawing order, which the last test
    // relies on when it expects reel 2 first.
    for (int i = 0; i < scene.numChildren(); ++i)
        order.push_back(std::dynamic_pointer_cast<vuvizodizav::slotreels::intern::view::Reel>(
                            scene.getChildAt(i))
                            ->id());
    EXPECT_EQ(order, (std::vector<std::string>{"2", "3", "1", "4", "0"}));
    // Drums 3 wide, scale 32, spacing 4: a pitch of 100, reel 0 at the largest x.
    const float xs[] = {200, 100, 0, -100, -200};
    // The depths follow the order of adding: reels 2 and 3 share -0.05, reels 1 and 4 share -0.15,
    // and reel 0, added last, has -0.25.
    const float zs[] = {-0.25f, -0.15f, -0.05f, -0.05f, -0.15f};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(rig.reel(k)->x(), xs[k], 0.01) << k;
        EXPECT_NEAR(rig.reel(k)->z(), zs[k], 1e-6) << k;
        EXPECT_EQ(rig.reel(k)->symbolsContainer()->numChildren(), 7);
    }
    // Tiles stand at +2..-3 steps of 18 degrees, the last one step beyond tile 0.
    auto reel1 = rig.reel(1);
    EXPECT_FLOAT_EQ(reel1->tileAt(0)->rotationX(), 36);
    EXPECT_FLOAT_EQ(reel1->tileAt(2)->rotationX(), 0);
    // One step past tile 0 is 36 + 18 = 54 degrees, held here as 54 - 360 = -306.
    EXPECT_FLOAT_EQ(reel1->tileAt(6)->rotationX(), -306);
    // Cells run from 1 to 15, row by row: row 2 of reel 1 is 5 + 1 + 1 = 7. The ids just outside
    // that range, 0 and 16, give null.
    EXPECT_EQ(rig.facade->getSymbolByID(7), reel1->tileAt(2));
    EXPECT_EQ(rig.facade->getSymbolByID(0), nullptr);
    EXPECT_EQ(rig.facade->getSymbolByID(16), nullptr);
    EXPECT_EQ(rig.facade->reelState(), "IDLE");
    // Unmapped signals are shared instances of the engine's context; other types are none.
    auto& in = *rig.reels->injector();
    EXPECT_EQ(in.getInstance<Unmapped>(), in.getInstance<Unmapped>());
    EXPECT_NE(in.getInstance<Unmapped>(), nullptr);
    EXPECT_EQ(in.getInstance<std::vector<int>>(), nullptr);
}

TEST(ReelsEngine, EvenReelCountsAreCentredAndEveryReelIsPlaced) {
    ReelsRig rig;
    // The configuration has to be changed before setUp, which builds the reels from it.
    rig.configuration.reels.numReels = 4;
    rig.setUp();
    ASSERT_EQ(rig.view->scene().numChildren(), 4);
    // With an even count no reel stands at 0. The pitch of 100 puts the outer ones at 1.5 * 100 =
    // 150 and the inner ones at 50.
    const float xs[] = {150, 50, -50, -150};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(rig.reel(k)->x(), xs[k], 0.01) << k;
}

TEST(ReelsEngine, ModelLimitsAreCheckedInOrderAndKeepTheOldValue) {
    // The first case holds a bad value in all four places, and only the message for the items on
    // the reel may come out. Each later case leaves one bad value, so that its own check is
    // reached.
    struct Case {
        int onReel, displayed, reels, rows;
        const char* message;
    } cases[] = {
        {0, 6, 2, 2, ReelConfigurationModelError::ILLEGAL_NUM_ITEMS_ON_REEL},
        {20, 6, 5, 3, ReelConfigurationModelError::ILLEGAL_NUM_ITEMS_DISPLAYED},
        {20, 7, 2, 3, ReelConfigurationModelError::ILLEGAL_NUM_REELS},
        {20, 7, 5, 2, ReelConfigurationModelError::ILLEGAL_NUM_ROWS},
    };
    for (const Case& c : cases) {
        ReelsRig rig;
        rig.configuration.reels.numItemsOnReel = c.onReel;
        rig.configuration.reels.numItemsDisplayed = c.displayed;
        rig.configuration.reels.numReels = c.reels;
        rig.configuration.reels.rows = c.rows;
        // Caught by hand rather than with EXPECT_THROW because the message tells which limit was
        // hit.
        try {
            rig.setUp();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ReelConfigurationModelError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        // The limits are checked before any reel is added, so a refused configuration leaves the
        // scene empty.
        EXPECT_EQ(rig.view->scene().numChildren(), 0);
    }
    ReelsModel model;
    model.setNumReels(5);
    // Setting the number of reels also sizes the click flags, one per reel, all false.
    EXPECT_EQ(model.arrayIdClicked(), std::vector<bool>(5, false));
    EXPECT_THROW(model.setNumRows(2), ReelConfigurationModelError);
    model.setNumRows(4);
    // The same bad value is refused again now that a good one is stored, and the 4 must survive
    // the throw.
    EXPECT_THROW(model.setNumRows(2), ReelConfigurationModelError);
    EXPECT_EQ(model.numRows(), 4u);
}

TEST(ReelsEngine, StripsHoldTheRowAboveTheWindowAndTheRowBelowThenFillerFromTheRowAbove) {
    ReelsRig rig;
    rig.setUp();
    // Fixed draws in place of chance, repeated in a cycle. 0.0 and 0.99 lie near the two ends of
    // the unit range, where picking an entry out of bounds would show first.
    std::vector<double> draws = {0.0, 0.99, 0.5, 0.25};
    std::size_t next = 0;
    platform::core::Random::setSource([&] { return draws[next++ % draws.size()]; });
    // This row has no "S", while the window and the row below do, so a filler symbol wrongly taken
    // from those rows can be noticed.
    const std::vector<std::string> above = {"A", "K", "B", "V", "W"};
    std::vector<std::string> extra = above;
    extra.insert(extra.end(), {"S", "S", "S", "S", "S"});
    int saved = 0;
    platform::signals::ScopedConnection c =
        rig.model().nextStopsSavedSignal().add([&] { ++saved; });
    rig.save(kWindow, extra);
    // One signal for the whole save, not one for each reel.
    EXPECT_EQ(saved, 1);
    for (int k = 0; k < 5; ++k) {
        // Entry 0 is the row above, 1 to 3 are the window, 4 is the row below and 5 to 19 are
        // filler. Tile k shows entry k, so tiles 1 to 3 are the visible ones.
        auto strip = *rig.model().getStopsById(std::to_string(k));
        ASSERT_EQ(strip.size(), 20u);
        EXPECT_EQ(strip[0], above[k]);
        EXPECT_EQ(strip[1], kWindow[k]);
        EXPECT_EQ(strip[2], kWindow[5 + k]);
        EXPECT_EQ(strip[3], kWindow[10 + k]);
        EXPECT_EQ(strip[4], "S");
        for (std::size_t i = 5; i < strip.size(); ++i)
            EXPECT_NE(std::find(above.begin(), above.end(), strip[i]), above.end()) << strip[i];
    }
    // Saving changes no tile; applying shows tile k = entry k at once.
    EXPECT_EQ(rig.reel(0)->tileAt(1)->name(), "");
    rig.facade->applyNextStopValuesImmediately();
    for (int k = 0; k < 5; ++k)
        for (int t = 0; t < 7; ++t) {
            auto strip = *rig.model().getStopsById(std::to_string(k));
            EXPECT_EQ(rig.reel(k)->tileAt(t)->name(), strip[t]);
            EXPECT_EQ(rig.reel(k)->tileAt(t)->uvOffset(),
                      rig.texture().getPositionInScaleById(strip[t]));
        }

    // Without extra stops the strips begin with the window's first row.
    rig.save(kWindow, {});
    // Reel 2's column reads B, V, S. Its first row is now entry 0, one place earlier than with the
    // extra stops, where it was entry 1.
    EXPECT_EQ((*rig.model().getStopsById("2"))[0], "B");
    EXPECT_EQ((*rig.model().getStopsById("2"))[1], "V");
}

TEST(ReelsEngine, TextureModelFindsFramesByIdAndFrameNumber) {
    using vuvizodizav::slotreels::intern::model::ReelTextureModel;
    using vuvizodizav::slotreels::intern::model::reel::vo::BackgroundVO;
    using vuvizodizav::slotreels::intern::model::reel::vo::SymbolVO;
    // Frame names are an id followed by a four-digit number. Offsets are the frame's position
    // divided by the sheet's size of 2048 x 1024, so A0003 at x 256 gives 256 / 2048 = 0.125.
    auto table = platform::scene3d::SpriteSheetTable::parse(R"({
      "frames": {
        "A0000": {"frame": {"x": 0, "y": 0, "w": 256, "h": 128}, "sourceSize": {"w": 256, "h": 128}},
        "A0012": {"frame": {"x": 512, "y": 256, "w": 256, "h": 128}, "sourceSize": {"w": 256, "h": 128}},
        "A0003": {"frame": {"x": 256, "y": 0, "w": 256, "h": 128}, "sourceSize": {"w": 256, "h": 128}},
        "K0000": {"frame": {"x": 8, "y": 8, "w": 8, "h": 8}, "sourceSize": {"w": 8, "h": 8}},
        "reelBg10000": {"frame": {"x": 0, "y": 512, "w": 195, "h": 512}, "sourceSize": {"w": 195, "h": 512}},
        "reelBg30000": {"frame": {"x": 390, "y": 512, "w": 195, "h": 512}, "sourceSize": {"w": 195, "h": 512}},
        "blur0000": {"frame": {"x": 600, "y": 512, "w": 195, "h": 512}, "sourceSize": {"w": 195, "h": 512}},
        "specular10000": {"frame": {"x": 800, "y": 512, "w": 195, "h": 512}, "sourceSize": {"w": 195, "h": 512}}
      },
      "meta": {"size": {"w": 2048, "h": 1024}}})");
    // These equal the frame sizes as parts of the sheet: 256 / 2048, 128 / 1024, 195 / 2048 and
    // 512 / 1024. That is why the scales checked below come out as 1.
    auto mapping = std::make_shared<vuvizodizav::slotreels::api::vo::UVMappingVO>(
        0.125, 0.125, 0.09521484375, 0.5);
    ReelTextureModel model;
    auto a = std::make_shared<SymbolVO>("A", "ace", true, 4, "", 0, "");
    model.configure(nullptr, table, {a},
                    {std::make_shared<BackgroundVO>("reelBg10000", "one"),
                     std::make_shared<BackgroundVO>("reelBg3", "three")},
                    mapping);
    EXPECT_EQ(model.getPositionInScaleById("A", 0), glm::vec2(0, 0));
    EXPECT_EQ(model.getPositionInScaleById("A", 3), glm::vec2(0.125f, 0));
    // Frame 12 lies past the symbol's 4 frames: passed over.
    EXPECT_THROW(model.getPositionInScaleById("A", 12), ReelConfigurationModelError);
    // A background may be listed by its bare id or by its full frame name; either way it is found
    // by the bare id.
    EXPECT_EQ(model.getPositionInScaleById("reelBg3"), glm::vec2(390.f / 2048, 0.5f));
    EXPECT_EQ(model.getPositionInScaleById("reelBg1"), glm::vec2(0, 0.5f));
    EXPECT_DOUBLE_EQ(mapping->symbolScaleU, 1.0);
    EXPECT_DOUBLE_EQ(mapping->symbolScaleV, 1.0);
    EXPECT_DOUBLE_EQ(mapping->bgScaleU, 1.0);
    // "K" has a frame on the sheet but is not among the configured symbols, so it fails as an
    // unknown symbol, just as "Q" does. "A" is configured, but its frame 1 is not on the sheet,
    // which gives the other message.
    struct Miss {
        const char* id;
        int frame;
        const char* message;
    } misses[] = {{"K", 0, "Missing symbol: K from fruits"},
                  {"A", 1, "Missing symbol in fruits :A1"},
                  {"Q", 0, "Missing symbol: Q from fruits"}};
    for (const Miss& m : misses) {
        try {
            model.getPositionInScaleById(m.id, m.frame);
            ADD_FAILURE() << m.id;
        } catch (const ReelConfigurationModelError& e) {
            EXPECT_STREQ(e.what(), m.message);
        }
    }
    // A frame count given as 0 reads back as 1.
    EXPECT_EQ(std::make_shared<SymbolVO>("Z", "z", false, 0, "", 0, "")->totalFrames(), 1);
    auto noSpecular = platform::scene3d::SpriteSheetTable::parse(
        R"({"frames": {"A0000": {"frame": {"x": 0, "y": 0, "w": 1, "h": 1}, "sourceSize": {"w": 1, "h": 1}}},
            "meta": {"size": {"w": 8, "h": 8}}})");
    try {
        // The list of backgrounds is empty, yet the frame for the first reel's background is still
        // required. It is also the one reported, although the sheet has no specular frame either.
        model.configure(nullptr, noSpecular, {a}, {}, mapping);
        ADD_FAILURE();
    } catch (const ReelConfigurationModelError& e) {
        EXPECT_STREQ(e.what(), "Missing symbol reelBg10000");
    }
}

// Times (ms from the spin's start) at which each reel began to settle, and when the facade went
// idle.
struct Timeline {
    explicit Timeline(ReelsRig& rig) : rig(rig) {
        // The signal does not say which reel it is for, so every reel is looked at. Only the first
        // time a reel is seen in STOPPING is kept.
        started = rig.signal<snd::ReelStartedToStop>()->add([this] {
            for (int k = 0; k < 5; ++k)
                if (this->rig.reel(k)->reelState() == "STOPPING" && !settle.count(k))
                    settle[k] = this->rig.time.now() - t0;
        });
        // Every change is recorded in order, but the idle time is overwritten, so it holds the
        // latest one.
        states = rig.facade->stateChanged().add([this] {
            changes.push_back(this->rig.facade->reelState());
            if (this->rig.facade->reelState() == "IDLE")
                idleAt = this->rig.time.now() - t0;
        });
        complete = rig.signal<sig::StartSpinAnimationComplete>()->add(
            [this] { completeAt = this->rig.time.now() - t0; });
    }
    // The listeners capture this object and reach the rig through it. It must not be copied or
    // moved, and the rig has to outlive it, as it does when declared first.
    ReelsRig& rig;
    // Set t0 after construction to the moment times should count from. The two -1 values mean that
    // the event has not happened yet.
    std::int64_t t0 = 0, idleAt = -1, completeAt = -1;
    std::map<int, std::int64_t> settle;
    std::vector<std::string> changes;
    platform::signals::ScopedConnection started, states, complete;
};

// Tolerance in ms for the timings. Reels are due 500 ms apart, so it cannot take one reel's turn
// for the next.
constexpr std::int64_t kFrame = 40;

TEST(ReelsEngine, ARegularSpinWindsUpSpinsAndSettlesReelByReel) {
    ReelsRig rig;
    rig.setUp();
    rig.save(kWindow, kExtra);
    rig.facade->applyNextStopValuesImmediately();
    Timeline line(rig);
    line.t0 = rig.time.now();
    rig.facade->clearStops();
    rig.facade->startSpinning();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(rig.reel(k)->reelState(), "STARTING");
    // The stops arrive after the spin has begun but before the stop request, so the request does
    // not have to wait for them.
    rig.save(kWindow, kExtra);
    // The game stops as soon as the start is reported.
    platform::signals::ScopedConnection stopOnStart =
        rig.signal<sig::StartSpinAnimationComplete>()->add([&] { rig.facade->stop(); });
    rig.run(500);
    // Mid wind-up every reel still shows its tiles.
    EXPECT_TRUE(rig.reel(0)->symbolsContainer()->visible());
    // Now at 1050 ms, shortly before the start is reported at about 1100 ms: the reels already
    // count as spinning, with the blur shown in place of the tiles.
    rig.run(550);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rig.reel(k)->reelState(), "SPINNING");
        EXPECT_FALSE(rig.reel(k)->symbolsContainer()->visible());
        EXPECT_TRUE(rig.reel(k)->blurReel()->visible());
    }
    rig.run(3500);
    EXPECT_NEAR(line.completeAt, 1100, kFrame);
    // Counted from the report of the start: reel k is due at 1100 + (k + 1) * 500, so reel 0 at
    // 1600 and reel 4 at 3600.
    const std::int64_t due[] = {1600, 2100, 2600, 3100, 3600};
    ASSERT_EQ(line.settle.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(line.settle[k], due[k], kFrame) << "reel " << k;
    // The last reel begins at 3600 and takes 250 ms to settle. The facade goes idle only then, and
    // changes state once for all the reels together.
    EXPECT_NEAR(line.idleAt, 3850, kFrame);
    EXPECT_EQ(line.changes, (std::vector<std::string>{"SPINNING", "STOPPING", "IDLE"}));
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(rig.reel(k)->reelState(), "IDLE");
        EXPECT_FLOAT_EQ(rig.reel(k)->symbolsContainer()->rotationX(), 0);
        EXPECT_FLOAT_EQ(rig.reel(k)->rotationY(), 0);
        // Tile 2 is the middle row, whose symbols are entries 5 to 9 of the window.
        EXPECT_EQ(rig.reel(k)->tileAt(2)->name(), kWindow[5 + k]);
    }
}

TEST(ReelsEngine, AStopAskedBeforeTheStopsAreSavedWaitsForThem) {
    ReelsRig rig;
    rig.setUp();
    Timeline line(rig);
    line.t0 = rig.time.now();
    rig.facade->clearStops();
    rig.facade->startSpinning();
    rig.run(1200);
    rig.facade->stop();
    // Without saved stops the first reel would have been due 500 ms after the request; 2000 ms
    // leave no doubt that the request is held back.
    rig.run(2000);
    EXPECT_TRUE(line.settle.empty());
    EXPECT_EQ(rig.reel(4)->reelState(), "SPINNING");
    // The delays count from the save and not from the earlier request: saved at 3200 ms, reel 0 is
    // due at 3700 and reel 4 at 5700.
    const std::int64_t savedAt = rig.time.now() - line.t0;
    rig.save(kWindow, kExtra);
    rig.run(3500);
    ASSERT_EQ(line.settle.size(), 5u);
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(line.settle[k], savedAt + (k + 1) * 500, kFrame) << k;
    EXPECT_EQ(rig.facade->reelState(), "IDLE");
}

TEST(ReelsEngine, AnImmediateStopSettlesEveryReelStillSpinningAtOnce) {
    ReelsRig rig;
    rig.setUp();
    Timeline line(rig);
    rig.facade->startSpinning();
    rig.save(kWindow, kExtra);
    rig.run(1200);
    // Times count from the stop request here, not from the start of the spin.
    line.t0 = rig.time.now();
    rig.facade->stop();
    rig.run(700);  // reel 0 has begun to settle, the others wait
    EXPECT_EQ(line.settle.size(), 1u);
    const std::int64_t at = rig.time.now() - line.t0;
    rig.facade->immediateStop();
    // Enough for the 250 ms that a reel needs to settle.
    rig.run(400);
    ASSERT_EQ(line.settle.size(), 5u);
    // Reel 0 is left out because it began on its own turn, 500 ms after the request and 200 ms
    // before the immediate stop.
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(line.settle[k], at, kFrame) << k;
    EXPECT_EQ(rig.facade->reelState(), "IDLE");
    // A stop of resting reels does nothing.
    rig.facade->immediateStop();
    rig.run(400);
    EXPECT_EQ(line.settle.size(), 5u);
}

TEST(ReelsEngine, StopSoundsPlayPerReelAndPerSymbolWithARhythm) {
    ReelsRig rig;
    rig.setUp();
    int ticks = 0;
    std::vector<std::string> rhythms;
    platform::signals::ScopedConnection a =
        rig.signal<snd::PlayTickStopReelSound>()->add([&] { ++ticks; });
    platform::signals::ScopedConnection b = rig.signal<snd::PlayStopSymbolSound>()->add(
        [&](const std::shared_ptr<kx7::tools::sound::api::VO::KorvaVO>& vo) {
            rhythms.push_back(vo->rhythm());
        });
    rig.facade->startSpinning();
    rig.save(kWindow, kExtra);
    rig.run(1200);
    // No ordinary stop was asked for before; an immediate stop works on its own once the stops are
    // saved.
    rig.facade->immediateStop();
    rig.run(500);
    EXPECT_EQ(ticks, 5);
    // "V" (seven) has a rhythm: once in each of reels 1, 2 and 3's window.
    EXPECT_EQ(rhythms, (std::vector<std::string>{"sevenLand", "sevenLand", "sevenLand"}));
}

TEST(ReelsEngine, ExpandingSymbolsSpreadOverTheirReelsBeforeTheReelsReportIdle) {
    ReelsRig rig;
    rig.setUp();
    // The wild (W) in the middle row of reels 1 and 3; delayOnReel 0.1, between 0.3, initial 0.5.
    std::vector<std::string> window = kWindow;
    // Entries 5 to 9 are the middle row, so 5 + 1 is reel 1.
    window[5 + 1] = "W";
    window[5 + 3] = "W";
    int expandSounds = 0;
    platform::signals::ScopedConnection c =
        rig.signal<snd::SymbolExpanded>()->add([&] { ++expandSounds; });
    Timeline line(rig);
    rig.facade->startSpinning();
    rig.save(window, kExtra);
    rig.run(1200);
    rig.facade->stop();
    // The last reel rests about 2750 ms after the request, and the first expansion waits another
    // 500 ms. At 2900 ms the queue is complete but nothing has expanded, and the facade must not
    // report idle yet.
    rig.run(2900);
    // Listed in the order the reels began to stop.
    EXPECT_EQ(rig.model().expandQueue(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(rig.facade->reelState(), "STOPPING");
    const glm::vec2 wild = rig.texture().getPositionInScaleById("W", 0);
    rig.run(2000);
    EXPECT_EQ(rig.facade->reelState(), "IDLE");
    // Each of the two reels changes two rows, 1 and 3, with one sound per row. The middle row
    // already shows the wild and makes none.
    EXPECT_EQ(expandSounds, 4);
    for (int k : {1, 3})
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(rig.reel(k)->tileAt(row)->uvOffset(), wild) << k << "/" << row;
    // The strips and the names taps report stay those of the result.
    EXPECT_EQ(rig.reel(1)->tileAt(1)->name(), "K");
    EXPECT_NE(rig.reel(0)->tileAt(1)->uvOffset(), wild);
}

TEST(ReelsEngine, ExpansionTimingFollowsTheQueueAndAReelAlreadyShowingTheSymbolReportsAtOnce) {
    ReelsRig rig;
    rig.setUp();
    std::vector<std::string> window = kWindow;
    // Reel 1 shows the wild on all three rows already; reel 3 in its middle row.
    window[1] = window[5 + 1] = window[10 + 1] = "W";
    window[5 + 3] = "W";
    Timeline line(rig);
    rig.facade->startSpinning();
    rig.save(window, kExtra);
    rig.run(1200);
    rig.facade->stop();
    rig.run(5000);
    // From the last reel's rest (0.25 s after it began to settle): reel 1 has nothing to change
    // and reports done at its request, 0.5 s; reel 3's request comes at 0.8 s, its two steps at
    // 0.8 and 0.9 s, done at 1.2 s.
    EXPECT_EQ(rig.facade->reelState(), "IDLE");
    // The start time was never set, but it cancels out in the difference. Two measured times go
    // into it, so the tolerance is doubled.
    EXPECT_NEAR(line.idleAt - line.settle[4], 250 + 1200, 2 * kFrame);
}

TEST(ReelsEngine, StartUpExpansionIsImmediateAndALateReportDoesNotEndTheNextSpin) {
    ReelsRig rig;
    rig.setUp();
    std::vector<std::string> window = kWindow;
    window[5 + 2] = "W";
    int expandSounds = 0;
    platform::signals::ScopedConnection c =
        rig.signal<snd::SymbolExpanded>()->add([&] { ++expandSounds; });
    rig.save(window, kExtra);
    rig.facade->applyNextStopValuesImmediately();
    // Applied a second time on purpose: reel 2 must still be queued only once.
    rig.facade->applyNextStopValuesImmediately();
    EXPECT_EQ(rig.model().expandQueue(), (std::vector<std::string>{"2"}));
    rig.facade->expandSymbolsImmediately();
    EXPECT_EQ(rig.model().expandQueue(), (std::vector<std::string>{"2"}));
    // The other rows change delayOnReel apart, without sound.
    rig.run(150);
    const glm::vec2 wild = rig.texture().getPositionInScaleById("W", 0);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(rig.reel(2)->tileAt(row)->uvOffset(), wild);
    EXPECT_EQ(expandSounds, 0);
    // A spin starts before the reel reports done (0.3 s after its last step).
    Timeline line(rig);
    // The last step came at about 0.1 s, so the reel's report is due at about 0.4 s, while only
    // 0.15 s have passed. The 500 ms that follow carry the clock beyond it, and the facade must
    // still be spinning.
    rig.facade->startSpinning();
    rig.run(500);
    EXPECT_EQ(rig.facade->reelState(), "SPINNING");
    // Starting a spin empties the queue left by the previous result.
    EXPECT_TRUE(rig.model().expandQueue().empty());
}

TEST(ReelsEngine, WonLinesAnimateTheirSymbolsInHalfSecondCycles) {
    ReelsRig rig;
    rig.setUp();
    // Bell (B, frames 1-8 of 8 for every reel of the line) in row 1 of reel 2, row 2 of
    // reel 1, row 3 of reel 0.
    rig.save(kWindow, kExtra);
    rig.facade->applyNextStopValuesImmediately();
    auto& texture = rig.texture();
    std::vector<glm::vec2> bellFrames;
    for (int f = 0; f < 8; ++f)
        bellFrames.push_back(texture.getPositionInScaleById("B", f));
    auto tile = rig.reel(1)->tileAt(2);
    ASSERT_EQ(tile->name(), "B");
    // Digit k gives the row on reel k: row 3 on reel 0, row 2 on reel 1, row 1 on reel 2, and row
    // 2 on reels 3 and 4. The first three show "B". The 2.0 is in seconds and makes four cycles of
    // half a second.
    rig.facade->animateSymbolsByConfiguration("32122", 2.0);
    std::vector<int> seen;
    // Looks every 20 ms for 2100 ms, just past the end of the animation. A frame is noted only
    // when it differs from the last one noted, so one held over several looks counts once.
    for (int step = 0; step < 2100 / 20; ++step) {
        rig.run(20);
        for (int f = 0; f < 8; ++f)
            if (tile->uvOffset() == bellFrames[f] && (seen.empty() || seen.back() != f))
                seen.push_back(f);
    }
    // Frames 1 to 7 in each cycle (the range end is left out), frame 0 at the end.
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 0);
    // Frame 7 once per cycle proves the four cycles; frame 0 appears only as the resting picture
    // at the end.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 7), 4);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 1);
    // A symbol without animation is left alone: reel 4's row 2 shows A.
    EXPECT_EQ(rig.reel(4)->tileAt(2)->uvOffset(), texture.getPositionInScaleById("A"));

    // Order "last": only the highest reel of the line animates.
    texture.getSymbolById("B")->animateVO()->order = "last";
    // A duration of 0 runs without an end. The changed order is read from the shared symbol data
    // when the animation is asked for, so it has to be set first.
    rig.facade->animateSymbolsByConfiguration("32122", 0);
    rig.run(100);
    EXPECT_EQ(rig.reel(0)->runningAnimations(), 0u);
    EXPECT_EQ(rig.reel(1)->runningAnimations(), 0u);
    // Reel 2 is the highest of the three reels whose symbol on the line is "B".
    EXPECT_EQ(rig.reel(2)->runningAnimations(), 1u);
    // An endless animation ends with the next immediate update.
    rig.facade->applyNextStopValuesImmediately();
    EXPECT_EQ(rig.reel(2)->runningAnimations(), 0u);
}

TEST(ReelsEngine, BackgroundsSwitchToTheFreeSpinLookAndBack) {
    ReelsRig rig;
    rig.setUp();
    auto& texture = rig.texture();
    rig.facade->setFreeSpinBackground();
    for (int k = 0; k < 5; ++k) {
        // Background ids count from 1 and reels from 0, so reel 0 uses freeSpinBg1.
        EXPECT_EQ(rig.reel(k)->backgroundReel()->meshes()[0]->uvOffset(),
                  texture.getPositionInScaleById("freeSpinBg" + std::to_string(k + 1)));
        EXPECT_TRUE(rig.reel(k)->freeSpins());
    }
    rig.facade->setDefaultBackground();
    EXPECT_EQ(rig.reel(4)->backgroundReel()->meshes()[0]->uvOffset(),
              texture.getPositionInScaleById("reelBg5"));
    EXPECT_FALSE(rig.reel(4)->freeSpins());
}

TEST(ReelsEngine, ARestingFrameDrawsEveryPartOfEveryReelFromTheOneSheet) {
    ReelsRig rig;
    rig.setUp();
    rig.save(kWindow, kExtra);
    rig.facade->applyNextStopValuesImmediately();
    rig.reels->render();
    // Per reel: background, blur hidden, 7 tiles, lights.
    ASSERT_EQ(rig.painter.meshCalls().size(), 5u * 9);
    const platform::gpu::TextureSource* sheet = rig.painter.meshCalls()[0].state.texture;
    ASSERT_NE(sheet, nullptr);
    for (const auto& call : rig.painter.meshCalls())
        EXPECT_EQ(call.state.texture, sheet);
    // Reel 2 is drawn first: its background, then its tiles in order, then its lights.
    const auto& calls = rig.painter.meshCalls();
    // All parts share one texture, so the offset is what tells them apart. Call 0 is the
    // background, 1 to 7 are the tiles and 8 is the lights; reel 2 takes the images numbered 3.
    EXPECT_EQ(glm::vec2(calls[0].state.uvOffset[0], calls[0].state.uvOffset[1]),
              rig.texture().getPositionInScaleById("reelBg3"));
    auto strip = *rig.model().getStopsById("2");
    for (int t = 0; t < 7; ++t)
        EXPECT_EQ(glm::vec2(calls[1 + t].state.uvOffset[0], calls[1 + t].state.uvOffset[1]),
                  rig.texture().getPositionInScaleById(strip[t]))
            << t;
    EXPECT_EQ(glm::vec2(calls[8].state.uvOffset[0], calls[8].state.uvOffset[1]),
              rig.texture().getPositionInScaleById("specular3"));
}

}  // namespace
