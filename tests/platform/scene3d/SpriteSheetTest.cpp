/*
 * Checks that a sprite sheet's JSON table is read into frames and texture offsets, that unusable
 * tables are refused with a telling message, and that a view draws siblings by render order. The
 * table tests work on text alone, while the drawing test renders into a RecordingPainter and reads
 * the order back from its recorded mesh calls.
 */
#include "platform/scene3d/SpriteSheet.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Errors.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/scene3d/Mesh.hpp"
#include "platform/scene3d/View3D.hpp"

namespace platform::scene3d {
namespace {

TEST(SpriteSheetTable, ReadsFramesAndGivesTheirTextureOffsets) {
    // The second frame has neither "rotated" nor "trimmed", so both must be optional.
    auto table = SpriteSheetTable::parse(R"({
      "frames": {
        "A0000": {"frame": {"x": 512, "y": 256, "w": 256, "h": 256}, "rotated": false,
                  "trimmed": true, "sourceSize": {"w": 256, "h": 250}},
        "blur0000": {"frame": {"x": 0, "y": 0, "w": 195, "h": 1024}, "sourceSize": {"w": 195, "h": 1024}}
      },
      "meta": {"app": "any", "size": {"w": 2048, "h": 1024}}})");
    EXPECT_EQ(table.width(), 2048);
    EXPECT_EQ(table.frames().size(), 2u);
    const SpriteFrame* a = table.find("A0000");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->trimmed);
    EXPECT_EQ(a->sourceHeight, 250);
    // The offset is the frame's corner over the sheet size: 512 / 2048 and 256 / 1024, both
    // exactly 0.25, so plain equality works.
    EXPECT_EQ(table.offsetOf(*a), glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(table.find("K0000"), nullptr);
}

TEST(SpriteSheetTable, RefusesTablesItCannotUseSayingWhy) {
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {"not json", "no JSON object"},
        {R"({"frames": {}})", "\"meta\""},
        {R"({"frames": {}, "meta": {"size": {"w": 0, "h": 4}}})", "empty"},
        {R"({"meta": {"size": {"w": 4, "h": 4}}})", "\"frames\""},
        {R"({"frames": {"A0000": {"frame": {"x": 1, "y": 1, "w": 1}, "sourceSize": {"w": 1, "h": 1}}},
             "meta": {"size": {"w": 4, "h": 4}}})",
         "frame \"A0000\" has no number \"h\""},
        {R"({"frames": {"A0000": {"frame": {"x": -1, "y": 1, "w": 1, "h": 1}, "sourceSize": {"w": 1, "h": 1}}},
             "meta": {"size": {"w": 4, "h": 4}}})",
         "out of range"},
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
         "deeper"},
    };
    for (const Case& c : cases) {
        try {
            SpriteSheetTable::parse(c.json);
            // Reached only if parse accepted the text. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const core::ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // One byte over the given limit.
    EXPECT_THROW(SpriteSheetTable::parse(std::string(100, ' '), {.maxBytes = 99}),
                 core::ArgumentError);
}

std::shared_ptr<Geometry> triangle() {
    auto g = std::make_shared<Geometry>();
    SubGeometry s;
    s.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    s.indices = {0, 1, 2};
    g->addSubGeometry(s);
    return g;
}

TEST(View3DRenderOrder, SiblingsOfALowerOrderDrawFirstOthersInTheOrderAdded) {
    gpu::RecordingPainter painter;
    auto proxy = std::make_shared<GpuContextProxy>(painter, 64, 64);
    View3D view(proxy);
    auto geometry = triangle();
    // All meshes share one geometry, so the u offset serves as a label: it is the place in the
    // drawing order each mesh is expected to take.
    auto make = [&](float u) {
        auto m = std::make_shared<Mesh>(geometry);
        m->setUvOffset({u, 0});
        return m;
    };
    auto group = std::make_shared<ObjectContainer3D>();
    auto front = make(3), back = make(0), middle = make(1), middle2 = make(2);
    front->setRenderOrder(2);
    middle->setRenderOrder(1);
    middle2->setRenderOrder(1);
    // Added as 3, 1, 0, 2. Sorting by render order puts back first and front last, while the two
    // of order 1 keep the order they were added in.
    for (auto& m : {front, middle, back, middle2})
        group->addChild(m);
    view.scene().addChild(group);
    // Keeps the default render order yet draws after front, whose order is 2: the order is
    // compared among siblings, not across the whole scene.
    view.scene().addChild(make(4));
    view.render();
    std::vector<float> order;
    for (const auto& call : painter.meshCalls())
        order.push_back(call.state.uvOffset[0]);
    EXPECT_EQ(order, (std::vector<float>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace platform::scene3d
