/*
 * Connects seven swipe recognisers to one display object and dispatches a key code for whichever
 * fires. A row index ties the parts together: gestureTable(), swipes_ and listeners_ run in
 * parallel, and recognised() uses the same index to find the code. Listening starts in the
 * constructor and can be switched off and on until destroy() drops the recognisers for good.
 */
#include "vuvizodizav/slots/intern/service/TouchGestureService.hpp"

#include "platform/core/Log.hpp"
#include "platform/gesture/Gesture.hpp"

namespace vuvizodizav::slots::intern::service {

namespace gesture = platform::gesture;

const std::array<TouchGestureService::Row, 7>& TouchGestureService::gestureTable() {
    static const std::array<Row, 7> table{{
        {gesture::kSwipeDown, 1, 32},
        {gesture::kSwipeDown, 2, 109},
        {gesture::kSwipeUp, 2, 107},
        {gesture::kSwipeRight, 1, 37},
        {gesture::kSwipeLeft, 1, 39},
        {gesture::kSwipeRight, 2, 73},
        {gesture::kSwipeLeft, 2, 66},
    }};
    return table;
}

TouchGestureService::TouchGestureService(platform::display::DisplayObject& source,
                                         double thresholdPx, double pixelsPerUnit)
    : feed_(std::make_unique<gesture::DisplayTouchFeed>(source, pixelsPerUnit)) {
    const auto& table = gestureTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        swipes_[i] = std::make_shared<gesture::SwipeGesture>(table[i].direction, table[i].touches,
                                                             thresholdPx);
        feed_->add(swipes_[i]);
    }
    toggleListeners(true);
}

TouchGestureService::~TouchGestureService() {
    // The pending timer's callback holds this, so it must not outlive the object; lock_ is 0 when
    // no timer is waiting.
    if (lock_)
        platform::core::Timebase::scheduler().cancel(lock_);
}

void TouchGestureService::toggleListeners(bool on) {
    if (on == listening_)
        return;
    listening_ = on;
    for (std::size_t i = 0; i < swipes_.size(); ++i) {
        if (!on) {
            listeners_[i].disconnect();
        } else if (swipes_[i]) {
            listeners_[i] =
                swipes_[i]->addEventListener(gesture::Gesture::kRecognized,
                                             [this, i](platform::core::Event&) { recognised(i); });
        }
    }
}

void TouchGestureService::recognised(std::size_t row) {
    const auto& entry = gestureTable()[row];
    // Further one-finger swipes down are dropped, not queued, until the timer reopens the gate
    // 1000 ms later; the other six rows are never held back.
    if (entry.keyCode == 32) {
        if (!swipeDownAllowed_)
            return;
        swipeDownAllowed_ = false;
        lock_ = platform::core::Timebase::scheduler().setTimeout(kSwipeDownLockMs, [this] {
            lock_ = 0;
            swipeDownAllowed_ = true;
        });
    }
    platform::core::trace([&] { return "swipe gives key code " + std::to_string(entry.keyCode); });
    keyCode_.dispatch(entry.keyCode);
}

void TouchGestureService::destroy() {
    keyCode_.removeAll();
    for (auto& l : listeners_)
        l.disconnect();
    listening_ = false;
    for (auto& s : swipes_)
        if (s) {
            // The feed's entry goes first, since the recogniser must still exist to be
            // dereferenced; the emptied slot makes toggleListeners() skip it afterwards.
            feed_->recognizers().remove(*s);
            s.reset();
        }
}

}  // namespace vuvizodizav::slots::intern::service
