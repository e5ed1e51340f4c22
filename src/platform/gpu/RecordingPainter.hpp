#pragma once

#include <optional>
#include <vector>

#include "platform/gpu/Painter.hpp"

namespace platform::gpu {

// A texture that only knows its size, and the pixels it was made from.
class RecordedTexture final : public TextureSource {
  public:
    RecordedTexture(int width, int height, bool renderTarget, int serial)
        : TextureSource(width, height, renderTarget), serial_(serial) {}
    // Creation order on its painter, from 1, so that tests can tell textures apart.
    int serial() const { return serial_; }

  private:
    int serial_;
};

// Triangles that only know the data they were made from, so that a recorded frame can be
// drawn again elsewhere.
class RecordedMeshBuffer final : public MeshBuffer {
  public:
    RecordedMeshBuffer(std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices,
                       int serial)
        : MeshBuffer(vertices.size(), indices.size()),
          vertices_(vertices.begin(), vertices.end()),
          indices_(indices.begin(), indices.end()),
          serial_(serial) {}
    int serial() const { return serial_; }
    const std::vector<MeshVertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }

  private:
    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    int serial_;
};

// Keeps every draw call with its state and quads, for tests that must not depend on pixels.
// Storage is reused after clear(), so a steady scene records without allocating.
class RecordingPainter final : public Painter {
  public:
    struct Quad {
        Vertex v[4];
    };
    struct Call {
        DrawState state;
        const TextureSource* target = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quadCount = 0;
    };

    struct MeshCall {
        const MeshBuffer* mesh = nullptr;
        MeshState state;
        Rect viewport;
    };
    // What happened, in order: a clear, a quad call (index into calls()) or a mesh call (index
    // into meshCalls()).
    struct Op {
        enum Kind { Clear, Quads, Mesh } kind;
        std::size_t index = 0;
        bool operator==(const Op&) const = default;
    };

    std::shared_ptr<TextureSource> createTexture(const Pixels& pixels) override;
    std::shared_ptr<TextureSource> createRenderTarget(int width, int height) override;
    void setTarget(const TextureSource* target, const Rect& viewportPx, float unitsWidth,
                   float unitsHeight) override;
    void clearTarget(float r, float g, float b, float a) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;
    using Painter::limitBackBuffer;
    void limitBackBuffer(std::span<const Rect> pixels) override {
        limits_.assign(pixels.begin(), pixels.end());
    }
    // The bounds of the limit's rectangles; none without a limit.
    std::optional<Rect> backBufferLimit() const;
    const std::vector<Rect>& backBufferLimits() const { return limits_; }
    std::shared_ptr<MeshBuffer> createMeshBuffer(std::span<const MeshVertex> vertices,
                                                 std::span<const std::uint32_t> indices) override;
    void beginMeshes(const Rect& viewportPx) override;
    void drawMesh(const MeshBuffer& mesh, const MeshState& state) override;
    void endMeshes() override {}

    const std::vector<Call>& calls() const { return calls_; }
    const std::vector<MeshCall>& meshCalls() const { return meshCalls_; }
    const std::vector<Op>& ops() const { return ops_; }
    std::span<const Quad> quads(const Call& call) const {
        return std::span<const Quad>(quads_).subspan(call.firstQuad, call.quadCount);
    }
    std::size_t totalQuads() const { return quads_.size(); }
    int targetClears() const { return clears_; }
    const Rect& viewport() const { return viewport_; }

    // Forgets the recording (and resets the draw-call counter), keeping its storage.
    void clear();
    // Off: only the counter moves.
    void setRecording(bool on) { recording_ = on; }

  private:
    std::vector<Call> calls_;
    std::vector<Quad> quads_;
    std::vector<MeshCall> meshCalls_;
    std::vector<Op> ops_;
    Rect meshViewport_;
    const TextureSource* target_ = nullptr;
    Rect viewport_;
    std::vector<Rect> limits_;
    int clears_ = 0;
    int serial_ = 0;
    bool recording_ = true;
};

}  // namespace platform::gpu
