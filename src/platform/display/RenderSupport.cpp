#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>

namespace platform::display {

RenderSupport::RenderSupport(gpu::Painter& painter) : painter_(&painter), pending_(kMaxPending) {
    for (auto& p : pending_) {
        p.vertices.reserve(4 * 64);
        p.boxes.reserve(kBoxes);
    }
    clips_.reserve(8);
}

void RenderSupport::begin(const gpu::TextureSource* target, const Rect& viewportPx,
                          float unitsWidth, float unitsHeight) {
    flush();
    painter_->setTarget(target, viewportPx, unitsWidth, unitsHeight);
    matrix_ = {};
    blend_ = gpu::BlendMode::Normal;
    clips_.clear();
}

gpu::BlendMode RenderSupport::applyBlendMode(BlendMode mode) {
    gpu::BlendMode previous = blend_;
    switch (mode) {
        case BlendMode::Auto:
            break;
        case BlendMode::Normal:
            blend_ = gpu::BlendMode::Normal;
            break;
        case BlendMode::None:
            blend_ = gpu::BlendMode::None;
            break;
        case BlendMode::Add:
            blend_ = gpu::BlendMode::Add;
            break;
    }
    return previous;
}

bool RenderSupport::pushClip(const Rect& local) {
    Rect r = gpu::transformedBounds(matrix_, local);
    if (!clips_.empty())
        r = r.intersection(clips_.back());
    clips_.push_back(r);
    return !r.isEmpty();
}

void RenderSupport::popClip() {
    if (!clips_.empty())
        clips_.pop_back();
}

namespace {
inline std::uint8_t scaled(std::uint8_t c, float alpha) {
    return std::uint8_t(float(c) * alpha + 0.5f);
}

// A vertex moved by matrix, its colour faded by alpha.
inline gpu::Vertex placed(gpu::Vertex v, const Matrix2D& matrix, float alpha) {
    Point p = matrix.transform(v.x, v.y);
    v.x = p.x;
    v.y = p.y;
    if (alpha < 1) {
        v.r = scaled(v.r, alpha);
        v.g = scaled(v.g, alpha);
        v.b = scaled(v.b, alpha);
        v.a = scaled(v.a, alpha);
    }
    return v;
}
}  // namespace

namespace {
inline gpu::Vertex lerp(const gpu::Vertex& a, const gpu::Vertex& b, float t) {
    const auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return std::uint8_t(float(from) + (float(to) - float(from)) * t + 0.5f);
    };
    gpu::Vertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.r = channel(a.r, b.r);
    v.g = channel(a.g, b.g);
    v.b = channel(a.b, b.b);
    v.a = channel(a.a, b.a);
    return v;
}

// The parameters (0..1 from `from` to `to`) of the part of [from, to] inside [low, high].
inline void span(float from, float to, float low, float high, float& s0, float& s1) {
    const float a = std::max(std::min(from, to), low), b = std::min(std::max(from, to), high);
    const float ta = (a - from) / (to - from), tb = (b - from) / (to - from);
    s0 = std::min(ta, tb);
    s1 = std::max(ta, tb);
}

// Cuts an upright quad (TL, TR, BL, BR; mirrored or not) to the clip, its texture coordinates
// and colours following, so that it needs no scissor. False for a turned or sheared quad.
bool cropUpright(gpu::Vertex* q, const Rect& clip) {
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[2].x || q[1].x != q[3].x ||
        q[0].x == q[1].x || q[0].y == q[2].y)
        return false;
    float s0, s1, t0, t1;
    span(q[0].x, q[1].x, clip.x, clip.right(), s0, s1);
    span(q[0].y, q[2].y, clip.y, clip.bottom(), t0, t1);
    const gpu::Vertex top0 = lerp(q[0], q[1], s0), top1 = lerp(q[0], q[1], s1);
    const gpu::Vertex bottom0 = lerp(q[2], q[3], s0), bottom1 = lerp(q[2], q[3], s1);
    q[0] = lerp(top0, bottom0, t0);
    q[1] = lerp(top1, bottom1, t0);
    q[2] = lerp(top0, bottom0, t1);
    q[3] = lerp(top1, bottom1, t1);
    return true;
}

// Blend and clip alike: the texture may still differ where one side draws plain colour.
inline bool sameButTexture(const gpu::DrawState& a, const gpu::DrawState& b) {
    return a.blend == b.blend && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip);
}

inline void bounds(const gpu::Vertex* v, int n, float& left, float& top, float& right,
                   float& bottom) {
    left = right = v[0].x;
    top = bottom = v[0].y;
    for (int i = 1; i < n; ++i) {
        left = std::min(left, v[i].x);
        right = std::max(right, v[i].x);
        top = std::min(top, v[i].y);
        bottom = std::max(bottom, v[i].y);
    }
}
}  // namespace

bool RenderSupport::Pending::overlaps(const Box& b) const {
    for (const Box& o : boxes)
        if (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
            return true;
    return false;
}

void RenderSupport::Pending::cover(const Box& b) {
    if (boxes.size() < kBoxes) {
        boxes.push_back(b);
        return;
    }
    Box& last = boxes.back();
    last = {std::min(last.left, b.left), std::min(last.top, b.top), std::max(last.right, b.right),
            std::max(last.bottom, b.bottom)};
}

RenderSupport::Pending& RenderSupport::batchFor(const gpu::DrawState& s, const Box& box) {
    for (std::size_t i = pendingCount_; i-- > 0;) {
        Pending& p = pending_[i];
        if (sameButTexture(s, p.state)) {
            // Plain-colour corners carry the no-texture mark, so they share any texture's batch.
            if (!s.texture)
                return p;
            if (!p.state.texture) {
                p.state.texture = s.texture;
                p.state.smoothing = s.smoothing;
                return p;
            }
            if (p.state.texture == s.texture && p.state.smoothing == s.smoothing)
                return p;
        }
        // Drawn before this batch, the quad would end up under it.
        if (p.overlaps(box))
            break;
    }
    if (pendingCount_ == kMaxPending)
        drawOldest();
    Pending& p = pending_[pendingCount_++];
    p.state = s;
    p.vertices.clear();
    p.boxes.clear();
    return p;
}

namespace {
void grow(std::vector<gpu::Vertex>& vertices, std::size_t count) {
    vertices.resize(vertices.size() + count);
}
}  // namespace

void RenderSupport::addQuad(const gpu::Vertex* corners, float alpha,
                            const std::shared_ptr<gpu::TextureSource>& texture, bool smoothing) {
    gpu::Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = placed(corners[i], matrix_, alpha);
        if (!texture)
            quad[i].u = quad[i].v = gpu::kNoTexture;
    }
    gpu::DrawState s;
    s.texture = texture.get();
    s.blend = blend_;
    s.smoothing = texture ? smoothing : true;
    float left, top, right, bottom;
    bounds(quad, 4, left, top, right, bottom);
    if (!clips_.empty()) {
        // A quad inside the clip, or cut to it, needs no scissor and joins the unclipped quads
        // around it in one draw; one wholly outside is not drawn at all.
        const Rect& clip = clips_.back();
        if (right <= clip.x || left >= clip.right() || bottom <= clip.y || top >= clip.bottom())
            return;
        const bool inside =
            left >= clip.x && right <= clip.right() && top >= clip.y && bottom <= clip.bottom();
        if (!inside) {
            if (cropUpright(quad, clip)) {
                bounds(quad, 4, left, top, right, bottom);
            } else {
                s.clipped = true;
                s.clip = clip;
            }
        }
    }
    const Box box{left, top, right, bottom};
    Pending& batch = batchFor(s, box);
    batch.cover(box);
    if (capture_ && texture && (capture_->textures.empty() || capture_->textures.back() != texture))
        capture_->textures.push_back(texture);
    if (texture) {
        // Atlases and font pages take turns: looking a few back keeps the list short.
        const auto recent = held_.rbegin() + std::ptrdiff_t(std::min<std::size_t>(held_.size(), 8));
        if (std::find(held_.rbegin(), recent, texture) == recent)
            held_.push_back(texture);
    }
    const std::size_t at = batch.vertices.size();
    grow(batch.vertices, 4);
    for (int i = 0; i < 4; ++i)
        batch.vertices[at + std::size_t(i)] = quad[i];
}

void RenderSupport::addKept(const KeptBatch& batch, float alpha) {
    if (capture_) {
        for (const auto& t : batch.textures)
            capture_->textures.push_back(t);
    }
    for (const auto& run : batch.runs) {
        gpu::DrawState s = run.state;
        if (s.clipped) {
            s.clip = gpu::transformedBounds(matrix_, s.clip);
            if (!clips_.empty())
                s.clip = s.clip.intersection(clips_.back());
            if (s.clip.isEmpty())
                continue;
        } else if (!clips_.empty()) {
            s.clipped = true;
            s.clip = clips_.back();
        }
        if (run.count == 0)
            continue;
        const gpu::Vertex* from = &batch.vertices[run.first];
        float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (std::size_t i = 0; i < run.count; ++i) {
            const Point p = matrix_.transform(from[i].x, from[i].y);
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
        const Box box{left, top, right, bottom};
        Pending& into = batchFor(s, box);
        into.cover(box);
        const std::size_t at = into.vertices.size();
        grow(into.vertices, run.count);
        for (std::size_t i = 0; i < run.count; ++i)
            into.vertices[at + i] = placed(from[i], matrix_, alpha);
    }
}

void RenderSupport::draw(Pending& p) {
    if (!p.vertices.empty()) {
        if (capture_) {
            KeptBatch::Run run;
            run.state = p.state;
            run.first = capture_->vertices.size();
            run.count = p.vertices.size();
            capture_->vertices.insert(capture_->vertices.end(), p.vertices.begin(),
                                      p.vertices.end());
            capture_->runs.push_back(run);
        } else {
            painter_->draw(p.state, p.vertices);
        }
    }
    p.vertices.clear();
    p.boxes.clear();
}

void RenderSupport::drawOldest() {
    draw(pending_.front());
    // Rotated, not reallocated: the drawn batch's storage goes to the back for reuse.
    std::rotate(pending_.begin(), pending_.begin() + 1,
                pending_.begin() + std::ptrdiff_t(pendingCount_));
    --pendingCount_;
}

void RenderSupport::flush() {
    // In place, so that a frame like the last finds each batch's storage grown as it needs.
    for (std::size_t i = 0; i < pendingCount_; ++i)
        draw(pending_[i]);
    pendingCount_ = 0;
    held_.clear();
}

void RenderSupport::beginCapture(KeptBatch& batch) {
    flush();
    saved_ = {matrix_, blend_, clips_};
    batch.clear();
    capture_ = &batch;
    matrix_ = {};
    clips_.clear();
}

void RenderSupport::endCapture() {
    flush();
    capture_ = nullptr;
    matrix_ = saved_.matrix;
    blend_ = saved_.blend;
    clips_ = saved_.clips;
}

}  // namespace platform::display
