/*
 * Gathers the quads of a display tree into as few painter draws as their order allows. addQuad()
 * places corners with the current matrix, cuts them to the clip and appends them to an open batch
 * chosen by batchFor(); addKept() does the same for runs captured earlier. draw() sends a batch to
 * the painter, or into the KeptBatch between beginCapture() and endCapture(). Open batches belong
 * to the current target and capture, so flush() comes before either changes. drawObject() adds
 * filters around an object's render(), with glows drawn from textures cached on the object.
 */
#include "platform/display/RenderSupport.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/Filters.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

RenderSupport::RenderSupport(gpu::Painter& painter) : painter_(&painter), pending_(kMaxPending) {
    for (auto& p : pending_) {
        // Room for 64 quads at first; the storage survives clear(), so later frames reuse what has
        // grown.
        p.vertices.reserve(4 * 64);
        p.boxes.reserve(kBoxes);
    }
    clips_.reserve(8);
}

void RenderSupport::begin(const gpu::TextureSource* target, const Rect& viewportPx,
                          float unitsWidth, float unitsHeight) {
    // Quads still waiting were placed for the former target and must be drawn before setTarget().
    flush();
    painter_->setTarget(target, viewportPx, unitsWidth, unitsHeight);
    target_ = target;
    viewport_ = viewportPx;
    unitsWidth_ = unitsWidth;
    unitsHeight_ = unitsHeight;
    // Drawing units to target pixels: 800 units over a 1600 pixel viewport give a scale of 2. A
    // size of zero units falls back to 1 instead of dividing by zero.
    pixels_ = {unitsWidth > 0 ? viewportPx.width / unitsWidth : 1,
               0,
               0,
               unitsHeight > 0 ? viewportPx.height / unitsHeight : 1,
               viewportPx.x,
               viewportPx.y};
    matrix_ = {};
    blend_ = gpu::BlendMode::Normal;
    clips_.clear();
    colorMatrix_.reset();
    filtersRedrawn_ = false;
}

// Auto keeps the mode of the parent. The caller passes the returned mode to setBlendMode() to
// restore it after drawing.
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

// Clips are stored after the matrix is applied, each already cut to the one below it, so the top
// entry alone is the whole clip. An empty result is pushed as well: the caller pops once for each
// push, whatever this returns.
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
    // Colours are premultiplied, so a fade scales all four channels alike; 255 at alpha 0.5
    // becomes 128.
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
        // The difference is taken in float, as a falling channel would go below zero: 200 to 100
        // at 0.25 gives 175.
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
    // The range must not be empty, since its length divides below. For 10 to 20 inside 12 to 18
    // the result is 0.2 and 0.8; a mirrored 20 to 10 gives 0.8 and 0.2, which min and max put back
    // in order.
    const float a = std::max(std::min(from, to), low), b = std::min(std::max(from, to), high);
    const float ta = (a - from) / (to - from), tb = (b - from) / (to - from);
    s0 = std::min(ta, tb);
    s1 = std::max(ta, tb);
}

// Cuts an upright quad (TL, TR, BL, BR; mirrored or not) to the clip, its texture coordinates
// and colours following, so that it needs no scissor. False for a turned or sheared quad.
bool cropUpright(gpu::Vertex* q, const Rect& clip) {
    // Exact comparison: a slight turn already counts as turned and gets a scissor. Quads without
    // width or height are refused too, because span() would divide by zero.
    if (q[0].y != q[1].y || q[2].y != q[3].y || q[0].x != q[2].x || q[1].x != q[3].x ||
        q[0].x == q[1].x || q[0].y == q[2].y)
        return false;
    float s0, s1, t0, t1;
    span(q[0].x, q[1].x, clip.x, clip.right(), s0, s1);
    span(q[0].y, q[2].y, clip.y, clip.bottom(), t0, t1);
    // Cuts the top and bottom edges sideways first, then cuts between those points downwards, so
    // colours and texture coordinates blend over both axes. A quad from 0 to 100 cut at 25 starts
    // at a quarter of its texture.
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
    // The clip rectangle counts only when both states are clipped.
    return a.blend == b.blend && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.colorMatrix == b.colorMatrix && a.blur == b.blur;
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
    // Strict comparison: tiles that merely share an edge do not overlap, so neighbours can still
    // go into different batches out of order.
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
    // With the list full, the last box grows around the new one. It may then cover empty space,
    // which can cost an extra batch but does not break the drawing order.
    Box& last = boxes.back();
    last = {std::min(last.left, b.left), std::min(last.top, b.top), std::max(last.right, b.right),
            std::max(last.bottom, b.bottom)};
}

RenderSupport::Pending& RenderSupport::batchFor(const gpu::DrawState& s, const Box& box) {
    // Searches from the newest batch back. Joining an older batch draws the quad before all newer
    // ones, which is allowed only if it overlaps none of them. With open batches of textures A and
    // B, a quad of A joins the first when it is clear of the second; otherwise a third batch
    // opens.
    for (std::size_t i = pendingCount_; i-- > 0;) {
        Pending& p = pending_[i];
        if (sameButTexture(s, p.state)) {
            // Plain-colour corners carry the no-texture mark, so they share any texture's batch.
            if (!s.texture)
                return p;
            // The batch has held plain colour so far, so it can take on this texture and its
            // smoothing without changing how its earlier quads look.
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
    // The oldest batch goes first, as it lies under the others; this frees the last slot.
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
    s.colorMatrix = colorMatrix_;
    float left, top, right, bottom;
    bounds(quad, 4, left, top, right, bottom);
    if (!clips_.empty()) {
        // A quad inside the clip, or cut to it, needs no scissor and joins the unclipped quads
        // around it in one draw; one wholly outside is not drawn at all.
        const Rect& clip = clips_.back();
        // Touching the clip from outside counts as outside, so for an upright quad cropUpright()
        // gets a real overlap to cut.
        if (right <= clip.x || left >= clip.right() || bottom <= clip.y || top >= clip.bottom())
            return;
        const bool inside =
            left >= clip.x && right <= clip.right() && top >= clip.y && bottom <= clip.bottom();
        if (!inside) {
            if (cropUpright(quad, clip)) {
                // The batch must record the area left after the cut, or the quad would seem to
                // overlap more than it draws.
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
    // The kept batch outlives this frame and needs its own references; comparing with the last one
    // skips the common repeats.
    if (capture_ && texture && (capture_->textures.empty() || capture_->textures.back() != texture))
        capture_->textures.push_back(texture);
    // DrawState holds a bare pointer, so the texture has to stay alive until its batch is drawn;
    // flush() lets go of it.
    if (texture) {
        // Atlases and font pages take turns: looking a few back keeps the list short.
        const auto recent = held_.rbegin() + std::ptrdiff_t(std::min<std::size_t>(held_.size(), 8));
        // Reaching the end of the short search means not found. A texture last seen further back
        // is listed twice, which is harmless.
        if (std::find(held_.rbegin(), recent, texture) == recent)
            held_.push_back(texture);
    }
    const std::size_t at = batch.vertices.size();
    grow(batch.vertices, 4);
    for (int i = 0; i < 4; ++i)
        batch.vertices[at + std::size_t(i)] = quad[i];
}

void RenderSupport::addKept(const KeptBatch& batch, float alpha) {
    // While an outer container is being captured, its batch must keep the inner one's textures
    // alive as well.
    if (capture_) {
        for (const auto& t : batch.textures)
            capture_->textures.push_back(t);
    }
    for (const auto& run : batch.runs) {
        gpu::DrawState s = run.state;
        // The run's own matrix applies first, then the one around the container, the same order as
        // in drawObject().
        if (colorMatrix_)
            s.colorMatrix = s.colorMatrix ? *colorMatrix_ * *s.colorMatrix : *colorMatrix_;
        if (s.clipped) {
            // The run's clip is in the container's coordinates; it moves with the container and is
            // then cut to the clip in force.
            s.clip = gpu::transformedBounds(matrix_, s.clip);
            if (!clips_.empty())
                s.clip = s.clip.intersection(clips_.back());
            if (s.clip.isEmpty())
                continue;
        } else if (!clips_.empty()) {
            // A run is clipped as a whole by scissor, not cut quad by quad as in addQuad().
            s.clipped = true;
            s.clip = clips_.back();
        }
        // Checked before the first vertex is addressed: an empty run may start at the end of the
        // array.
        if (run.count == 0)
            continue;
        const gpu::Vertex* from = &batch.vertices[run.first];
        // One box stands for the whole run, gaps included, so its quads move between batches
        // together.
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
            // Runs share one vertex array: runs of 8 and 4 vertices start at 0 and 8.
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
    // Needs at least one open batch; batchFor() calls this when all are in use.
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
    // Drawn while capture_ is still unset, so what came before the container does not end up in
    // its batch.
    flush();
    // There is one place for the saved state, so a capture has to end before another begins.
    saved_ = {matrix_, blend_, clips_, colorMatrix_};
    batch.clear();
    capture_ = &batch;
    matrix_ = {};
    clips_.clear();
    // The batch is kept in the container's own colours; addKept() applies those around it.
    colorMatrix_.reset();
}

void RenderSupport::endCapture() {
    // capture_ is still set here, so the last open batches go into the kept batch and not to the
    // painter.
    flush();
    capture_ = nullptr;
    matrix_ = saved_.matrix;
    blend_ = saved_.blend;
    clips_ = saved_.clips;
    colorMatrix_ = saved_.colorMatrix;
}

void RenderSupport::drawObject(DisplayObject& object, float parentAlpha) {
    if (object.filters_.empty()) {
        object.render(*this, parentAlpha);
        return;
    }
    std::optional<gpu::ColorMatrix> own;
    for (const auto& f : object.filters_) {
        // A glow is drawn as soon as it is met, before the object's own render(), and so lies
        // beneath it.
        if (auto* glow = dynamic_cast<const GlowFilter*>(f.get()))
            drawGlow(object, *glow, parentAlpha);
        else if (auto* cm = dynamic_cast<const ColorMatrixFilter*>(f.get()))
            own = own ? cm->matrix() * *own : cm->matrix();
    }
    if (!own) {
        object.render(*this, parentAlpha);
        return;
    }
    // For filters A then B, own is B * A, and with a parent's matrix outer * B * A. The parent's
    // value is put back afterwards for the siblings.
    const std::optional<gpu::ColorMatrix> outer = colorMatrix_;
    // The object's own matrices first, then those of its parents.
    colorMatrix_ = outer ? *outer * *own : *own;
    object.render(*this, parentAlpha);
    colorMatrix_ = outer;
}

namespace {
// Sigma of a glow's blur in drawing units per unit of blur.
constexpr float kSigmaPerBlur = 2.f;
// Above this a glow texture is not made: the object is far larger than any screen.
constexpr int kMaxGlowPixels = 4096;

gpu::BlurPass blurPass(float sigma, bool vertical) {
    gpu::BlurPass pass;
    pass.vertical = vertical;
    // Three sigmas hold nearly all of the curve. A sigma of 0 gives no taps and a single weight of
    // 1, which copies the texture unblurred.
    pass.taps = std::min(gpu::BlurPass::kMaxTaps, int(std::ceil(3.f * sigma)));
    float sum = 0;
    for (int i = 0; i <= pass.taps; ++i) {
        const float w = sigma > 0 ? std::exp(-float(i * i) / (2.f * sigma * sigma)) : 1.f;
        pass.weights[std::size_t(i)] = w;
        // Weights are stored for one side and used on both, so all but the centre count twice.
        // With sigma 1 the sum is about 2.506 and the centre weight becomes 0.399; the whole adds
        // up to 1, keeping the brightness.
        sum += i == 0 ? w : 2 * w;
    }
    for (int i = 0; i <= pass.taps; ++i)
        pass.weights[std::size_t(i)] /= sum;
    return pass;
}

// A quad over the whole of a w x h pixel target, drawing the whole of a texture.
void fullQuad(gpu::Vertex* q, float w, float h) {
    const float xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
    for (int i = 0; i < 4; ++i) {
        q[i].x = xs[i];
        q[i].y = ys[i];
        q[i].u = xs[i] / w;
        q[i].v = ys[i] / h;
    }
}
}  // namespace

void RenderSupport::drawGlow(DisplayObject& object, const GlowFilter& glow, float parentAlpha) {
    const Rect local = object.getBounds(&object);
    if (local.isEmpty())
        return;
    // The glow is drawn upright in the target with the object's turn and size, so only a
    // change of those (not of its place) makes it draw the texture again.
    Matrix2D linear = matrix_;
    linear.tx = linear.ty = 0;
    const Rect box = gpu::transformedBounds(linear, local);
    const float res = glow.resolution();
    const float sigma = kSigmaPerBlur * glow.blur() * res;
    // Room for the blur to run out on each side, plus one empty pixel. Blur 1 at resolution 1
    // gives sigma 2 and, if the cap allows, 6 taps and a pad of 7, so a box 100 wide needs 114
    // pixels.
    const int pad = std::min(gpu::BlurPass::kMaxTaps, int(std::ceil(3.f * sigma))) + 1;
    const int w = int(std::ceil(box.width * res)) + 2 * pad;
    const int h = int(std::ceil(box.height * res)) + 2 * pad;
    // Leaves out the glow alone; the object itself is still drawn by drawObject().
    if (w > kMaxGlowPixels || h > kMaxGlowPixels)
        return;

    const std::uint64_t painterId = painter_->instanceId();
    auto& caches = object.glowCaches_;
    DisplayObject::GlowCache* cache = nullptr;
    int kept = 0;
    for (auto& c : caches) {
        if (c.filter != &glow)
            continue;
        if (c.painter == painterId)
            cache = &c;
        ++kept;
    }
    if (!cache) {
        // The frame loop compares with a recording painter; beyond that, a painter gone.
        if (kept >= 2) {
            for (auto& c : caches)
                if (c.filter == &glow) {
                    cache = &c;
                    break;
                }
            *cache = {};
        } else {
            cache = &caches.emplace_back();
        }
        cache->filter = &glow;
        cache->painter = painterId;
    }
    const std::uint64_t epoch = Stage::frameEpoch();
    // Redrawn when the object's version, the frame epoch, its turn or scale, or the texture size
    // differs from what was stored. Position is not compared, so moving an object costs one quad.
    if (!cache->drawn || cache->version != object.drawVersion() || cache->epoch != epoch ||
        cache->a != linear.a || cache->b != linear.b || cache->c != linear.c ||
        cache->d != linear.d || cache->width != w || cache->height != h) {
        if (cache->width != w || cache->height != h || !cache->glow) {
            cache->glow = painter_->createRenderTarget(w, h);
            cache->scratch = painter_->createRenderTarget(w, h);
            cache->width = w;
            cache->height = h;
        }
        // Puts the box's corner at (pad, pad) in the texture: with box.x = -10, resolution 2 and a
        // pad of 7 the offset is 27, and -10 * 2 + 27 is 7.
        const Matrix2D toTexture{res * linear.a,           res * linear.b,
                                 res * linear.c,           res * linear.d,
                                 float(pad) - box.x * res, float(pad) - box.y * res};
        redrawGlow(object, glow, *cache, toTexture);
        cache->version = object.drawVersion();
        cache->epoch = epoch;
        cache->a = linear.a;
        cache->b = linear.b;
        cache->c = linear.c;
        cache->d = linear.d;
        cache->drawn = true;
    }

    // The texture's place in the current space, upright.
    const float left = matrix_.tx + box.x - float(pad) / res;
    const float top = matrix_.ty + box.y - float(pad) / res;
    const float right = left + float(w) / res, bottom = top + float(h) / res;
    const Matrix2D savedMatrix = matrix_;
    const std::optional<gpu::ColorMatrix> savedColors = colorMatrix_;
    // The corners below are already in the target's units; with the matrix still set, addQuad()
    // would move them twice.
    matrix_ = {};
    // A glow keeps its own colour.
    colorMatrix_.reset();
    gpu::Vertex q[4];
    // Used for its texture coordinates from 0 to 1; the positions are replaced next.
    fullQuad(q, 1, 1);
    const float xs[4] = {left, right, left, right}, ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        q[i].x = xs[i];
        q[i].y = ys[i];
    }
    const gpu::BlendMode savedBlend = blend_;
    blend_ = gpu::BlendMode::Normal;
    addQuad(q, parentAlpha, cache->glow, true);
    blend_ = savedBlend;
    matrix_ = savedMatrix;
    colorMatrix_ = savedColors;
}

void RenderSupport::redrawGlow(DisplayObject& object, const GlowFilter& glow,
                               DisplayObject::GlowCache& cache, const Matrix2D& toTexture) {
    // Must come before capture_ and the target change, so that waiting quads still go where they
    // were meant to.
    flush();
    // Layer::changedAreas() reads this and then gives up comparing quads, as the texture behind an
    // unmoved quad has changed.
    filtersRedrawn_ = true;
    // The shape goes to the painter whatever is being kept for a flattened container.
    KeptBatch* const capture = capture_;
    capture_ = nullptr;
    const Matrix2D savedMatrix = matrix_;
    const gpu::BlendMode savedBlend = blend_;
    const std::optional<gpu::ColorMatrix> savedColors = colorMatrix_;
    const gpu::TextureSource* const savedTarget = target_;
    const Rect savedViewport = viewport_;
    const float savedUnitsW = unitsWidth_, savedUnitsH = unitsHeight_;
    std::vector<Rect> savedClips;
    // The outer clips are in the units of the outer target and would cut the shape wrongly here.
    savedClips.swap(clips_);

    const float w = float(cache.width), h = float(cache.height);
    target_ = cache.glow.get();
    viewport_ = {0, 0, w, h};
    unitsWidth_ = w;
    unitsHeight_ = h;
    painter_->setTarget(target_, viewport_, w, h);
    // The texture may still hold an earlier glow, so it starts out transparent.
    painter_->clearTarget(0, 0, 0, 0);
    matrix_ = toTexture;
    blend_ = gpu::BlendMode::Normal;
    colorMatrix_.reset();
    // Its own glows and colours do not make its shape.
    object.render(*this, 1.f);
    // The shape has to be in the texture before the first blur pass reads it.
    flush();

    const float sigma = kSigmaPerBlur * glow.blur() * glow.resolution();
    gpu::Vertex q[4];
    fullQuad(q, w, h);
    gpu::DrawState pass;
    // Each pass replaces its target completely; with blending, the sharp shape left in the glow
    // texture would show through the second pass.
    pass.blend = gpu::BlendMode::None;
    pass.texture = cache.glow.get();
    pass.blur = blurPass(sigma, false);
    // The blur runs across into scratch and then down back into glow, since a texture cannot be
    // read while it is drawn to. With 6 taps a side that is 13 + 13 samples a pixel instead of
    // 169.
    painter_->setTarget(cache.scratch.get(), viewport_, w, h);
    painter_->draw(pass, q);
    pass.texture = cache.scratch.get();
    pass.blur = blurPass(sigma, true);
    // Coloured in the second pass only, so tint and strength are applied once.
    pass.blur->tinted = true;
    const std::uint32_t c = glow.color();
    pass.blur->tint = {float((c >> 16) & 0xFF) / 255.f, float((c >> 8) & 0xFF) / 255.f,
                       float(c & 0xFF) / 255.f, 1.f};
    pass.blur->strength = glow.alpha();
    painter_->setTarget(cache.glow.get(), viewport_, w, h);
    painter_->draw(pass, q);

    clips_.swap(savedClips);
    target_ = savedTarget;
    viewport_ = savedViewport;
    unitsWidth_ = savedUnitsW;
    unitsHeight_ = savedUnitsH;
    // The painter keeps its own target, so restoring the members alone would leave later draws
    // going into the glow texture.
    painter_->setTarget(target_, viewport_, unitsWidth_, unitsHeight_);
    matrix_ = savedMatrix;
    blend_ = savedBlend;
    colorMatrix_ = savedColors;
    capture_ = capture;
}

}  // namespace platform::display
