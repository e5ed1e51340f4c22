#include "platform/core/Scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace platform::core {

Scheduler::Scheduler(Clock& clock) : clock_(clock) {
    clock_.attach(this);
}

Scheduler::~Scheduler() {
    life_.end();
    clock_.detach(this);
}

namespace {

constexpr TimerId kSlotMask = (TimerId(1) << 24) - 1;

}  // namespace

TimerId Scheduler::add(std::int64_t due, std::int64_t period, std::function<void()> fn) {
    static_assert(kSlotBits == 24, "kSlotMask follows kSlotBits");
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        if (slots_.size() > kSlotMask) {
            throw std::length_error("Scheduler: too many timers pending");
        }
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    TimerEntry& entry = slots_[slot];
    entry.id = (nextSerial_++ << kSlotBits) | slot;
    entry.due = due;
    entry.period = period;
    entry.fn = std::move(fn);
    ++liveTimers_;
    enqueue(entry);
    return entry.id;
}

Scheduler::TimerEntry* Scheduler::find(TimerId id) {
    const TimerId slot = id & kSlotMask;
    if (id == 0 || slot >= slots_.size() || slots_[slot].id != id) {
        return nullptr;
    }
    return &slots_[slot];
}

const Scheduler::TimerEntry* Scheduler::find(TimerId id) const {
    return const_cast<Scheduler*>(this)->find(id);
}

std::function<void()> Scheduler::release(TimerEntry& entry) {
    const auto slot = static_cast<std::uint32_t>(entry.id & kSlotMask);
    std::function<void()> fn = std::move(entry.fn);
    entry.fn = nullptr;
    entry.id = 0;
    --liveTimers_;
    freeSlots_.push_back(slot);
    return fn;
}

namespace {

// std::push_heap keeps the largest on top; this puts the earliest there.
struct Later {
    template <class Item>
    bool operator()(const Item& a, const Item& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};

}  // namespace

void Scheduler::enqueue(TimerEntry& entry) {
    entry.order = ++order_;
    queue_.push_back(QueueItem{entry.due, entry.order, entry.id});
    std::push_heap(queue_.begin(), queue_.end(), Later{});
}

bool Scheduler::stale(const QueueItem& item) const {
    const TimerEntry* entry = find(item.id);
    return !entry || entry->order != item.order;
}

void Scheduler::popQueue() {
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    queue_.pop_back();
}

void Scheduler::dropStaleTop() {
    while (!queue_.empty() && stale(queue_.front())) {
        popQueue();
    }
    // Items of timers cancelled long before their deadline would pile up; rebuild now and then.
    if (queue_.size() > 2 * liveTimers_ + 64) {
        queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                    [this](const QueueItem& item) { return stale(item); }),
                     queue_.end());
        std::make_heap(queue_.begin(), queue_.end(), Later{});
    }
}

TimerId Scheduler::setTimeout(std::int64_t delayMs, std::function<void()> fn) {
    return add(nowMs() + std::max<std::int64_t>(delayMs, 0), 0, std::move(fn));
}

TimerId Scheduler::setInterval(std::int64_t periodMs, std::function<void()> fn) {
    // A zero period would make runDue spin at one instant for ever.
    const std::int64_t period = std::max<std::int64_t>(periodMs, 1);
    return add(nowMs() + period, period, std::move(fn));
}

void Scheduler::cancel(TimerId id) {
    TimerEntry* entry = find(id);
    if (!entry) {
        return;
    }
    // The callback goes only once the books are straight: what it holds may start timers.
    const std::function<void()> dropped = release(*entry);
    dropStaleTop();
}

bool Scheduler::isPending(TimerId id) const {
    return find(id) != nullptr;
}

Connection Scheduler::addFrameCallback(std::function<void()> fn) {
    if (frames_.empty()) {
        restartFrames(nowMs());
    }
    return frames_.add(std::move(fn));
}

void Scheduler::releaseLater(std::shared_ptr<const void> object) {
    setTimeout(0, [object = std::move(object)] {});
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
    const auto alive = life_.watch();
    while (!queue_.empty()) {
        const QueueItem first = queue_.front();
        if (first.due > now || first.order > lastOrder) {
            break;
        }
        popQueue();
        TimerEntry* entry = find(first.id);
        if (!entry || entry->order != first.order) {
            continue;
        }
        const TimerId id = entry->id;
        const bool repeats = entry->period > 0;
        std::function<void()> fn;
        if (repeats) {
            // Catch up at most one period late: missed ticks of a stalled clock are dropped.
            entry->due += entry->period;
            if (entry->due <= now) {
                entry->due = now + entry->period;
            }
            enqueue(*entry);
            // Moved out while it runs, not copied: it may cancel its own entry.
            fn = std::move(entry->fn);
        } else {
            fn = release(*entry);
        }
        dropStaleTop();
        if (fn) {
            fn();
            if (!alive) {
                return;  // a callback destroyed this scheduler
            }
            if (repeats) {
                if (TimerEntry* still = find(id); still && !still->fn) {
                    still->fn = std::move(fn);
                }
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
    frames_.fire();
}

std::int64_t Scheduler::nextDeadline() const {
    std::int64_t next = std::numeric_limits<std::int64_t>::max();
    if (!queue_.empty()) {
        next = queue_.front().due;
    }
    if (!frames_.empty()) {
        next = std::min(next, nextFrameDue_);
    }
    return next;
}

}  // namespace platform::core
