/*
 * Checks how a view maps between scene points and pixels, which mesh it finds under a pixel, and
 * which events pointer input then sends. Each test builds a Fixture, whose lens and camera
 * distance give round pixel numbers, and fills the view's scene with flat squares. Picking goes
 * from pixel to ray to nearest mesh, and the pointer test reads its results through listeners that
 * write down event type, mesh name and pointer id.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/RecordingPainter.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/PointerInput3D.hpp"
#include "platform/scene3d/View3D.hpp"

namespace platform::scene3d {
namespace {

// A w x h rectangle in the XY plane, facing +Z.
std::shared_ptr<const Geometry> square(float w, float h) {
    auto g = std::make_shared<Geometry>();
    SubGeometry s;
    // Corners run lower left, lower right, upper left, upper right. Both triangles, 0 1 2 and 1 3
    // 2, wind counter-clockwise seen from +Z and share the diagonal from corner 1 to corner 2.
    s.positions = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}};
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    return g;
}

// The name matters: the tests tell hits and events apart by it.
std::shared_ptr<Mesh> pickable(float w, float h, glm::vec3 at, std::string name) {
    auto m = std::make_shared<Mesh>(square(w, h));
    m->setPosition(at);
    m->setName(std::move(name));
    m->setPickingEnabled(true);
    return m;
}

struct Fixture {
    // Members are built in this order: the proxy needs the painter and the view needs the proxy,
    // so keep the painter first.
    gpu::RecordingPainter painter;
    std::shared_ptr<GpuContextProxy> proxy;
    std::shared_ptr<View3D> view;
    std::unique_ptr<HoverController> hover;

    // An orthographic camera on +Z showing 4 units of height; a 100 x 50 view shows 8 x 4.
    explicit Fixture(bool perspective = false, int w = 100, int h = 50)
        : proxy(std::make_shared<GpuContextProxy>(painter, w, h)),
          view(std::make_shared<View3D>(proxy)) {
        // The orthographic view has 50 / 4 = 12.5 pixels per unit, so a point lands at x = 50 +
        // 12.5 * X, y = 25 - 12.5 * Y; pixel y grows downwards.
        if (perspective)
            view->camera().setLens(std::make_shared<PerspectiveLens>(90.f, 0.1f, 100.f));
        else
            view->camera().setLens(std::make_shared<OrthographicLens>(4.f, 1.f, 100.f));
        hover = std::make_unique<HoverController>(view->cameraPtr(), glm::vec3(0), 0.f, 0.f,
                                                  perspective ? 2.f : 10.f);
    }
};

// For example (1, 1, -2) is 4 units from the perspective camera, where 8 units fill 64 pixels: 8
// pixels per unit gives 32 + 8 = 40 and 32 - 8 = 24.
TEST(View3DProjection, ScenePointsLandOnKnownPixelsAndRaysGoBackThroughThem) {
    struct Case {
        bool perspective;
        glm::vec3 point;
        glm::vec2 pixel;
    } cases[] = {
        {false, {0, 0, 0}, {50, 25}},
        {false, {4, 2, 0}, {100, 0}},
        {false, {-2, -1, 0}, {25, 37.5f}},
        // Depth does not move a point under an orthographic lens.
        {false, {1, 1, -5}, {62.5f, 12.5f}},
        // A 90 degree lens at distance 2 on a 64 x 64 view: 4 units across at depth 0, 8 at -2.
        {true, {1, 1, 0}, {48, 16}},
        {true, {1, 1, -2}, {40, 24}},
        {true, {-2, 0, 0}, {0, 32}},
    };
    for (const Case& c : cases) {
        Fixture f(c.perspective, c.perspective ? 64 : 100, c.perspective ? 64 : 50);
        auto pixel = f.view->project(c.point);
        ASSERT_TRUE(pixel.has_value());
        EXPECT_NEAR(c.pixel.x, pixel->x, 1e-3) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(c.pixel.y, pixel->y, 1e-3) << c.point.x << "," << c.point.y;
        // The ray through that pixel passes through the point.
        Ray3D ray = f.view->rayAt(*pixel);
        // Removes the part of toPoint that runs along the ray; what is left is the distance from
        // point to ray. This relies on ray.direction having unit length.
        glm::vec3 toPoint = c.point - ray.origin;
        glm::vec3 off = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(off), 1e-3f);
    }
    // The camera stands at z 2 looking towards -Z, so a point at z 5 is behind it and has no
    // pixel.
    Fixture behind(true, 64, 64);
    EXPECT_FALSE(behind.view->project({0, 0, 5}).has_value());
}

TEST(View3DPicking, NearestPickableVisibleMeshUnderThePixelWins) {
    Fixture f;
    auto back = pickable(4, 2, {0, 0, 0}, "back");
    auto front = pickable(1, 1, {1, 0, 1}, "front");
    // This square and the one under the hidden group cover the whole view and are nearer the
    // camera than "front", so either would win at every pixel if it counted.
    auto off = pickable(8, 4, {0, 0, 2}, "picking off");
    off->setPickingEnabled(false);
    auto hiddenGroup = std::make_shared<ObjectContainer3D>();
    hiddenGroup->setVisible(false);
    hiddenGroup->addChild(pickable(8, 4, {0, 0, 3}, "under a hidden parent"));
    // Moved, turned and scaled by its parent: the local point comes back in its own units.
    auto group = std::make_shared<ObjectContainer3D>();
    // The child's z of 0.5 is doubled by the group's scale, which is why the expected hit on
    // "turned" is (-3, 0, 1).
    group->setPosition({-3, 0, 0});
    group->setScale({2, 2, 2});
    auto turned = pickable(0.5f, 0.5f, {0, 0, 0.5f}, "turned");
    turned->setRotationZ(45);
    group->addChild(turned);
    for (const auto& o :
         std::vector<std::shared_ptr<Object3D>>{back, front, off, hiddenGroup, group})
        f.view->scene().addChild(o);

    struct Case {
        glm::vec2 pixel;
        const char* mesh;  // none: nothing picked
        glm::vec3 scenePoint;
    } cases[] = {
        {{62.5f, 25}, "front", {1, 0, 1}},
        {{50, 25}, "back", {0, 0, 0}},
        {{37.5f, 12.5f}, "back", {-1, 1, 0}},
        {{12.5f, 25}, "turned", {-3, 0, 1}},
        {{90, 5}, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto hit = f.view->pick(c.pixel);
        if (!c.mesh) {
            // The streamed message is evaluated only when the expectation fails, so hit is not
            // dereferenced while empty.
            EXPECT_FALSE(hit.has_value()) << hit->mesh->name();
            continue;
        }
        ASSERT_TRUE(hit.has_value()) << c.mesh;
        EXPECT_EQ(c.mesh, hit->mesh->name());
        EXPECT_NEAR(c.scenePoint.x, hit->scenePosition.x, 1e-3);
        EXPECT_NEAR(c.scenePoint.y, hit->scenePosition.y, 1e-3);
        EXPECT_NEAR(c.scenePoint.z, hit->scenePosition.z, 1e-3);
    }
    // 6.25 pixels are 0.5 scene units; the parent's scale halves that to 0.25, and undoing the 45
    // degree turn splits it into about (0.177, -0.177).
    auto local = f.view->pick({12.5f + 6.25f, 25});  // 0.5 scene units right of the middle
    ASSERT_TRUE(local.has_value());
    EXPECT_NEAR(0.25f * 0.70710678f, local->localPosition.x, 1e-3);
    EXPECT_NEAR(-0.25f * 0.70710678f, local->localPosition.y, 1e-3);
}

TEST(PointerInput3D, PressMoveReleaseAndLeaveReachTheMeshesAndBubble) {
    Fixture f;
    auto left = pickable(2, 2, {-2, 0, 0}, "left");
    auto right = pickable(2, 2, {2, 0, 0}, "right");
    auto holder = std::make_shared<ObjectContainer3D>();
    holder->addChild(right);
    f.view->scene().addChild(left);
    f.view->scene().addChild(holder);

    std::vector<std::string> seen;
    auto record = [&seen](core::Event& e) {
        // The cast holds because this listener is registered for PointerEvent3D types only.
        auto& p = static_cast<PointerEvent3D&>(e);
        seen.push_back(e.type() + " " + p.mesh->name() + " #" + std::to_string(p.pointerId));
    };
    std::vector<core::ScopedConnection> keep;
    for (const char* type :
         {PointerEvent3D::DOWN, PointerEvent3D::MOVE, PointerEvent3D::UP, PointerEvent3D::OUT}) {
        keep.emplace_back(left->addEventListener(type, record));
        // The right mesh is heard on its container.
        keep.emplace_back(holder->addEventListener(type, record));
    }

    PointerInput3D input(f.view);
    // x 25 is the left square, 75 the right one, 50 the gap between them.
    input.process(1, PointerPhase::PRESS, {25, 25});
    // (30 - 50) / 12.5 = -1.6, still inside the left square, which spans -3 to -1.
    input.process(1, PointerPhase::MOVE, {30, 25});
    input.process(1, PointerPhase::MOVE, {50, 25});
    input.process(1, PointerPhase::MOVE, {75, 25});
    input.process(2, PointerPhase::PRESS, {25, 25});
    input.process(1, PointerPhase::RELEASE, {75, 25});
    // Pointer 2 was last over the left square while pointer 1 had moved on to the right one, so
    // the last mesh is kept per pointer. Released over the gap, it yields an out event and no up
    // event.
    input.process(2, PointerPhase::RELEASE, {50, 25});
    input.process(0, PointerPhase::HOVER, {75, 25});
    left->setVisible(false);
    input.process(3, PointerPhase::PRESS, {25, 25});

    const std::vector<std::string> expected = {
        "pointerDown3D left #1",  "pointerMove3D left #1",  "pointerOut3D left #1",
        "pointerMove3D right #1", "pointerDown3D left #2",  "pointerUp3D right #1",
        "pointerOut3D left #2",   "pointerMove3D right #0",
    };
    EXPECT_EQ(expected, seen);
}

}  // namespace
}  // namespace platform::scene3d
