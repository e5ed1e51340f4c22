/*
 * Checks the scene tree: which objects hear that they joined or left a scene and in what order,
 * how containers keep their children, and how transforms and bounds combine through parents. The
 * event tests build a small Tree whose EventLog turns each event into a "+name" or "-name" line,
 * then change the tree and compare the lines taken since the last check. The remaining tests query
 * containers and meshes directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/scene3d/Scene3D.hpp"

namespace platform::scene3d {
namespace {

std::shared_ptr<const Geometry> unitCube() {
    auto g = std::make_shared<Geometry>();
    SubGeometry s;
    // The three low bits of i choose the sign of x, y and z: i = 5 (binary 101) gives (0.5, -0.5,
    // 0.5). The indices use only corners 0 to 3, the face at z -0.5, yet the bounds test expects z
    // up to 0.5, so bounds must come from all positions.
    for (int i = 0; i < 8; ++i)
        s.positions.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                                 (i & 4) ? 0.5f : -0.5f);
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    return g;
}

std::shared_ptr<ObjectContainer3D> container(const std::string& name) {
    auto c = std::make_shared<ObjectContainer3D>();
    c->setName(name);
    return c;
}

std::shared_ptr<Mesh> mesh(const std::string& name) {
    auto m = std::make_shared<Mesh>(unitCube());
    m->setName(name);
    return m;
}

// Writes "+name" / "-name" for every scene event of the objects it watches.
struct EventLog {
    std::vector<std::string> lines;
    std::vector<core::ScopedConnection> connections;

    // The listeners hold a plain pointer, so they don't keep the object they listen to alive. They
    // also capture this, so an EventLog must stay at its address once it watches something.
    void watch(const std::shared_ptr<Object3D>& o) {
        Object3D* raw = o.get();
        connections.emplace_back(
            o->addEventListener(Object3DEvents::ADDED_TO_SCENE,
                                [this, raw](core::Event&) { lines.push_back("+" + raw->name()); }));
        connections.emplace_back(
            o->addEventListener(Object3DEvents::REMOVED_FROM_SCENE,
                                [this, raw](core::Event&) { lines.push_back("-" + raw->name()); }));
    }
    // Hands over the lines and leaves the log empty, so each check sees only what happened since
    // the previous take().
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

using Lines = std::vector<std::string>;

// The log comes last so that it is destroyed first, while the objects it points to are still held
// by the members above.
struct Tree {
    std::shared_ptr<ObjectContainer3D> a = container("a"), b = container("b");
    std::shared_ptr<Mesh> c = mesh("c"), d = mesh("d");
    EventLog log;
    // a { b { c }, d }
    Tree() {
        b->addChild(c);
        a->addChild(b);
        a->addChild(d);
        for (auto o : std::vector<std::shared_ptr<Object3D>>{a, b, c, d})
            log.watch(o);
    }
};

TEST(SceneEvents, NestedTreeEntersParentsFirstAndLeavesChildrenFirst) {
    Scene3D scene;
    Tree t;
    scene.addChild(t.a);
    // Entering walks depth first with the parent ahead of its children, and siblings in the order
    // added: b's whole subtree comes before d.
    EXPECT_EQ(t.log.take(), (Lines{"+a", "+b", "+c", "+d"}));
    EXPECT_EQ(t.c->scene(), &scene);
    EXPECT_EQ(t.a->parent(), &scene.root());

    // Joining a container already in the scene tells only the newcomer's subtree.
    auto e = mesh("e");
    // Watched before it is added, or its own joining would go unrecorded.
    t.log.watch(e);
    t.b->addChild(e);
    EXPECT_EQ(t.log.take(), (Lines{"+e"}));

    scene.removeChild(t.a);
    // Leaving reverses parent and child but not siblings: c still comes before e, and b's subtree
    // before d.
    EXPECT_EQ(t.log.take(), (Lines{"-c", "-e", "-b", "-d", "-a"}));
    EXPECT_EQ(t.c->scene(), nullptr);

    // Outside any scene, tree changes send nothing.
    t.b->removeChild(t.c);
    t.a->addChild(t.c);
    EXPECT_TRUE(t.log.take().empty());
}

TEST(SceneEvents, MovesWithinOneSceneAreSilentAndBetweenScenesRemoveThenAdd) {
    Scene3D first, second;
    Tree t;
    auto other = container("other");
    first.addChild(t.a);
    first.addChild(other);
    // Drops the lines from the first joining, so the checks below see the moves alone.
    t.log.take();

    // Adding b elsewhere also takes it out of a, which is left with d alone.
    other->addChild(t.b);
    EXPECT_TRUE(t.log.take().empty());
    EXPECT_EQ(t.b->parent(), other.get());
    EXPECT_EQ(t.a->numChildren(), 1);

    second.addChild(t.b);
    // A change of scene handles one object at a time, parent first, each hearing its removal just
    // before its addition. This differs from a plain removal, where children go first.
    EXPECT_EQ(t.log.take(), (Lines{"-b", "+b", "-c", "+c"}));
    EXPECT_EQ(t.c->scene(), &second);
}

TEST(SceneEvents, ListenersThatChangeTheTreeMidBroadcastLeaveEventsInStep) {
    Scene3D scene;
    Tree t;
    // b leaves again as soon as it hears it joined: c, below it, never joins.
    core::ScopedConnection kick = t.b->addEventListener(
        Object3DEvents::ADDED_TO_SCENE, [&](core::Event&) { t.b->removeFromParent(); });
    scene.addChild(t.a);
    EXPECT_EQ(t.log.take(), (Lines{"+a", "+b", "-b", "+d"}));
    EXPECT_EQ(t.b->parent(), nullptr);
    EXPECT_EQ(t.c->scene(), nullptr);
}

TEST(SceneEvents, AnEndedSceneLeavesItsObjectsOutsideAnyScene) {
    Tree t;
    {
        Scene3D scene;
        scene.addChild(t.a);
        t.log.take();
    }
    // The end of a scene sends no removal events; the objects, kept alive by t, simply find parent
    // and scene cleared.
    EXPECT_TRUE(t.log.take().empty());
    EXPECT_EQ(t.a->parent(), nullptr);
    EXPECT_EQ(t.c->scene(), nullptr);
    Scene3D next;
    next.addChild(t.a);
    EXPECT_EQ(t.log.take(), (Lines{"+a", "+b", "+c", "+d"}));
}

TEST(ContainerChildren, KeepOrderAndFindByIndexAndName) {
    auto box = container("box");
    auto one = mesh("one"), two = mesh("two"), three = mesh("three");
    box->addChild(one);
    box->addChild(two);
    box->addChild(three);
    // The order goes from one, two, three to two, three, one, and the count stays 3.
    box->addChild(one);  // already a child: moves to the end
    ASSERT_EQ(box->numChildren(), 3);
    EXPECT_EQ(box->getChildAt(0), two);
    EXPECT_EQ(box->getChildAt(2), one);
    EXPECT_EQ(box->getChildByName("three"), three);
    EXPECT_EQ(box->getChildByName("none"), nullptr);
    EXPECT_EQ(box->removeChild(two), two);
    EXPECT_EQ(two->parent(), nullptr);
    EXPECT_EQ(box->getChildAt(0), three);
}

TEST(ContainerChildren, RefuseWhatWouldBreakTheTree) {
    Scene3D scene;
    auto outer = container("outer"), inner = container("inner");
    outer->addChild(inner);
    auto stranger = mesh("stranger");
    // The root is reached by reference, so shared_from_this supplies the shared pointer that
    // addChild takes.
    auto rootOfScene = std::static_pointer_cast<Object3D>(scene.root().shared_from_this());
    EXPECT_THROW(outer->addChild(nullptr), core::ArgumentError);
    EXPECT_THROW(outer->addChild(outer), core::ArgumentError);
    // Inner already sits in outer, so this would close a loop.
    EXPECT_THROW(inner->addChild(outer), core::ArgumentError);
    EXPECT_THROW(outer->addChild(rootOfScene), core::ArgumentError);
    EXPECT_THROW(outer->removeChild(stranger), core::ArgumentError);
    EXPECT_THROW(outer->getChildAt(1), core::RangeError);
    EXPECT_THROW(outer->getChildAt(-1), core::RangeError);
    EXPECT_THROW(Mesh(nullptr), core::ArgumentError);
    // The refused calls must leave the tree as it was.
    EXPECT_EQ(inner->parent(), outer.get());
    EXPECT_EQ(outer->numChildren(), 1);
}

// parent() gives a plain pointer, so the container has to clear it in its children when it ends,
// or it would dangle.
TEST(ContainerChildren, ChildOutlivingItsContainerHasNoParent) {
    auto child = mesh("child");
    {
        auto box = container("box");
        box->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->scene(), nullptr);
}

// Failures are reported at these lines, not at the caller, so loops over cases add a SCOPED_TRACE.
void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform3D, TurnsScalesAndMovesInDocumentedOrder) {
    auto m = mesh("m");
    m->setScale({2, 1, 1});
    m->setRotation({90, 0, 90});  // about X first, then Z
    m->setPosition({10, 0, 0});
    // (1,0,0) -> scale (2,0,0) -> X turn (2,0,0) -> Z turn (0,2,0) -> move (10,2,0)
    expectNear(glm::vec3(m->transform() * glm::vec4(1, 0, 0, 1)), {10, 2, 0});
    // (0,1,0) -> X turn (0,0,1) -> Z turn unchanged -> (10,0,1)
    expectNear(glm::vec3(m->transform() * glm::vec4(0, 1, 0, 1)), {10, 0, 1});

    // The parent's move applies after the mesh's own transform: (10, 2, 0) becomes (10, 7, 0).
    auto parent = container("p");
    parent->setPosition({0, 5, 0});
    parent->addChild(m);
    expectNear(glm::vec3(m->sceneTransform() * glm::vec4(1, 0, 0, 1)), {10, 7, 0});
}

TEST(Transform3D, SetTransformRecoversMoveTurnAndScale) {
    struct Case {
        const char* what;
        glm::vec3 position, degrees, scale;
    };
    const Case cases[] = {
        {"plain", {1, 2, 3}, {0, 0, 0}, {1, 1, 1}},
        {"all axes", {-4, 0.5f, 9}, {30, -45, 120}, {2, 3, 0.5f}},
        {"mirror", {0, 0, 0}, {10, 20, 30}, {-1, 1, 1}},
        {"straight up", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto source = mesh("s");
        source->setPosition(c.position);
        source->setRotation(c.degrees);
        source->setScale(c.scale);
        auto copy = mesh("c");
        copy->setTransform(source->transform());
        // Compares matrices, not angles, because different angles and scale signs can describe the
        // same transform, as with the mirror or the 90 degree Y turn, where X and Z turn about one
        // axis.
        glm::mat4 a = source->transform(), b = copy->transform();
        for (int col = 0; col < 4; ++col)
            expectNear(glm::vec3(b[col]), glm::vec3(a[col]));
    }
}

TEST(Bounds3DTest, ContainerBoundsGatherChildrenInItsSpace) {
    auto box = container("box");
    EXPECT_TRUE(box->bounds().empty());
    EXPECT_EQ(box->bounds().width(), 0);

    auto wide = mesh("wide");
    // Four wide around x 10 covers 8 to 12; the turned mesh covers -1 to 1, so together they span
    // -1 to 12.
    wide->setScaleX(4);
    wide->setPosition({10, 0, 0});
    auto turned = mesh("turned");
    turned->setScaleY(2);
    turned->setRotationZ(90);   // its 2 high now lies along X
    turned->setVisible(false);  // hidden content still counts
    box->addChild(wide);
    box->addChild(turned);
    Bounds3D b = box->bounds();
    expectNear(b.min, {-1, -0.5f, -0.5f});
    expectNear(b.max, {12, 0.5f, 0.5f});
    // A mesh's own bounds ignore its own transform.
    EXPECT_FLOAT_EQ(wide->bounds().width(), 1);
}

}  // namespace
}  // namespace platform::scene3d
