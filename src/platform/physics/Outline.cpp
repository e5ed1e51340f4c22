/*
 * Turns the zero line of a sampled function into convex polygons in three independent steps that
 * share no state. traceContours walks a grid and links edge crossings into closed rings, simplify
 * thins a ring, and convexSplit cuts it into triangles and merges them back into larger convex
 * pieces. Winding ties the steps together: a ring with positive signedArea2 has its inside on the
 * side that the triangulation expects, and convexSplit reverses a ring that runs the other way.
 */
#include "platform/physics/Outline.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace platform::physics {

namespace {

// Twice the signed area of the triangle o, a, b, positive for the same winding as in signedArea2.
// For (0,0), (1,0), (0,1) it gives 1, and 0 when the points lie on one line.
float cross(Vec o, Vec a, Vec b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

// Sums the cross products of neighbouring points, the last one paired with the first. The unit
// square (0,0), (1,0), (1,1), (0,1) gives 2, its reverse -2, and an empty ring 0.
float signedArea2(const std::vector<Vec>& ring) {
    float a = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec p = ring[i];
        const Vec q = ring[(i + 1) % ring.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

std::vector<std::vector<Vec>> traceContours(const IsoFunction& iso, Bounds b, float cellW,
                                            float cellH, int quality) {
    std::vector<std::vector<Vec>> out;
    // Written as negated comparisons so that a NaN size or bound also ends here with no contours.
    if (!(cellW > 0) || !(cellH > 0) || !(b.x1 > b.x0) || !(b.y1 > b.y0)) {
        return out;
    }
    // One ring of cells outside the bounds, all of it outside the shape, closes every contour.
    const int nx = int(std::ceil((b.x1 - b.x0) / cellW)) + 2;
    const int ny = int(std::ceil((b.y1 - b.y0) / cellH)) + 2;
    const auto px = [&](int i) { return b.x0 + (i - 1) * cellW; };
    const auto py = [&](int j) { return b.y0 + (j - 1) * cellH; };
    const auto value = [&](float x, float y) {
        // Points exactly on the bounds still reach iso; beyond them it is not called at all.
        if (x < b.x0 || y < b.y0 || x > b.x1 || y > b.y1) {
            return 1.f;
        }
        return iso(x, y);
    };
    std::vector<float> grid(std::size_t(nx + 1) * (ny + 1));
    for (int j = 0; j <= ny; ++j) {
        for (int i = 0; i <= nx; ++i) {
            grid[std::size_t(j) * (nx + 1) + i] = value(px(i), py(j));
        }
    }
    const auto at = [&](int i, int j) { return grid[std::size_t(j) * (nx + 1) + i]; };

    // Edge keys: horizontal edge (i, j) joins grid points (i, j)-(i+1, j); vertical (i, j) joins
    // (i, j)-(i, j+1).
    const auto hKey = [&](int i, int j) { return std::int64_t(j) * (nx + 1) + i; };
    // Vertical keys start after the last possible horizontal key, so the two kinds cannot collide
    // in one map. With nx = ny = 5 the horizontal keys stay below 36 and vKey(0, 0) is 36.
    const auto vKey = [&](int i, int j) {
        return std::int64_t(nx + 1) * (ny + 1) + std::int64_t(j) * (nx + 1) + i;
    };
    // The crossing point on each cut edge, by edge key. Neighbouring cells compute the same key
    // for their shared edge, which is what joins their pieces of contour.
    std::unordered_map<std::int64_t, Vec> points;
    // Leads from the edge where a contour piece begins to the edge where it ends, which is the
    // beginning of the piece in the next cell.
    std::unordered_map<std::int64_t, std::int64_t> next;

    // Needs exactly one of va and vc below 0, which keeps the divisor in lerp away from 0. For va
    // = -1 and vc = 3 the first estimate lies at t = 0.25 of the way from a to c.
    const auto crossing = [&](Vec a, float va, Vec c, float vc) {
        // False position: each refinement keeps the bracket around the change of sign.
        const auto lerp = [](Vec p, float vp, Vec q, float vq) {
            const float t = vp / (vp - vq);
            return Vec{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
        };
        Vec p = lerp(a, va, c, vc);
        for (int q = 0; q < quality; ++q) {
            const float vp = value(p.x, p.y);
            if (vp == 0) {
                return p;
            }
            // The estimate replaces the end whose sign it shares, so a and c go on enclosing the
            // crossing.
            if ((vp < 0) == (va < 0)) {
                a = p;
                va = vp;
            } else {
                c = p;
                vc = vp;
            }
            p = lerp(a, va, c, vc);
        }
        return p;
    };

    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // Corners clockwise on the screen: top-left, top-right, bottom-right, bottom-left.
            const Vec c[4] = {
                {px(i), py(j)}, {px(i + 1), py(j)}, {px(i + 1), py(j + 1)}, {px(i), py(j + 1)}};
            const float v[4] = {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1)};
            // keys[k] is the edge from corner k to corner k + 1: top, right, bottom, left. The
            // loop over the edges below relies on this pairing.
            const std::int64_t keys[4] = {hKey(i, j), vKey(i + 1, j), hKey(i, j + 1), vKey(i, j)};
            bool in[4];
            int inside = 0;
            for (int k = 0; k < 4; ++k) {
                // A value of exactly 0 counts as outside, here as in crossing.
                in[k] = v[k] < 0;
                inside += in[k];
            }
            if (inside == 0 || inside == 4) {
                continue;
            }
            // Walking the corners in order, edge k leaves the shape (exit) or enters it.
            int exits[2], entries[2], ne = 0, nn = 0;
            for (int k = 0; k < 4; ++k) {
                const int k1 = (k + 1) % 4;
                if (in[k] == in[k1]) {
                    continue;
                }
                // The first cell to reach an edge computes its crossing and the neighbour reuses
                // it, so both pieces meet in the identical point.
                if (!points.count(keys[k])) {
                    points[keys[k]] = crossing(c[k], v[k], c[k1], v[k1]);
                }
                (in[k] ? exits[ne++] : entries[nn++]) = k;
            }
            // Two exits mean that diagonally opposite corners are inside, and the four corner
            // values cannot tell which of them belong together. The value at the cell's centre
            // decides.
            const bool saddle = ne == 2;
            const bool centreInside =
                saddle && value((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2) < 0;
            for (int e = 0; e < ne; ++e) {
                // Each exit joins the entry that closes its arc: the one before it when the
                // inside corners stand apart, the one after it when the centre joins them.
                int best = entries[0];
                if (saddle) {
                    const int x = exits[e];
                    for (int n = 0; n < nn; ++n) {
                        // With corners 0 and 2 inside, edges 0 and 2 are exits and edges 1 and 3
                        // entries. Exit 0 joins entry 3 when the centre is outside, cutting off
                        // corner 0, and entry 1 when it is inside, cutting off the outside corner
                        // 1.
                        const int back = (x - entries[n] + 4) % 4;
                        const int fwd = (entries[n] - x + 4) % 4;
                        if ((!centreInside && back == 1) || (centreInside && fwd == 1)) {
                            best = entries[n];
                        }
                    }
                }
                // The neighbour walks the shared edge in the opposite direction, so this cell's
                // entry is its exit and the chain continues there. It also gives all contours one
                // orientation: outer outlines get a positive signedArea2 and holes a negative one.
                next[keys[exits[e]]] = keys[best];
            }
        }
    }

    std::unordered_map<std::int64_t, bool> used;
    // Follows the links from each edge not yet visited until the ring comes back to a visited one.
    // The map has no fixed order, so the point at which a ring starts is arbitrary.
    for (const auto& [start, unused] : next) {
        if (used[start]) {
            continue;
        }
        std::vector<Vec> ring;
        std::int64_t k = start;
        while (!used[k]) {
            used[k] = true;
            ring.push_back(points[k]);
            const auto it = next.find(k);
            if (it == next.end()) {
                break;
            }
            k = it->second;
        }
        if (ring.size() >= 3) {
            out.push_back(std::move(ring));
        }
    }
    // Largest first, so a caller that wants the outline alone takes the front.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& c) {
        // Compares magnitudes, because the areas of holes are negative.
        return std::fabs(signedArea2(a)) > std::fabs(signedArea2(c));
    });
    return out;
}

namespace {

// Measures to the endless line through a and b, not to the segment. When a and b coincide there is
// no line, and the distance to that point is used.
float distanceToLine(Vec p, Vec a, Vec b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::hypot(dx, dy);
    if (len == 0) {
        return std::hypot(p.x - a.x, p.y - a.y);
    }
    return std::fabs(dx * (a.y - p.y) - dy * (a.x - p.x)) / len;
}

// Marks the points to keep strictly between a and b, which the caller has already kept. If the
// farthest point is more than threshold from the line a-b it is kept and both halves are treated
// alike; otherwise everything between them is dropped.
void simplifyRun(const std::vector<Vec>& pts, std::size_t a, std::size_t b, float threshold,
                 std::vector<bool>& keep) {
    if (b <= a + 1) {
        return;
    }
    float far = -1;
    std::size_t at = a;
    for (std::size_t i = a + 1; i < b; ++i) {
        const float d = distanceToLine(pts[i], pts[a], pts[b]);
        if (d > far) {
            far = d;
            at = i;
        }
    }
    if (far > threshold) {
        keep[at] = true;
        simplifyRun(pts, a, at, threshold, keep);
        simplifyRun(pts, at, b, threshold, keep);
    }
}

}  // namespace

std::vector<Vec> simplify(const std::vector<Vec>& ring, float threshold) {
    if (ring.size() <= 3) {
        return ring;
    }
    // The ring is cut at its first point and the point farthest from it, both kept.
    std::size_t far = 0;
    float best = -1;
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const float d = std::hypot(ring[i].x - ring[0].x, ring[i].y - ring[0].y);
        if (d > best) {
            best = d;
            far = i;
        }
    }
    std::vector<Vec> pts(ring);
    // Repeating the first point at the end lets the second run close the ring with plain rising
    // indices. The copy is left out again when the result is gathered.
    pts.push_back(ring[0]);
    std::vector<bool> keep(pts.size(), false);
    keep[0] = keep[far] = true;
    simplifyRun(pts, 0, far, threshold, keep);
    simplifyRun(pts, far, pts.size() - 1, threshold, keep);
    std::vector<Vec> out;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        if (keep[i]) {
            out.push_back(pts[i]);
        }
    }
    // A large threshold can leave only the two cut points; the untouched ring is returned then, so
    // the result remains a polygon.
    return out.size() >= 3 ? out : ring;
}

namespace {

// Expects positive winding. The small tolerance lets straight corners through despite rounding,
// which merged pieces often have.
bool convex(const std::vector<Vec>& poly) {
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-4f) {
            return false;
        }
    }
    return true;
}

// Points on the border count as inside, so a vertex that merely touches a candidate ear blocks it.
bool insideTriangle(Vec p, Vec a, Vec b, Vec c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise ring (in the frame's own sense).
std::vector<std::vector<Vec>> triangulate(std::vector<Vec> ring) {
    std::vector<std::vector<Vec>> tris;
    std::size_t guard = 0;
    while (ring.size() > 3 && guard < 10000) {
        // Each pass removes one corner, by clipping or by dropping, so a ring of n corners takes n
        // - 3 passes.
        ++guard;
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const Vec a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // A reflex or straight corner cannot be an ear of a ring wound this way.
            if (cross(a, b, c) <= 0) {
                continue;
            }
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                const Vec p = ring[k];
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) {
                    continue;
                }
                empty = !insideTriangle(p, a, b, c);
            }
            if (empty) {
                tris.push_back({a, b, c});
                // Only the tip b goes; a and c become neighbours, and the cut between them is an
                // edge of the remaining ring. merge later finds that edge again.
                ring.erase(ring.begin() + long(i));
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            // Not simple after all (a touching contour): drop the flattest corner and go on.
            std::size_t flat = 0;
            float least = 1e30f;
            for (std::size_t i = 0; i < n; ++i) {
                const float c = std::fabs(cross(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]));
                if (c < least) {
                    least = c;
                    flat = i;
                }
            }
            ring.erase(ring.begin() + long(flat));
        }
    }
    // The last three corners get no ear test, so a flat or reversed remainder is dropped here.
    if (ring.size() == 3 && cross(ring[0], ring[1], ring[2]) > 0) {
        tris.push_back(ring);
    }
    return tris;
}

// Exact comparison is enough for merging, since triangulate and merge copy vertices without
// recomputing them.
bool samePoint(Vec a, Vec b) {
    return a.x == b.x && a.y == b.y;
}

// Joins p and q across an edge they share (u->v in p, v->u in q), or gives nothing.
bool merge(const std::vector<Vec>& p, const std::vector<Vec>& q, std::vector<Vec>& out) {
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec u = p[i], v = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < q.size(); ++j) {
            // Both pieces wind the same way, so a shared edge runs in opposite directions in the
            // two.
            if (!samePoint(q[j], v) || !samePoint(q[(j + 1) % q.size()], u)) {
                continue;
            }
            out.clear();
            // p from v round to u, then q's points strictly between u and v.
            for (std::size_t k = 0; k < p.size(); ++k) {
                // For p = A, B, C and q = B, A, D with the shared edge A-B this writes B, C, A,
                // and the next loop adds D: 3 + 3 - 2 = 4 points.
                out.push_back(p[(i + 1 + k) % p.size()]);
            }
            for (std::size_t k = 2; k < q.size(); ++k) {
                out.push_back(q[(j + k) % q.size()]);
            }
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<std::vector<Vec>> convexSplit(const std::vector<Vec>& input, int maxVertices) {
    std::vector<Vec> ring;
    for (const Vec& p : input) {
        // Repeated neighbours would form edges of zero length; the loop below does the same for a
        // ring that repeats its first point at the end.
        if (ring.empty() || !samePoint(ring.back(), p)) {
            ring.push_back(p);
        }
    }
    while (ring.size() > 1 && samePoint(ring.front(), ring.back())) {
        ring.pop_back();
    }
    if (ring.size() < 3) {
        return {};
    }
    // triangulate, convex and the final area filter all depend on positive winding.
    if (signedArea2(ring) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    auto pieces = triangulate(ring);
    // Greedy merging across shared diagonals while the result stays convex and small enough.
    bool merged = true;
    std::vector<Vec> joined;
    while (merged) {
        merged = false;
        for (std::size_t a = 0; a < pieces.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < pieces.size() && !merged; ++b) {
                // Two of the vertices are shared, so two pentagons give 5 + 5 - 2 = 8 and just fit
                // the default limit.
                if (pieces[a].size() + pieces[b].size() - 2 > std::size_t(maxVertices)) {
                    continue;
                }
                if (merge(pieces[a], pieces[b], joined) && convex(joined)) {
                    // joined is overwritten by each attempt and is taken over only once it has
                    // proved convex.
                    pieces[a] = joined;
                    pieces.erase(pieces.begin() + long(b));
                    // Ends both inner loops, because erasing a piece shifts the indices behind it;
                    // the search then starts afresh. Every merge removes one piece, so this comes
                    // to an end.
                    merged = true;
                }
            }
        }
    }
    // Slivers below a square pixel would make the engine's hull fail.
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(),
                                [](const auto& p) { return signedArea2(p) < 2.f; }),
                 pieces.end());
    return pieces;
}

}  // namespace platform::physics
