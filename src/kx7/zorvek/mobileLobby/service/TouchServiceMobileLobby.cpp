/*
 * Turns left and right swipes on the stage into the key codes "left" and "right". initTouch builds
 * a gesture and a feed that supplies it with the stage's touches, swiped dispatches the code, and
 * destroy takes both down. The context view must be on a stage when initTouch is called.
 */
#include "kx7/zorvek/mobileLobby/service/TouchServiceMobileLobby.hpp"

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/SwipeGesture.hpp"
#include "platform/native/NativeServices.hpp"

namespace kx7::zorvek::mobileLobby::service {

namespace gesture = platform::gesture;

TouchServiceMobileLobby::TouchServiceMobileLobby(std::shared_ptr<platform::inject::Logger> logger,
                                                 std::weak_ptr<platform::inject::View> contextView)
    : mLogger(std::move(logger)), mContextView(std::move(contextView)) {}

TouchServiceMobileLobby::~TouchServiceMobileLobby() {
    destroy();
}

void TouchServiceMobileLobby::initTouch() {
    // Comes first, so a repeated call replaces the gesture instead of adding a second one. It also
    // means that a call without a stage leaves swipes off.
    destroy();
    auto view = mContextView.lock();
    // An expired view gives a null pointer here, which ends in the same warning as a view that is
    // on no stage.
    auto* object = dynamic_cast<platform::display::DisplayObject*>(view.get());
    platform::display::Stage* stage = object ? object->stage() : nullptr;
    if (!stage) {
        mLogger->warn("TouchServiceMobileLobby: the context view is on no stage, no swipes");
        return;
    }
    const double dpi = platform::native::NativeServices::deviceInfo()->screenDpi();
    mSwipe = std::make_shared<gesture::SwipeGesture>(gesture::kSwipeRight | gesture::kSwipeLeft, 1,
                                                     gesture::swipeThresholdForDpi(dpi));
    mFeed = std::make_unique<gesture::DisplayTouchFeed>(*stage);
    mFeed->add(mSwipe);
    // The gesture holds this listener, so a shared pointer captured in it would keep the gesture
    // alive through itself.
    std::weak_ptr<gesture::SwipeGesture> swipe = mSwipe;
    mSwipe->addEventListener(
        gesture::Gesture::kRecognized,
        [this, swipe](platform::core::Event&) {
            if (auto s = swipe.lock()) {
                swiped(s->offsetX());
            }
        },
        100, mAlive);
}

void TouchServiceMobileLobby::swiped(double offsetX) {
    // An offset of 12 gives "right" and -12 gives "left"; exactly 0 counts as "left".
    mKeyCode.dispatch(offsetX > 0 ? "right" : "left");
}

void TouchServiceMobileLobby::destroy() {
    if (!mSwipe) {
        return;
    }
    // The feed goes first, so no touch reaches a gesture that is already disposed.
    mFeed.reset();
    mSwipe->dispose();
    mSwipe.reset();
}

}  // namespace kx7::zorvek::mobileLobby::service
