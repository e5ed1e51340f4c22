/*
 * Turns the opaque part of a picture into a physics body. The alpha channel is read as a smooth
 * field whose zero line is the outline; that line is traced, simplified, scaled and split into
 * convex pieces, which become the body's shapes. At the end the shapes are shifted so that the
 * body turns about its centre of mass.
 */
#include "kx7/wheelOfFortune/Utils/IsoBody.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Errors.hpp"

namespace kx7::wheelOfFortune::Utils {

namespace physics = platform::physics;

int BitmapDataIso::alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= mBitmap.width || y >= mBitmap.height) {
        return 0;
    }
    return mBitmap.at(x, y)[3];
}

float BitmapDataIso::iso(float x, float y) const {
    // At x = width the index stays at width - 1 and fx becomes 1, so the value comes wholly from
    // the transparent column past the edge.
    const int i = std::clamp(int(x), 0, std::max(0, mBitmap.width - 1));
    const int j = std::clamp(int(y), 0, std::max(0, mBitmap.height - 1));
    const float fx = x - float(i), fy = y - float(j);
    // With threshold 128, alpha 255 gives -127 and alpha 0 gives 128; halfway between two such
    // pixels the blend is 0.5, almost on the outline.
    const float a = float(mThreshold - alpha(i, j));
    const float b = float(mThreshold - alpha(i + 1, j));
    const float c = float(mThreshold - alpha(i, j + 1));
    const float d = float(mThreshold - alpha(i + 1, j + 1));
    return a * (1 - fx) * (1 - fy) + b * fx * (1 - fy) + c * (1 - fx) * fy + d * fx * fy;
}

physics::Body IsoBody::run(physics::World& world, const BitmapDataIso& iso, physics::Bounds bounds,
                           float scale, int callbackType, float cellWidth, float cellHeight,
                           int quality, float simplification, physics::Vec* centreOffset) {
    auto body = world.createBody(physics::BodyKind::Dynamic, {});
    const physics::Material material;
    for (const auto& ring :
         physics::traceContours(iso.function(), bounds, cellWidth, cellHeight, quality)) {
        // Simplified before scaling, so the tolerance is in unscaled units whatever the scale.
        auto outline = physics::simplify(ring, simplification);
        for (auto& p : outline) {
            p = {p.x * scale, p.y * scale};
        }
        for (const auto& piece : physics::convexSplit(outline)) {
            try {
                body.addPolygon(piece, material, {}, callbackType);
            } catch (const platform::core::ArgumentError&) {
                // A sliver the engine cannot take adds nothing to the outline.
            }
        }
    }
    if (body.shapes().empty()) {
        throw platform::core::ArgumentError("IsoBody: the picture has no opaque outline");
    }
    // A centre at (12, 30) moves every shape by (-12, -30), and the caller is given (12, 30) to
    // line the picture up with the body.
    const auto centre = body.localCenterOfMass();
    body.translateShapes({-centre.x, -centre.y});
    if (centreOffset) {
        *centreOffset = centre;
    }
    return body;
}

}  // namespace kx7::wheelOfFortune::Utils
