#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"

namespace platform::tween {

class TweenEngine;

// A tween of some properties of one target over a duration in seconds, or, without target and
// properties, a timed callback (delayed calls and timelines are made of these). The target is
// held weakly: once it is gone the tween ends without another callback.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    // Not started: TweenEngine::start runs it. tween::to and friends create and start at once.
    template <class T>
    static std::shared_ptr<Tween> create(const std::shared_ptr<T>& target, double seconds,
                                         std::initializer_list<Change<T>> changes) {
        auto t = std::shared_ptr<Tween>(new Tween(seconds));
        t->target_ = target;
        t->targetKey_ = target.get();
        t->hasTarget_ = true;
        t->channels_.reserve(changes.size());
        for (const auto& c : changes) {
            t->channels_.push_back(c.channel);
        }
        return t;
    }
    static std::shared_ptr<Tween> createTimed(double seconds);
    // A delayed call: completes once its delay is over. With an owner, it is dropped silently
    // once the owner is gone.
    static std::shared_ptr<Tween> createCall(std::function<void()> fn, std::weak_ptr<void> owner,
                                             bool hasOwner);

    Tween& ease(Ease e) {
        ease_ = e ? e : &ease::linear;
        return *this;
    }
    Tween& delay(double seconds);
    // Start after this many rendered frames instead of a delay in seconds.
    Tween& delayFrames(int frames);
    // Further cycles after the first; -1 repeats for ever.
    Tween& repeat(int times) {
        repeat_ = times;
        return *this;
    }
    // Every second cycle runs backwards.
    Tween& yoyo(bool on = true) {
        yoyo_ = on;
        return *this;
    }
    Tween& onStart(std::function<void()> fn) {
        callbacks().onStart = std::move(fn);
        return *this;
    }
    Tween& onUpdate(std::function<void()> fn) {
        callbacks().onUpdate = std::move(fn);
        return *this;
    }
    Tween& onComplete(std::function<void()> fn) {
        callbacks().onComplete = std::move(fn);
        return *this;
    }

    // Jumps to a time (seconds after the delay) and renders it.
    void seek(double seconds);
    // Ends without further callbacks.
    void kill();
    // Jumps to the end: the last update and the completion run.
    void finish();

    bool active() const { return state_ != State::Done; }
    bool started() const { return state_ == State::Running || state_ == State::Done; }
    double duration() const { return duration_; }
    // Delay plus every cycle; negative for endless repeats.
    double totalSeconds() const;
    const void* targetKey() const { return targetKey_; }
    bool tweens(const void* target, const std::string& key) const;
    bool isDelayedCall() const { return delayedCall_; }
    // Marks this as a delayed call of the function given by object and method bytes.
    void identifyCall(const void* object, const void* method, std::size_t size);
    bool callsFunction(const void* object, const void* method, std::size_t size) const;

  private:
    friend class TweenEngine;
    friend class Timeline;
    enum class State { Idle, Waiting, Running, Done };

    explicit Tween(double seconds);
    void begin(TweenEngine& engine, std::int64_t nowMs);
    // One frame; false once the tween is over.
    bool tick(std::int64_t nowMs, std::int64_t frame);
    void startNow(std::int64_t nowMs);
    void render(double localSeconds, void* target);
    // The eased cycle position p (0..1) written to the target.
    void apply(double p, void* target);
    // The cycle position after elapsedMs (0 or more), for a duration of whole milliseconds.
    double progressAtMs(std::int64_t elapsedMs) const;
    void complete(void* target);
    void dropChannel(const detail::Channel& channel);

    // What a step reads comes first, so that a frame of many tweens touches few cache lines.
    State state_ = State::Idle;
    bool hasTarget_ = false;
    bool yoyo_ = false;
    int repeat_ = 0;
    int delayFrames_ = -1;
    const void* targetKey_ = nullptr;
    std::weak_ptr<void> target_;
    double duration_;
    std::int64_t durationMs_ = 0;  // the duration when it is whole milliseconds, else 0
    double perMs_ = 0;             // 1 / durationMs_
    std::int64_t startMs_ = 0;
    Ease ease_ = &ease::linear;
    std::vector<detail::Channel> channels_;

    // Callbacks and a delayed call's identity, kept apart: most tweens have none, and a step
    // should not carry them through the cache.
    struct Callbacks {
        std::function<void()> onStart, onUpdate, onComplete;
        const void* callObject = nullptr;
        unsigned char callMethod[2 * sizeof(void*)] = {};
        bool callIdentified = false;
    };
    Callbacks& callbacks() {
        if (!calls_) {
            calls_ = std::make_unique<Callbacks>();
        }
        return *calls_;
    }
    std::unique_ptr<Callbacks> calls_;

    double delay_ = 0;
    bool indexed_ = false;  // in the engine's index of running tweens by target
    TweenEngine* engine_ = nullptr;
    std::int64_t createdMs_ = 0;
    std::int64_t createdFrame_ = 0;

    // Delayed calls: not tweens for kill and finish by target; cancelled by their function.
    bool delayedCall_ = false;
};

}  // namespace platform::tween
