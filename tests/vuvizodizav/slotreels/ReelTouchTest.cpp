/*
 * Touches are injected at the pixels where the resting tiles were projected, and a log collects
 * what comes out: single taps, double taps and reels that begin to stop. The fixture wires rig,
 * layer, picking and listeners together. The test builds a new fixture for each case, brings the
 * reels into that case's state, replays the timed touches and compares the whole log, order
 * included. Time passes only through the rig's run calls, so waits between touches are exact.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/Layer.hpp"
#include "platform/viewbridge/TouchPicking3D.hpp"
#include "support/ReelsRig.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelClickedAPI.hpp"
#include "vuvizodizav/slotreels/intern/signal/sounds/SoundSignals.hpp"

namespace {

using platform::display::TouchPhase;
using support::ReelsRig;
namespace snd = vuvizodizav::slotreels::intern::signal::sounds;

// The entry for a row and reel is (row - 1) * 5 + reel. Row 2 of reel 1 is entry 6, "B", which the
// log reports as cell 7 because cells count from 1.
const std::vector<std::string> kWindow = {"A", "K", "B", "V", "S",   // row 1
                                          "K", "B", "V", "S", "A",   // row 2
                                          "B", "V", "S", "A", "K"};  // row 3
const std::vector<std::string> kExtra = {"S", "S", "S", "S", "S", "K", "K", "K", "K", "K"};

// The sample game's reels with the layer's leftover touches picked in the 3D view; what
// reaches the game and which reels begin to stop is logged.
struct TouchedReels {
    // The listeners capture this object's address, so it must stay where it was built.
    explicit TouchedReels(bool gestures) {
        rig.setUp(gestures);
        rig.save(kWindow, kExtra);
        // Saved stops alone leave the tiles' names unchanged. They have to be applied before a tap
        // can be matched to a symbol of the window.
        rig.facade->applyNextStopValuesImmediately();
        // Where each visible tile's centre shows, found before anything turns.
        for (int k = 0; k < 5; ++k)
            for (int row = 1; row <= 3; ++row) {
                auto mesh = rig.reel(k)->tileAt(row)->meshes()[0];
                const auto b = mesh->bounds();
                // The fourth component is 1 so that the transform's translation moves the point as
                // well.
                const glm::vec4 centre =
                    mesh->sceneTransform() * glm::vec4((b.min + b.max) / 2.f, 1.f);
                // A centre that cannot be projected becomes (-1, -1), which lies outside the
                // layer's area, so a touch there would miss.
                pixel[k][row] = rig.view->project(glm::vec3(centre)).value_or(glm::vec2(-1));
            }
        auto describe = [this](const char* kind, const auto& vo) {
            std::ostringstream s;
            s << kind << " " << vo->symbolID() << " reel " << vo->id() << " cell "
              << vo->iSymbolReel()->symbolID();
            log.push_back(s.str());
        };
        auto clicked = std::make_shared<vuvizodizav::slotreels::api::impl::ReelClickedAPI>();
        auto tapped = std::make_shared<vuvizodizav::slotreels::api::impl::ReelTappedAPI>();
        keep.push_back(clicked->add([describe](const auto& vo) { describe("double", vo); }));
        keep.push_back(tapped->add([describe](const auto& vo) { describe("single", vo); }));
        rig.facade->setReelClicked(clicked);
        rig.facade->setReelTapped(tapped);
        // The listener gets no reel number, so it looks through all the reels for new ones in
        // STOPPING. The flag keeps a reel that is still settling from being logged again when the
        // next one starts.
        keep.push_back(rig.signal<snd::ReelStartedToStop>()->add([this] {
            for (int k = 0; k < 5; ++k)
                if (rig.reel(k)->reelState() == "STOPPING" && !stopping[k]) {
                    stopping[k] = true;
                    log.push_back("stop " + std::to_string(k));
                }
        }));
        layer.start();
        picking = std::make_unique<platform::viewbridge::TouchPicking3D>(layer, rig.view);
    }

    ReelsRig rig;
    platform::display::Layer layer{rig.painter, {0, 0, 1136, 640}};
    // Created at the end of the constructor and declared after the rig and the layer it uses, so
    // it is destroyed before them.
    std::unique_ptr<platform::viewbridge::TouchPicking3D> picking;
    // Indexed by reel, then by row 1 to 3 as the tiles are; tile 0 stands above the window.
    glm::vec2 pixel[5][4]{};
    bool stopping[5]{};
    std::vector<std::string> log;
    // Declared last and so destroyed first, while the log and the rig that the listeners use still
    // exist.
    std::vector<platform::signals::ScopedConnection> keep;
};

TEST(ReelTouch, TapsAndTapToStopOnTheSampleReels) {
    // With the gate closed the reels turn without saved stops. The open gate adds the saved stops,
    // a stop request and the permission to stop reels by click.
    enum Reels { IDLE, SPINNING_GATE_CLOSED, SPINNING_GATE_OPEN };
    // The wait runs before the touch, so it counts from the previous one. In the double tap case
    // the releases fall at 50 ms and at 50 + 250 + 50 = 350 ms, 0.3 s apart.
    struct Touch {
        int waitMs;
        int finger;
        TouchPhase phase;
        int reel, row;
    };
    constexpr auto P = TouchPhase::BEGAN, M = TouchPhase::MOVED, R = TouchPhase::ENDED;
    struct Case {
        const char* what;
        Reels state;
        bool gestures;
        std::vector<Touch> touches;
        std::vector<std::string> result;
    } cases[] = {
        {"a single tap on an idle symbol",
         IDLE,
         true,
         {{0, 1, P, 1, 2}, {50, 1, R, 1, 2}},
         {"single B reel 1 cell 7"}},
        {"two releases 0.3 s apart: a single then a double tap",
         IDLE,
         true,
         {{0, 1, P, 4, 1}, {50, 1, R, 4, 1}, {250, 1, P, 4, 1}, {50, 1, R, 4, 1}},
         {"single S reel 4 cell 5", "double S reel 4 cell 5"}},
        {"0.6 s apart: two single taps",
         IDLE,
         true,
         {{0, 1, R, 0, 3}, {600, 1, R, 0, 3}},
         {"single B reel 0 cell 11", "single B reel 0 cell 11"}},
        {"two tiles within 0.5 s: two single taps",
         IDLE,
         true,
         {{0, 1, R, 2, 2}, {100, 1, R, 3, 2}},
         {"single V reel 2 cell 8", "single S reel 3 cell 9"}},
        {"gestures off: idle symbols still take taps",
         IDLE,
         false,
         {{0, 1, R, 3, 3}},
         {"single A reel 3 cell 14"}},
        {"before the stops are saved a press stops nothing",
         SPINNING_GATE_CLOSED,
         true,
         {{0, 1, P, 1, 2}, {50, 1, R, 1, 2}},
         {}},
        {"a press stops its reel once; its symbols reach nobody while it spins",
         SPINNING_GATE_OPEN,
         true,
         {{0, 1, P, 2, 2}, {50, 1, R, 2, 2}, {50, 1, P, 2, 2}, {50, 1, R, 2, 2}},
         {"stop 2"}},
        {"a finger swept across three reels stops each once",
         SPINNING_GATE_OPEN,
         true,
         {{0, 1, P, 1, 2},
          {16, 1, M, 1, 1},
          {16, 1, M, 2, 2},
          {16, 1, M, 3, 3},
          {16, 1, M, 3, 2},
          {16, 1, R, 3, 2}},
         {"stop 1", "stop 2", "stop 3"}},
        {"gestures off: no reel stops by a tap",
         SPINNING_GATE_OPEN,
         false,
         {{0, 1, P, 1, 2}, {16, 1, M, 2, 2}, {16, 1, R, 2, 2}},
         {}},
    };
    for (const Case& c : cases) {
        TouchedReels t(c.gestures);
        auto& rig = t.rig;
        if (c.state != IDLE) {
            // The fixture has already saved stops; they must go, or the gate would not be closed.
            rig.facade->clearStops();
            rig.facade->startSpinning();
            rig.run(1200);
            ASSERT_EQ(rig.reel(2)->reelState(), "SPINNING") << c.what;
        }
        if (c.state == SPINNING_GATE_OPEN) {
            rig.save(kWindow, kExtra);
            // Reel 0, the first due, settles only 0.5 s from here: earlier stops are taps.
            rig.facade->stop();
            rig.facade->setReelsStoppableOnClick(true);
        }
        for (const Touch& touch : c.touches) {
            rig.run(touch.waitMs);
            const glm::vec2 at = t.pixel[touch.reel][touch.row];
            t.layer.injectTouch(touch.finger, touch.phase, at.x, at.y);
        }
        // Gives the last touch time to reach the log. The longest open-gate case then stands at
        // 150 + 40 = 190 ms, still before reel 0's own turn at 500 ms.
        rig.run(40);
        EXPECT_EQ(c.result, t.log) << c.what;
        if (c.state == SPINNING_GATE_OPEN && !c.result.empty()) {
            // A tapped reel settles in 0.25 s, long before its turn.
            rig.run(300);
            // At most 490 ms have passed since the stop request, and reel 1's own turn comes only
            // at about 1000 ms, so a reel that was not touched must still be spinning.
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(rig.reel(k)->reelState(), t.stopping[k] ? "IDLE" : "SPINNING")
                    << c.what << " reel " << k;
        }
    }
}

}  // namespace
