/*
 * Shows the paytable as a screen that slides in, turns its pages and slides out again.
 * initializeInfo() builds the layers, measures them to find the resting place and starts the
 * intro, so it needs the atlas and the InfoVO beforehand. The intro and the exit share move(),
 * which keeps one movement in movement_ and ends in onMovementEnded(), where an exit takes the
 * screen off its parent. Pages are built on demand and kept in cache_ by index. Taps and keys both
 * leave through buttonClicked_.
 */
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"

#include <cmath>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoPages.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"

namespace vuvizodizav::slots::intern::view::info {

namespace {

namespace text = platform::display::text;
namespace tweens = menu::tweens;
namespace vo = model::info::vo;

// Whether the ended first touch of the event began on something inside the button.
bool released(const platform::display::TouchEvent& event,
              const platform::display::DisplayObject& on) {
    if (event.touches().empty())
        return false;
    const auto& touch = event.touches().front();
    if (touch.phase != platform::display::TouchPhase::ENDED)
        return false;
    // The target is held weakly and may be gone by now; the walk then has nothing to climb and the
    // answer is false. Otherwise it climbs through the parents, so a touch on the label or the bar
    // counts for the button.
    auto target = touch.target.lock();
    for (const platform::display::DisplayObject* o = target.get(); o; o = o->parent())
        if (o == &on)
            return true;
    return false;
}

}  // namespace

InfoButton::InfoButton(vo::InfoButtonVO v) : vo_(std::move(v)) {
    setX(float(vo_.position.x));
    setY(float(vo_.position.y));
    setScale(float(vo_.scale));
}

void InfoButton::setBackground(std::shared_ptr<kx7::zorvek::scale3Image::Scale3Background> bg) {
    if (background_)
        removeChild(background_, true);
    background_ = std::move(bg);
    if (background_)
        addChildAt(background_, 0);
}

void InfoButton::initTF() {
    // A font size of 0 or NaN means 23, and 18.7 is cut to 18.
    const float size =
        vo_.fontSize != 0 && !std::isnan(vo_.fontSize) ? float(std::trunc(vo_.fontSize)) : 23.f;
    if (label_)
        removeChild(label_, true);
    label_ = std::make_shared<platform::display::TextField>(10.f, 10.f, vo_.text, "bitmapFont",
                                                            size, 0xFFFFFF, false);
    label_->setAutoSize(text::AutoSize::Both);
    label_->setTouchable(false);
    addChild(label_);
    // The bar is stretched first, because the label is centred on the width the bar ends up with:
    // a label of 81 on a bar of 101 sits at x 10.
    if (background_) {
        background_->scaleNewBackground(label_->width() + 20);
        label_->setX(std::trunc((background_->width() - label_->width()) / 2));
        label_->setY(std::trunc((background_->height() - label_->height()) / 2));
    }
}

InfoBackground::InfoBackground(const model::SlotsUITextureAtlas& atlas, const vo::InfoBackgroundVO&,
                               float stageWidth, float stageHeight) {
    image_ = atlas.getImage("InfoGradientBG");
    if (!image_)
        return;
    // The size is read before scaling and guards the division: a picture 512 wide on a stage of
    // 1024 gets a factor of 2. The corners below cut out the middle 60 percent of the texture's
    // width and its upper 80 percent, which then fill the stage.
    const float w = image_->width(), h = image_->height();
    image_->setTexCoords(0, 0.2f, 0.f);
    image_->setTexCoords(1, 0.8f, 0.f);
    image_->setTexCoords(2, 0.2f, 0.8f);
    image_->setTexCoords(3, 0.8f, 0.8f);
    if (w > 0 && h > 0) {
        image_->setScaleX(stageWidth / w);
        image_->setScaleY(stageHeight / h);
    }
    addChild(image_);
}

InfoUIContainer::InfoUIContainer() {
    setTouchable(true);
    setVisible(false);
}

InfoUIContainer::~InfoUIContainer() {
    if (movement_)
        movement_->kill();
    platform::tween::killTweensOf(this);
}

void InfoUIContainer::initializeInfo(double designWidth, double designHeight) {
    designWidth_ = designWidth;
    designHeight_ = designHeight;
    if (!atlas_ || !infoVO_)
        throw platform::core::Error(NOT_READY_ERROR);
    float stageW = float(designWidth), stageH = float(designHeight);
    if (const auto* s = stage()) {
        stageW = s->stageWidth();
        stageH = s->stageHeight();
    }
    background_ =
        std::make_shared<InfoBackground>(*atlas_, infoVO_->infoBackgroundVO, stageW, stageH);
    background_->setTouchable(true);
    // Later children lie on top: background, pages, frame, then buttons.
    addChildAt(background_, 0);

    pages_ = std::make_shared<platform::display::Sprite>();
    pages_->setTouchable(true);
    pages_->setX(float(infoVO_->infoStatesPosition.x));
    pages_->setY(float(infoVO_->infoStatesPosition.y));
    addChild(pages_);

    if (infoVO_->infoBackgroundVO.backgroundFramePosition)
        createFrame();

    for (const vo::InfoButtonVO& b : infoVO_->infoButtons) {
        auto button = std::make_shared<InfoButton>(b);
        // Its mediator dresses it as it joins.
        addChild(button);
        // A button whose mediator gave it no label, for instance because a bar piece is missing,
        // gets a plain one.
        if (!button->label())
            button->initTF();
        // The button holds this listener, so a strong reference to the button inside it would keep
        // the button alive through itself.
        std::weak_ptr<InfoButton> weak = button;
        button->addEventListener(
            platform::display::DisplayEvents::TOUCH, [this, weak](platform::core::Event& event) {
                auto touched = weak.lock();
                auto* touches = dynamic_cast<platform::display::TouchEvent*>(&event);
                if (touched && touches && released(*touches, *touched))
                    buttonClicked_.dispatch(touched->id());
            });
        buttons_.push_back(button);
    }
    // Positioning measures width() and height(), so it follows the last child; the intro then
    // needs the resting place stored there.
    positionInfo();
    startTween();
}

void InfoUIContainer::createFrame() {
    frame_ = std::make_shared<platform::display::Sprite>();
    auto left = atlas_->getImage("infoBgLeft0000");
    auto top = atlas_->getImage("infoBgTop0000");
    auto bottom = atlas_->getImage("infoBgBottom0000");
    auto right = atlas_->getImage("infoBgRight0000");
    // The pieces overlap by one pixel: a left piece 40 wide puts the top at 39, and a top 200 wide
    // puts the right piece at 238. With a piece missing, the frame is added empty.
    if (left && top && bottom && right) {
        left->setX(0);
        left->setY(0);
        top->setX(left->width() - 1);
        top->setY(0);
        bottom->setX(left->width() - 1);
        bottom->setY(left->height() - bottom->height() - 1);
        right->setX(top->x() + top->width() - 1);
        right->setY(-1);
        for (const auto& piece : {left, top, bottom, right})
            frame_->addChild(piece);
    }
    const auto& position = *infoVO_->infoBackgroundVO.backgroundFramePosition;
    frame_->setX(float(position.x));
    frame_->setY(float(position.y));
    frame_->setAlpha(float(infoVO_->infoBackgroundVO.backgroundFrameAlpha));
    frame_->setTouchable(false);
    addChild(frame_);
}

void InfoUIContainer::positionInfo() {
    const double w = width(), h = height();
    const std::string& ha = infoVO_->hAlign;
    const std::string& va = infoVO_->vAlign;
    double x = 0, y = 0;
    // A screen 1024 wide on a design width of 800 is centred at -112. Other alignment texts leave
    // 0, the left or top edge, and the configured position is then added as an offset.
    if (ha == "center")
        x = std::floor((designWidth_ - w) / 2);
    else if (ha == "right")
        x = designWidth_ - w;
    if (va == "center")
        y = std::floor((designHeight_ - h) / 2);
    else if (va == "bottom")
        y = designHeight_ - h;
    homeX_ = float(x + infoVO_->position.x);
    homeY_ = float(y + infoVO_->position.y);
    setX(homeX_);
    setY(homeY_);
}

std::optional<InfoUIContainer::Slide> InfoUIContainer::slideFor(const std::string& side) const {
    const double configured = infoVO_ ? infoVO_->infoTweensVO.tweenDuration : 0;
    const double seconds = configured > 0 && !std::isnan(configured) ? configured : 0;
    // The bottom takes 1 second whatever the configuration says; the other sides use the
    // configured time, or 0 when it is negative or NaN. An unknown side gives no slide:
    // startTween() then leaves the screen at rest, while exitTween() falls back to the bottom.
    if (side == "bottom")
        return Slide{false, float(designHeight_), 1.0};
    if (side == "top")
        return Slide{false, float(-designHeight_), seconds};
    if (side == "left")
        return Slide{true, float(-designWidth_), seconds};
    if (side == "right")
        return Slide{true, float(designWidth_), seconds};
    return std::nullopt;
}

void InfoUIContainer::startTween() {
    setVisible(true);
    if (!infoVO_)
        return;
    auto slide = slideFor(infoVO_->infoTweensVO.tweenFrom);
    if (!slide)
        return;
    // The intro starts off stage at once.
    if (slide->horizontal)
        setX(slide->offStage);
    else
        setY(slide->offStage);
    move(*slide, slide->horizontal ? homeX_ : homeY_, false);
}

void InfoUIContainer::exitTween() {
    if (!infoVO_)
        return;
    // An exit has to move, since the removal hangs on the movement's end; without a fallback the
    // screen would stay.
    auto slide = slideFor(infoVO_->infoTweensVO.tweenTo);
    if (!slide)
        slide = slideFor("bottom");
    move(*slide, slide->offStage, true);
}

void InfoUIContainer::move(const Slide& slide, float target, bool exiting) {
    // A new movement replaces the running one, whose end step does not run.
    if (movement_)
        movement_->kill();
    moving_.busy(idleable_);
    // shared_from_this() needs the container to be owned by a shared_ptr already, so no movement
    // can start from the constructor.
    auto self = std::static_pointer_cast<platform::display::DisplayObject>(shared_from_this());
    movement_ = tweens::start(self, slide.seconds,
                              {slide.horizontal ? tweens::x().to(target) : tweens::y().to(target)});
    // The end step holds the container weakly, so one that is gone by then is left alone.
    std::weak_ptr<platform::display::DisplayObject> weak = self;
    movement_->onComplete([weak, exiting] {
        if (auto kept = weak.lock())
            static_cast<InfoUIContainer&>(*kept).onMovementEnded(exiting);
    });
}

void InfoUIContainer::onMovementEnded(bool exiting) {
    movement_.reset();
    moving_.idle(idleable_);
    if (!exiting)
        return;
    setVisible(false);
    // Kept alive until the removal has finished: the parent held the last reference.
    auto self = shared_from_this();
    removeFromParent(true);
}

void InfoUIContainer::changeInfoState(int index) {
    if (!infoVO_ || !pages_ || index < 0 || index >= int(infoVO_->infoStates.size()))
        return;
    auto& page = cache_[index];
    // A new page takes the multiplier and line id held now; a cached one is shown with the amounts
    // it was built with. Callers therefore set both before turning to a page.
    if (!page)
        page = std::make_shared<InfoState>(*atlas_, infoVO_->infoStates[std::size_t(index)],
                                           multiplier_, logger_, lineId_);
    // The old page leaves the display but cache_ still holds it, so it can come back without being
    // rebuilt.
    pages_->removeChildren();
    pages_->addChild(page);
}

std::shared_ptr<InfoState> InfoUIContainer::cachedPage(int index) const {
    // find() is used because [] would insert an empty entry for a page not built yet.
    auto it = cache_.find(index);
    return it == cache_.end() ? nullptr : it->second;
}

void InfoUIContainer::doClick(const std::string& key) {
    // Keys go out as button names through the signal that taps use, so one listener serves both;
    // other keys do nothing.
    if (key == "37")
        buttonClicked_.dispatch("previousButton");
    else if (key == "39")
        buttonClicked_.dispatch("nextButton");
    else if (key == "73")
        buttonClicked_.dispatch("exitButton");
}

}  // namespace vuvizodizav::slots::intern::view::info
