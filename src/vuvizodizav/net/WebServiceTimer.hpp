#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"

namespace vuvizodizav::net {

// The check and resend timers of one tracked send, on one scheduler entry: it fires at the
// earlier delay, dispatches that timer's WebTimeoutEvent and waits on for the later one. The
// scheduler keeps a started timer alive until both have fired or it is stopped.
class WebServiceTimer : public platform::core::EventDispatcher,
                        public std::enable_shared_from_this<WebServiceTimer> {
  public:
    static constexpr std::int64_t CHECK_DELAY_MS = 4500;
    static constexpr std::int64_t RESEND_DELAY_MS = 7500;

    // Starts both timers on the process's scheduler (a running pair starts over).
    void init(const std::string& id);
    const std::string& id() const { return id_; }
    void setId(const std::string& id) { id_ = id; }

    // Delays of the two timers; changing them affects only a later init.
    std::int64_t checkTimer() const { return checkMs_; }
    void setCheckTimer(std::int64_t ms) { checkMs_ = ms; }
    std::int64_t resendTimer() const { return resendMs_; }
    void setResendTimer(std::int64_t ms) { resendMs_ = ms; }

    // Whatever has not fired yet never does.
    void stopTimer();
    bool running() const { return entry_ != 0; }

  private:
    void step();
    void fire(const char* type);

    std::string id_;
    std::int64_t checkMs_ = CHECK_DELAY_MS;
    std::int64_t resendMs_ = RESEND_DELAY_MS;
    // Both deadlines count from init, so the second keeps its time however late the first ran.
    std::int64_t startMs_ = 0;
    bool firstFired_ = false;
    platform::core::TimerId entry_ = 0;
    platform::core::Scheduler* scheduler_ = nullptr;
    platform::core::LifetimeWatch schedulerAlive_;
};

}  // namespace vuvizodizav::net
