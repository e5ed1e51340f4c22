#include "platform/display/RenderSupport.hpp"

namespace platform::display {

RenderSupport::RenderSupport(gpu::Painter& painter) : painter_(&painter) {
    vertices_.reserve(4 * 256);
    clips_.reserve(8);
}

void RenderSupport::begin(const gpu::TextureSource* target, const Rect& viewportPx,
                          float unitsWidth, float unitsHeight) {
    flush();
    painter_->setTarget(target, viewportPx, unitsWidth, unitsHeight);
    matrix_ = {};
    blend_ = gpu::BlendMode::Normal;
    clips_.clear();
    state_ = {};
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

void RenderSupport::setState(const gpu::DrawState& state) {
    if (!(state == state_)) {
        flush();
        state_ = state;
    }
}

std::size_t RenderSupport::pushCorners(std::size_t count) {
    std::size_t at = vertices_.size();
    vertices_.resize(at + count);
    return at;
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

void RenderSupport::addQuad(const gpu::Vertex* corners, float alpha,
                            const std::shared_ptr<gpu::TextureSource>& texture, bool smoothing) {
    gpu::DrawState s;
    s.texture = texture.get();
    s.blend = blend_;
    s.smoothing = texture ? smoothing : true;
    if (!clips_.empty()) {
        s.clipped = true;
        s.clip = clips_.back();
    }
    setState(s);
    if (capture_ && texture && (capture_->textures.empty() || capture_->textures.back() != texture))
        capture_->textures.push_back(texture);
    std::size_t at = pushCorners(4);
    for (int i = 0; i < 4; ++i)
        vertices_[at + std::size_t(i)] = placed(corners[i], matrix_, alpha);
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
        setState(s);
        std::size_t at = pushCorners(run.count);
        for (std::size_t i = 0; i < run.count; ++i)
            vertices_[at + i] = placed(batch.vertices[run.first + i], matrix_, alpha);
    }
}

void RenderSupport::flush() {
    if (vertices_.empty())
        return;
    if (capture_) {
        KeptBatch::Run run;
        run.state = state_;
        run.first = capture_->vertices.size();
        run.count = vertices_.size();
        capture_->vertices.insert(capture_->vertices.end(), vertices_.begin(), vertices_.end());
        capture_->runs.push_back(run);
    } else {
        painter_->draw(state_, vertices_);
    }
    vertices_.clear();
}

void RenderSupport::beginCapture(KeptBatch& batch) {
    flush();
    saved_ = {matrix_, blend_, clips_};
    batch.clear();
    capture_ = &batch;
    matrix_ = {};
    clips_.clear();
    state_ = {};
}

void RenderSupport::endCapture() {
    flush();
    capture_ = nullptr;
    matrix_ = saved_.matrix;
    blend_ = saved_.blend;
    clips_ = saved_.clips;
    state_ = {};
}

}  // namespace platform::display
