#include "platform/core/Clock.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

#include "platform/core/Scheduler.hpp"

namespace platform::core {

std::int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::attach(Scheduler* scheduler) {
    if (std::find(schedulers_.begin(), schedulers_.end(), scheduler) == schedulers_.end()) {
        schedulers_.push_back(scheduler);
    }
}

void ManualClock::detach(Scheduler* scheduler) {
    schedulers_.erase(std::remove(schedulers_.begin(), schedulers_.end(), scheduler),
                      schedulers_.end());
}

void ManualClock::advance(std::int64_t ms) {
    const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
    for (;;) {
        std::int64_t next = std::numeric_limits<std::int64_t>::max();
        for (Scheduler* s : schedulers_) {
            next = std::min(next, s->nextDeadline());
        }
        if (next > target) {
            break;
        }
        now_ = std::max(now_, next);
        // A callback may create or destroy schedulers: run only those still attached.
        // The copy reuses a spare buffer, so a step allocates nothing.
        std::vector<Scheduler*> snapshot;
        snapshot.swap(spare_);
        snapshot.assign(schedulers_.begin(), schedulers_.end());
        for (Scheduler* s : snapshot) {
            if (std::find(schedulers_.begin(), schedulers_.end(), s) != schedulers_.end()) {
                s->runDue();
            }
        }
        snapshot.swap(spare_);
    }
    now_ = std::max(now_, target);
}

namespace {

// Seconds and milliseconds of an epoch-ms instant, flooring so that times before 1970 work.
std::time_t toSeconds(std::int64_t epochMs, int* millis) {
    std::int64_t secs = epochMs / 1000;
    std::int64_t rem = epochMs % 1000;
    if (rem < 0) {
        rem += 1000;
        --secs;
    }
    if (millis) {
        *millis = static_cast<int>(rem);
    }
    return static_cast<std::time_t>(secs);
}

}  // namespace

LocalDateTime toLocalDateTime(std::int64_t epochMs) {
    int millis = 0;
    const std::time_t secs = toSeconds(epochMs, &millis);
    std::tm tm{};
    LocalDateTime out;
    tzset();  // localtime_r alone may keep a time zone read before TZ changed
    if (!localtime_r(&secs, &tm)) {
        return out;
    }
    out.year = tm.tm_year + 1900;
    out.month = tm.tm_mon + 1;
    out.day = tm.tm_mday;
    out.hour = tm.tm_hour;
    out.minute = tm.tm_min;
    out.second = tm.tm_sec;
    out.millisecond = millis;
    out.weekday = tm.tm_wday;
    return out;
}

int timezoneOffsetMinutes(std::int64_t epochMs) {
    const std::time_t secs = toSeconds(epochMs, nullptr);
    std::tm tm{};
    tzset();
    if (!localtime_r(&secs, &tm)) {
        return 0;
    }
    // tm_gmtoff is seconds east of UTC; the offset wanted is UTC minus local.
    return static_cast<int>(-tm.tm_gmtoff / 60);
}

}  // namespace platform::core
