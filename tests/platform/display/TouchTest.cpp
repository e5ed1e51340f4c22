/*
 * Checks which object a touch lands on and which listeners then hear of it. Touches enter a
 * started layer in pixels, are converted to stage units, find a target by hit test and are sent as
 * events that bubble from the target up to the stage. A pressed finger keeps its target until it
 * ends, while a hovering pointer changes target as it moves. The tests record events in listeners
 * and compare the records afterwards; a button is checked last, as a user of the same events.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/display/Button.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

// A layer whose viewport is twice the stage size, so pixels and stage units differ.
struct TouchScene {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 400, 200}};
    // The stage is 200 by 100 in a viewport of 400 by 200, so one stage unit is two pixels. The
    // layer has to be started here, or it would ignore the touches.
    TouchScene() {
        layer.stage().setStageSize(200, 100);
        layer.start();
    }
    // Takes stage units and doubles them into the pixels the layer expects. A missing conversion
    // in the layer would put touches at twice their place and miss the targets.
    void touch(int id, TouchPhase phase, float stageX, float stageY) {
        layer.injectTouch(id, phase, stageX * 2, stageY * 2);
    }
};

TEST(HitTest, FindsTheDeepestVisibleTouchableObject) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = stage->addChild(std::make_shared<Sprite>());
    auto below = parent->addChild(std::make_shared<Quad>(50, 50));
    auto above = parent->addChild(std::make_shared<Quad>(20, 20));
    above->setX(10);

    // Both quads cover this point, and the one added later lies on top.
    EXPECT_EQ(stage->hitTest({15, 5}), above.get());
    EXPECT_EQ(stage->hitTest({40, 5}), below.get());
    EXPECT_EQ(stage->hitTest({80, 80}), stage.get());  // empty stage area
    EXPECT_EQ(stage->hitTest({150, 5}), nullptr);      // off the stage

    above->setTouchable(false);
    EXPECT_EQ(stage->hitTest({15, 5}), below.get());
    above->setTouchable(true);
    above->setVisible(false);
    EXPECT_EQ(stage->hitTest({15, 5}), below.get());

    // An untouchable parent lets touches through to what lies below it.
    auto cover = stage->addChild(std::make_shared<Sprite>());
    auto coverQuad = cover->addChild(std::make_shared<Quad>(100, 100));
    EXPECT_EQ(stage->hitTest({40, 5}), coverQuad.get());
    cover->setTouchable(false);
    EXPECT_EQ(stage->hitTest({40, 5}), below.get());

    // Clip rectangles limit hit tests.
    parent->setClipRect(Rect{0, 0, 30, 30});
    // The point is inside the lower quad, which reaches 50, but outside the clip, which ends at
    // 30. The cover is still untouchable, so the stage is what remains.
    EXPECT_EQ(stage->hitTest({40, 5}), stage.get());
}

TEST(HitTest, FollowsTransforms) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto q = stage->addChild(std::make_shared<Quad>(10, 10));
    q->setX(50);
    q->setScaleX(-2);  // covers 30..50
    EXPECT_EQ(stage->hitTest({35, 5}), q.get());
    // With a scale of 2 and no mirroring the quad would cover 50..70 and be hit here, so this
    // point shows that the sign counts.
    EXPECT_EQ(stage->hitTest({55, 5}), stage.get());
}

TEST(Touches, PhasesTargetAndLocationsOfOneTouch) {
    TouchScene s;
    auto q = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    q->setX(10);
    // Keeps copies of the touches, since they are read after the events have passed.
    std::vector<Touch> seen;
    q->addEventListener(DisplayEvents::TOUCH, [&](core::Event& e) {
        auto t = static_cast<TouchEvent&>(e).getTouch(q.get());
        if (t)
            seen.push_back(*t);
    });

    s.touch(0, TouchPhase::BEGAN, 20, 20);
    s.time.advance(5);
    s.touch(0, TouchPhase::MOVED, 150, 90);  // leaves the quad: still its target
    s.touch(0, TouchPhase::ENDED, 150, 90);

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, TouchPhase::BEGAN);
    EXPECT_EQ(seen[1].phase, TouchPhase::MOVED);
    EXPECT_EQ(seen[2].phase, TouchPhase::ENDED);
    EXPECT_EQ(seen[1].targetObject(), q.get());
    // The quad sits at x 10, so stage x 150 is 140 in its own units; a null object asks for stage
    // units.
    EXPECT_EQ(seen[1].getLocation(q.get()), (Point{140, 90}));
    EXPECT_EQ(seen[1].getLocation(nullptr), (Point{150, 90}));
    // Movement is the distance from the previous place, (20, 20) to (150, 90).
    EXPECT_EQ(seen[1].getMovement(nullptr), (Point{130, 70}));
    // The clock had moved by 5 between press and move, and the touch carries that time.
    EXPECT_EQ(seen[1].timestamp, 5);
}

TEST(Touches, BubbleToParentsAndStopPropagationEndsIt) {
    TouchScene s;
    auto outer = s.layer.stage().addChild(std::make_shared<Sprite>());
    auto inner = outer->addChild(std::make_shared<Sprite>());
    auto q = inner->addChild(std::make_shared<Quad>(10, 10));
    std::vector<std::string> order;
    outer->addEventListener(DisplayEvents::TOUCH, [&](core::Event&) { order.push_back("outer"); });
    inner->addEventListener(DisplayEvents::TOUCH, [&](core::Event& e) {
        order.push_back("inner");
        auto& te = static_cast<TouchEvent&>(e);
        // The touch is on a descendant of inner, so inner sees it.
        EXPECT_EQ(te.getTouches(inner.get(), TouchPhase::BEGAN).size(), 1u);
        // Asking for a phase filters the touches: the finger has just been pressed, so none has
        // ended.
        EXPECT_TRUE(te.getTouches(inner.get(), TouchPhase::ENDED).empty());
    });
    s.touch(0, TouchPhase::BEGAN, 5, 5);
    EXPECT_EQ(order, (std::vector<std::string>{"inner", "outer"}));

    order.clear();
    // This listener is on the target itself, so propagation stops before the event reaches inner,
    // and neither recorder runs.
    q->addEventListener(DisplayEvents::TOUCH, [](core::Event& e) { e.stopPropagation(); });
    s.touch(0, TouchPhase::MOVED, 6, 6);
    EXPECT_TRUE(order.empty());
}

TEST(Touches, SeveralFingersKeepTheirOwnTargetsAndOthersAreStationary) {
    TouchScene s;
    auto left = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    auto right = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    right->setX(100);
    std::vector<TouchEvent> onRight;
    right->addEventListener(DisplayEvents::TOUCH, [&](core::Event& e) {
        // Copies the whole event, to be examined once all three touches have been sent.
        onRight.push_back(static_cast<TouchEvent&>(e));
    });

    s.touch(1, TouchPhase::BEGAN, 10, 10);
    s.touch(2, TouchPhase::BEGAN, 110, 10);
    s.touch(1, TouchPhase::MOVED, 120, 10);  // finger 1 stays with the left quad

    // One event, from finger 2's press. Finger 1 later moves over the right quad, but its target
    // is still the left one, so nothing is sent to the right.
    ASSERT_EQ(onRight.size(), 1u);
    const auto& e = onRight[0];
    EXPECT_EQ(e.touches().size(), 2u);
    auto first = e.getTouch(left.get());
    ASSERT_TRUE(first);
    // Finger 1 is in the event although it did nothing at that moment, which is what the
    // stationary phase says.
    EXPECT_EQ(first->phase, TouchPhase::STATIONARY);
    EXPECT_TRUE(e.interactsWith(right.get()));
    // A stationary touch does not count as interaction, so the left quad is listed in the event
    // but not interacted with.
    EXPECT_FALSE(e.interactsWith(left.get()));
}

TEST(Touches, HoverFollowsThePointerAndTellsTheOldTarget) {
    TouchScene s;
    auto a = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    auto b = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    b->setX(100);
    int aEvents = 0;
    bool aStillHovered = true;
    a->addEventListener(DisplayEvents::TOUCH, [&](core::Event& e) {
        ++aEvents;
        aStillHovered = static_cast<TouchEvent&>(e).getTouch(a.get()).has_value();
    });
    s.touch(0, TouchPhase::HOVER, 10, 10);
    EXPECT_EQ(aEvents, 1);
    EXPECT_TRUE(aStillHovered);
    s.touch(0, TouchPhase::HOVER, 110, 10);
    // The quad that was left gets one more event, in which it finds no touch of its own; a
    // listener can end its hover look on that.
    EXPECT_EQ(aEvents, 2);
    EXPECT_FALSE(aStillHovered);
}

// Per object, the phases of the touch each event shows on it ("-" for none: left behind).
struct TouchLog {
    std::map<std::string, std::vector<std::string>> seen;
    // The listener holds the object by raw pointer: a shared one, kept inside the object's own
    // listener, would keep the object alive for good. It also holds this, so the log must stay in
    // place while touches are sent.
    void follow(const std::string& name, const std::shared_ptr<DisplayObject>& object) {
        object->addEventListener(
            DisplayEvents::TOUCH, [this, name, o = object.get()](core::Event& e) {
                auto t = static_cast<TouchEvent&>(e).getTouch(o);
                seen[name].push_back(!t                              ? "-"
                                     : t->phase == TouchPhase::HOVER ? "hover"
                                     : t->phase == TouchPhase::BEGAN ? "began"
                                     : t->phase == TouchPhase::ENDED ? "ended"
                                                                     : "other");
            });
    }
};

TEST(Touches, LeavingAHoverTellsTheObjectLeftOnceAndTheStageOnce) {
    using Log = std::vector<std::string>;
    // Every case begins with a hover over a at x 10; next and x describe the second touch, at the
    // same height. The lists are what each object should have heard after both.
    struct Case {
        const char* name;
        TouchPhase next;
        float x;
        Log onA, onBox, onB, onStage;
    };
    // a sits in box; b beside box; the stage holds both.
    const Case cases[] = {
        {"hover moves on",
         TouchPhase::HOVER,
         110,
         {"hover", "-"},
         {"hover", "-"},
         {"hover"},
         {"hover", "hover"}},
        {"press elsewhere",
         TouchPhase::BEGAN,
         110,
         {"hover", "-"},
         {"hover", "-"},
         {"began"},
         {"hover", "began"}},
        {"press where hovered",
         TouchPhase::BEGAN,
         10,
         {"hover", "began"},
         {"hover", "began"},
         {},
         {"hover", "began"}},
        {"hover off every object",
         TouchPhase::HOVER,
         190,
         {"hover", "-"},
         {"hover", "-"},
         {},
         {"hover", "hover"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TouchScene s;
        auto box = s.layer.stage().addChild(std::make_shared<Sprite>());
        auto a = box->addChild(std::make_shared<Quad>(50, 50));
        auto b = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
        b->setX(100);
        TouchLog log;
        log.follow("a", a);
        log.follow("box", box);
        log.follow("b", b);
        // stage() gives a reference, while follow takes a shared pointer like those the other
        // objects already have.
        log.follow("stage", s.layer.stage().shared_from_this());

        s.touch(0, TouchPhase::HOVER, 10, 10);
        s.touch(0, c.next, c.x, 10);

        // Looking up a name that heard nothing creates an empty list, which equals the {} expected
        // in the cases.
        EXPECT_EQ(log.seen["a"], c.onA);
        EXPECT_EQ(log.seen["box"], c.onBox);
        EXPECT_EQ(log.seen["b"], c.onB);
        // Two touches, two entries: telling the object left behind must not reach the stage as a
        // third.
        EXPECT_EQ(log.seen["stage"], c.onStage);
    }
}

TEST(Touches, OnlyAStartedLayerTakesInput) {
    TouchScene s;
    auto q = s.layer.stage().addChild(std::make_shared<Quad>(50, 50));
    int events = 0;
    q->addEventListener(DisplayEvents::TOUCH, [&](core::Event&) { ++events; });
    s.layer.stop();
    s.touch(0, TouchPhase::BEGAN, 10, 10);
    EXPECT_EQ(events, 0);
    s.layer.start();
    s.touch(0, TouchPhase::BEGAN, 10, 10);
    // Exactly one: the press made while stopped is dropped, not kept and delivered after the
    // restart, and the same finger may begin again.
    EXPECT_EQ(events, 1);
}

TEST(Touches, AListenerMayEndTheLayerItIsTouchedOn) {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    // Held by a unique pointer, so the listener below can destroy the layer while its injectTouch
    // is still running.
    auto layer = std::make_unique<Layer>(painter, Rect{0, 0, 100, 100});
    layer->stage().setStageSize(100, 100);
    layer->start();
    // This pointer keeps the quad alive after the layer and its stage are gone.
    auto q = layer->stage().addChild(std::make_shared<Quad>(50, 50));
    int ends = 0;
    q->addEventListener(DisplayEvents::TOUCH, [&](core::Event& e) {
        auto t = static_cast<TouchEvent&>(e).getTouch(q.get());
        if (t && t->phase == TouchPhase::ENDED) {
            ++ends;
            layer.reset();  // as a tap on a game's exit ends the game's layer
        }
    });
    layer->injectTouch(0, TouchPhase::BEGAN, 10, 10);
    layer->injectTouch(0, TouchPhase::ENDED, 10, 10);
    EXPECT_EQ(ends, 1);
    // Reaching this line means injectTouch returned normally although its layer was destroyed
    // inside it.
    EXPECT_EQ(layer, nullptr);
}

TEST(ButtonTest, TriggersWhenATouchEndsOnItAndNotWhenDraggedAway) {
    TouchScene s;
    auto up = Texture::fromPixels(s.painter, gpu::Pixels(40, 20));
    auto down = Texture::fromPixels(s.painter, gpu::Pixels(40, 20));
    auto button = s.layer.stage().addChild(std::make_shared<Button>(up, down));
    int triggered = 0;
    // Listens on the stage and not on the button, so a trigger counts only if it bubbles.
    s.layer.stage().addEventListener(DisplayEvents::TRIGGERED, [&](core::Event&) { ++triggered; });

    s.touch(0, TouchPhase::BEGAN, 5, 5);
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(button->image()->texture(), down);
    s.touch(0, TouchPhase::ENDED, 5, 5);
    EXPECT_EQ(triggered, 1);  // bubbled to the stage
    EXPECT_EQ(button->image()->texture(), up);

    s.touch(0, TouchPhase::BEGAN, 5, 5);
    s.touch(0, TouchPhase::MOVED, 195, 95);
    // (195, 95) is far outside the 40 by 20 button. Dragging there releases it while the finger is
    // still down, so the end that follows triggers nothing.
    EXPECT_FALSE(button->isDown());
    s.touch(0, TouchPhase::ENDED, 195, 95);
    EXPECT_EQ(triggered, 1);

    button->setEnabled(false);
    s.touch(0, TouchPhase::BEGAN, 5, 5);
    s.touch(0, TouchPhase::ENDED, 5, 5);
    // The count stays where it was: a disabled button ignores a complete press and release on it.
    EXPECT_EQ(triggered, 1);
}

}  // namespace
}  // namespace platform::display
