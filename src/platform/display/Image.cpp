/*
 * Draws a texture on a quad: size and colours come from the base, corner positions and texture
 * coordinates are worked out through the texture. Each render builds the four corners afresh, so
 * the setters here just store their value and mark the change. The other methods use texture_
 * unchecked and rely on setTexture() refusing null.
 */
#include "platform/display/Image.hpp"

#include "platform/core/Errors.hpp"
#include "platform/display/RenderSupport.hpp"

namespace platform::display {

namespace {
const std::shared_ptr<Texture>& checked(const std::shared_ptr<Texture>& t) {
    if (!t)
        throw core::ArgumentError("an image needs a texture");
    return t;
}
}  // namespace

// The base is built before texture_, so the size is read before the pointer is moved.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(checked(texture)->width(), texture->height(), 0xFFFFFF), texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = checked(texture);
    markChanged();
}

void Image::readjustSize() {
    setSize(texture_->width(), texture_->height());
}

Point Image::texCoords(int vertex) const {
    if (vertex < 0 || vertex > 3)
        throw core::RangeError("vertex index not in 0..3");
    return uv_[vertex];
}

void Image::setTexCoords(int vertex, float u, float v) {
    if (vertex < 0 || vertex > 3)
        throw core::RangeError("vertex index not in 0..3");
    uv_[vertex] = {u, v};
    markChanged();
}

// Corners run top left, top right, bottom left, bottom right, matching uv_. The positions come
// from the box the texture returns for w_ by h_, which need not be the full size.
void Image::fillCorners(gpu::Vertex* corners) const {
    Rect box = texture_->contentBox(w_, h_);
    const float xs[4] = {box.x, box.right(), box.x, box.right()};
    const float ys[4] = {box.y, box.y, box.bottom(), box.bottom()};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        Point uv = texture_->rootUv(uv_[i].x, uv_[i].y);
        corners[i].u = uv.x;
        corners[i].v = uv.y;
    }
    fillColors(corners);
}

void Image::render(RenderSupport& support, float parentAlpha) {
    gpu::Vertex corners[4];
    fillCorners(corners);
    support.addQuad(corners, parentAlpha * alpha(), texture_->source(), smoothing_);
}

}  // namespace platform::display
