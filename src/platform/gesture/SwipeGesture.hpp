#pragma once

#include "platform/gesture/Gesture.hpp"

namespace platform::gesture {

// Direction flags of a swipe.
enum SwipeDirection : int { kSwipeRight = 1, kSwipeLeft = 2, kSwipeUp = 4, kSwipeDown = 8 };

// The distance a swipe must cover: a sixth of the screen's dots per inch, in pixels.
inline double swipeThresholdForDpi(double dpi) {
    return dpi / 6.0;
}

// A swipe of exactly `touches` fingers in one of the given directions: their average movement
// lies within 40 degrees of the direction's axis and covers the threshold, or ends at the
// matching speed (twice the threshold per 500 ms), all within 500 ms of the first touch. More
// fingers than required, or a finger lifted early, fail it.
class SwipeGesture : public Gesture {
  public:
    SwipeGesture(int directions, int touches, double thresholdPx);

    int directions() const { return directions_; }
    int touches() const { return touches_; }
    // The direction recognized last.
    int direction() const { return recognizedDirection_; }
    // The fingers' average movement in pixels when the swipe was recognized last.
    double offsetX() const { return offsetX_; }
    double offsetY() const { return offsetY_; }

    static constexpr double kMaxAngle = 0.698;  // radians off the axis
    static constexpr std::int64_t kMaxDurationMs = 500;

  protected:
    bool onTouch(const TouchPoint& point) override;
    void onReset() override { complete_ = false; }

  private:
    // The flag the movement points to, or 0 when it is too far off every allowed axis.
    int directionOf(double dx, double dy) const;

    int directions_;
    int touches_;
    double threshold_;
    bool complete_ = false;  // the required fingers have all been down
    int recognizedDirection_ = 0;
    double offsetX_ = 0;
    double offsetY_ = 0;
};

}  // namespace platform::gesture
