/*
 * Takes one pickable item from the touch to the report that its animation has ended. pick() calls
 * the controller, whose OBJECT_CLICKED event comes back through update() and starts the shaking. A
 * repeating tick then polls the outcome view, and once the result is there and the minimum time
 * has passed, the item comes to rest and reports, after its one-shot clip if it has one.
 * RESUME_OUTCOME puts an item into its taken state without a pick, and SHOW_LEVEL arms it again if
 * the model lists its id. Timers and tweens outlast single calls, so they are stopped both on
 * disposal and on destruction.
 */
#include "vuvizodizav/game/bonusGames/slotGames/ClickableObject.hpp"

#include <sstream>

#include "platform/core/NumberText.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Model.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Outcome.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

using platform::core::Timebase;
using platform::display::DisplayEvents;
namespace props = platform::tween::displayProperties;

namespace {

// Whole number from -b to b, both ends included, for next() from 0 to just under 1. With bound 10
// there are 21 steps: next() = 0.5 gives int(10.5) = 10, so the result is 0.
int randomWhole(double bound) {
    const int b = int(bound);
    return -b + int(platform::core::Random::next() * (2 * b + 1));
}

// Null while there is no display layer, so callers test it before adding or removing the clip.
std::shared_ptr<platform::display::Juggler> clock() {
    if (auto layer = Main::displayFrameworkLayer())
        return layer->jugglerPtr();
    return nullptr;
}

}  // namespace

ClickableObject::ClickableObject(int id, std::shared_ptr<Model> model,
                                 std::shared_ptr<Controller> controller,
                                 std::shared_ptr<platform::display::Image> graphics,
                                 std::shared_ptr<platform::display::MovieClip> animation, bool loop,
                                 bool, bool playAfterClick)
    : View(std::move(model), std::move(controller)),
      graphics(std::move(graphics)),
      animation(std::move(animation)),
      loop(loop),
      playAfterClick(playAfterClick),
      id_(id) {}

ClickableObject::~ClickableObject() {
    // The timer callbacks capture a raw this, so both timers are cancelled before the members go.
    stopShaking();
    Timebase::scheduler().cancel(minimumTimer_);
}

void ClickableObject::construct() {
    View::construct();
    if (animation) {
        animation->setLoop(loop);
        if (!animation->parent())
            addChild(animation);
        if (auto c = clock())
            c->add(animation);
        // The touch listener sits on the picture, so the clip takes no touches of its own.
        animation->setTouchable(false);
    }
    if (graphics && !graphics->parent()) {
        // Centres the picture in the width measured before it is added. A width of 200 and a
        // picture of 80 give x = 100 - 40 = 60.
        graphics->setX(width() / 2 - graphics->width() / 2);
        addChild(graphics);
    }
    init();
    if (graphics)
        touch_ =
            graphics->addEventListener(DisplayEvents::TOUCH, [this](platform::core::Event& event) {
                auto* touches = dynamic_cast<platform::display::TouchEvent*>(&event);
                if (touches &&
                    touches->getTouch(graphics.get(), platform::display::TouchPhase::BEGAN))
                    pick();
            });
}

void ClickableObject::addListeners() {
    listenTo(GameEvent::OBJECT_CLICKED);
    listenTo(GameEvent::RESUME_OUTCOME);
    listenTo(GameEvent::SHOW_LEVEL);
}

void ClickableObject::init(GameEvent* event) {
    // Without an event the item is armed whatever its id, which is how construct() and the
    // SHOW_LEVEL branch call it.
    if (event && event->id != id_)
        return;
    if (animation) {
        if (animation->loop()) {
            animation->setAlpha(1);
            animation->play();
        } else {
            animation->setCurrentFrame(0);
            animation->pause();
        }
    }
    setTouchable(true);
}

void ClickableObject::end(GameEvent& event) {
    if (event.id != id_)
        return;
    setTouchable(false);
    if (animation) {
        if (animation->loop()) {
            animation->pause();
            // A looping clip has no final frame to rest on, so dimming marks it as taken; a
            // one-shot clip shows its last frame instead.
            animation->setAlpha(0.3f);
        } else {
            animation->setCurrentFrame(animation->numFrames() - 1);
        }
    }
}

void ClickableObject::pick() {
    // An item already picked or ended is untouchable, so a second call sends no second request.
    if (!touchable())
        return;
    // Held: the pick's request may end the game.
    auto self = std::static_pointer_cast<ClickableObject>(shared_from_this());
    // The local copy keeps the controller alive through the call even if the member is cleared
    // meanwhile. The item's own shaking starts inside this call, through the event.
    if (auto game = controller)
        game->objectClicked(self);
    setTouchable(false);
    if (animation && animation->loop()) {
        if (!playAfterClick)
            animation->pause();
        animation->setAlpha(0.7f);
    }
}

void ClickableObject::update(GameEvent& event) {
    if (event.type() == GameEvent::OBJECT_CLICKED) {
        // The event reaches the other listening items too, so the pointer comparison picks out the
        // one that was clicked.
        if (event.object.get() == this)
            startShaking();
    } else if (event.type() == GameEvent::RESUME_OUTCOME) {
        end(event);
    } else if (event.type() == GameEvent::SHOW_LEVEL) {
        if (!model || !model->serverResponse())
            return;
        std::stringstream ids(model->bonusObject());
        // The model lists ids separated by semicolons: "3;5;8" arms the item with id 5. Empty
        // entries are passed over, and so are non-numbers, since NaN is unequal to itself.
        for (std::string entry; std::getline(ids, entry, ';');) {
            const double v = platform::core::numberOrNaN(entry);
            if (!entry.empty() && v == v && int(v) == id_) {
                init();
                return;
            }
        }
    }
}

void ClickableObject::startShaking() {
    auto& scheduler = Timebase::scheduler();
    // A repeated start first puts the part back and drops the old timers, so the minimum time is
    // counted afresh.
    stopShaking();
    scheduler.cancel(minimumTimer_);
    _shakingTime = false;
    std::weak_ptr<platform::display::DisplayObject> self = shared_from_this();
    // The minimum first, so that the tick due in the same moment sees it passed.
    minimumTimer_ = scheduler.setTimeout(kShakeAtLeastMs, [this, self] {
        if (self.expired())
            return;
        minimumTimer_ = 0;
        _shakingTime = true;
    });
    shakeTimer = scheduler.setInterval(kShakeTickMs, [this, self] {
        if (!self.expired())
            onShakeTick();
    });
}

// Also called when nothing shakes. homeKnown_ stays false until the first moving tick, and without
// that test a part that never shook would be moved to 0, 0. Tweens are killed before the position
// is set so that none moves the part afterwards.
void ClickableObject::stopShaking() {
    if (shakeTimer) {
        Timebase::scheduler().cancel(shakeTimer);
        shakeTimer = 0;
    }
    std::shared_ptr<platform::display::DisplayObject> part = animation;
    if (!part)
        part = graphics;
    if (part && homeKnown_) {
        platform::tween::killTweensOf(part.get());
        part->setX(homeX_);
        part->setY(homeY_);
    }
}

void ClickableObject::onShakeTick() {
    if (!outcomeImg_) {
        // Nothing will ever tell it the result.
        stopShaking();
        return;
    }
    // Both conditions are looked at once per tick of 90 ms. A result that arrives at 1300 ms is
    // therefore acted on at the tick at 1350 ms, and one that arrives at 200 ms waits for the 900
    // ms minimum.
    if (_shakingTime && outcomeImg_->available) {
        stopShaking();
        if (animation && !animation->loop()) {
            // A one-shot clip delays the report until it completes; with a looping clip or none,
            // the report follows at once. Disconnecting in the handler keeps a later completion
            // from reporting again.
            clipDone_ = animation->addEventListener(DisplayEvents::COMPLETE,
                                                    [this](platform::core::Event&) {
                                                        clipDone_.disconnect();
                                                        reportAnimationComplete();
                                                    });
            animation->play();
        } else {
            reportAnimationComplete();
        }
        return;
    }
    std::shared_ptr<platform::display::DisplayObject> part = animation;
    if (!part)
        part = graphics;
    if (!part)
        return;
    // Recorded once, before the first jump, so that later offsets start from the resting place and
    // don't add up.
    if (!homeKnown_) {
        homeX_ = part->x();
        homeY_ = part->y();
        homeKnown_ = true;
    }
    part->setY(homeY_ + float(randomWhole(shakeX_)));
    part->setX(homeX_ + float(randomWhole(shakeY_)));
    // The way back takes 0.09 s, the length of one tick, so the part is due home when the next
    // jump comes.
    props::start(part, 0.09, {props::x().to(homeX_), props::y().to(homeY_)},
                 &platform::tween::ease::expoInOut);
}

void ClickableObject::reportAnimationComplete() {
    if (auto game = controller)
        game->animationComplete();
    for (std::shared_ptr<platform::display::DisplayObject> part :
         {std::static_pointer_cast<platform::display::DisplayObject>(animation),
          std::static_pointer_cast<platform::display::DisplayObject>(graphics)})
        if (part)
            props::start(part, 0.3, {props::alpha().to(0.5)}, &platform::tween::ease::linear);
}

void ClickableObject::stopAll() {
    stopShaking();
    Timebase::scheduler().cancel(minimumTimer_);
    minimumTimer_ = 0;
    // Without this, a clip that completes after the stop would still report to the controller.
    clipDone_.disconnect();
    if (animation) {
        if (auto c = clock())
            c->remove(animation.get());
        platform::tween::killTweensOf(animation.get());
    }
    if (graphics)
        platform::tween::killTweensOf(graphics.get());
}

void ClickableObject::dispose() {
    // Timers, tweens and the clip's place in the juggler are released before the base class
    // disposes of the view.
    stopAll();
    View::dispose();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames
