#pragma once

#include "platform/gesture/Gesture.hpp"

namespace platform::gesture {

// A tap: exactly `touches` fingers down and up again within maxMs, none moving farther than
// slopPx from where it began.
class TapGesture : public Gesture {
  public:
    explicit TapGesture(double slopPx, int touches = 1, std::int64_t maxMs = 400)
        : slop_(slopPx), touches_(touches < 1 ? 1 : touches), maxMs_(maxMs) {}

  protected:
    bool onTouch(const TouchPoint& point) override;
    void onReset() override { peak_ = 0; }

  private:
    double slop_;
    int touches_;
    std::int64_t maxMs_;
    int peak_ = 0;
};

}  // namespace platform::gesture
