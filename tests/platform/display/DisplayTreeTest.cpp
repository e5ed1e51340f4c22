/*
 * Checks the display tree: how position, pivot, scale and rotation combine into bounds, how
 * containers order and move their children, and which events follow from adding and removing.
 * Trees are built from quads of known size inside sprites or a stage, and addChild hands the child
 * back, so a node can be made and attached in one statement. The tests hold their own shared
 * pointers, so an object can still be asked about its parent or disposal after it has left the
 * tree. Bounds are asked for in the space of a given object, which need not be the parent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/Errors.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The tolerance absorbs what sine and cosine of a float pi leave behind. A failure is reported at
// these lines, so callers that loop add a trace naming the case.
void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3);
    EXPECT_NEAR(r.y, y, 1e-3);
    EXPECT_NEAR(r.width, w, 1e-3);
    EXPECT_NEAR(r.height, h, 1e-3);
}

TEST(DisplayTransform, BoundsInParentFollowPositionPivotScaleAndRotation) {
    struct Case {
        const char* what;
        float x, y, pivotX, pivotY, scaleX, scaleY, rotation;
        Rect expected;  // of a 100x50 quad in its parent
    };
    // The pivot is the point of the quad that lands on the position: with pivot (50,25) at (10,20)
    // the left top corner is at 10 - 50 = -40 and 20 - 25 = -5. With y pointing down, a quarter
    // turn takes (x,y) to (-y,x), so 100x50 covers x from -50 to 0 and y from 0 to 100. A half
    // turn about the centre at (100,100) gives the same box as no turn, starting at (50,75).
    const Case cases[] = {
        {"plain", 10, 20, 0, 0, 1, 1, 0, {10, 20, 100, 50}},
        {"pivot moves the origin", 10, 20, 50, 25, 1, 1, 0, {-40, -5, 100, 50}},
        {"scale", 0, 0, 0, 0, 2, 0.5f, 0, {0, 0, 200, 25}},
        {"negative scale mirrors to the left", 0, 0, 0, 0, -1, 1, 0, {-100, 0, 100, 50}},
        {"quarter turn clockwise", 0, 0, 0, 0, 1, 1, kPi / 2, {-50, 0, 50, 100}},
        {"turn about the pivot", 100, 100, 50, 25, 1, 1, kPi, {50, 75, 100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = std::make_shared<Sprite>();
        auto q = parent->addChild(std::make_shared<Quad>(100, 50));
        q->setX(c.x);
        q->setY(c.y);
        q->setPivotX(c.pivotX);
        q->setPivotY(c.pivotY);
        q->setScaleX(c.scaleX);
        q->setScaleY(c.scaleY);
        q->setRotation(c.rotation);
        expectRect(q->getBounds(parent.get()), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
        // Width and height are those of the box in the parent, so a quarter turn swaps them and a
        // mirrored quad still has a positive width.
        EXPECT_NEAR(q->width(), c.expected.width, 1e-3);
        EXPECT_NEAR(q->height(), c.expected.height, 1e-3);
    }
}

TEST(DisplayTransform, LocalAndGlobalAreInverseThroughNestedContainers) {
    auto stage = std::make_shared<Stage>(320, 240);
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->setX(30);
    outer->setScale(2);
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->setRotation(kPi / 2);
    inner->setY(5);
    auto q = inner->addChild(std::make_shared<Quad>(10, 10));

    Point g = q->localToGlobal({1, 0});
    // (1,0) turned a quarter -> (0,1), +5 in y -> (0,6), doubled -> (0,12), +30 in x.
    EXPECT_NEAR(g.x, 30, 1e-4);
    EXPECT_NEAR(g.y, 12, 1e-4);
    Point back = q->globalToLocal(g);
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // Bounds in a sibling's space go up and back down.
    auto other = stage->addChild(std::make_shared<Sprite>());
    other->setX(100);
    Rect b = q->getBounds(other.get());
    // The quad's corners turn to x -10..0 and y 0..10, move to y 5..15, double to x -20..0 and y
    // 10..30, and shift to x 10..30. Taking off the sibling's 100 gives x from -90 to -70.
    expectRect(b, 30 - 100 - 20, 10, 20, 20);
}

TEST(DisplayTransform, SettingWidthScalesAndKeepsMirror) {
    auto parent = std::make_shared<Sprite>();
    auto q = parent->addChild(std::make_shared<Quad>(100, 40));
    q->setScaleX(-1);
    // The unscaled width is 100, so 50 needs a factor of 0.5. The sign comes from the scale
    // already set, which keeps the quad mirrored.
    q->setWidth(50);
    EXPECT_FLOAT_EQ(q->scaleX(), -0.5f);
    EXPECT_FLOAT_EQ(q->width(), 50);

    q->setHeight(80);
    EXPECT_FLOAT_EQ(q->scaleY(), 2);

    // An empty container has nothing to scale.
    auto empty = parent->addChild(std::make_shared<Sprite>());
    // No factor can bring a width of zero to 10, so the scale stays as it was.
    empty->setWidth(10);
    EXPECT_FLOAT_EQ(empty->scaleX(), 1);
}

// Pictures are often scaled and measured before they are added, to place them.
TEST(DisplayTransform, AnObjectMeasuresTheSameBeforeAndAfterItIsAdded) {
    auto q = std::make_shared<Quad>(100, 40);
    // Scaled, the quad is 50x20, and the quarter turn makes it 20 wide and 50 high.
    q->setScale(0.5f);
    q->setRotation(kPi / 2);
    EXPECT_NEAR(q->width(), 20, 1e-3);
    EXPECT_NEAR(q->height(), 50, 1e-3);
    auto box = std::make_shared<Sprite>();
    box->addChild(std::make_shared<Quad>(60, 10));
    box->setScaleX(2);
    EXPECT_FLOAT_EQ(box->width(), 120);
    // The box is 120 wide at scale 2, so 60 unscaled, and 30 / 60 gives 0.5. The new scale
    // replaces the old one and is not multiplied onto it.
    box->setWidth(30);
    EXPECT_FLOAT_EQ(box->scaleX(), 0.5f);

    auto parent = std::make_shared<Sprite>();
    parent->setScale(3);
    parent->addChild(q);
    // Width is measured in the parent's space, so the parent's own scale of 3 does not enter into
    // it.
    EXPECT_NEAR(q->width(), 20, 1e-3);
}

TEST(DisplayTransform, ContainerBoundsUniteChildrenAndAreCutByClip) {
    auto c = std::make_shared<Sprite>();
    auto a = c->addChild(std::make_shared<Quad>(10, 10));
    auto b = c->addChild(std::make_shared<Quad>(10, 10));
    a->setX(-5);
    b->setX(20);
    b->setY(30);
    // The children cover (-5,0) to (5,10) and (20,30) to (30,40), so together they span 35 by 40.
    expectRect(c->getBounds(c.get()), -5, 0, 35, 40);

    c->setClipRect(Rect{0, 0, 25, 25});
    // The clip cuts the children before they are united. The first keeps x 0..5, and the second
    // starts at y 30, below the clip, and adds nothing. Cutting the united box instead would give
    // 25x25.
    expectRect(c->getBounds(c.get()), 0, 0, 5, 10);

    auto empty = std::make_shared<Sprite>();
    empty->setX(7);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(empty);
    // With nothing inside, the bounds are a point at the object's position, not at the parent's
    // origin.
    expectRect(empty->getBounds(holder.get()), 7, 0, 0, 0);
}

TEST(DisplayContainer, ChildOrderOperations) {
    auto c = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Quad>> q;
    for (int i = 0; i < 4; ++i) {
        q.push_back(c->addChild(std::make_shared<Quad>(1, 1)));
        q.back()->setName("q" + std::to_string(i));
    }
    EXPECT_EQ(c->numChildren(), 4);
    EXPECT_EQ(c->getChildByName("q2"), q[2]);
    EXPECT_EQ(c->getChildByName("nope"), nullptr);

    // The order goes from q0 q1 q2 q3 to q1 q2 q3 q0: the others close up.
    c->setChildIndex(q[0].get(), 3);
    EXPECT_EQ(c->getChildIndex(q[0].get()), 3);
    EXPECT_EQ(c->getChildAt(0), q[1]);

    // Now q3 q2 q1 q0; the children between the two keep their places.
    c->swapChildren(q[1].get(), q[3].get());
    EXPECT_EQ(c->getChildAt(0), q[3]);
    EXPECT_EQ(c->getChildAt(2), q[1]);

    // Re-adding a child moves it on top without duplicating it.
    c->addChild(q[3]);
    EXPECT_EQ(c->numChildren(), 4);
    EXPECT_EQ(c->getChildAt(3), q[3]);

    // Index 0 puts the new quad beneath q2 q1 q0 q3.
    c->addChildAt(std::make_shared<Quad>(1, 1), 0);
    EXPECT_EQ(c->numChildren(), 5);

    // Both ends are included, so q2 and q1 go and three children remain.
    c->removeChildren(1, 2);
    EXPECT_EQ(c->numChildren(), 3);
    c->removeChildren();
    EXPECT_EQ(c->numChildren(), 0);
    EXPECT_EQ(q[0]->parent(), nullptr);
}

TEST(DisplayContainer, MovingAChildBetweenContainersAndContains) {
    auto a = std::make_shared<Sprite>();
    auto b = a->addChild(std::make_shared<Sprite>());
    auto q = a->addChild(std::make_shared<Quad>(1, 1));
    // Adding takes the quad out of its former parent, so it is never a child of both.
    b->addChild(q);
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(q->parent(), b.get());
    // The quad is now two levels down, so contains must look through the whole subtree. An object
    // also counts as containing itself.
    EXPECT_TRUE(a->contains(q.get()));
    EXPECT_TRUE(a->contains(a.get()));
    EXPECT_FALSE(b->contains(a.get()));
    // The root is the topmost ancestor, whether or not that is a stage.
    EXPECT_EQ(q->root(), a.get());
}

TEST(DisplayContainer, BadArgumentsAreRefused) {
    auto a = std::make_shared<Sprite>();
    auto b = a->addChild(std::make_shared<Sprite>());
    // Putting an ancestor, or the object itself, inside its own subtree would close a loop of
    // parents, and walks up or down the tree would not end.
    EXPECT_THROW(b->addChild(a), core::ArgumentError);
    EXPECT_THROW(a->addChild(a), core::ArgumentError);
    EXPECT_THROW(a->addChild(std::shared_ptr<Quad>()), core::ArgumentError);
    // With one child, 0 and 1 are valid places to insert, while reading allows 0 alone, as the
    // next check shows.
    EXPECT_THROW(a->addChildAt(std::make_shared<Quad>(1, 1), 5), core::RangeError);
    EXPECT_THROW(a->getChildAt(1), core::RangeError);
    EXPECT_THROW(a->removeChildAt(-1), core::RangeError);
    auto stranger = std::make_shared<Quad>(1, 1);
    EXPECT_THROW(a->setChildIndex(stranger.get(), 0), core::ArgumentError);
    // Removing an object that is not a child is answered with null, whereas giving it an index
    // throws.
    EXPECT_EQ(a->removeChild(stranger.get()), nullptr);
}

TEST(DisplayContainer, RemoveFromParentWithDisposeDisposesTheSubtree) {
    auto a = std::make_shared<Sprite>();
    auto b = a->addChild(std::make_shared<Sprite>());
    auto q = b->addChild(std::make_shared<Quad>(1, 1));
    // The argument asks for disposal along with removal, and it reaches the quad below as well.
    // The local pointers keep both objects alive to be asked.
    b->removeFromParent(true);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(b->isDisposed());
    EXPECT_TRUE(q->isDisposed());
}

// Listens to one object and records "<name>:<type>".
struct Journal {
    std::vector<std::string> lines;
    void watch(DisplayObject& o, const char* type) {
        // The name is copied here, so it must be set before watching; a later rename does not show
        // in the lines.
        std::string name = o.name();
        o.addEventListener(type, [this, name, type](core::Event& e) {
            // Drops events that arrive here from another object, such as one bubbling up from a
            // child, so a line stands for something that happened to the watched object itself.
            if (e.target() == e.currentTarget())
                lines.push_back(name + ":" + type);
        });
    }
};

TEST(DisplayEventsTest, StageEntryAndExitReachEveryDescendant) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto parent = std::make_shared<Sprite>();
    parent->setName("parent");
    // Added before the journal listens, so no "child:added" line is expected below.
    auto child = parent->addChild(std::make_shared<Quad>(1, 1));
    child->setName("child");

    Journal j;
    for (DisplayObject* o : {(DisplayObject*)parent.get(), (DisplayObject*)child.get()}) {
        j.watch(*o, DisplayEvents::ADDED_TO_STAGE);
        j.watch(*o, DisplayEvents::REMOVED_FROM_STAGE);
        j.watch(*o, DisplayEvents::ADDED);
    }
    std::vector<std::string> stageWide;
    auto record = [&](const char* tag) {
        // The tag is captured by value because the outer call has returned by the time an event
        // comes; the list outlives the listeners' use and is captured by reference.
        return [&stageWide, tag](core::Event& e) {
            // The cast relies on these two event types being sent as DisplayObjectEvent, whose
            // object field names the one that entered or left.
            auto& de = static_cast<DisplayObjectEvent&>(e);
            stageWide.push_back(std::string(tag) + de.object->name());
        };
    };
    stage->addEventListener(DisplayEvents::OBJECT_ADDED_TO_STAGE, record("+"));
    stage->addEventListener(DisplayEvents::OBJECT_REMOVED_FROM_STAGE, record("-"));

    stage->addChild(parent);
    parent->removeFromParent();

    EXPECT_EQ(j.lines,
              (std::vector<std::string>{"parent:added", "parent:addedToStage", "child:addedToStage",
                                        "child:removedFromStage", "parent:removedFromStage"}));
    // Entry is told from the parent down and exit from the child up, so a parent is on stage
    // whenever its child hears of either.
    EXPECT_EQ(stageWide, (std::vector<std::string>{"+parent", "+child", "-child", "-parent"}));

    // Off stage, adding reports no stage entry.
    j.lines.clear();
    // This container has no stage above it, so its new child gets the added event alone.
    auto loose = std::make_shared<Sprite>();
    loose->addChild(parent);
    EXPECT_EQ(j.lines, (std::vector<std::string>{"parent:added"}));
}

TEST(DisplayEventsTest, RuntimeTypeIsTheDynamicClass) {
    // Held through the base pointer on purpose: the static type is DisplayObject, so a type taken
    // from the pointer would fail the check.
    std::shared_ptr<DisplayObject> o = std::make_shared<Quad>(1, 1);
    EXPECT_EQ(o->runtimeType(), std::type_index(typeid(Quad)));
    EXPECT_NE(o->as<Quad>(), nullptr);
    EXPECT_EQ(o->as<Sprite>(), nullptr);
}

}  // namespace
}  // namespace platform::display
