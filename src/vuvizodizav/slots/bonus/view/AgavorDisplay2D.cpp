/*
 * Draws the bonus's message panel over the reels, either inside the view itself or on a separate
 * display layer. The drawn content is one sprite that moves between the two places: while the view
 * is on stage with a layer, follow runs on each frame and decides where it belongs. On the layer
 * it copies the view's position, scale and visibility; back home those are reset. The panel is
 * created by init and dropped by destroy, and the timed hides that refer to it are cancelled
 * first.
 */
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"

#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Tween.hpp"

namespace vuvizodizav::slots::bonus::view {

using platform::display::DisplayEvents;

OnReelsDisplay2D::OnReelsDisplay2D() : content_(std::make_shared<platform::display::Sprite>()) {
    content_->setTouchable(false);
    addChild(content_);
    added_ = addEventListener(DisplayEvents::ADDED_TO_STAGE,
                              [this](platform::core::Event&) { onStage(true); });
    removed_ = addEventListener(DisplayEvents::REMOVED_FROM_STAGE,
                                [this](platform::core::Event&) { onStage(false); });
}

// On a layer the content is held by that layer's stage and would stay drawn after the view is
// gone, so it is taken off here.
OnReelsDisplay2D::~OnReelsDisplay2D() {
    frame_.disconnect();
    if (content_->parent() != this)
        content_->removeFromParent();
}

// The view may already be on stage when the layer arrives, in which case the added event has
// passed and its work is done here.
void OnReelsDisplay2D::setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) {
    layer_ = layer;
    if (stage())
        onStage(true);
}

void OnReelsDisplay2D::onStage(bool added) {
    // Dropped on both paths, so a repeated call does not leave two frame listeners and a view off
    // stage has none.
    frame_.disconnect();
    if (!added) {
        comeHome();
        return;
    }
    follow();
    // The UI may lay itself out again (a new window size): the content moves with it.
    if (auto* s = stage(); s && !layer_.expired())
        frame_ = s->addEventListener(DisplayEvents::ENTER_FRAME,
                                     [this](platform::core::Event&) { follow(); });
}

void OnReelsDisplay2D::comeHome() {
    if (content_->parent() == this)
        return;
    // Inside the view its own transform applies to the content again, so values copied for the
    // layer would count twice if kept. Index 0 puts the content beneath whatever the UI has lent.
    content_->removeFromParent();
    content_->setX(0);
    content_->setY(0);
    content_->setScaleX(1);
    content_->setScaleY(1);
    content_->setVisible(true);
    addChildAt(content_, 0);
}

void OnReelsDisplay2D::follow() {
    auto layer = layer_.lock();
    // What the UI lends the view (its network dialog) must show over the content and take
    // touches in the UI: meanwhile the content is drawn in place, under it.
    bool lent = false;
    for (int i = 0; i < numChildren() && !lent; ++i) {
        const auto& child = getChildAt(i);
        // A child that is hidden or fully transparent does not count as lent, so it may stay
        // attached without pulling the content off the layer.
        lent = child != content_ && child->visible() && child->alpha() > 0;
    }
    if (!layer || lent) {
        comeHome();
        return;
    }
    if (content_->parent() != &layer->stage()) {
        content_->removeFromParent();
        layer->stage().addChild(content_);
    }
    // The content is not a child of the view here, so the view's placement is copied by hand. With
    // tx 40 and a 0.5, a point at x 100 in the content lands at 40 + 50 = 90. Only shift and scale
    // are carried over, not rotation.
    const platform::gpu::Matrix2D m = getTransformationMatrix(nullptr);
    content_->setX(m.tx);
    content_->setY(m.ty);
    content_->setScaleX(m.a);
    content_->setScaleY(m.d);
    // A hidden parent does not hide content on another stage, so the whole chain of parents is
    // checked.
    bool shown = true;
    for (const platform::display::DisplayObject* o = this; o && shown; o = o->parent())
        shown = o->visible();
    content_->setVisible(shown);
}

AnimatedMessage::AnimatedMessage(std::shared_ptr<platform::display::DisplayObject> background)
    : background_(std::move(background)) {
    float w = 300, h = 70;
    if (background_) {
        addChild(background_);
        w = background_->width();
        h = background_->height();
    }
    // The text 15 below the background's top edge.
    field_ = std::make_shared<platform::display::TextField>(w, 70, "", "bitmapFont", 12, 0xFFFFFF);
    field_->setName("message");
    field_->setHAlign(platform::display::text::HAlign::Center);
    field_->setVAlign(platform::display::text::VAlign::Top);
    field_->setAutoScale(true);
    field_->setY(15);
    field_->setTouchable(false);
    addChild(field_);
    // The pivot in the middle makes x and y mean the panel's centre; without a background it is
    // (150, 35).
    setPivotX(w / 2);
    setPivotY(h / 2);
}

void AnimatedMessage::setVisibility(bool visible) {
    setVisible(visible);
    if (background_)
        background_->setVisible(visible);
}

void AnimatedMessage::addText(const std::string& text) {
    field_->setText(text);
}

const std::string& AnimatedMessage::text() const {
    return field_->text();
}

AgavorDisplay2D::~AgavorDisplay2D() {
    cancelHides();
}

void AgavorDisplay2D::init(pugi::xml_node uiBonusConfig,
                           std::shared_ptr<platform::display::DisplayObject> background) {
    // A missing or unreadable scaleBg reads as 0 and leaves the background's size alone. The scale
    // is set before the panel is built, since the panel takes its measures from the background.
    const double scale = uiBonusConfig.attribute("scaleBg").as_double();
    if (background && scale != 0) {
        background->setScaleX(float(scale));
        background->setScaleY(float(scale));
    }
    message_ = std::make_shared<AnimatedMessage>(std::move(background));
    message_->setName("animatedMessage");
    message_->setTouchable(false);
    content().addChild(message_);
    message_->setX(uiBonusConfig.attribute("x").as_float());
    message_->setY(uiBonusConfig.attribute("y").as_float());
    message_->setVisibility(false);
}

void AgavorDisplay2D::showMessage(const std::string& text, bool autoRemove) {
    if (!message_)
        return;
    message_->addText(text);
    message_->setVisibility(true);
    if (autoRemove)
        hides_.push_back(platform::tween::delayedCall(platform::tween::Delay::seconds(2),
                                                      [this] { message_->setVisibility(false); }));
}

void AgavorDisplay2D::removeMessage() {
    cancelHides();
    if (message_)
        message_->setVisibility(false);
}

// The pending hides use message_ without a check, so this has to run before the panel is released.
void AgavorDisplay2D::cancelHides() {
    for (const auto& hide : hides_)
        if (hide)
            hide->kill();
    hides_.clear();
}

void AgavorDisplay2D::destroy() {
    cancelHides();
    if (!message_)
        return;
    message_->removeFromParent();
    message_->dispose();
    message_.reset();
}

std::string AgavorDisplay2D::messageText() const {
    return message_ ? message_->text() : std::string();
}

bool AgavorDisplay2D::messageShown() const {
    return message_ && message_->visible();
}

}  // namespace vuvizodizav::slots::bonus::view
