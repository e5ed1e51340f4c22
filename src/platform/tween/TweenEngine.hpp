#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Scheduler.hpp"
#include "platform/tween/Tween.hpp"

namespace platform::tween {

// Runs tweens, delayed calls and timelines on a scheduler's frames, reading its clock. It asks
// for frames only while something is pending.
class TweenEngine {
  public:
    explicit TweenEngine(core::Scheduler& scheduler) : scheduler_(&scheduler) {}
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine on Timebase's scheduler. When Timebase gets a new clock, the engine moves to
    // the new scheduler and drops what ran on the old one.
    static TweenEngine& shared();

    // Runs a created tween; its delay counts from now.
    std::shared_ptr<Tween> start(const std::shared_ptr<Tween>& tween);

    void killTweensOf(const void* target);
    void finishTweensOf(const void* target);
    bool isTweening(const void* target) const;
    std::size_t activeCount() const;

    void cancelCalls(const void* object, const void* method, std::size_t size);
    void cancelAllDelayedCalls();

    std::int64_t nowMs() const { return scheduler_->nowMs(); }
    std::int64_t frames() const { return frames_; }

    // One frame of every pending item (the scheduler's frame callback calls this).
    void tick();

  private:
    friend class Tween;
    void overwrite(const Tween& starting);
    // Running tweens by target, so that a start checks only those of its own target.
    void running(Tween& tween);
    void forget(Tween& tween);
    void wake();
    void sleep();
    void dropAll();

    core::Scheduler* scheduler_;
    core::ScopedConnection frame_;
    std::vector<std::shared_ptr<Tween>> items_;
    std::unordered_multimap<const void*, Tween*> byTarget_;
    std::int64_t frames_ = 0;
    bool dirty_ = false;
};

// Creates and starts a tween on the shared engine.
template <class T>
std::shared_ptr<Tween> to(const std::shared_ptr<T>& target, double seconds,
                          std::initializer_list<Change<T>> changes) {
    return TweenEngine::shared().start(Tween::create(target, seconds, changes));
}

inline void killTweensOf(const void* target) {
    TweenEngine::shared().killTweensOf(target);
}
inline void finishTweensOf(const void* target) {
    TweenEngine::shared().finishTweensOf(target);
}

}  // namespace platform::tween
