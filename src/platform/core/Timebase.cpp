/*
 * Holds one process-wide pair of clock and scheduler, built on first use around a SystemClock. The
 * scheduler is built on that clock, so the two are replaced together: references from clock() and
 * scheduler() end with the next install, while sharedClock() keeps its clock alive.
 */
#include <utility>

#include "platform/core/Scheduler.hpp"

namespace platform::core {

namespace {

struct Installed {
    std::shared_ptr<Clock> clock;
    std::unique_ptr<Scheduler> scheduler;
};

Installed& installed() {
    static Installed state;
    if (!state.clock) {
        state.clock = std::make_shared<SystemClock>();
        state.scheduler = std::make_unique<Scheduler>(*state.clock);
    }
    return state;
}

}  // namespace

Clock& Timebase::clock() {
    return *installed().clock;
}

Scheduler& Timebase::scheduler() {
    return *installed().scheduler;
}

std::shared_ptr<Clock> Timebase::sharedClock() {
    return installed().clock;
}

void Timebase::install(std::shared_ptr<Clock> clock) {
    if (!clock) {
        clock = std::make_shared<SystemClock>();
    }
    // On a first call this builds a system pair, which is replaced at once below.
    auto& state = installed();
    // The scheduler detaches from its clock on destruction, so it goes first.
    state.scheduler.reset();
    state.clock = std::move(clock);
    state.scheduler = std::make_unique<Scheduler>(*state.clock);
}

void Timebase::installSystem() {
    install(std::make_shared<SystemClock>());
}

}  // namespace platform::core
