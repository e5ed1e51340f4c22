#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.hpp"

namespace platform::tween {

class TweenEngine;

// Tweens placed in time: appended ones run one after the other, inserted ones start at a given
// offset (each keeps its own delay). onStart runs when the timeline starts, onComplete when its
// last tween has ended.
class Timeline {
  public:
    static std::shared_ptr<Timeline> create() { return std::shared_ptr<Timeline>(new Timeline()); }

    // Starts when everything added so far has ended.
    Timeline& append(std::shared_ptr<Tween> tween);
    // Starts at seconds after the timeline starts.
    Timeline& insert(std::shared_ptr<Tween> tween, double seconds = 0);
    Timeline& onStart(std::function<void()> fn) {
        onStart_ = std::move(fn);
        return *this;
    }
    Timeline& onComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }

    // Runs on the shared engine, or the one given.
    void play();
    void play(TweenEngine& engine);
    void kill();
    double totalSeconds() const { return end_; }
    bool active() const;

  private:
    Timeline() = default;
    struct Entry {
        std::shared_ptr<Tween> tween;
        double offset;
    };
    std::vector<Entry> entries_;
    double end_ = 0;
    std::function<void()> onStart_, onComplete_;
    std::shared_ptr<Tween> startMarker_, endMarker_;
};

}  // namespace platform::tween
