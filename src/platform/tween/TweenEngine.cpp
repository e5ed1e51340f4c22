/*
 * Steps started tweens once per scheduler frame and drops those that are over. start() puts a
 * tween into items_, which owns it, and wake() subscribes to frames; tick() advances the items,
 * erases the finished ones and unsubscribes when none remain. Ending a tween elsewhere only marks
 * it and sets dirty_, so items_ keeps its entries until the sweep in tick(). byTarget_ holds raw
 * pointers into the same tweens, so an entry has to leave it before its tween is released.
 */
#include "platform/tween/TweenEngine.hpp"

#include <algorithm>

#include "platform/tween/DelayedCall.hpp"

namespace platform::tween {

namespace {

struct Shared {
    std::unique_ptr<TweenEngine> engine;
    std::weak_ptr<core::Clock> clock;
    core::Scheduler* scheduler = nullptr;
};

}  // namespace

TweenEngine::~TweenEngine() {
    sleep();
    dropAll();
}

TweenEngine& TweenEngine::shared() {
    // Never destroyed: Timebase may already be gone when the program exits.
    static Shared* state = new Shared();
    auto clock = core::Timebase::sharedClock();
    core::Scheduler* scheduler = &core::Timebase::scheduler();
    // An expired clock locks to null, so a new clock counts as a change even if it reuses the old
    // one's address.
    if (!state->engine || state->clock.lock() != clock || state->scheduler != scheduler) {
        state->engine = std::make_unique<TweenEngine>(*scheduler);
        state->clock = clock;
        state->scheduler = scheduler;
    }
    return *state->engine;
}

std::shared_ptr<Tween> TweenEngine::start(const std::shared_ptr<Tween>& tween) {
    // A tween that has left Idle is returned untouched, so a second start cannot put it into
    // items_ twice.
    if (!tween || tween->state_ != Tween::State::Idle) {
        return tween;
    }
    tween->begin(*this, nowMs());
    items_.push_back(tween);
    wake();
    return tween;
}

void TweenEngine::wake() {
    if (!frame_.connected()) {
        frame_ = scheduler_->addFrameCallback([this] { tick(); });
    }
}

void TweenEngine::sleep() {
    frame_.disconnect();
}

void TweenEngine::dropAll() {
    // The index goes first because its raw pointers would dangle once the items are released.
    // Marking each tween Done lets handles held elsewhere see that it is over; no completion is
    // run here.
    byTarget_.clear();
    auto items = std::move(items_);
    items_.clear();
    for (auto& item : items) {
        item->state_ = Tween::State::Done;
    }
}

void TweenEngine::tick() {
    ++frames_;
    const std::int64_t now = nowMs();
    // Items added by a callback wait for the next frame.
    const std::size_t count = items_.size();
    // Nothing leaves items_ during the pass, so each tween is reached without a copy of its
    // pointer.
    for (std::size_t i = 0; i < count && i < items_.size(); ++i) {
        // Reached by index, not iterator: a callback may start a tween, and the push_back can
        // reallocate items_.
        if (!items_[i]->tick(now, frames_)) {
            dirty_ = true;
        }
    }
    if (dirty_) {
        // Cleared before erasing, so a mark set while tweens are being destroyed survives for the
        // next frame.
        dirty_ = false;
        std::erase_if(items_, [this](const auto& t) {
            if (t->active()) {
                return false;
            }
            forget(*t);
            return true;
        });
    }
    if (items_.empty()) {
        sleep();
    }
}

void TweenEngine::running(Tween& tween) {
    // indexed_ keeps a tween to one entry, which is all that forget() removes.
    if (tween.hasTarget_ && !tween.delayedCall_ && !tween.indexed_) {
        tween.indexed_ = true;
        byTarget_.emplace(tween.targetKey_, &tween);
    }
}

void TweenEngine::forget(Tween& tween) {
    if (!tween.indexed_) {
        return;
    }
    tween.indexed_ = false;
    // Several tweens can share a target key, so the entry is found by the tween's own address.
    auto [first, last] = byTarget_.equal_range(tween.targetKey_);
    for (auto it = first; it != last; ++it) {
        if (it->second == &tween) {
            byTarget_.erase(it);
            return;
        }
    }
}

// Takes the starting tween's channels away from others running on its target. If one runs x and y
// and the new one drives x, the old keeps y; if the new one drives both, the old is killed.
void TweenEngine::overwrite(const Tween& starting) {
    if (!starting.hasTarget_ || starting.channels_.empty()) {
        return;
    }
    // Only the running tweens of the same target.
    auto [first, last] = byTarget_.equal_range(starting.targetKey_);
    for (auto it = first; it != last; ++it) {
        Tween& other = *it->second;
        // A tween that had no channels to begin with is skipped, or the empty check below would
        // kill it.
        if (&other == &starting || other.state_ != Tween::State::Running || !other.hasTarget_ ||
            other.targetKey_ != starting.targetKey_ || other.channels_.empty()) {
            continue;
        }
        for (const auto& c : starting.channels_) {
            other.dropChannel(c);
        }
        if (other.channels_.empty()) {
            // The entry stays in byTarget_ until the sweep, since erasing it here would invalidate
            // the loop's iterator.
            other.kill();
            dirty_ = true;
        }
    }
}

void TweenEngine::killTweensOf(const void* target) {
    // Scans items_ rather than byTarget_, so tweens still waiting out their delay are ended too.
    for (auto& item : items_) {
        if (item->hasTarget_ && item->targetKey_ == target && !item->delayedCall_) {
            item->kill();
            dirty_ = true;
        }
    }
}

void TweenEngine::finishTweensOf(const void* target) {
    // A copy: completions may start or kill tweens.
    const auto items = items_;
    for (auto& item : items) {
        if (item->hasTarget_ && item->targetKey_ == target && !item->delayedCall_) {
            item->finish();
            dirty_ = true;
        }
    }
}

void TweenEngine::cancelCalls(const void* object, const void* method, std::size_t size) {
    for (auto& item : items_) {
        if (item->delayedCall_ && item->callsFunction(object, method, size)) {
            item->kill();
            dirty_ = true;
        }
    }
}

void TweenEngine::cancelAllDelayedCalls() {
    for (auto& item : items_) {
        if (item->delayedCall_) {
            item->kill();
            dirty_ = true;
        }
    }
}

bool TweenEngine::isTweening(const void* target) const {
    return std::any_of(items_.begin(), items_.end(), [target](const auto& t) {
        // Ended tweens can linger in items_ until the next sweep, hence the active() test.
        return t->active() && t->hasTarget_ && t->targetKey_ == target && !t->delayedCall_;
    });
}

std::size_t TweenEngine::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const auto& t) { return t->active(); }));
}

std::shared_ptr<Tween> detail::startCall(Delay delay, std::function<void()> fn,
                                         std::weak_ptr<void> owner, bool hasOwner) {
    auto call = Tween::createCall(std::move(fn), std::move(owner), hasOwner);
    // Zero or more selects a delay in frames, so 0 is still a frame delay; a negative count means
    // seconds.
    if (delay.frameCount >= 0) {
        call->delayFrames(delay.frameCount);
    } else {
        call->delay(delay.secs);
    }
    return TweenEngine::shared().start(call);
}

void detail::cancelCalls(const void* object, const void* method, std::size_t size) {
    TweenEngine::shared().cancelCalls(object, method, size);
}

void cancelAllDelayedCalls() {
    TweenEngine::shared().cancelAllDelayedCalls();
}

}  // namespace platform::tween
