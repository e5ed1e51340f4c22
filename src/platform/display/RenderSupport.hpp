#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/KeptBatch.hpp"
#include "platform/gpu/Painter.hpp"

namespace platform::display {

// Walks a display tree's drawing into as few draw calls as texture, blend mode, smoothing and
// clip allow. A quad may join an earlier batch of its state when nothing pending after that
// batch lies under it: quads that do not overlap give the same pixels in either order. Holds the
// current transform, blend mode and clip while the tree is drawn. Its buffers are reused from
// frame to frame.
class RenderSupport {
  public:
    explicit RenderSupport(gpu::Painter& painter);

    gpu::Painter& painter() const { return *painter_; }

    // Starts drawing into a target (none: the back buffer) with the given viewport and units.
    void begin(const gpu::TextureSource* target, const Rect& viewportPx, float unitsWidth,
               float unitsHeight);
    // Sends what is pending.
    void finish() { flush(); }

    // Draws an object, its transform already applied, with its filters.
    void drawObject(DisplayObject& object, float parentAlpha);
    // Whether a glow's texture was drawn again since begin(): the frame then differs where
    // the quads cannot tell.
    bool filtersRedrawn() const { return filtersRedrawn_; }

    const Matrix2D& matrix() const { return matrix_; }
    // The current local space in pixels of the target.
    Matrix2D pixelMatrix() const { return pixels_ * matrix_; }
    void setMatrix(const Matrix2D& m) { matrix_ = m; }
    void prependMatrix(const Matrix2D& m) { matrix_ = matrix_ * m; }

    gpu::BlendMode blendMode() const { return blend_; }
    // Auto keeps the current mode. Returns the mode to restore afterwards.
    gpu::BlendMode applyBlendMode(BlendMode mode);
    void setBlendMode(gpu::BlendMode m) { blend_ = m; }

    // Narrows the clip to a rectangle in the current local space; returns false when nothing
    // is left to draw. Each push must be matched by popClip().
    bool pushClip(const Rect& local);
    void popClip();

    // Four corners in local space (TL, TR, BL, BR), colour premultiplied.
    void addQuad(const gpu::Vertex* corners, float alpha,
                 const std::shared_ptr<gpu::TextureSource>& texture, bool smoothing);
    // Draws a flattened container's batch under the current transform, alpha and clip.
    void addKept(const KeptBatch& batch, float alpha);

    // Draws go into the batch (in the current local space) instead of the painter until
    // endCapture().
    void beginCapture(KeptBatch& batch);
    void endCapture();
    bool capturing() const { return capture_ != nullptr; }

  private:
    struct Box {
        float left, top, right, bottom;
    };
    // Quads of one state waiting to be drawn, with boxes in target units that cover them: one
    // a quad at first, the last one growing once there are kBoxes.
    struct Pending {
        gpu::DrawState state;
        std::vector<gpu::Vertex> vertices;
        std::vector<Box> boxes;
        bool overlaps(const Box& b) const;
        void cover(const Box& b);
    };
    // Few enough that looking back costs little, enough for an atlas, a picture of its own and
    // a font page taking turns; boxes enough for a picture on each tile of a page.
    static constexpr std::size_t kMaxPending = 4;
    static constexpr std::size_t kBoxes = 16;

    void flush();
    void drawGlow(DisplayObject& object, const GlowFilter& glow, float parentAlpha);
    // Draws the object's shape into the cached glow texture and blurs it there.
    void redrawGlow(DisplayObject& object, const GlowFilter& glow, DisplayObject::GlowCache& cache,
                    const Matrix2D& toTexture);
    void draw(Pending& batch);
    void drawOldest();
    // The batch that quads of this state covering this box go into, in drawing order.
    Pending& batchFor(const gpu::DrawState& state, const Box& box);

    gpu::Painter* painter_;
    // The target begin() set, to go back to after drawing a glow.
    const gpu::TextureSource* target_ = nullptr;
    Rect viewport_;
    float unitsWidth_ = 1, unitsHeight_ = 1;
    std::optional<gpu::ColorMatrix> colorMatrix_;
    bool filtersRedrawn_ = false;
    Matrix2D matrix_;
    Matrix2D pixels_;  // target units to target pixels
    gpu::BlendMode blend_ = gpu::BlendMode::Normal;
    std::vector<Rect> clips_;  // in target units; the last is current
    // The first `pendingCount_` are waiting; the rest keep their storage for later frames.
    std::vector<Pending> pending_;
    std::size_t pendingCount_ = 0;
    // The textures of the waiting batches, which hold them only by address: a font page
    // uploaded again in the middle of a frame must outlive the quads drawn from it before.
    std::vector<std::shared_ptr<gpu::TextureSource>> held_;

    struct Saved {
        Matrix2D matrix;
        gpu::BlendMode blend;
        std::vector<Rect> clips;
        std::optional<gpu::ColorMatrix> colorMatrix;
    };
    KeptBatch* capture_ = nullptr;
    Saved saved_;
};

}  // namespace platform::display
