#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.hpp"

namespace vuvizodizav::net {

// The check and resend timers of one tracked send. Each fires once and then dispatches its
// WebTimeoutEvent; nothing cancels them, the transport's handlers look the id up instead. The
// scheduler keeps a started pair alive until both have fired.
class WebServiceTimer : public platform::core::EventDispatcher,
                        public std::enable_shared_from_this<WebServiceTimer> {
  public:
    static constexpr std::int64_t CHECK_DELAY_MS = 4500;
    static constexpr std::int64_t RESEND_DELAY_MS = 7500;

    // Starts both timers on the process's scheduler.
    void init(const std::string& id);
    const std::string& id() const { return id_; }
    void setId(const std::string& id) { id_ = id; }

    // Delays of the two timers; changing them affects only a later init.
    std::int64_t checkTimer() const { return checkMs_; }
    void setCheckTimer(std::int64_t ms) { checkMs_ = ms; }
    std::int64_t resendTimer() const { return resendMs_; }
    void setResendTimer(std::int64_t ms) { resendMs_ = ms; }

    // Does nothing: a started pair always runs out.
    void stopTimer() {}

  private:
    void fire(const char* type);

    std::string id_;
    std::int64_t checkMs_ = CHECK_DELAY_MS;
    std::int64_t resendMs_ = RESEND_DELAY_MS;
};

}  // namespace vuvizodizav::net
