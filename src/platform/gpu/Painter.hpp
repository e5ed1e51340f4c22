#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/gpu/Geometry.hpp"
#include "platform/gpu/Pixels.hpp"

namespace platform::gpu {

// normal: premultiplied alpha blending; none: pixels replace what lies below; add: additive.
enum class BlendMode { Normal, None, Add };

// One corner of a quad. Colour is premultiplied by alpha.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Texture coordinates of a plain-colour corner: it draws its colour whatever texture is bound,
// so plain quads share a batch with textured ones.
inline constexpr float kNoTexture = -1;

// Pixels living on a backend; render targets can also be drawn into.
class TextureSource {
  public:
    virtual ~TextureSource() = default;
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isRenderTarget() const { return renderTarget_; }

  protected:
    TextureSource(int width, int height, bool renderTarget)
        : width_(width), height_(height), renderTarget_(renderTarget) {}

  private:
    int width_;
    int height_;
    bool renderTarget_;
};

// A colour transform: four rows (red, green, blue, alpha) of five numbers, each row giving its
// channel from the straight (not premultiplied) r, g, b, a in 0..1 plus the fifth, an offset
// in 0..1.
struct ColorMatrix {
    std::array<float, 20> m = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    // other first, then this.
    ColorMatrix operator*(const ColorMatrix& other) const {
        ColorMatrix out;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 5; ++c) {
                float v = c == 4 ? m[std::size_t(r * 5 + 4)] : 0.f;
                for (int k = 0; k < 4; ++k)
                    v += m[std::size_t(r * 5 + k)] * other.m[std::size_t(k * 5 + c)];
                out.m[std::size_t(r * 5 + c)] = v;
            }
        }
        return out;
    }
    bool operator==(const ColorMatrix&) const = default;
};

// One pass of a separable Gaussian blur over the batch's texture, sampled `taps` texels either
// way along one axis with the given weights (weights[0] the middle). A tinted pass turns what
// it gathers into a glow: the tint (premultiplied) times the gathered alpha times strength,
// at most fully opaque.
struct BlurPass {
    static constexpr int kMaxTaps = 16;
    bool vertical = false;
    int taps = 0;
    std::array<float, kMaxTaps + 1> weights{};
    bool tinted = false;
    std::array<float, 4> tint{};
    float strength = 1;
    bool operator==(const BlurPass&) const = default;
};

// What a batch of quads shares. A clip is in the drawing units of the current target.
struct DrawState {
    const TextureSource* texture = nullptr;  // none: plain colour
    BlendMode blend = BlendMode::Normal;
    bool smoothing = true;
    bool clipped = false;
    Rect clip;
    // Applied to each pixel's colour (after the vertex tint, before its alpha).
    std::optional<ColorMatrix> colorMatrix;
    std::optional<BlurPass> blur;
    bool operator==(const DrawState&) const = default;
};

// One corner of a 3D triangle: position in model space and texture coordinates.
struct MeshVertex {
    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
};

// Triangles uploaded once and drawn every frame without copying.
class MeshBuffer {
  public:
    virtual ~MeshBuffer() = default;
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;
    std::size_t vertexCount() const { return vertexCount_; }
    std::size_t indexCount() const { return indexCount_; }

  protected:
    MeshBuffer(std::size_t vertices, std::size_t indices)
        : vertexCount_(vertices), indexCount_(indices) {}

  private:
    std::size_t vertexCount_;
    std::size_t indexCount_;
};

// How one mesh is drawn: a column-major model-view-projection matrix, a premultiplied colour
// that multiplies the texture (or stands alone without one) and the texture-coordinate scale
// and offset (uv * scale + offset).
struct MeshState {
    const TextureSource* texture = nullptr;
    float mvp[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    float colour[4] = {1, 1, 1, 1};
    float uvScale[2] = {1, 1};
    float uvOffset[2] = {0, 0};
    bool smoothing = true;
};

// Draws batches of quads. Each draw() is one draw call; both backends count them.
class Painter {
  public:
    Painter() : instanceId_(nextInstanceId()) {}
    virtual ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Unique per painter in the process (addresses may be reused; this is not).
    std::uint64_t instanceId() const { return instanceId_; }

    // Pixels must be premultiplied.
    virtual std::shared_ptr<TextureSource> createTexture(const Pixels& pixels) = 0;
    virtual std::shared_ptr<TextureSource> createRenderTarget(int width, int height) = 0;

    // Where the next draws go: a render target (none: the back buffer), the viewport in pixels of
    // that target and the size in drawing units the viewport spans (units grow right and down).
    virtual void setTarget(const TextureSource* target, const Rect& viewportPx, float unitsWidth,
                           float unitsHeight) = 0;
    // Fills the current viewport with a premultiplied colour (render textures start transparent).
    virtual void clearTarget(float r, float g, float b, float a) = 0;
    // Quads as 4 vertices each: top-left, top-right, bottom-left, bottom-right.
    virtual void draw(const DrawState& state, std::span<const Vertex> vertices) = 0;
    // Keeps later draws and clears into the back buffer inside rectangles of its pixels (top
    // row first, whole pixels, none overlapping another; none at all: the whole of it), for a
    // frame that redraws only what changed. Each quad is drawn once into each rectangle it
    // touches.
    virtual void limitBackBuffer(std::span<const Rect> pixels) = 0;
    void limitBackBuffer(const std::optional<Rect>& pixels) {
        limitBackBuffer(pixels ? std::span<const Rect>(&*pixels, 1) : std::span<const Rect>());
    }

    // Three indices per triangle, each below vertices.size(); throws std::invalid_argument
    // otherwise.
    virtual std::shared_ptr<MeshBuffer> createMeshBuffer(
        std::span<const MeshVertex> vertices, std::span<const std::uint32_t> indices) = 0;
    // Meshes go into this viewport of the back buffer with a depth test; its depth is cleared
    // first. The quads' own target is set again by the next setTarget().
    virtual void beginMeshes(const Rect& viewportPx) = 0;
    virtual void drawMesh(const MeshBuffer& mesh, const MeshState& state) = 0;
    virtual void endMeshes() = 0;

    std::uint64_t drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

  protected:
    void countDrawCall() { ++drawCalls_; }
    static void checkMeshIndices(std::size_t vertices, std::span<const std::uint32_t> indices) {
        if (indices.size() % 3 != 0)
            throw std::invalid_argument("mesh indices are not whole triangles: " +
                                        std::to_string(indices.size()));
        for (std::uint32_t i : indices)
            if (i >= vertices)
                throw std::invalid_argument("mesh index " + std::to_string(i) + " past " +
                                            std::to_string(vertices) + " vertices");
    }

  private:
    static std::uint64_t nextInstanceId() {
        static std::uint64_t next = 0;
        return ++next;
    }
    std::uint64_t instanceId_;
    std::uint64_t drawCalls_ = 0;
};

}  // namespace platform::gpu
