/*
 * Turns painter calls into data that can be read back later; nothing is drawn. While recording is
 * on, a quad or mesh draw adds an entry to its own list and an Op with that entry's index to ops_,
 * which keeps the order across clears, quads and meshes. The target and mesh viewport are copied
 * into the calls that follow, so setTarget and beginMeshes must come before the draws they apply
 * to.
 */
#include "platform/gpu/RecordingPainter.hpp"

#include <algorithm>

namespace platform::gpu {

std::shared_ptr<TextureSource> RecordingPainter::createTexture(const Pixels& pixels) {
    return std::make_shared<RecordedTexture>(pixels.width, pixels.height, false, ++serial_);
}

std::shared_ptr<TextureSource> RecordingPainter::createRenderTarget(int width, int height) {
    return std::make_shared<RecordedTexture>(width, height, true, ++serial_);
}

void RecordingPainter::setTarget(const TextureSource* target, const Rect& viewportPx, float,
                                 float) {
    target_ = target;
    viewport_ = viewportPx;
}

void RecordingPainter::clearTarget(float, float, float, float) {
    ++clears_;
    if (recording_)
        ops_.push_back({Op::Clear, 0});
}

std::shared_ptr<MeshBuffer> RecordingPainter::createMeshBuffer(
    std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) {
    checkMeshIndices(vertices.size(), indices);
    return std::make_shared<RecordedMeshBuffer>(vertices, indices, ++serial_);
}

void RecordingPainter::beginMeshes(const Rect& viewportPx) {
    meshViewport_ = viewportPx;
}

void RecordingPainter::drawMesh(const MeshBuffer& mesh, const MeshState& state) {
    if (mesh.indexCount() == 0)
        return;
    countDrawCall();
    if (!recording_)
        return;
    ops_.push_back({Op::Mesh, meshCalls_.size()});
    // Keeps the mesh's address, not its data, so the mesh must outlive the recording.
    meshCalls_.push_back({&mesh, state, meshViewport_});
}

void RecordingPainter::draw(const DrawState& state, std::span<const Vertex> vertices) {
    countDrawCall();
    if (!recording_)
        return;
    Call call;
    call.state = state;
    call.target = target_;
    call.firstQuad = quads_.size();
    // Whole quads only: 10 vertices give 2 quads, and the loop below drops the last 2 vertices as
    // well.
    call.quadCount = vertices.size() / 4;
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        Quad q;
        for (int k = 0; k < 4; ++k)
            q.v[k] = vertices[i + k];
        quads_.push_back(q);
    }
    ops_.push_back({Op::Quads, calls_.size()});
    calls_.push_back(call);
}

std::optional<Rect> RecordingPainter::backBufferLimit() const {
    if (limits_.empty())
        return std::nullopt;
    float l = limits_[0].x, t = limits_[0].y, r = limits_[0].right(), b = limits_[0].bottom();
    // Grows the first rectangle to cover the rest: {0, 0, 10, 10} and {20, 5, 10, 10} give {0, 0,
    // 30, 15}.
    for (const Rect& x : limits_) {
        l = std::min(l, x.x);
        t = std::min(t, x.y);
        r = std::max(r, x.right());
        b = std::max(b, x.bottom());
    }
    return Rect{l, t, r - l, b - t};
}

// The target, viewports, limits and serial_ stay, so textures made afterwards still get new
// serials.
void RecordingPainter::clear() {
    calls_.clear();
    quads_.clear();
    meshCalls_.clear();
    ops_.clear();
    clears_ = 0;
    resetDrawCalls();
}

}  // namespace platform::gpu
