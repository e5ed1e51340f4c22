/*
 * Checks when a stage tells its listeners about its size. A real change is sent at once, inside
 * the call that makes it, while an announced size waits for the next turn of the manual clock. A
 * change made before that turn replaces the waiting announcement, so listeners hear once and read
 * the new size.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/ClassicRoot.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

// The sizes a stage reported, as its resize listeners read them.
struct Reports {
    std::vector<Point> sizes;
    // Declared after the list, so it is destroyed first and the listener is gone before the list
    // it writes to. The listener holds this, so a Reports must not be moved.
    core::ScopedConnection listening;
    explicit Reports(Stage& stage) {
        listening = stage.addEventListener(Stage::RESIZE, [this, &stage](core::Event& e) {
            EXPECT_EQ(e.target(), &stage);
            sizes.push_back({stage.stageWidth(), stage.stageHeight()});
        });
    }
};

TEST(StageResize, ASizeChangeIsReportedAtOnceAndAnUnchangedSizeIsNot) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    ClassicRoot classic(painter, 640, 480);
    Rect viewportSeen;
    auto viewport = classic.stage().addEventListener(
        Stage::RESIZE, [&](core::Event&) { viewportSeen = classic.viewport(); });
    Reports reports(classic.stage());

    classic.resize(640, 480);
    EXPECT_TRUE(reports.sizes.empty());
    classic.resize(1024, 600);
    EXPECT_EQ(reports.sizes, (std::vector<Point>{{1024, 600}}));
    EXPECT_EQ(viewportSeen, (Rect{0, 0, 1024, 600}));  // the back buffer is set first

    classic.stage().setStageSize(1024, 300);
    EXPECT_EQ(reports.sizes.back(), (Point{1024, 300}));
    time.advance(100);
    // Still two: letting time pass brings no late repeat of either change.
    EXPECT_EQ(reports.sizes.size(), 2u);
}

TEST(StageResize, AnAnnouncedSizeComesOnceOnTheNextTurnUnlessAChangeComesFirst) {
    support::ManualTime time;
    auto stage = std::make_shared<Stage>(800, 600);
    Reports reports(*stage);

    stage->announceSize();
    stage->announceSize();
    EXPECT_TRUE(reports.sizes.empty());
    time.advance(0);
    EXPECT_EQ(reports.sizes, (std::vector<Point>{{800, 600}}));

    // Once sent, it can be asked for again.
    stage->announceSize();
    // Sent at once as 640 by 480; the turn after it adds nothing.
    stage->setStageSize(640, 480);
    time.advance(0);
    EXPECT_EQ(reports.sizes, (std::vector<Point>{{800, 600}, {640, 480}}));

    // A stage gone before the turn sends nothing (and is not touched).
    stage->announceSize();
    stage.reset();
    time.advance(0);
    EXPECT_EQ(reports.sizes.size(), 2u);
}

}  // namespace
}  // namespace platform::display
