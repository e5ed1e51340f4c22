/*
 * Takes one pickable item from touch to revealed outcome. A touch is only reported to the
 * controller; the shake and the outcome text are each started by a bus signal naming the item, and
 * may come in either order. The flags _shakingTime and _outcomeAvailable bring the two together: a
 * repeating tick checks both and goes on shaking until both hold. An item with a clip then plays
 * it and reports its end to the controller, while an item with only a picture shows its text at
 * once. The timers outlive the calls that set them, so both end and the destructor cancel them.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"

#include "platform/core/Random.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

using gameSignal::GameSignal;
using platform::core::Timebase;
using platform::display::DisplayEvents;
namespace tweens = itemTweens;

LevelObject::LevelObject(int id, std::shared_ptr<platform::display::Image> startImg,
                         std::shared_ptr<platform::display::MovieClip> clip, bool loop,
                         std::shared_ptr<platform::display::TextField> textField,
                         std::shared_ptr<Model> model, std::shared_ptr<Controller> controller)
    : View(std::move(model), std::move(controller)),
      _id(id),
      _textField(std::move(textField)),
      _startImg(std::move(startImg)),
      _movieClip(std::move(clip)) {
    if (_startImg) {
        static constexpr std::uint32_t kGlowColours[] = {0x00FFCC, 0xFF0000, 0xFFFF00};
        _colorFilter = std::make_shared<platform::display::GlowFilter>(
            kGlowColours[randomNumber(0, 2)], 1.3f, 1.3f, 0.5f);
    }
    if (_movieClip)
        _movieClip->setLoop(loop);
    if (!_textField)
        _textField = std::make_shared<platform::display::TextField>(10.f, 10.f);
    _brightnessFilter = std::make_shared<platform::display::ColorMatrixFilter>();
    _brightnessFilter->adjustBrightness(0.08f);
    // Touchable from the start so that hovering works; a lifted touch counts only once enableClick
    // has set listening_, which tap checks.
    setTouchable(true);
    touch_ = addEventListener(DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        auto* touches = dynamic_cast<platform::display::TouchEvent*>(&event);
        if (!touches)
            return;
        followHover(*touches);
        if (touches->getTouch(this, platform::display::TouchPhase::ENDED))
            tap();
    });
}

// Only a child part is brightened: a hover whose target is the item itself counts as no part. When
// the part has not changed the method returns early, so the shared filter is not added again on
// each touch event.
void LevelObject::followHover(const platform::display::TouchEvent& touches) {
    const auto hover = touches.getTouch(this, platform::display::TouchPhase::HOVER);
    auto part = hover ? hover->target.lock() : nullptr;
    if (part.get() == this)
        part = nullptr;
    if (part == hovered_.lock())
        return;
    dropHover();
    if (part && _brightnessFilter) {
        part->addFilter(_brightnessFilter);
        hovered_ = part;
    }
}

void LevelObject::dropHover() {
    if (auto part = hovered_.lock(); part && _brightnessFilter)
        part->removeFilter(_brightnessFilter.get());
    hovered_.reset();
}

// The item may be destroyed without end having run, and both timer callbacks capture this, so both
// are cancelled here too.
LevelObject::~LevelObject() {
    stopShaking();
    Timebase::scheduler().cancel(stopTimer_);
}

int LevelObject::randomNumber(int low, int high) {
    return low + int(platform::core::Random::next() * (1 + high - low));
}

void LevelObject::init() {
    View::init();
    if (_startImg)
        addChild(_startImg);
    if (_movieClip)
        addChild(_movieClip);
    createText();
    addChild(_textField);
}

// Lays a box of the look's width and half that height over the middle of the look. A look of 200 x
// 160 at y 20 gets a box of 200 x 100 at y 20 + (160 - 100) / 2 = 50. The text stays hidden until
// the reveal.
void LevelObject::createText() {
    auto shown = look();
    const float w = shown ? shown->width() : 0;
    _textField->setWidth(w);
    _textField->setHeight(w / 2);
    if (shown) {
        _textField->setX(shown->x());
        _textField->setY(shown->y() + (shown->height() - w / 2) / 2);
    }
    // The box is centred on the look, and so is the outcome in it: a short or two-line text
    // would otherwise hang at the box's top left.
    _textField->setHAlign(platform::display::text::HAlign::Center);
    _textField->setVAlign(platform::display::text::VAlign::Center);
    _textField->setAutoScale(true);
    // Without a look the width is 0, and 12 stands in for a font size of 0.
    _textField->setFontSize(w / 2 > 0 ? w / 2 : 12);
    _textField->setText("");
    _textField->setVisible(false);
}

// With both a picture and a clip, the picture is what shakes and places the text, though the clip
// still plays the reveal.
std::shared_ptr<platform::display::DisplayObject> LevelObject::look() const {
    if (_startImg)
        return _startImg;
    return _movieClip;
}

void LevelObject::addListeners() {
    listen(GameSignal::ENABLE_ALL_CLICKS, [this](auto&, auto&) { enableClick(); });
    listen(GameSignal::ENABLE_CLICK, [this](const gameSignal::Item& item, auto&) {
        if (item.get() == this)
            enableClick();
    });
    listen(GameSignal::DISABLE_ALL_CLICKS, [this](auto&, auto&) { disableClick(); });
    listen(GameSignal::DISABLE_CLICK, [this](const gameSignal::Item& item, auto&) {
        if (item.get() == this)
            disableClick();
    });
    listen(GameSignal::OBJECT_CLICKED, [this](const gameSignal::Item& item, auto&) {
        if (item.get() == this)
            objectClicked();
    });
    listen(GameSignal::SHOW_OUTCOME,
           [this](const gameSignal::Item& item, const gameSignal::Value& value) {
               if (item.get() == this)
                   showOutcome(value);
           });
    listen(GameSignal::UPDATE_SCORE, [this](auto&, const gameSignal::Value& value) {
        if (value)
            updateScore(*value);
    });
    listen(GameSignal::HIDE_OBJECT, [this](auto&, const gameSignal::Value& value) {
        if (value)
            hideObject(*value);
    });
}

// ENABLE_ALL_CLICKS reaches picked items as well, so _clickedOnce keeps them shut; animate sets it
// too. A collectCounter of 2 or more keeps every item of that model from being enabled.
void LevelObject::enableClick() {
    if (_clickedOnce || (_model && _model->collectCounter >= 2) || listening_)
        return;
    listening_ = true;
    setTouchable(true);
}

void LevelObject::disableClick() {
    if (!listening_)
        return;
    setTouchable(false);
    listening_ = false;
}

void LevelObject::tap() {
    if (!listening_ || (_controller && !_controller->acceptsPick()))
        return;
    // Set before the controller is told, so that an enabling signal sent during that call cannot
    // open the item again. The shake does not start here but when OBJECT_CLICKED names this item.
    _clickedOnce = true;
    disableClick();
    if (_movieClip && _movieClip->loop())
        _movieClip->pause();
    if (_controller)
        _controller->objectClicked(std::static_pointer_cast<LevelObject>(shared_from_this()));
}

void LevelObject::objectClicked() {
    startShakingBeforeOutcome();
}

void LevelObject::startShakingBeforeOutcome() {
    auto& scheduler = Timebase::scheduler();
    _shakingTime = false;
    // A repeated OBJECT_CLICKED starts afresh: the old timers go first, so two ticks never move
    // the look at once.
    scheduler.cancel(stopTimer_);
    stopShaking();
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    // The minimum first, so that the tick due in the same moment sees it passed.
    stopTimer_ = scheduler.setTimeout(kShakeAtLeastMs, [this, self] {
        if (self.expired())
            return;
        stopTimer_ = 0;
        _shakingTime = true;
    });
    shakeTimer_ = scheduler.setInterval(kShakeTickMs, [this, self] {
        if (!self.expired())
            onShakingComplete();
    });
}

// Runs on each 90 ms tick. With a 900 ms minimum, the tenth tick is the first that can reveal; if
// the outcome comes later, the first tick after it does.
void LevelObject::onShakingComplete() {
    if (_shakingTime && _outcomeAvailable) {
        stopShaking();
        if (_movieClip) {
            animate();
        } else {
            if (_startImg && _colorFilter)
                _startImg->setFilters({_colorFilter});
            if (_textField)
                _textField->setVisible(true);
        }
        playSound();
        return;
    }
    shakeTween();
}

// Puts the look back where it stood before its first shake, since a tick may have left it off its
// place. The minimum-time timer is not touched here; callers that need it gone cancel it
// themselves.
void LevelObject::stopShaking() {
    if (shakeTimer_) {
        Timebase::scheduler().cancel(shakeTimer_);
        shakeTimer_ = 0;
    }
    if (auto shown = look(); shown && homeKnown_) {
        platform::tween::killTweensOf(shown.get());
        shown->setX(homeX_);
        shown->setY(homeY_);
    }
}

void LevelObject::shakeTween() {
    auto shown = look();
    if (!shown)
        return;
    // The home place is taken once, before the first offset; read later, it could be a place in
    // the middle of a shake. A look moved after that is brought back here by the next shake.
    if (!homeKnown_) {
        homeX_ = shown->x();
        homeY_ = shown->y();
        homeKnown_ = true;
    }
    shown->setX(homeX_ + float(randomNumber(-5, 5)));
    shown->setY(homeY_ + float(randomNumber(-5, 5)));
    // The way back takes 0.09 s, the length of one tick, so each jump starts from about home.
    tweens::start(shown, 0.09, {tweens::x().to(homeX_), tweens::y().to(homeY_)});
}

void LevelObject::showOutcome(const gameSignal::Value& value) {
    // A signal without a value still counts as the outcome, so the shaking can end.
    _outcomeAvailable = true;
    setTextValue(value.value_or(""));
}

void LevelObject::setTextValue(const std::string& value) {
    if (_textField)
        _textField->setText(value);
}

std::shared_ptr<platform::display::Juggler> LevelObject::juggler() {
    if (auto layer = Main::displayFrameworkLayer())
        return layer->jugglerPtr();
    return nullptr;
}

// Used for the reveal and again by matched, so onComplete and its report to the controller can
// come twice for one item.
void LevelObject::animate() {
    _clickedOnce = true;
    if (!_movieClip)
        return;
    _movieClip->setCurrentFrame(0);
    // Connected before the clip starts, and dropped on the first COMPLETE so that each run reports
    // once.
    clipDone_ =
        _movieClip->addEventListener(DisplayEvents::COMPLETE, [this](platform::core::Event&) {
            clipDone_.disconnect();
            onComplete();
        });
    if (_textField)
        _textField->setVisible(false);
    _movieClip->play();
    if (auto clock = juggler())
        clock->add(_movieClip);
}

void LevelObject::onComplete() {
    if (_textField)
        _textField->setVisible(true);
    if (auto clock = juggler(); clock && _movieClip)
        clock->remove(_movieClip.get());
    if (_controller)
        _controller->animationComplete(std::static_pointer_cast<LevelObject>(shared_from_this()));
}

// The texts must be equal character for character: "10" does not match "10.0". An item without a
// clip never matches.
void LevelObject::updateScore(const std::string& value) {
    if (_movieClip && _textField && _textField->text() == value)
        matched();
}

void LevelObject::hideObject(const std::string& value) {
    if (_movieClip && _textField && _textField->text() == value)
        setVisible(false);
}

void LevelObject::matched() {
    if (_textField)
        _textField->setColor(0xFF9900);
    animate();
    if (!_controller)
        return;
    // Held weakly, so the delayed fade neither keeps the item alive nor touches one that is gone.
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    _controller->later(1.2, [self] {
        if (auto item = self.lock())
            tweens::start(item, 0.7, {tweens::fade().to(0)});
    });
}

// Only the look goes back; _clickedOnce, _outcomeAvailable and the text keep their values.
void LevelObject::reset() {
    if (_movieClip) {
        _movieClip->stop();
        _movieClip->setCurrentFrame(0);
    }
    if (_startImg)
        _startImg->removeFilters();
}

void LevelObject::end() {
    View::end();
    reset();
    // Must come before the brightness filter is released, because dropHover needs it to take it
    // off the hovered part.
    dropHover();
    _brightnessFilter.reset();
    _colorFilter.reset();
    stopShaking();
    Timebase::scheduler().cancel(stopTimer_);
    stopTimer_ = 0;
    clipDone_.disconnect();
    if (auto clock = juggler(); clock && _movieClip)
        clock->remove(_movieClip.get());
    // Stops the fade that matched may have started on the item.
    platform::tween::killTweensOf(this);
    if (_textField)
        platform::tween::killTweensOf(_textField.get());
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
