/*
 * Moves the properties of one weakly held target from start to end values over time, or runs a
 * delayed call as a tween of no length. begin makes the tween wait, tick starts it through
 * startNow once the delay is over, writes each step through apply and ends it with complete; seek
 * and finish jump along the same path. Callbacks and setters may kill the tween in the middle of a
 * step, so state_ is checked again after they have run.
 */
#include "platform/tween/Tween.hpp"

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/tween/TweenEngine.hpp"

namespace platform::tween {

Tween::Tween(double seconds) : duration_(seconds < 0 ? 0 : seconds) {
    const double ms = duration_ * 1000.0;
    const double whole = std::round(ms);
    // Only durations of whole milliseconds take the integer path: 0.25 s gives 250 and 0.004,
    // while a third of a second is left to render. The tolerance absorbs the rounding error of the
    // multiplication.
    if (whole >= 1 && whole < 1e12 && std::abs(ms - whole) < 1e-6) {
        durationMs_ = static_cast<std::int64_t>(whole);
        perMs_ = 1.0 / whole;
    }
}

std::shared_ptr<Tween> Tween::createTimed(double seconds) {
    return std::shared_ptr<Tween>(new Tween(seconds));
}

// The function is the onComplete of a zero-length tween, so it runs on the first tick after the
// delay. hasOwner tells a call without an owner from one whose owner has died, since the weak
// pointer is empty in both cases.
std::shared_ptr<Tween> Tween::createCall(std::function<void()> fn, std::weak_ptr<void> owner,
                                         bool hasOwner) {
    auto t = std::shared_ptr<Tween>(new Tween(0));
    t->delayedCall_ = true;
    t->callbacks().onComplete = std::move(fn);
    t->target_ = std::move(owner);
    t->hasTarget_ = hasOwner;
    return t;
}

Tween& Tween::delay(double seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    delayFrames_ = -1;
    // Counted from begin, not from now: begun at 1000 ms, a delay of 0.5 set at 1200 ms starts at
    // 1500 ms.
    if (state_ == State::Waiting) {
        startMs_ = createdMs_ + std::llround(delay_ * 1000.0);
    }
    return *this;
}

Tween& Tween::delayFrames(int frames) {
    delayFrames_ = frames < 0 ? 0 : frames;
    delay_ = 0;
    return *this;
}

// Delay plus all cycles, or -1 when endless: delay 0.5, duration 2 and repeat 2 give 6.5. A delay
// in frames counts as 0.
double Tween::totalSeconds() const {
    if (repeat_ < 0) {
        return -1;
    }
    return delay_ + duration_ * (repeat_ + 1);
}

bool Tween::tweens(const void* target, const std::string& key) const {
    if (!hasTarget_ || targetKey_ != target) {
        return false;
    }
    for (const auto& c : channels_) {
        if (c.key() == key) {
            return true;
        }
    }
    return false;
}

// Keeps the raw bytes of the function pointer, because pointers of different types must be
// compared later by callsFunction. The size check keeps the copy inside the buffer.
void Tween::identifyCall(const void* object, const void* method, std::size_t size) {
    if (size > sizeof(Callbacks::callMethod)) {
        throw std::invalid_argument("delayed call: member function pointer too large");
    }
    Callbacks& c = callbacks();
    c.callObject = object;
    std::memcpy(c.callMethod, method, size);
    c.callIdentified = true;
}

bool Tween::callsFunction(const void* object, const void* method, std::size_t size) const {
    return calls_ && calls_->callIdentified && calls_->callObject == object &&
           size <= sizeof(calls_->callMethod) && std::memcmp(calls_->callMethod, method, size) == 0;
}

void Tween::begin(TweenEngine& engine, std::int64_t nowMs) {
    engine_ = &engine;
    createdMs_ = nowMs;
    createdFrame_ = engine.frames();
    startMs_ = nowMs + std::llround(delay_ * 1000.0);
    state_ = State::Waiting;
    // A "from" tween shows its start value at once; it ends at the value found now.
    auto target = target_.lock();
    if (!target) {
        return;
    }
    for (auto& c : channels_) {
        if (c.mode == detail::Channel::Mode::From) {
            // Read before the write below, which would replace it: x at 100 with from(0) jumps to
            // 0 now and later glides back to 100.
            c.end = c.property->get(target.get());
            c.property->write(target.get(), c.a);
        }
    }
}

// startMs may lie in the past, so that a late frame or a seek begins part of the way in.
void Tween::startNow(std::int64_t startMs) {
    state_ = State::Running;
    startMs_ = startMs;
    // There is no engine when finish runs a tween that was never begun.
    if (engine_) {
        engine_->overwrite(*this);
        engine_->running(*this);
    }
    auto target = target_.lock();
    if (target) {
        for (auto& c : channels_) {
            switch (c.mode) {
                case detail::Channel::Mode::To:
                    // Read only now, so a delayed tween leaves from the value found after its
                    // delay.
                    c.start = c.property->get(target.get());
                    c.end = c.a;
                    break;
                case detail::Channel::Mode::From:
                    c.start = c.a;
                    break;
                case detail::Channel::Mode::FromTo:
                    c.start = c.a;
                    c.end = c.b;
                    break;
            }
            // Shown before the first step is written; a fade from 1 to 0.5 leaves visibility
            // alone.
            if (c.property->setVisible && c.end > c.start) {
                c.property->setVisible(target.get(), true);
            }
        }
    }
    if (calls_ && calls_->onStart) {
        // onStart may release the last outside reference to this tween.
        auto keep = shared_from_this();
        calls_->onStart();
    }
}

// Needs durationMs_ above 0 and elapsedMs not negative. With 300 ms and yoyo, 375 ms is cycle 1 at
// 0.25, played backwards as 0.75.
[[gnu::always_inline]] inline double Tween::progressAtMs(std::int64_t elapsedMs) const {
    double p = 1.0;
    const std::int64_t total = durationMs_ * (repeat_ + 1);
    bool reversed = false;
    // At the exact end the cycle arithmetic would wrap to the start of another cycle, so progress
    // stays 1, or becomes 0 when a yoyo ends on a backward cycle.
    if (repeat_ >= 0 && elapsedMs >= total) {
        reversed = yoyo_ && (repeat_ % 2 == 1);
    } else {
        // The cycle from the reciprocal, corrected to the exact quotient: no division a step.
        std::int64_t cycle = static_cast<std::int64_t>(static_cast<double>(elapsedMs) * perMs_);
        if (cycle * durationMs_ > elapsedMs) {
            --cycle;
        } else if ((cycle + 1) * durationMs_ <= elapsedMs) {
            ++cycle;
        }
        // Within one ulp of the quotient; the ends stay exact.
        p = static_cast<double>(elapsedMs - cycle * durationMs_) * perMs_;
        reversed = yoyo_ && (cycle % 2 == 1);
    }
    return reversed ? 1.0 - p : p;
}

// The same progress in seconds, for seek, finish and durations that are not whole milliseconds. A
// zero duration goes straight to the end values.
void Tween::render(double local, void* target) {
    double p = 1.0;
    if (duration_ > 0) {
        const double total = duration_ * (repeat_ + 1);
        bool reversed = false;
        if (repeat_ >= 0 && local >= total) {
            reversed = yoyo_ && (repeat_ % 2 == 1);
        } else {
            const double cycle = std::floor(local / duration_);
            p = (local - cycle * duration_) / duration_;
            reversed = yoyo_ && (static_cast<long long>(cycle) % 2 == 1);
        }
        if (reversed) {
            p = 1.0 - p;
        }
    }
    apply(p, target);
}

[[gnu::always_inline]] inline void Tween::apply(double p, void* target) {
    if (p < 0) {
        p = 0;
    }
    // Not clamped, since the back and elastic curves go beyond 0 and 1 on purpose.
    const double eased = ease_ == &ease::linear ? p : ease_(p);
    if (target) {
        for (auto& c : channels_) {
            // Exact at the ends: a counter must land on its value, not next to it.
            c.property->write(target, eased == 1.0   ? c.end
                                      : eased == 0.0 ? c.start
                                                     : c.start + (c.end - c.start) * eased);
        }
    }
    if (calls_ && calls_->onUpdate) {
        calls_->onUpdate();
    }
}

void Tween::complete(void* target) {
    // Set before the callback, so that a kill, seek or finish called from it returns at once
    // instead of completing twice.
    state_ = State::Done;
    if (target) {
        for (auto& c : channels_) {
            if (c.property->setVisible && c.end == 0) {
                c.property->setVisible(target, false);
            }
        }
    }
    if (calls_ && calls_->onComplete) {
        // A copy, so the function survives if the callback replaces onComplete while it runs.
        auto fn = calls_->onComplete;
        fn();
    }
}

// Advances one frame and returns false once the tween is done. A tween not yet begun returns true
// and stays untouched.
bool Tween::tick(std::int64_t nowMs, std::int64_t frame) {
    const std::int64_t running = nowMs - startMs_;
    if (state_ == State::Running && !calls_ && durationMs_ > 0 && running >= 0) {
        // The common step, without callbacks: nothing can let go of this tween or its target,
        // so nothing is held.
        void* target = target_.expired() ? nullptr : const_cast<void*>(targetKey_);
        if (hasTarget_ && !target) {
            kill();
            return false;
        }
        apply(progressAtMs(running), target);
        // A setter may have killed the tween, and then complete must not run.
        if (state_ == State::Done) {
            return false;
        }
        if (repeat_ >= 0 && running >= durationMs_ * (repeat_ + 1)) {
            complete(target);
            return false;
        }
        return true;
    }
    if (state_ == State::Done || state_ == State::Idle) {
        return state_ != State::Done;
    }
    // Only callbacks can let go of this tween or its target during a step; a plain step holds
    // neither.
    std::shared_ptr<Tween> keep;
    std::shared_ptr<void> held;
    void* target = nullptr;
    if (calls_) {
        keep = shared_from_this();
        held = target_.lock();
        target = held.get();
    } else if (!target_.expired()) {
        target = const_cast<void*>(targetKey_);
    }
    // The target has died: the tween ends without onComplete, which is also how a delayed call is
    // dropped with its owner.
    if (hasTarget_ && !target) {
        kill();
        return false;
    }
    if (state_ == State::Waiting) {
        if (delayFrames_ >= 0) {
            // Begun at frame 10 with a delay of 2, it starts at frame 12.
            if (frame - createdFrame_ < delayFrames_) {
                return true;
            }
            startNow(nowMs);
        } else {
            if (nowMs < startMs_) {
                return true;
            }
            // From the planned time, not the current one: due at 1000 ms and ticked at 1010 ms, it
            // is already 10 ms in.
            startNow(startMs_);
        }
        if (state_ == State::Done) {
            return false;
        }
    }
    const std::int64_t elapsedMs = nowMs - startMs_;
    if (durationMs_ > 0 && elapsedMs >= 0) {
        // Whole milliseconds: one division a step instead of three.
        apply(progressAtMs(elapsedMs), target);
        if (state_ == State::Done) {
            return false;
        }
        if (repeat_ >= 0 && elapsedMs >= durationMs_ * (repeat_ + 1)) {
            complete(target);
            return false;
        }
        return true;
    }
    const double local = static_cast<double>(elapsedMs) / 1000.0;
    render(local, target);
    if (state_ == State::Done) {
        return false;
    }
    if (repeat_ >= 0 && local >= duration_ * (repeat_ + 1)) {
        complete(target);
        return false;
    }
    return true;
}

// Seconds count from the end of the delay, and a waiting tween starts at once. The start time is
// moved back, so at 5000 ms seek(2) sets it to 3000 and later ticks go on from there. Seeking to
// the end or past it completes the tween.
void Tween::seek(double seconds) {
    if (state_ == State::Done || !engine_) {
        return;
    }
    auto keep = shared_from_this();
    auto target = target_.lock();
    if (hasTarget_ && !target) {
        kill();
        return;
    }
    const std::int64_t now = engine_->nowMs();
    const std::int64_t start = now - std::llround(seconds * 1000.0);
    if (state_ == State::Waiting) {
        startNow(start);
    } else {
        startMs_ = start;
    }
    render(seconds, target.get());
    if (state_ != State::Done && repeat_ >= 0 && seconds >= duration_ * (repeat_ + 1)) {
        complete(target.get());
    }
}

// Jumps to the end with the callbacks still run: onStart if it had not started, then onUpdate and
// onComplete.
void Tween::finish() {
    if (state_ == State::Done) {
        return;
    }
    auto keep = shared_from_this();
    auto target = target_.lock();
    if (hasTarget_ && !target) {
        kill();
        return;
    }
    if (state_ != State::Running) {
        startNow(engine_ ? engine_->nowMs() : 0);
        if (state_ == State::Done) {
            return;
        }
    }
    // An endless tween finishes at the end of a forward cycle.
    const double end = repeat_ >= 0 ? duration_ * (repeat_ + 1) : duration_;
    const int repeat = repeat_;
    // With repeat_ at 0, render stops at progress 1; left endless, it would wrap to the start of
    // the next cycle.
    if (repeat_ < 0) {
        repeat_ = 0;
    }
    render(end, target.get());
    repeat_ = repeat;
    if (state_ != State::Done) {
        complete(target.get());
    }
}

// Leaves the values where they are and runs no callback; the next tick returns false.
void Tween::kill() {
    if (state_ == State::Done) {
        return;
    }
    state_ = State::Done;
}

// The other channels go on, and even with none left tick still keeps the time and runs the
// callbacks.
void Tween::dropChannel(const detail::Channel& channel) {
    std::erase_if(channels_, [&](const detail::Channel& c) { return c.sameProperty(channel); });
}

}  // namespace platform::tween
