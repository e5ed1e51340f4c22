#include "platform/core/Scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace platform::core {

Scheduler::Scheduler(Clock& clock) : clock_(clock) {
    clock_.attach(this);
}

Scheduler::~Scheduler() {
    *alive_ = false;
    clock_.detach(this);
}

void Scheduler::enqueue(TimerId id, TimerEntry& entry) {
    entry.order = ++order_;
    queue_.emplace(std::make_pair(entry.due, entry.order), id);
}

TimerId Scheduler::setTimeout(std::int64_t delayMs, std::function<void()> fn) {
    const TimerId id = nextId_++;
    auto& entry = timers_[id];
    entry = TimerEntry{nowMs() + std::max<std::int64_t>(delayMs, 0), 0, std::move(fn)};
    enqueue(id, entry);
    return id;
}

TimerId Scheduler::setInterval(std::int64_t periodMs, std::function<void()> fn) {
    // A zero period would make runDue spin at one instant for ever.
    const std::int64_t period = std::max<std::int64_t>(periodMs, 1);
    const TimerId id = nextId_++;
    auto& entry = timers_[id];
    entry = TimerEntry{nowMs() + period, period, std::move(fn)};
    enqueue(id, entry);
    return id;
}

void Scheduler::cancel(TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) {
        return;
    }
    queue_.erase(std::make_pair(it->second.due, it->second.order));
    timers_.erase(it);
}

bool Scheduler::isPending(TimerId id) const {
    return timers_.count(id) != 0;
}

FrameCallbackId Scheduler::addFrameCallback(std::function<void()> fn) {
    if (frames_.empty()) {
        restartFrames(nowMs());
    }
    const FrameCallbackId id = nextFrameId_++;
    frames_.push_back(FrameEntry{id, std::move(fn)});
    return id;
}

void Scheduler::removeFrameCallback(FrameCallbackId id) {
    auto it = std::find_if(frames_.begin(), frames_.end(),
                           [id](const FrameEntry& e) { return e.id == id; });
    if (it != frames_.end()) {
        frames_.erase(it);
    }
}

void Scheduler::setFrameRate(double fps) {
    if (!(fps > 0.0) || !std::isfinite(fps)) {
        return;
    }
    // The next frame comes one new period after the last one (or after the start).
    const std::int64_t last =
        frameBase_ + std::llround(static_cast<double>(frameIndex_) * 1000.0 / frameRate_);
    frameRate_ = fps;
    restartFrames(last);
}

void Scheduler::restartFrames(std::int64_t fromMs) {
    frameBase_ = fromMs;
    frameIndex_ = 0;
    nextFrameDue_ = frameBase_ + std::llround(1000.0 / frameRate_);
}

void Scheduler::runDue() {
    const std::int64_t now = nowMs();
    // Timers started while this runs wait for the next call, so one call always ends.
    const std::uint64_t lastOrder = order_;
    // A new timer due now sorts after every older one due now, so stopping at the first new
    // entry skips none of the old ones.
    auto alive = alive_;
    while (!queue_.empty()) {
        auto first = queue_.begin();
        if (first->first.first > now || first->first.second > lastOrder) {
            break;
        }
        const TimerId id = first->second;
        queue_.erase(first);
        auto it = timers_.find(id);
        if (it == timers_.end()) {
            continue;
        }
        TimerEntry& entry = it->second;
        std::function<void()> fn;
        if (entry.period > 0) {
            // Catch up at most one period late: missed ticks of a stalled clock are dropped.
            entry.due += entry.period;
            if (entry.due <= now) {
                entry.due = now + entry.period;
            }
            enqueue(id, entry);
            fn = entry.fn;  // the callback may cancel (and so destroy) its own entry
        } else {
            fn = std::move(entry.fn);
            timers_.erase(it);
        }
        if (fn) {
            fn();
            if (!*alive) {
                return;  // a callback destroyed this scheduler
            }
        }
    }
    if (!frames_.empty() && nextFrameDue_ <= now) {
        runFrame();
    }
}

void Scheduler::runFrame() {
    const std::int64_t now = nowMs();
    ++frameIndex_;
    nextFrameDue_ =
        frameBase_ + std::llround(static_cast<double>(frameIndex_ + 1) * 1000.0 / frameRate_);
    if (nextFrameDue_ <= now) {
        // The clock jumped past several frames: run one and go on from now.
        restartFrames(now);
    }
    auto alive = alive_;
    std::vector<FrameCallbackId> ids;
    ids.reserve(frames_.size());
    for (const auto& f : frames_) {
        ids.push_back(f.id);
    }
    for (FrameCallbackId id : ids) {
        auto it = std::find_if(frames_.begin(), frames_.end(),
                               [id](const FrameEntry& e) { return e.id == id; });
        if (it == frames_.end()) {
            continue;  // removed by an earlier callback of this frame
        }
        auto fn = it->fn;
        if (fn) {
            fn();
            if (!*alive) {
                return;
            }
        }
    }
}

std::int64_t Scheduler::nextDeadline() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    if (!queue_.empty()) {
        next = queue_.begin()->first.first;
    }
    if (!frames_.empty()) {
        next = std::min(next, nextFrameDue_);
    }
    return next;
}

}  // namespace platform::core
