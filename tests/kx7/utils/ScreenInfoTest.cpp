/*
 * Checks how ScreenInfo turns a window, and optionally the main screen's bounds, into a stage size
 * and an orientation. The tests build a Window and a ScreenInfo on its root, then call show() to
 * put the root on the stage and turn() to let the pending size notice through; the size is
 * readable only after that. The table tests compare results for many sizes, and the later ones pin
 * down the order of the callbacks, the single measurement and an early end of the object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "kx7/utils/ScreenInfo.hpp"
#include "platform/display/ClassicRoot.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace kx7::utils {
namespace {

using platform::display::Rect;
using platform::display::Sprite;

// The classic root of a window of a given size, and the application's root object.
struct Window {
    support::ManualTime time;
    // classic is built from the painter, so the painter has to stay declared above it: members are
    // constructed in declaration order.
    platform::gpu::RecordingPainter painter;
    platform::display::ClassicRoot classic;
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    int inits = 0;

    Window(int width, int height) : classic(painter, width, height) {}
    std::function<void()> countInit() {
        // Captures this, so the Window must stay in place and outlive the ScreenInfo that holds
        // the callback. The tests declare the ScreenInfo after the Window, which destroys it
        // first.
        return [this] { ++inits; };
    }
    void show() { classic.stage().addChild(root); }
    // Moves the clock by nothing, yet delivers what is already due, such as the notice left by
    // show().
    void turn() { time.advance(0); }
};

TEST(ScreenInfo, MeasuresTheStageAgainstTheScreenBounds) {
    struct Case {
        const char* what;
        int fullWidth, fullHeight;
        // Empty means no bounds are given, and the stage size stands as it is.
        std::optional<MainScreen> screen;
        int width, height;
        const char* orientation;
    };
    const Rect hdPortrait{0, 0, 720, 1280};
    // Each side is the smaller of the window's and the bounds', after the bounds are crossed over
    // when their orientation differs. For the iPad row the visible 1536x2008 becomes 2008x1536,
    // and against a 2048x1536 window that leaves 2008x1536.
    const Case cases[] = {
        {"desktop: the window is the screen", 1136, 640, std::nullopt, 1136, 640, "landscape"},
        {"desktop portrait window", 640, 1136, std::nullopt, 640, 1136, "portrait"},
        {"portrait bounds are crossed over", 1280, 720,
         MainScreen{"Android 13", hdPortrait, hdPortrait}, 1280, 720, "landscape"},
        {"shorter landscape bounds win", 1280, 720,
         MainScreen{"Android 13", {0, 0, 1280, 672}, {0, 0, 1280, 672}}, 1280, 672, "landscape"},
        {"square counts as landscape", 800, 800, std::nullopt, 800, 800, "landscape"},
        {"a fraction of a pixel is cut off", 1280, 720,
         MainScreen{"Android 13", {0, 0, 1279.5f, 720.9f}, {0, 0, 1279.5f, 720.9f}}, 1279, 720,
         "landscape"},
        {"iPhone: the visible bounds leave out the status bar", 640, 1136,
         MainScreen{"iPhone OS 16.1", {0, 0, 640, 1136}, {0, 0, 640, 1096}}, 640, 1096, "portrait"},
        {"iPad: crossed visible bounds", 2048, 1536,
         MainScreen{"iPad OS 15", {0, 0, 1536, 2048}, {0, 0, 1536, 2008}}, 2008, 1536, "landscape"},
        {"other devices count the full bounds", 640, 1136,
         MainScreen{"Android 13", {0, 0, 640, 1136}, {0, 0, 640, 1096}}, 640, 1136, "portrait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window w(c.fullWidth, c.fullHeight);
        // Must exist before show(), because it learns of the root's arrival by listening. The two
        // empty arguments are the optional callbacks for the arrival and the resize.
        ScreenInfo info(*w.root, w.countInit(), {}, {}, c.screen);
        w.show();
        w.turn();
        EXPECT_EQ(w.inits, 1);
        EXPECT_EQ(info.stageWidth(), c.width);
        EXPECT_EQ(info.stageHeight(), c.height);
        EXPECT_EQ(info.orientation(), c.orientation);
    }
    // The iPod description also selects the visible bounds.
    Window w(1136, 640);
    ScreenInfo info(*w.root, w.countInit(), {}, {},
                    MainScreen{"iPod touch", {0, 0, 1136, 640}, {0, 0, 1136, 600}});
    w.show();
    w.turn();
    // The full bounds would give 640, so 600 can only come from the visible ones.
    EXPECT_EQ(info.stageHeight(), 600);
}

TEST(ScreenInfo, ReportsTheWindowSizesTheLobbyScalesFrom) {
    const int sizes[][2] = {{1136, 640}, {1280, 720}, {1280, 800}, {1920, 1080}, {2560, 1440}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s[0]) + "x" + std::to_string(s[1]));
        Window w(s[0], s[1]);
        ScreenInfo info(*w.root, w.countInit());
        w.show();
        w.turn();
        EXPECT_EQ(info.stageWidth(), s[0]);
        EXPECT_EQ(info.stageHeight(), s[1]);
    }
}

TEST(ScreenInfo, WaitsForTheStageAndItsSizeNoticeThenMeasuresOnce) {
    Window w(1136, 640);
    std::string trace;
    ScreenInfo info(
        *w.root, [&] { trace += "init "; },
        [&](platform::core::Event& e) { trace += std::string("added:") + e.type() + " "; },
        [&](platform::core::Event& e) { trace += std::string("resized:") + e.type() + " "; });
    w.turn();
    // A turn alone does nothing while the root is off the stage.
    EXPECT_EQ(trace, "");
    w.show();
    EXPECT_EQ(trace, "added:addedToStage ");
    // The arrival is reported inside show() itself, but the size stays 0 until the notice is
    // delivered.
    EXPECT_EQ(info.stageWidth(), 0);

    // The size is read when the notice comes, not when the root arrived.
    w.classic.resize(1024, 600);
    w.turn();
    EXPECT_EQ(trace, "added:addedToStage init resized:resize ");
    EXPECT_EQ(info.stageWidth(), 1024);
    EXPECT_EQ(info.stageHeight(), 600);

    // Later resizes and arrivals are not listened to.
    w.classic.resize(640, 1136);
    w.root->removeFromParent();
    w.show();
    w.turn();
    EXPECT_EQ(trace, "added:addedToStage init resized:resize ");
    EXPECT_EQ(info.stageWidth(), 1024);
    EXPECT_EQ(info.orientation(), "landscape");
}

TEST(ScreenInfo, AWindowThatChangesFirstIsMeasuredOnlyOnce) {
    Window w(1280, 720);
    int resizeNotices = 0;
    auto counting = w.classic.stage().addEventListener(
        ScreenInfo::RESIZE, [&](platform::core::Event&) { ++resizeNotices; });
    ScreenInfo info(*w.root, w.countInit());
    w.show();
    // Changes the size while the notice from show() is still pending, so that both could be
    // reported in one turn.
    w.classic.resize(1136, 640);
    w.turn();
    EXPECT_EQ(w.inits, 1);
    EXPECT_EQ(resizeNotices, 1);  // the stage's own report is withdrawn
    EXPECT_EQ(info.stageWidth(), 1136);
}

TEST(ScreenInfo, GoneBeforeTheNoticeCallsNothing) {
    Window w(1136, 640);
    auto info = std::make_unique<ScreenInfo>(*w.root, w.countInit());
    w.show();
    // Destroyed between the arrival and the notice. The listener has to go with the object, or the
    // notice would reach a dead one.
    info.reset();
    w.turn();
    w.classic.resize(800, 600);
    EXPECT_EQ(w.inits, 0);
}

}  // namespace
}  // namespace kx7::utils
