/*
 * Draws CPU-side pixels as one textured quad. The texture is a cache made from the pixels at draw
 * time, when a painter is at hand, and dropped whenever they are replaced.
 */
#include "vuvizodizav/utils/Bitmap.hpp"

#include "platform/display/RenderSupport.hpp"

namespace vuvizodizav::utils {

using platform::display::Rect;

void Bitmap::setBitmapData(std::shared_ptr<platform::gpu::Pixels> pixels) {
    pixels_ = std::move(pixels);
    texture_.reset();
    markChanged();
}

// Without pixels this is an empty rectangle at the bitmap's transformed origin.
Rect Bitmap::getBounds(const platform::display::DisplayObject* targetSpace) const {
    float w = pixels_ ? float(pixels_->width) : 0.f;
    float h = pixels_ ? float(pixels_->height) : 0.f;
    return platform::gpu::transformedBounds(getTransformationMatrix(targetSpace), {0, 0, w, h});
}

void Bitmap::render(platform::display::RenderSupport& support, float parentAlpha) {
    if (!pixels_ || pixels_->width <= 0 || pixels_->height <= 0)
        return;
    if (!texture_)
        texture_ = platform::display::Texture::fromPixels(support.painter(), *pixels_);
    const float w = float(pixels_->width), h = float(pixels_->height);
    // Corners run top left, top right, bottom left, bottom right; positions and texture
    // coordinates must keep the same order.
    const float xs[4] = {0, w, 0, w}, ys[4] = {0, 0, h, h};
    const float us[4] = {0, 1, 0, 1}, vs[4] = {0, 0, 1, 1};
    platform::gpu::Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        auto uv = texture_->rootUv(us[i], vs[i]);
        corners[i].u = uv.x;
        corners[i].v = uv.y;
        corners[i].r = corners[i].g = corners[i].b = corners[i].a = 255;
    }
    support.addQuad(corners, parentAlpha * alpha(), texture_->source(), smoothing_);
}

// Only this bitmap's reference to the pixels goes; other holders keep theirs.
void Bitmap::dispose() {
    texture_.reset();
    pixels_.reset();
    DisplayObject::dispose();
}

}  // namespace vuvizodizav::utils
