#pragma once

#include <functional>
#include <vector>

#include "platform/physics/World.hpp"

// Turning a picture into physics shapes: the zero contour of an iso function traced by marching
// squares, simplified, and split into convex pieces the engine can take.
namespace platform::physics {

// Negative inside the shape, positive outside.
using IsoFunction = std::function<float(float x, float y)>;

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Closed contours of iso = 0 over bounds, sampled on cells of cellW x cellH; each crossing is
// refined quality times by bisection along its cell edge. Outside bounds counts as outside, so
// every contour closes.
std::vector<std::vector<Vec>> traceContours(const IsoFunction& iso, Bounds bounds, float cellW,
                                            float cellH, int quality);

// Drops the points of a closed polygon that lie within threshold of the line of their
// neighbours (Douglas-Peucker on the ring).
std::vector<Vec> simplify(const std::vector<Vec>& ring, float threshold);

// Splits a simple polygon into convex polygons of at most maxVertices vertices, each wound the
// same way as the engine wants. Degenerate slivers are dropped.
std::vector<std::vector<Vec>> convexSplit(const std::vector<Vec>& ring, int maxVertices = 8);

// Twice the signed area; positive for counter-clockwise in a y-up frame.
float signedArea2(const std::vector<Vec>& ring);

}  // namespace platform::physics
