#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Errors.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/OffscreenGpu.hpp"

namespace platform::scene3d {
namespace {

using support::OffscreenGpu;
using Rgba = OffscreenGpu::Rgba;

// A w x h rectangle facing +Z, at depth z, with texture coordinates over its whole face.
std::shared_ptr<const Geometry> square(float w, float h) {
    auto g = std::make_shared<Geometry>();
    SubGeometry s;
    s.positions = {{-w / 2, -h / 2, 0}, {w / 2, -h / 2, 0}, {-w / 2, h / 2, 0}, {w / 2, h / 2, 0}};
    s.uvs = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    s.indices = {0, 1, 2, 1, 3, 2};
    g->addSubGeometry(s);
    return g;
}

std::shared_ptr<Mesh> coloured(std::shared_ptr<const Geometry> g, glm::vec4 colour, float z) {
    auto material = std::make_shared<Material>();
    material->colour = colour;
    auto m = std::make_shared<Mesh>(std::move(g), material);
    m->setZ(z);
    return m;
}

// The camera at +Z looking at the origin through an orthographic lens that shows 4 units of
// height.
void lookFromFront(View3D& view) {
    view.camera().setLens(std::make_shared<OrthographicLens>(4.f, 1.f, 100.f));
    HoverController hover(view.cameraPtr(), {0, 0, 0}, 0, 0, 10);
}

TEST(View3DOnGpu, DrawsMeshesInItsViewportWithDepthAndTextures) {
    OffscreenGpu gpu(64, 64);
    REQUIRE_GPU(gpu);
    auto proxy = std::make_shared<GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    View3D view(proxy);
    // The right half of the back buffer: 32 x 64 pixels showing 2 x 4 units.
    view.setViewport({32, 0, 32, 64});
    lookFromFront(view);

    // The nearer red square is added first: depth, not order, decides what shows.
    view.scene().addChild(coloured(square(1, 1), {1, 0, 0, 1}, 1.f));
    view.scene().addChild(coloured(square(2, 2), {0, 0, 1, 1}, 0.f));
    // A textured square at the top, its picture green over its upper half and white below.
    gpu::Pixels picture(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            std::uint8_t* p = picture.at(x, y);
            p[0] = y == 0 ? 0 : 255;
            p[1] = 255;
            p[2] = y == 0 ? 0 : 255;
            p[3] = 255;
        }
    auto image = std::make_shared<TextureImage>();
    image->name = "strip";
    image->mimeType = "image/png";
    image->bytes = gpu::encodePng(picture);
    auto material = std::make_shared<Material>();
    material->texture = image;
    auto textured = std::make_shared<Mesh>(square(2, 0.5f), material);
    textured->setY(1.75f);
    view.scene().addChild(textured);

    gpu.context().setClearColor(0x404040);
    gpu.context().clear();
    view.render();
    gpu::Pixels out = gpu.context().readBackBuffer();

    const Rgba grey{64, 64, 64, 255}, red{255, 0, 0, 255}, blue{0, 0, 255, 255},
        green{0, 255, 0, 255}, white{255, 255, 255, 255};
    struct Probe {
        int x, y;
        Rgba expected;
        const char* what;
    } probes[] = {
        {10, 32, grey, "left of the viewport is untouched"},
        {48, 32, red, "near square over the far one"},
        {36, 32, blue, "far square around the near one"},
        {48, 56, grey, "below the squares"},
        {48, 1, green, "upper half of the picture"},
        {48, 6, white, "lower half of the picture"},
    };
    for (const Probe& p : probes)
        EXPECT_TRUE(OffscreenGpu::near(OffscreenGpu::at(out, p.x, p.y), p.expected, 8))
            << p.what << ": " << OffscreenGpu::at(out, p.x, p.y);
    EXPECT_EQ(3u, gpu.painter().drawCalls());
    EXPECT_EQ(3u, view.uploadedMeshes());

    // A second frame uploads nothing new; a hidden view draws nothing.
    gpu.painter().resetDrawCalls();
    view.render();
    EXPECT_EQ(3u, view.uploadedMeshes());
    view.setVisible(false);
    view.render();
    EXPECT_EQ(3u, gpu.painter().drawCalls());
}

TEST(View3DOnGpu, PerspectiveLensShrinksWhatIsFarther) {
    OffscreenGpu gpu(64, 64);
    REQUIRE_GPU(gpu);
    auto proxy = std::make_shared<GpuContextProxy>(
        std::shared_ptr<gpu::GpuContext>(&gpu.context(), [](gpu::GpuContext*) {}));
    View3D view(proxy);
    view.camera().setLens(std::make_shared<PerspectiveLens>(90.f, 0.1f, 100.f));
    HoverController hover(view.cameraPtr(), {0, 0, 0}, 0, 0, 2);
    // At distance 2 a 90 degree lens shows 4 units: a 2 unit square covers the middle half.
    view.scene().addChild(coloured(square(2, 2), {1, 1, 1, 1}, 0.f));
    gpu.context().setClearColor(0);
    gpu.context().clear();
    view.render();
    gpu::Pixels out = gpu.context().readBackBuffer();
    EXPECT_EQ(255, OffscreenGpu::at(out, 20, 32).r);
    EXPECT_EQ(0, OffscreenGpu::at(out, 12, 32).r);
}

TEST(View3D, DrawsInTreeOrderAndForgetsGeometriesThatEnded) {
    gpu::RecordingPainter painter;
    auto proxy = std::make_shared<GpuContextProxy>(painter, 100, 50);
    View3D view(proxy);
    auto group = std::make_shared<ObjectContainer3D>();
    auto first = coloured(square(1, 1), {1, 0, 0, 1}, 0);
    auto inner = coloured(square(1, 1), {0, 1, 0, 1}, 0);
    auto last = coloured(square(1, 1), {0, 0, 1, 1}, 0);
    auto hidden = coloured(square(1, 1), {1, 1, 1, 1}, 0);
    hidden->setVisible(false);
    view.scene().addChild(first);
    view.scene().addChild(group);
    group->addChild(inner);
    group->addChild(hidden);
    view.scene().addChild(last);

    view.render();
    ASSERT_EQ(3u, painter.meshCalls().size());
    const float order[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(order[i][c], painter.meshCalls()[i].state.colour[c]) << i;
    EXPECT_EQ((gpu::Rect{0, 0, 100, 50}), painter.meshCalls()[0].viewport);

    view.scene().removeChild(group);
    inner.reset();
    hidden.reset();
    group.reset();
    // A new geometry makes the view look for ended ones.
    view.scene().addChild(coloured(square(1, 1), {1, 1, 0, 1}, 0));
    view.render();
    EXPECT_EQ(3u, view.uploadedMeshes());
}

// Held apart from its count, so that its memory is freed with its last holder and may be
// handed out again at once.
std::shared_ptr<TextureImage> pictureOf(int width, int height) {
    std::shared_ptr<TextureImage> image = std::make_unique<TextureImage>();
    image->mimeType = "image/png";
    image->bytes = gpu::encodePng(gpu::Pixels(width, height));
    return image;
}

// A geometry or picture freed and another made in its place (usually at the same address) is
// drawn as itself, not with what the view uploaded for the freed one.
TEST(View3D, DrawsWhatNowLivesWhereAFreedGeometryAndPictureWere) {
    gpu::RecordingPainter painter;
    auto proxy = std::make_shared<GpuContextProxy>(painter, 100, 50);
    View3D view(proxy);
    auto material = std::make_shared<Material>();
    material->texture = pictureOf(2, 2);
    std::shared_ptr<Geometry> unit = std::make_unique<Geometry>();
    unit->addSubGeometry(square(1, 1)->subGeometries()[0]);
    auto mesh = std::make_shared<Mesh>(std::move(unit), material);
    view.scene().addChild(mesh);
    const auto drawnLast = [&] {
        painter.clear();
        view.render();
        EXPECT_EQ(1u, painter.meshCalls().size());
        return painter.meshCalls().back();
    };

    const auto first = drawnLast();
    ASSERT_NE(nullptr, first.state.texture);
    EXPECT_EQ(4u, first.mesh->vertexCount());
    // Moved: the same buffers and texture, nothing uploaded again.
    mesh->setX(0.5f);
    const auto moved = drawnLast();
    EXPECT_EQ(first.mesh, moved.mesh);
    EXPECT_EQ(first.state.texture, moved.state.texture);
    EXPECT_EQ(1u, view.uploadedMeshes());

    const void* oldGeometry = mesh->geometry().get();
    const void* oldPicture = material->texture.get();
    mesh->setGeometry(square(2, 2));  // frees the first geometry
    std::shared_ptr<Geometry> triangle = std::make_unique<Geometry>();
    triangle->addSubGeometry({{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, {}, {0, 1, 2}});
    mesh->setGeometry(triangle);
    material->texture.reset();
    material->texture = pictureOf(3, 1);
    SCOPED_TRACE(oldGeometry == triangle.get() && oldPicture == material->texture.get()
                     ? "both addresses reused"
                     : "an address not reused");
    const auto replaced = drawnLast();
    EXPECT_EQ(3u, replaced.mesh->vertexCount());
    ASSERT_NE(nullptr, replaced.state.texture);
    EXPECT_EQ(3, replaced.state.texture->width());
    EXPECT_EQ(1, replaced.state.texture->height());

    // Let go of: uploaded again on the next frame.
    view.dispose();
    EXPECT_EQ(0u, view.uploadedMeshes());
    EXPECT_EQ(3u, drawnLast().mesh->vertexCount());
    EXPECT_EQ(1u, view.uploadedMeshes());
}

TEST(HoverController, PlacesTheCameraAroundItsPointWithinLimitsAndSteps) {
    auto camera = std::make_shared<Camera3D>();
    HoverController hover(camera, {0, 0, 0}, 0, 0, 10);
    EXPECT_NEAR(10.f, camera->z(), 1e-4);

    // Tilted up by 90 degrees the camera is overhead and looks down.
    hover.setTiltAngle(90);
    hover.update(false);
    EXPECT_NEAR(10.f, camera->y(), 1e-4);
    glm::vec4 ahead = camera->sceneTransform() * glm::vec4(0, 0, -1, 0);
    EXPECT_NEAR(-1.f, ahead.y, 1e-4);

    hover.setPanLimits(-10, 10);
    hover.setTiltLimits(0, 0);
    hover.setPanAngle(40);
    EXPECT_EQ(10.f, hover.panAngle());
    EXPECT_EQ(0.f, hover.tiltAngle());

    // Smoothing: each update goes a sixth of the rest of the way.
    hover.setSteps(6);
    hover.update(false);
    hover.setPanAngle(-10);
    hover.update();
    EXPECT_NEAR(10.f - 20.f / 6, hover.currentPanAngle(), 1e-4);
    for (int i = 0; i < 200; ++i)
        hover.update();
    EXPECT_EQ(-10.f, hover.currentPanAngle());

    EXPECT_THROW(hover.setPanLimits(5, -5), core::ArgumentError);
    EXPECT_THROW(HoverController(nullptr), core::ArgumentError);
}

TEST(RecordingPainterMeshes, RefusesIndicesPastTheVertices) {
    gpu::RecordingPainter painter;
    gpu::MeshVertex v[3];
    const std::uint32_t bad[] = {0, 1, 3};
    const std::uint32_t partial[] = {0, 1};
    EXPECT_THROW(painter.createMeshBuffer(v, bad), std::invalid_argument);
    EXPECT_THROW(painter.createMeshBuffer(v, partial), std::invalid_argument);
}

}  // namespace
}  // namespace platform::scene3d
