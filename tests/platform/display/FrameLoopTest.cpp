// Frames are drawn and presented only when something on a layer, the overlay or the output
// changed; what animates keeps a frame coming.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Fonts.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

// Two layers into one recording back buffer, bottom first.
struct Screen {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer bottom{painter, {0, 0, 100, 100}};
    Layer top{painter, {0, 0, 100, 100}};
    int clears = 0;
    int presents = 0;
    bool outputLost = false;
    FrameLoop loop{{[this](const std::optional<Rect>&) { ++clears; },
                    [this] { ++presents; },
                    [this] { return outputLost; },
                    {}}};

    Screen() {
        Fonts::registerMiniFont();
        loop.add(bottom);
        loop.add(top);
        bottom.start();
        top.start();
    }
    // Presents of one frame.
    int frame() {
        time.advance(16);
        const int before = presents;
        loop.frame();
        return presents - before;
    }
};

TEST(FrameLoop, AnUnchangedFramePresentsNothingAndAChangedOnePresentsOnce) {
    Screen s;
    auto quad = s.top.stage().addChild(std::make_shared<Quad>(10, 10));
    auto sprite = s.bottom.stage().addChild(std::make_shared<Sprite>());
    auto inner = sprite->addChild(std::make_shared<Quad>(5, 5));
    auto text = s.top.stage().addChild(std::make_shared<TextField>(50, 20, "a", "mini", 12));
    EXPECT_EQ(s.frame(), 1) << "the first frame";
    // The top layer's quad and text share one call.
    EXPECT_EQ(s.painter.drawCalls(), 2u) << "every layer is drawn in a drawn frame";
    EXPECT_EQ(s.frame(), 0);
    EXPECT_EQ(s.clears, 1);

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"x of a nested object", [&] { inner->setX(3); }},
        {"alpha", [&] { quad->setAlpha(0.5f); }},
        {"visibility", [&] { quad->setVisible(false); }},
        {"colour", [&] { quad->setColor(0xFF0000); }},
        {"text", [&] { text->setText("b"); }},
        {"child added", [&] { sprite->addChild(std::make_shared<Quad>(1, 1)); }},
        {"child removed", [&] { sprite->removeChildAt(0); }},
        {"child order", [&] { s.top.stage().setChildIndex(quad.get(), 1); }},
        {"clip",
         [&] {
             sprite->setClipRect(Rect{0, 0, 4, 4});
         }},
        {"stage resized", [&] { s.bottom.stage().setStageSize(50, 50); }},
        {"layer's own request", [&] { s.top.requestFrame(); }},
        {"loop's request", [&] { s.loop.requestFrame(); }},
        {"every stage", [] { Stage::requestFrameEverywhere(); }},
        {"lost output", [&] { s.outputLost = true; }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        EXPECT_EQ(s.frame(), 1);
        s.outputLost = false;
        EXPECT_EQ(s.frame(), 0);
    }

    // The same value again, or a change off any stage, shows nothing new.
    quad->setAlpha(0.5f);
    inner->setX(3);
    auto loose = std::make_shared<Quad>(1, 1);
    loose->setX(9);
    EXPECT_EQ(s.frame(), 0);
    s.top.stage().addChild(loose);
    EXPECT_EQ(s.frame(), 1);
}

TEST(FrameLoop, AClipOnTheJugglerKeepsFramesComingUntilItStops) {
    Screen s;
    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(Texture::fromPixels(s.painter, gpu::Pixels(4, 4)));
    auto clip = s.bottom.stage().addChild(std::make_shared<MovieClip>(frames, 60));
    clip->setLoop(false);
    s.bottom.juggler().add(clip);
    s.frame();
    int presents = 0;
    for (int i = 0; i < 10; ++i)
        presents += s.frame();
    EXPECT_EQ(presents, 2) << "the clip's two remaining frames, then nothing";
    EXPECT_FALSE(clip->isPlaying());
}

TEST(FrameLoop, TheOverlayIsDrawnLastAndAsksForFramesOfItsOwn) {
    Screen s;
    bool overlayChanged = false;
    std::vector<std::string> order;
    s.bottom.stage().addChild(std::make_shared<Quad>(1, 1));
    s.loop.setOverlay([&] { return overlayChanged; }, [&] { order.push_back("overlay"); });
    s.frame();
    EXPECT_EQ(order, std::vector<std::string>{"overlay"});
    EXPECT_EQ(s.painter.drawCalls(), 1u) << "the layer was drawn before it";
    EXPECT_EQ(s.frame(), 0);
    overlayChanged = true;
    EXPECT_EQ(s.frame(), 1);

    // A removed layer is no longer drawn, and its picture is replaced once.
    overlayChanged = false;
    s.loop.remove(s.bottom);
    s.painter.resetDrawCalls();
    EXPECT_EQ(s.frame(), 1);
    EXPECT_EQ(s.painter.drawCalls(), 0u);
    s.bottom.stage().addChild(std::make_shared<Quad>(1, 1));
    EXPECT_EQ(s.frame(), 0);
}

// On an output that keeps its back buffer, a frame redraws only where the layers' quads differ
// from the last drawn frame (in back-buffer pixels, a pixel wider), and draws nothing when they
// do not differ at all.
TEST(FrameLoop, AKeptBackBufferIsRedrawnOnlyWhereTheQuadsChanged) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    // The stage is half the viewport's size: a unit is two pixels.
    Layer layer{painter, {0, 0, 200, 100}};
    layer.stage().setStageSize(100, 50);
    Layer other{painter, {0, 0, 200, 100}};
    std::vector<std::optional<Rect>> clears;
    FrameLoop loop({[&](const std::optional<Rect>& px) { clears.push_back(px); }, [] {},
                    [] { return false; }, [] { return true; }});
    loop.add(layer);
    loop.add(other);
    auto still = layer.stage().addChild(std::make_shared<Quad>(10, 10));
    auto moving = layer.stage().addChild(std::make_shared<Quad>(5, 5));
    moving->setX(20);
    other.stage().addChild(std::make_shared<Quad>(100, 50));
    ASSERT_TRUE(loop.frame());
    EXPECT_FALSE(loop.lastArea().has_value()) << "the first frame is whole";

    moving->setX(30);
    painter.clear();
    ASSERT_TRUE(loop.frame());
    ASSERT_TRUE(loop.lastArea().has_value());
    EXPECT_EQ(*loop.lastArea(), (Rect{39, -1, 32, 12}).intersection({0, 0, 200, 100}));
    EXPECT_EQ(clears.back(), loop.lastArea());
    EXPECT_EQ(painter.drawCalls(), 2u) << "every layer draws, limited to the area";
    EXPECT_FALSE(painter.backBufferLimit().has_value()) << "the limit ends with the frame";

    // Marked but drawn the same: nothing to present.
    still->setAlpha(0.999999f);
    EXPECT_FALSE(loop.frame());
    EXPECT_FALSE(loop.frame());

    // A quad more in a draw of the same state is placed by where it lies.
    auto added = layer.stage().addChild(std::make_shared<Quad>(2, 2));
    added->setX(80);
    added->setY(40);
    ASSERT_TRUE(loop.frame());
    EXPECT_EQ(loop.lastAreas(), (std::vector<Rect>{{159, 79, 6, 6}}));

    // What the quads cannot place is redrawn whole (the layer's viewport, or all).
    const std::vector<std::pair<std::string, std::function<void()>>> whole = {
        {"another blend", [&] { added->setBlendMode(BlendMode::Add); }},
        {"a request", [&] { layer.requestFrame(); }},
        {"every stage", [] { Stage::requestFrameEverywhere(); }},
    };
    for (const auto& [name, change] : whole) {
        SCOPED_TRACE(name);
        change();
        ASSERT_TRUE(loop.frame());
        EXPECT_EQ(loop.lastArea().value_or(Rect{0, 0, 200, 100}), (Rect{0, 0, 200, 100}));
    }
}

// Quads that change far apart are redrawn as rectangles of their own, each cleared and each
// drawn into once, and the painter's limit holds all of them while the layers draw.
TEST(FrameLoop, ChangesFarApartAreRedrawnAsSeparateRectangles) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 400, 200}};
    std::vector<std::optional<Rect>> clears;
    std::vector<Rect> limits;
    FrameLoop loop({[&](const std::optional<Rect>& px) { clears.push_back(px); }, [] {},
                    [] { return false; }, [] { return true; }});
    loop.add(layer);
    layer.stage().addChild(std::make_shared<Quad>(400, 200));
    auto left = layer.stage().addChild(std::make_shared<Quad>(4, 4));
    auto right = layer.stage().addChild(std::make_shared<Quad>(4, 4));
    right->setX(300);
    // Where the limit is when the overlay draws, inside the frame.
    loop.setOverlay([] { return false; }, [&] { limits = painter.backBufferLimits(); });
    ASSERT_TRUE(loop.frame());

    left->setX(1);
    right->setY(150);
    clears.clear();
    ASSERT_TRUE(loop.frame());
    const std::vector<Rect> expected{{0, 0, 6, 5}, {299, 0, 6, 155}};
    EXPECT_EQ(loop.lastAreas(), expected);
    EXPECT_EQ(limits, expected);
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[0], expected[0]);
    EXPECT_EQ(clears[1], expected[1]);
    EXPECT_EQ(loop.lastArea(), (Rect{0, 0, 305, 155})) << "the bounds of the areas";
    EXPECT_TRUE(painter.backBufferLimits().empty());
}

// Boxes become rectangles that never overlap (each pixel drawn once), near ones join when the
// pixels their union adds are fewer than a draw's cost, and more join past the most asked for.
TEST(FrameLoop, MergedAreasNeverOverlapAndJoinOnlyWhenThatIsCheaper) {
    struct Case {
        const char* name;
        std::vector<Rect> boxes;
        std::size_t most;
        std::vector<Rect> merged;
    };
    const std::vector<Case> cases = {
        {"apart", {{0, 0, 10, 10}, {200, 0, 10, 10}}, 8, {{0, 0, 10, 10}, {200, 0, 10, 10}}},
        {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 8, {{0, 0, 15, 15}}},
        {"touching", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 8, {{0, 0, 20, 10}}},
        {"near", {{0, 0, 10, 10}, {0, 30, 10, 10}}, 8, {{0, 0, 10, 40}}},
        // Joining two makes a box that overlaps the third, which joins too.
        {"chained", {{0, 0, 40, 40}, {30, 30, 40, 40}, {65, 0, 40, 20}}, 8, {{0, 0, 105, 70}}},
        {"too many", {{0, 0, 10, 10}, {300, 0, 10, 10}, {600, 0, 10, 10}}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto boxes = c.boxes;
        mergeAreas(boxes, c.most);
        if (!c.merged.empty())
            EXPECT_EQ(boxes, c.merged);
        EXPECT_LE(boxes.size(), c.most);
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_TRUE(boxes[i].intersection(boxes[j]).isEmpty()) << i << " and " << j;
        // Every box is inside one rectangle.
        for (const Rect& b : c.boxes)
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const Rect& r) { return r.intersection(b) == b; }));
    }
}

// A drawing between layers (a 3D view) is drawn in its place; its change, which no quad
// comparison can place, redraws the whole frame even on a kept back buffer.
TEST(FrameLoop, ADrawingBetweenLayersDrawsInItsPlaceAndItsChangeRedrawsAll) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer bottom{painter, {0, 0, 100, 100}};
    Layer top{painter, {0, 0, 100, 100}};
    std::vector<std::string> order;
    FrameLoop loop({[&](const std::optional<Rect>&) { order.push_back("clear"); }, [] {},
                    [] { return false; }, [] { return true; }});
    bool changed = false;
    loop.add(bottom);
    loop.addDrawing([&] { return changed; }, [&] { order.push_back("3d"); });
    loop.add(top);
    bottom.stage().addChild(std::make_shared<Quad>(10, 10));
    auto moving = top.stage().addChild(std::make_shared<Quad>(5, 5));
    ASSERT_TRUE(loop.frame());
    EXPECT_EQ(order, (std::vector<std::string>{"clear", "3d"}));
    EXPECT_FALSE(loop.frame()) << "nothing changed";

    changed = true;
    ASSERT_TRUE(loop.frame());
    EXPECT_FALSE(loop.lastArea().has_value()) << "a drawing's change is drawn whole";
    changed = false;
    moving->setX(20);
    ASSERT_TRUE(loop.frame());
    EXPECT_FALSE(loop.lastArea().has_value()) << "the drawing may cover any pixel";
}

}  // namespace
}  // namespace platform::display
