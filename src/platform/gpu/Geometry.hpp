#pragma once

#include <algorithm>
#include <cmath>

namespace platform::gpu {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

// Axis-aligned rectangle; an empty one has zero width or height.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float left() const { return x; }
    float top() const { return y; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The common part; empty (at the origin) when they do not overlap.
    Rect intersection(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// Affine 2D transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point transform(float x, float y) const { return transform(Point{x, y}); }

    // this applied after m (m first, then this).
    Matrix2D operator*(const Matrix2D& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Matrix2D inverted() const {
        float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, 0, 0};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    static Matrix2D translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    bool operator==(const Matrix2D&) const = default;
};

// Bounds of rect after transforming its four corners.
inline Rect transformedBounds(const Matrix2D& m, const Rect& r) {
    Point p[4] = {m.transform(r.x, r.y), m.transform(r.right(), r.y), m.transform(r.x, r.bottom()),
                  m.transform(r.right(), r.bottom())};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

}  // namespace platform::gpu
