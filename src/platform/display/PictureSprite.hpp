#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/RenderTexture.hpp"

namespace platform::display {

// A container shown as a picture of its children, drawn again only when asked: one quad in
// place of children that would fill the same pixels several times each frame. For soft
// content the picture may have fewer pixels than it covers on screen.
class PictureSprite : public Sprite {
  public:
    // The local rectangle the picture covers and its size in pixels. Opaque: the children cover
    // every pixel of the area, so the picture is drawn without blending.
    void setPicture(gpu::Painter& painter, const Rect& area, int pixelWidth, int pixelHeight,
                    bool opaque);
    bool hasPicture() const { return painter_ != nullptr; }
    const Rect& pictureArea() const { return area_; }
    int pixelWidth() const { return pixelWidth_; }
    const std::shared_ptr<RenderTexture>& picture() const { return picture_; }

    // Draws the children into the picture. Not while a layer renders: the painter's target
    // changes.
    void refresh();
    // Off: drawn from the children as a plain container (what the picture stands for).
    void setPictureShown(bool shown);

    // For children that do not change: the picture covers their bounds at the pixel size they
    // show at, taken on the current layer's next advance and again whenever that size or those
    // bounds change. Without a current layer, drawn from the children.
    void followPixelSize(bool opaque = false);

    void render(RenderSupport& support, float parentAlpha) override;
    void dispose() override;

  private:
    class Follower;
    void follow();
    // Whether the picture's texels fall on whole pixels of the target under this transform.
    bool onWholePixels(const Matrix2D& pixels) const;

    gpu::Painter* painter_ = nullptr;
    Rect area_;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool opaque_ = false;
    bool shown_ = true;
    bool drawingPicture_ = false;
    std::shared_ptr<RenderTexture> picture_;
    std::shared_ptr<Follower> follower_;
};

// Back-buffer pixels per local unit of an object on the current layer's stage; 0 without one.
float pixelsPerUnit(const DisplayObject& object);

}  // namespace platform::display
