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
    if (!state->engine || state->clock.lock() != clock || state->scheduler != scheduler) {
        if (state->engine) {
            // Its scheduler went with the previous time base.
            state->engine->frameId_ = 0;
        }
        state->engine = std::make_unique<TweenEngine>(*scheduler);
        state->clock = clock;
        state->scheduler = scheduler;
    }
    return *state->engine;
}

std::shared_ptr<Tween> TweenEngine::start(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween->state_ != Tween::State::Idle) {
        return tween;
    }
    tween->begin(*this, nowMs());
    items_.push_back(tween);
    wake();
    return tween;
}

void TweenEngine::wake() {
    if (frameId_ == 0) {
        frameId_ = scheduler_->addFrameCallback([this] { tick(); });
    }
}

void TweenEngine::sleep() {
    if (frameId_ != 0) {
        scheduler_->removeFrameCallback(frameId_);
        frameId_ = 0;
    }
}

void TweenEngine::dropAll() {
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
    for (std::size_t i = 0; i < count && i < items_.size(); ++i) {
        auto item = items_[i];
        if (!item->tick(now, frames_)) {
            dirty_ = true;
        }
    }
    if (dirty_) {
        dirty_ = false;
        std::erase_if(items_, [](const auto& t) { return !t->active(); });
    }
    if (items_.empty()) {
        sleep();
    }
}

void TweenEngine::overwrite(const Tween& starting) {
    if (!starting.hasTarget_ || starting.channels_.empty()) {
        return;
    }
    for (auto& item : items_) {
        Tween& other = *item;
        if (&other == &starting || other.state_ != Tween::State::Running || !other.hasTarget_ ||
            other.targetKey_ != starting.targetKey_ || other.channels_.empty()) {
            continue;
        }
        for (const auto& c : starting.channels_) {
            other.dropChannel(c.key);
        }
        if (other.channels_.empty()) {
            other.kill();
            dirty_ = true;
        }
    }
}

void TweenEngine::killTweensOf(const void* target) {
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
