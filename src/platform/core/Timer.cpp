#include "platform/core/Scheduler.hpp"

namespace platform::core {

Timer::Timer(Scheduler& scheduler, std::int64_t delayMs, int repeatCount)
    : scheduler_(scheduler),
      schedulerAlive_(scheduler.lifetime()),
      delayMs_(delayMs),
      repeatCount_(repeatCount < 0 ? 0 : repeatCount) {}

Timer::~Timer() {
    life_.end();
    stop();
}

void Timer::start() {
    if (running()) {
        return;
    }
    if (!schedulerAlive_) {
        return;
    }
    id_ = scheduler_.setInterval(delayMs_, [this, alive = life_.watch()] {
        if (alive) {
            tick();
        }
    });
}

void Timer::stop() {
    if (id_ != 0 && schedulerAlive_) {
        scheduler_.cancel(id_);
    }
    id_ = 0;
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::setDelay(std::int64_t ms) {
    delayMs_ = ms;
    if (running()) {
        // Restart with the new period, keeping the count.
        stop();
        start();
    }
}

void Timer::tick() {
    const auto alive = life_.watch();  // this Timer may be destroyed by either callback
    ++count_;
    const bool done = repeatCount_ > 0 && count_ >= repeatCount_;
    if (done) {
        stop();  // before the tick, so that onTick may start it again
    }
    if (auto fn = onTick) {
        fn();
        if (!alive) {
            return;
        }
    }
    if (done) {
        if (auto fn = onComplete) {
            fn();
        }
    }
}

}  // namespace platform::core
