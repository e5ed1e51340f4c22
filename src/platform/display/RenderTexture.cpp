/*
 * Draws display objects into an off-screen target that is itself a texture. Both draw() and
 * clear() first point the support at the target through beginTarget(), then write to it, and end
 * by asking every stage for a new frame.
 */
#include "platform/display/RenderTexture.hpp"

#include "platform/display/Stage.hpp"

#include "platform/core/Errors.hpp"

namespace platform::display {

// The target is passed on without std::move because the same argument list reads its width and
// height, in no fixed order.
RenderTexture::RenderTexture(Tag tag, gpu::Painter& painter,
                             std::shared_ptr<gpu::TextureSource> target)
    : Texture(tag, target, float(target->width()), float(target->height())),
      painter_(&painter),
      support_(painter) {}

std::shared_ptr<RenderTexture> RenderTexture::create(gpu::Painter& painter, int width, int height) {
    if (width <= 0 || height <= 0)
        throw core::ArgumentError("a render texture needs a size of at least 1x1, got " +
                                  std::to_string(width) + "x" + std::to_string(height));
    auto t =
        std::make_shared<RenderTexture>(Tag{}, painter, painter.createRenderTarget(width, height));
    t->clear();
    return t;
}

// Units equal pixels here: a 256x128 texture is 256 by 128 units.
void RenderTexture::beginTarget() {
    float w = contentWidth(), h = contentHeight();
    support_.begin(source().get(), {0, 0, w, h}, w, h);
}

void RenderTexture::draw(DisplayObject& object, std::optional<Matrix2D> matrix, float alpha) {
    beginTarget();
    support_.setMatrix(matrix ? *matrix : object.transformationMatrix());
    support_.applyBlendMode(object.blendMode());
    support_.drawObject(object, alpha);
    support_.finish();
    // Whichever stages show this texture cannot tell it changed.
    Stage::requestFrameEverywhere();
}

void RenderTexture::clear() {
    beginTarget();
    painter_->clearTarget(0, 0, 0, 0);
    Stage::requestFrameEverywhere();
}

}  // namespace platform::display
