/*
 * Checks finger count and time on each touch, then the average movement, and reports a swipe as
 * soon as distance or final speed suffices.
 */
#include "platform/gesture/SwipeGesture.hpp"

#include <cmath>

namespace platform::gesture {

SwipeGesture::SwipeGesture(int directions, int touches, double thresholdPx)
    : directions_(directions), touches_(touches < 1 ? 1 : touches), threshold_(thresholdPx) {}

int SwipeGesture::directionOf(double dx, double dy) const {
    const double distance = std::hypot(dx, dy);
    if (distance == 0) {
        return 0;
    }
    // Screen y grows downwards.
    const struct {
        int flag;
        double ax, ay;
    } axes[] = {{kSwipeRight, 1, 0}, {kSwipeLeft, -1, 0}, {kSwipeUp, 0, -1}, {kSwipeDown, 0, 1}};
    for (const auto& a : axes) {
        if ((directions_ & a.flag) == 0) {
            continue;
        }
        // The dot product with a unit axis over the length is the cosine of the angle between
        // them. A move of (30, 10) gives 0.95 for right, above cos(0.698) = 0.77.
        const double cos = (dx * a.ax + dy * a.ay) / distance;
        if (cos >= std::cos(kMaxAngle)) {
            return a.flag;
        }
    }
    return 0;
}

bool SwipeGesture::onTouch(const TouchPoint& point) {
    const auto count = static_cast<int>(tracks().size());
    if (count > touches_) {
        return false;
    }
    const std::int64_t elapsed = point.timeMs - firstTouchMs();
    if (elapsed > kMaxDurationMs) {
        return false;
    }
    if (count == touches_) {
        complete_ = true;
    }
    if (point.phase == TouchPhase::Began) {
        return true;
    }
    if (!complete_) {
        // A finger lifted before all the required ones were down.
        return point.phase != TouchPhase::Ended;
    }
    // The lifting finger is still counted, so a lower count means another one left earlier.
    if (point.phase == TouchPhase::Ended && count < touches_) {
        return false;
    }
    double dx, dy;
    offset(dx, dy);
    const double distance = std::hypot(dx, dy);
    bool far = distance >= threshold_;
    // A zero elapsed time would divide by zero. With a threshold of 100 px the speed needed is 0.4
    // px/ms, so 60 px in 120 ms passes.
    if (!far && point.phase == TouchPhase::Ended && elapsed > 0) {
        const double speed = distance / static_cast<double>(elapsed);  // px per ms
        far = speed >= 2.0 * threshold_ / static_cast<double>(kMaxDurationMs);
    }
    if (!far) {
        // Lifting without covering the distance ends the try.
        return point.phase != TouchPhase::Ended;
    }
    const int direction = directionOf(dx, dy);
    if (direction == 0) {
        return false;
    }
    // Stored before succeed(), because listeners run inside it and may read them.
    recognizedDirection_ = direction;
    offsetX_ = dx;
    offsetY_ = dy;
    succeed();
    return true;
}

}  // namespace platform::gesture
