/*
 * Draws a container's children once into a render texture and then shows that texture as a single
 * quad. setPicture() fixes the area and pixel size, refresh() fills the texture, and render()
 * draws the quad, or the children while there is no texture. With followPixelSize(), a juggler
 * entry calls follow() on each advance, which repeats both steps when the bounds or the pixel size
 * differ. Drawing into the texture comes back through render(), and drawingPicture_ tells the two
 * uses apart.
 */
#include "platform/display/PictureSprite.hpp"

#include <cmath>

#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"

namespace platform::display {

// Holds the sprite weakly, so that being on a juggler does not keep it alive; once the sprite is
// gone, the next advance takes the entry off the juggler.
class PictureSprite::Follower : public Animatable {
  public:
    Follower(std::weak_ptr<DisplayObject> sprite, std::weak_ptr<Juggler> juggler, bool opaque)
        : sprite_(std::move(sprite)), juggler_(std::move(juggler)), opaque_(opaque) {}
    void advanceTime(double) override {
        auto sprite = sprite_.lock();
        if (!sprite) {
            if (auto juggler = juggler_.lock())
                juggler->remove(this);
            return;
        }
        static_cast<PictureSprite&>(*sprite).follow();
    }
    bool opaque() const { return opaque_; }

  private:
    std::weak_ptr<DisplayObject> sprite_;
    std::weak_ptr<Juggler> juggler_;
    bool opaque_;
};

void PictureSprite::followPixelSize(bool opaque) {
    Layer* layer = Layer::current();
    if (!layer || follower_)
        return;
    // The sprite must already be owned by a shared_ptr: otherwise the weak pointer is empty and
    // the entry removes itself on its first advance. The first call decides opaque, as later ones
    // return above while follower_ is set.
    follower_ = std::make_shared<Follower>(weak_from_this(), layer->jugglerPtr(), opaque);
    layer->juggler().add(follower_);
}

void PictureSprite::follow() {
    if (!follower_ || !stage() || numChildren() == 0)
        return;
    const float density = pixelsPerUnit(*this);
    if (density <= 0)
        return;
    const Rect area = DisplayObjectContainer::getBounds(this);
    // The 0.01 keeps rounding noise from adding a pixel: 100.005 gives 100, while 100.5 still
    // gives 101.
    const int w = int(std::ceil(area.width * density - 0.01f));
    const int h = int(std::ceil(area.height * density - 0.01f));
    if (w <= 0 || h <= 0)
        return;
    if (picture_ && w == pixelWidth_ && h == pixelHeight_ && area.x == area_.x &&
        area.y == area_.y && area.width == area_.width && area.height == area_.height)
        return;
    // There is a current layer here, since pixelsPerUnit() gives 0 without one.
    setPicture(Layer::current()->painter(), area, w, h, follower_->opaque());
    refresh();
}

void PictureSprite::setPicture(gpu::Painter& painter, const Rect& area, int pixelWidth,
                               int pixelHeight, bool opaque) {
    // A texture of the same size and painter is kept for refresh() to clear and reuse; otherwise
    // render() falls back to the children until refresh() makes a new one.
    if (pixelWidth != pixelWidth_ || pixelHeight != pixelHeight_ || &painter != painter_)
        picture_.reset();
    painter_ = &painter;
    area_ = area;
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
    opaque_ = opaque;
    markChanged();
}

void PictureSprite::refresh() {
    if (!painter_ || pixelWidth_ <= 0 || pixelHeight_ <= 0 || area_.width <= 0 || area_.height <= 0)
        return;
    if (picture_)
        picture_->clear();
    else
        picture_ = RenderTexture::create(*painter_, pixelWidth_, pixelHeight_);
    // Maps the area onto the whole texture: for x = 10, width 50 and 100 pixels, sx is 2 and the
    // offset -20, so 10 lands on 0 and 60 on 100.
    const float sx = float(pixelWidth_) / area_.width, sy = float(pixelHeight_) / area_.height;
    drawingPicture_ = true;
    picture_->draw(*this, Matrix2D{sx, 0, 0, sy, -area_.x * sx, -area_.y * sy}, 1.f);
    drawingPicture_ = false;
    markChanged();
}

void PictureSprite::setPictureShown(bool shown) {
    shown_ = shown;
    markChanged();
}

void PictureSprite::render(RenderSupport& support, float parentAlpha) {
    if (drawingPicture_) {
        // The picture holds the children as they are, whatever this container's alpha.
        renderChildren(support, 1.f);
        return;
    }
    if (!shown_ || !picture_) {
        Sprite::render(support, parentAlpha);
        return;
    }
    const float alpha = parentAlpha * this->alpha();
    const bool clipped = clipRect().has_value();
    // pushClip() adds an entry even when the result is empty, so this way out has to pop it too.
    if (clipped && !support.pushClip(*clipRect())) {
        support.popClip();
        return;
    }
    gpu::Vertex corners[4];
    const float xs[4] = {area_.x, area_.right(), area_.x, area_.right()};
    const float ys[4] = {area_.y, area_.y, area_.bottom(), area_.bottom()};
    for (int i = 0; i < 4; ++i) {
        const Point uv = picture_->rootUv(i % 2 ? 1.f : 0.f, i / 2 ? 1.f : 0.f);
        corners[i].x = xs[i];
        corners[i].y = ys[i];
        corners[i].u = uv.x;
        corners[i].v = uv.y;
    }
    // Nothing shows through an opaque picture: it need not be blended with what lies below.
    const bool solid = opaque_ && alpha >= 1.f && support.blendMode() == gpu::BlendMode::Normal;
    // A faded picture, or one under another blend mode such as Add, still depends on what lies
    // below and keeps the current mode.
    const gpu::BlendMode restore =
        solid ? support.applyBlendMode(BlendMode::None) : support.blendMode();
    support.addQuad(corners, alpha, picture_->source(), !onWholePixels(support.pixelMatrix()));
    support.setBlendMode(restore);
    if (clipped)
        support.popClip();
}

bool PictureSprite::onWholePixels(const Matrix2D& m) const {
    // Texel on pixel: smoothing would sample each texel at its centre, and the nearest texel is
    // the same colour at a fraction of the cost.
    const auto whole = [](float v) { return std::abs(v - std::round(v)) < 1e-3f; };
    // With a scale of 2, an area starting at 10.25 lands on 20.5 and stays smoothed; one starting
    // at 10.5 lands on 21 and passes.
    return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0 &&
           std::abs(m.a * area_.width - float(pixelWidth_)) < 1e-3f &&
           std::abs(m.d * area_.height - float(pixelHeight_)) < 1e-3f &&
           whole(m.a * area_.x + m.tx) && whole(m.d * area_.y + m.ty);
}

void PictureSprite::dispose() {
    picture_.reset();
    // Without follower_, follow() returns at once, so a late advance cannot make the picture
    // again.
    follower_.reset();
    painter_ = nullptr;
    Sprite::dispose();
}

float pixelsPerUnit(const DisplayObject& object) {
    const Layer* layer = Layer::current();
    if (!layer || object.stage() == nullptr || layer->stagePtr().get() != object.stage())
        return 0;
    const Stage& stage = *object.stage();
    if (stage.stageWidth() <= 0)
        return 0;
    const Matrix2D m = object.getTransformationMatrix(&stage);
    // Pixels per stage unit times the length of the object's x axis on the stage: a 1600 pixel
    // viewport over 800 units with a scale of 1.5 gives 3. By hypot, a turn does not change the
    // result.
    return layer->viewport().width / stage.stageWidth() * std::hypot(m.a, m.b);
}

}  // namespace platform::display
