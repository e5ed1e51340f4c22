#pragma once

#include <cstdint>
#include <memory>

#include "platform/gpu/Painter.hpp"

namespace platform::gpu {

class GlError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// GL ES 3 backend. Needs the context current for its whole life; the shader is compiled once
// and the vertex and index buffers are reused, growing only when a batch is larger than before.
class GlPainter final : public Painter {
  public:
    GlPainter();
    ~GlPainter() override;
    GlPainter(const GlPainter&) = delete;
    GlPainter& operator=(const GlPainter&) = delete;

    // The back buffer's size in pixels (to place viewports and scissors bottom-up).
    void setBackBufferSize(int width, int height);

    std::shared_ptr<TextureSource> createTexture(const Pixels& pixels) override;
    std::shared_ptr<TextureSource> createRenderTarget(int width, int height) override;
    void setTarget(const TextureSource* target, const Rect& viewportPx, float unitsWidth,
                   float unitsHeight) override;
    void clearTarget(float r, float g, float b, float a) override;
    void draw(const DrawState& state, std::span<const Vertex> vertices) override;
    using Painter::limitBackBuffer;
    void limitBackBuffer(std::span<const Rect> pixels) override;
    std::shared_ptr<MeshBuffer> createMeshBuffer(std::span<const MeshVertex> vertices,
                                                 std::span<const std::uint32_t> indices) override;
    void beginMeshes(const Rect& viewportPx) override;
    void drawMesh(const MeshBuffer& mesh, const MeshState& state) override;
    void endMeshes() override;

    // Pixels of the current target's full area, rows top to bottom.
    Pixels readTarget() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform::gpu
