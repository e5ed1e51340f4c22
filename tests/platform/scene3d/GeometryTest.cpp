/*
 * Checks which sub-geometries a Geometry accepts and how its bounds follow from them. Both tests
 * start from the same valid triangle: one spoils a single thing per case and expects a refusal,
 * the other adds it unchanged next to a lone point.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/Geometry.hpp"

namespace platform::scene3d {
namespace {

SubGeometry triangle() {
    SubGeometry s;
    s.positions = {{0, 0, 0}, {2, 0, -1}, {0, 3, 1}};
    s.indices = {0, 1, 2};
    return s;
}

TEST(GeometryTest, RefusesSubGeometriesThatDoNotFit) {
    struct Case {
        const char* what;
        void (*spoil)(SubGeometry&);
        const char* message;
    };
    // The triangle has three vertices, so 3 is the first index out of range, and a fourth index
    // leaves a triangle incomplete.
    const Case cases[] = {
        {"uv count",
         [](SubGeometry& s) {
             s.uvs = {{0, 0}};
         },
         "1 texture coordinates for 3"},
        {"normal count", [](SubGeometry& s) { s.normals.resize(4); }, "4 normals for 3"},
        {"part triangle", [](SubGeometry& s) { s.indices.push_back(0); }, "4 indices"},
        {"index past end", [](SubGeometry& s) { s.indices[1] = 3; }, "index 3 is past"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Geometry g;
        SubGeometry s = triangle();
        c.spoil(s);
        try {
            g.addSubGeometry(s);
            ADD_FAILURE() << "accepted";
        } catch (const core::ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A refusal must leave nothing behind, neither the part nor its extent.
        EXPECT_EQ(g.numSubGeometries(), 0);
        EXPECT_TRUE(g.bounds().empty());
    }
}

TEST(GeometryTest, BoundsCoverEverySubGeometry) {
    Geometry g;
    g.addSubGeometry(triangle());
    SubGeometry far;
    far.positions = {{-5, 1, 1}};  // no triangles: still part of the shape's extent
    far.uvs = {{0.5f, 0.5f}};
    g.addSubGeometry(far);
    EXPECT_EQ(g.numSubGeometries(), 2);
    // Taken axis by axis: x comes from the lone point, y and z from the triangle. The width is 2 -
    // (-5) = 7.
    EXPECT_EQ(g.bounds().min, glm::vec3(-5, 0, -1));
    EXPECT_EQ(g.bounds().max, glm::vec3(2, 3, 1));
    EXPECT_FLOAT_EQ(g.bounds().width(), 7);
}

}  // namespace
}  // namespace platform::scene3d
