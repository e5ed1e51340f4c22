#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "platform/gpu/Geometry.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/gpu/Pixels.hpp"

namespace platform::display {

using gpu::Point;
using gpu::Rect;

// A picture to draw: the whole of a GPU texture or a region of another texture. A region may be
// stored turned a quarter clockwise (rotated) and may have been trimmed: the frame then gives
// the untrimmed box, its x and y being minus the trimmed content's offset in it.
class Texture {
  public:
    virtual ~Texture() = default;

    // Straight-alpha pixels (they are premultiplied on upload).
    static std::shared_ptr<Texture> fromPixels(gpu::Painter& painter, gpu::Pixels pixels);
    // Throws gpu::ImageDecodeError for bytes that are no picture.
    static std::shared_ptr<Texture> fromPng(gpu::Painter& painter,
                                            std::span<const std::uint8_t> bytes);
    // region is in the parent's own pixel space as stored; throws ArgumentError when it does
    // not lie within the parent.
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rect& region,
                                                std::optional<Rect> frame = std::nullopt,
                                                bool rotated = false);

    // Size as shown: the frame's when trimmed, else the content's.
    float width() const { return frame_ ? frame_->width : contentWidth_; }
    float height() const { return frame_ ? frame_->height : contentHeight_; }
    float contentWidth() const { return contentWidth_; }
    float contentHeight() const { return contentHeight_; }
    const std::optional<Rect>& frame() const { return frame_; }
    bool rotated() const { return rotated_; }
    const std::shared_ptr<gpu::TextureSource>& source() const { return source_; }

    // Texture coordinates on the GPU texture of a point given in this texture's 0..1 space.
    Point rootUv(float u, float v) const;
    // Local rectangle the content covers in a quad of the given size.
    Rect contentBox(float width, float height) const;

  protected:
    struct Tag {};

  public:
    // Only for the factories (Tag is not reachable from outside).
    Texture(Tag, std::shared_ptr<gpu::TextureSource> source, float w, float h);

  private:
    std::shared_ptr<gpu::TextureSource> source_;
    std::shared_ptr<Texture> parent_;
    float contentWidth_;
    float contentHeight_;
    std::optional<Rect> frame_;
    bool rotated_ = false;
    // Content pixels to the GPU texture's pixels.
    gpu::Matrix2D toRoot_;
};

}  // namespace platform::display
