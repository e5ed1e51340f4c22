/*
 * Plays a group of tweens by turning each one's offset into a delay and handing it to the engine
 * as an ordinary tween. Tweens are added first, while end_ follows the latest end; play then
 * starts them between two zero-length markers that carry the timeline's callbacks.
 */
#include "platform/tween/Timeline.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/TweenEngine.hpp"

namespace platform::tween {

Timeline& Timeline::append(std::shared_ptr<Tween> tween) {
    return insert(std::move(tween), end_);
}

Timeline& Timeline::insert(std::shared_ptr<Tween> tween, double seconds) {
    // startMarker_ is set by play, after which a new entry would neither be started nor move the
    // end marker.
    if (!tween || tween->started() || startMarker_) {
        throw std::invalid_argument("Timeline takes tweens that have not started, before it plays");
    }
    if (tween->delayFrames_ >= 0) {
        throw std::invalid_argument("Timeline places tweens in seconds, not frames");
    }
    if (tween->totalSeconds() < 0) {
        throw std::invalid_argument("Timeline cannot hold an endlessly repeating tween");
    }
    const double offset = std::max(0.0, seconds);
    // With end_ at 3, appending a 2 second tween gives 5; inserting a 1 second tween at 0 leaves
    // it.
    end_ = std::max(end_, offset + tween->totalSeconds());
    entries_.push_back(Entry{std::move(tween), offset});
    return *this;
}

void Timeline::play() {
    play(TweenEngine::shared());
}

void Timeline::play(TweenEngine& engine) {
    // A timeline plays once: the marker stays set after the end and after kill.
    if (startMarker_) {
        return;
    }
    // The start marker goes in before the tweens and the end marker after them, so that in the
    // frame where both happen onStart comes first and onComplete last.
    startMarker_ = Tween::createTimed(0);
    startMarker_->onComplete(onStart_);
    engine.start(startMarker_);
    for (auto& e : entries_) {
        // The tween's own delay is kept on top: offset 3 and delay 0.5 wait 3.5 seconds.
        e.tween->delay(e.offset + e.tween->delay_);
        engine.start(e.tween);
    }
    endMarker_ = Tween::createTimed(0);
    endMarker_->delay(end_).onComplete(onComplete_);
    engine.start(endMarker_);
}

void Timeline::kill() {
    // Killed markers never complete, so a pending onStart or onComplete does not run.
    for (auto* marker : {&startMarker_, &endMarker_}) {
        if (*marker) {
            (*marker)->kill();
        }
    }
    for (auto& e : entries_) {
        e.tween->kill();
    }
}

bool Timeline::active() const {
    return endMarker_ && endMarker_->active();
}

}  // namespace platform::tween
