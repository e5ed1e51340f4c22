/*
 * Fails the tap on excess fingers, time or movement, and succeeds when the last finger lifts.
 */
#include "platform/gesture/TapGesture.hpp"

#include <algorithm>
#include <cmath>

namespace platform::gesture {

bool TapGesture::onTouch(const TouchPoint& point) {
    const auto count = static_cast<int>(tracks().size());
    // Remembers the highest count, since fingers may lift one by one before the tap ends.
    peak_ = std::max(peak_, count);
    if (peak_ > touches_ || point.timeMs - firstTouchMs() > maxMs_) {
        return false;
    }
    for (const auto& [id, t] : tracks()) {
        if (std::hypot(t.x - t.startX, t.y - t.startY) > slop_) {
            return false;
        }
    }
    // The last finger of the tap is lifting.
    if (point.phase == TouchPhase::Ended && count == 1 && peak_ == touches_) {
        succeed();
    }
    return true;
}

}  // namespace platform::gesture
