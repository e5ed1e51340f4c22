#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/core/EventDispatcher.hpp"

namespace platform::gesture {

enum class TouchPhase { Began, Moved, Ended };

// One touch event as the recognizers see it: screen pixels, the clock's milliseconds.
struct TouchPoint {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    double x = 0;
    double y = 0;
    std::int64_t timeMs = 0;
};

// A recognizer follows the touches of one sequence (from the first finger down until every
// finger is up) and dispatches kRecognized at most once per sequence; its listeners run by
// priority.
class Gesture : public core::EventDispatcher {
  public:
    static constexpr const char* kRecognized = "gestureRecognized";

    void setEnabled(bool enabled);
    bool enabled() const { return enabled_; }
    // Ends the recognizer: it takes no more touches and drops its listeners.
    void dispose();
    bool disposed() const { return disposed_; }

    void touch(const TouchPoint& point);

  protected:
    struct Track {
        double startX, startY, x, y;
    };
    // Called for each touch while the sequence is still possible; return false to fail it.
    virtual bool onTouch(const TouchPoint& point) = 0;
    // A sequence ended (every finger up) or was cut short.
    virtual void onReset() {}
    void succeed();

    const std::map<int, Track>& tracks() const { return tracks_; }
    std::int64_t firstTouchMs() const { return firstMs_; }
    // Average offset of the tracked touches from where each began.
    void offset(double& dx, double& dy) const;

  private:
    enum class State { Idle, Possible, Done };
    void reset();

    std::map<int, Track> tracks_;
    std::int64_t firstMs_ = 0;
    State state_ = State::Idle;
    bool enabled_ = true;
    bool disposed_ = false;
};

}  // namespace platform::gesture
