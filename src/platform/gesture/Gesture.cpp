/*
 * Tracks the fingers of one sequence and moves it from Idle to Possible to Done. touch() updates
 * the tracks first, then asks the subclass's onTouch(), which may call succeed(); the last lift
 * resets everything.
 */
#include "platform/gesture/Gesture.hpp"

namespace platform::gesture {

void Gesture::setEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Fingers already down are forgotten, so they count again only after a new press.
    reset();
}

void Gesture::dispose() {
    disposed_ = true;
    enabled_ = false;
    removeAllEventListeners(kRecognized);
    reset();
}

void Gesture::reset() {
    tracks_.clear();
    state_ = State::Idle;
    onReset();
}

void Gesture::succeed() {
    if (state_ != State::Possible) {
        return;
    }
    // Set before dispatching, so a listener that leads back here cannot trigger a second event.
    state_ = State::Done;
    core::Event event(kRecognized);
    dispatchEvent(event);
}

void Gesture::offset(double& dx, double& dy) const {
    dx = dy = 0;
    if (tracks_.empty()) {
        return;
    }
    for (const auto& [id, t] : tracks_) {
        dx += t.x - t.startX;
        dy += t.y - t.startY;
    }
    dx /= static_cast<double>(tracks_.size());
    dy /= static_cast<double>(tracks_.size());
}

void Gesture::touch(const TouchPoint& point) {
    if (!enabled_) {
        return;
    }
    if (point.phase == TouchPhase::Began) {
        if (tracks_.empty()) {
            state_ = State::Possible;
            firstMs_ = point.timeMs;
        }
        tracks_[point.id] = Track{point.x, point.y, point.x, point.y};
    } else {
        auto it = tracks_.find(point.id);
        if (it == tracks_.end()) {
            return;  // began before this recognizer was enabled
        }
        it->second.x = point.x;
        it->second.y = point.y;
    }
    // Runs before the erase below, so onTouch() still finds a lifting finger in tracks().
    if (state_ == State::Possible && !onTouch(point)) {
        state_ = State::Done;
    }
    if (point.phase == TouchPhase::Ended) {
        tracks_.erase(point.id);
        if (tracks_.empty()) {
            reset();
        }
    }
}

}  // namespace platform::gesture
