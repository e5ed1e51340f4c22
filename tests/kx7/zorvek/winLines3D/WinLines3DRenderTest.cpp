/*
 * Draws a configured win line offscreen over five plain drums and judges the result by the colour
 * of single pixels. The frame model, sheet image and image table are read from the asset folder
 * and handed to WinLines3D, whose manager then shows one line. After the view has rendered, the
 * back buffer is read once, and points worked out on the drum surface are projected through the
 * same camera to find the pixels to test. Gold there means the line, anything else the drum or
 * background. The picture is also written as a PNG for inspection by eye.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/WinLines3D.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"
#include "support/ManualTime.hpp"
#include "support/OffscreenGpu.hpp"

namespace kx7::zorvek::winLines3D {
namespace {

using platform::scene3d::Mesh;
using support::OffscreenGpu;

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    // A file that cannot be opened gives an empty vector, not an error, so a wrong path shows up
    // only where the bytes are used.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The front of a plain drum: 3 wide, radius r, turning about the X axis, 80 degrees of arc.
std::shared_ptr<Mesh> drum(float r, float x, float y) {
    auto g = std::make_shared<platform::scene3d::Geometry>();
    platform::scene3d::SubGeometry s;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        // Seventeen rings of two points, 5 degrees apart: i = 0 lies at -40, i = 8 at 0 facing +Z,
        // i = 16 at 40.
        float a = glm::radians(-40.f + 80.f * float(i) / steps);
        for (float side : {-1.5f, 1.5f})
            s.positions.push_back({side, r * std::sin(a), r * std::cos(a)});
    }
    // Ring i owns points 2i and 2i + 1, so i = 0 gives the triangles 0, 2, 1 and 1, 2, 3. The loop
    // ends one ring early because it also reads ring i + 1.
    for (std::uint32_t i = 0; i < steps; ++i)
        s.indices.insert(s.indices.end(),
                         {2 * i, 2 * i + 2, 2 * i + 1, 2 * i + 1, 2 * i + 2, 2 * i + 3});
    g->addSubGeometry(s);
    auto material = std::make_shared<platform::scene3d::Material>();
    material->colour = {0.12f, 0.16f, 0.47f, 1};
    auto m = std::make_shared<Mesh>(g, material);
    m->setPosition({x, y, 0});
    return m;
}

// The drum's colour is about 31, 41, 120 and the cleared background 48, 48, 48, so both fail on
// red and green.
bool gold(const OffscreenGpu::Rgba& c) {
    return c.r > 200 && c.g > 140 && c.b < 120;
}

// The sample game's win-line model and sheet drawn over five drums placed as the reels are:
// line 4 (rows 1, 2, 3, 2, 1) won on every reel.
TEST(WinLines3DOnGpu, AWonLineIsDrawnOverTheReelsAlongItsPath) {
    OffscreenGpu gpu(480, 240);
    REQUIRE_GPU(gpu);
    support::ManualTime time;
    // The empty deleter leaves ownership with gpu, which is declared first and so outlives the
    // proxy.
    auto proxy = std::make_shared<platform::scene3d::GpuContextProxy>(
        std::shared_ptr<platform::gpu::GpuContext>(&gpu.context(), [](auto*) {}));
    auto view = std::make_shared<platform::scene3d::View3D>(proxy);
    view->camera().setLens(std::make_shared<platform::scene3d::OrthographicLens>(12.f, 1.f, 100.f));
    platform::scene3d::HoverController hover(view->cameraPtr(), {0, 0, 0}, 0, 0, 20);

    const std::string game = std::string(ML_ASSETS_DIR) + "/game/";
    auto model =
        platform::scene3d::GlbLoader().load(bytesOf(game + "AWD/FestolinP/winLine3dSymbol.glb"));
    // Only this one half is passed on as geometry; the win lines build both halves of a frame from
    // it.
    auto half = std::dynamic_pointer_cast<Mesh>(model->getChildAt(0));
    ASSERT_NE(nullptr, half);
    auto sheet = std::make_shared<platform::scene3d::TextureImage>();
    sheet->name = "winLine";
    sheet->mimeType = "image/png";
    sheet->bytes = bytesOf(game + "Binary/game/slotGame/spriteSheet/FestolinP/winLine.txt");
    std::ifstream tableFile(game + "Text/FestolinP/winLineJSON.json");
    const auto table = nlohmann::json::parse(tableFile);

    // 3 rows on the sample's drum of 20 items (18 degrees a row), frames 3 wide, 0.5 apart.
    const float pitch = 3.5f, radius = 9.375f, rowDegrees = 18.f;
    for (int k = 0; k < 5; ++k)
        view->scene().addChild(drum(radius - 0.05f, pitch * float(2 - k), 0));
    auto root = std::make_shared<WinLines3D>(proxy, view);
    auto manager = root->setupWinLines(
        std::make_shared<api::vo::WinLine3DConfigVO>(
            "3", "5", "0", "0", "1", "1", 0, "20", "false", "true", sheet, table,
            std::vector<std::string>{"22222", "11111", "33333", "12321", "32123"}, "true", 0.5),
        std::make_shared<api::vo::WinLine3DGeometryVO>(half->geometry()), nullptr);
    // Ids count from 1, so 4 picks "12321", the fourth configured line. A last argument of 0 sets
    // no timed removal.
    manager->showOneWinLine(4, "12321", 0);

    gpu.context().setClearColor(0x303030);
    gpu.context().clear();
    view->render();
    platform::gpu::Pixels out = gpu.context().readBackBuffer();
    platform::gpu::writePng(std::string(ML_ASSETS_DIR) + "/../winline-render.png", out);

    // Along the path: the outer side of each frame's right half stands over the line's row;
    // the same column over a row off the path shows the drum.
    const int rows[] = {1, 2, 3, 2, 1};
    // Row 2 faces the camera at y = 0. Row 1 is -18 degrees, which gives y = 9.375 * 0.309, about
    // 2.9, and row 3 mirrors it below.
    auto rowPoint = [&](int k, int row, float xOffset) {
        float a = glm::radians(rowDegrees * float(row - 2));
        // Turned about X (negative is up), then 1 unit towards the camera.
        glm::vec3 p(pitch * float(2 - k) + xOffset, -radius * std::sin(a),
                    radius * std::cos(a) + 1);
        return *view->project(p);
    };
    for (int k = 0; k < 5; ++k) {
        // A frame reaches 1.5 to either side of its centre, so 1.4 lands just inside its outer
        // edge.
        glm::vec2 on = rowPoint(k, rows[k], 1.4f);
        auto at = OffscreenGpu::at(out, int(on.x), int(on.y));
        EXPECT_TRUE(gold(at)) << "reel " << k << " row " << rows[k] << " at " << on.x << "," << on.y
                              << ": " << at;
        glm::vec2 mirrored = rowPoint(k, rows[k], -1.4f);
        EXPECT_TRUE(gold(OffscreenGpu::at(out, int(mirrored.x), int(mirrored.y))))
            << "reel " << k << ", left half";
        // Picks a row that differs from the line's own: row 1 when the line is on 2, otherwise row
        // 2.
        int other = rows[k] == 2 ? 1 : 2;
        glm::vec2 off = rowPoint(k, other, 1.4f);
        EXPECT_FALSE(gold(OffscreenGpu::at(out, int(off.x), int(off.y))))
            << "reel " << k << " row " << other << " is off the path";
    }
    // Between neighbouring frames the connector carries the line across.
    for (int k = 0; k < 4; ++k) {
        // The centres of both frames span the searched box, cut by 4 pixels at each side and
        // widened by 2 above and below. Min and max are taken because neither x nor y need grow
        // with the reel.
        glm::vec2 a = rowPoint(k, rows[k], 0), b = rowPoint(k + 1, rows[k + 1], 0);
        int found = 0;
        for (int x = int(std::min(a.x, b.x)) + 4; x < int(std::max(a.x, b.x)) - 4; ++x)
            for (int y = int(std::min(a.y, b.y)) - 2; y <= int(std::max(a.y, b.y)) + 2; ++y)
                found += gold(OffscreenGpu::at(out, x, y));
        EXPECT_GT(found, 20) << "between reels " << k << " and " << k + 1;
    }
    root->destroy();
}

}  // namespace
}  // namespace kx7::zorvek::winLines3D
