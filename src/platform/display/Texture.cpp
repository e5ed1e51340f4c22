/*
 * Makes textures from pixels, PNG bytes or a region of another texture, and maps their coordinates
 * onto the GPU texture. A region copies no pixels: it shares its parent's source and keeps one
 * matrix to the source's pixels, so a lookup costs one transform at any nesting depth. Trimming
 * stays out of that matrix and acts through contentBox.
 */
#include "platform/display/Texture.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"

namespace platform::display {

Texture::Texture(Tag, std::shared_ptr<gpu::TextureSource> source, float w, float h)
    : source_(std::move(source)), contentWidth_(w), contentHeight_(h) {}

std::shared_ptr<Texture> Texture::fromPixels(gpu::Painter& painter, gpu::Pixels pixels) {
    if (pixels.width <= 0 || pixels.height <= 0)
        throw core::ArgumentError("a texture needs at least one pixel");
    gpu::premultiplyAlpha(pixels);
    auto source = painter.createTexture(pixels);
    return std::make_shared<Texture>(Tag{}, std::move(source), float(pixels.width),
                                     float(pixels.height));
}

std::shared_ptr<Texture> Texture::fromPng(gpu::Painter& painter,
                                          std::span<const std::uint8_t> bytes) {
    return fromPixels(painter, gpu::decodePng(bytes));
}

std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Rect& region,
                                              std::optional<Rect> frame, bool rotated) {
    if (!parent)
        throw core::ArgumentError("a sub-texture needs a parent texture");
    // Slack in pixels for regions whose edges were rounded by scaling.
    const float eps = 0.01f;
    // NaN makes comparisons false, so it would slip through the range tests below.
    bool finite = std::isfinite(region.x) && std::isfinite(region.y) &&
                  std::isfinite(region.width) && std::isfinite(region.height);
    if (!finite || region.x < -eps || region.y < -eps || region.width <= 0 || region.height <= 0 ||
        region.right() > parent->contentWidth_ + eps ||
        region.bottom() > parent->contentHeight_ + eps)
        throw core::ArgumentError("region " + std::to_string(region.x) + "," +
                                  std::to_string(region.y) + " " + std::to_string(region.width) +
                                  "x" + std::to_string(region.height) +
                                  " lies outside its texture");
    if (frame && !(std::isfinite(frame->x) && std::isfinite(frame->y) &&
                   std::isfinite(frame->width) && std::isfinite(frame->height)))
        throw core::ArgumentError("frame of a sub-texture is not a number");
    // An empty frame counts as none, which also keeps contentBox from dividing by zero.
    if (frame && (frame->width <= 0 || frame->height <= 0))
        frame.reset();
    float w = rotated ? region.height : region.width;
    float h = rotated ? region.width : region.height;
    auto t = std::make_shared<Texture>(Tag{}, parent->source_, w, h);
    t->parent_ = parent;
    t->frame_ = frame;
    t->rotated_ = rotated;
    gpu::Matrix2D local = gpu::Matrix2D::translation(region.x, region.y);
    // A stored region 10,20 30x50 has content 50x30; its corner (0, 0) lies at (40, 20) and (50,
    // 30) at (10, 70).
    if (rotated) {
        // Content (x, y) is stored at (region.width - y, x) inside the region.
        local = {0, 1, -1, 0, region.x + region.width, region.y};
    }
    // The region's own step comes first, into the parent's content pixels, then the parent's;
    // swapped, nested regions would land elsewhere.
    t->toRoot_ = parent->toRoot_ * local;
    return t;
}

// u and v span the content, not the untrimmed frame.
Point Texture::rootUv(float u, float v) const {
    Point p = toRoot_.transform(u * contentWidth_, v * contentHeight_);
    float sw = float(source_ ? source_->width() : 1), sh = float(source_ ? source_->height() : 1);
    return {p.x / sw, p.y / sh};
}

// With frame (-5, -10, 100, 50), content 80x30 and a 200x100 quad, both scales are 2 and the
// result is (10, 20, 160, 60).
Rect Texture::contentBox(float width, float height) const {
    if (!frame_)
        return {0, 0, width, height};
    float sx = width / frame_->width, sy = height / frame_->height;
    return {-frame_->x * sx, -frame_->y * sy, contentWidth_ * sx, contentHeight_ * sy};
}

}  // namespace platform::display
