#include "vuvizodizav/net/WebServiceTimer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ManualTime.hpp"
#include "vuvizodizav/events/WebTimeoutEvent.hpp"

namespace {

using vuvizodizav::events::WebTimeoutEvent;
using vuvizodizav::net::WebServiceTimer;

// A started pair outlives whoever made it, fires each event once at its delay (a negative delay
// counts as 0, equal delays fire check first) and is gone once both have fired.
TEST(WebServiceTimer, StartedPairFiresBothEventsOnceThenGoes) {
    struct Case {
        std::int64_t check, resend;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {4500, 7500, {"messageCheck@4500", "messageTimeOut@7500"}},
        {7500, 4500, {"messageTimeOut@4500", "messageCheck@7500"}},
        {-5, -10, {"messageCheck@0", "messageTimeOut@0"}},
        {20, 20, {"messageCheck@20", "messageTimeOut@20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.check) + "/" + std::to_string(c.resend));
        support::ManualTime time{1000};
        std::vector<std::string> log;
        std::weak_ptr<WebServiceTimer> gone;
        {
            auto timer = std::make_shared<WebServiceTimer>();
            for (const char* type : {WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT,
                                     WebTimeoutEvent::WEBSERVICETIMER_EVENT}) {
                timer->addEventListener(type, [&log, &time](platform::core::Event& e) {
                    auto& tick = static_cast<WebTimeoutEvent&>(e);
                    EXPECT_EQ("LOYW3V28", tick.msgId());
                    log.push_back(e.type() + "@" + std::to_string(time.now() - 1000));
                });
            }
            timer->setCheckTimer(c.check);
            timer->setResendTimer(c.resend);
            timer->init("LOYW3V28");
            gone = timer;
        }
        EXPECT_FALSE(gone.expired());
        time.advance(10'000);
        EXPECT_EQ(c.expected, log);
        EXPECT_TRUE(gone.expired());
    }
}

// Stopping after the first event keeps the second from firing and lets the timer go; a new
// init starts both over from then.
TEST(WebServiceTimer, StopEndsThePairAndInitStartsItOver) {
    support::ManualTime time{0};
    std::vector<std::string> log;
    auto timer = std::make_shared<WebServiceTimer>();
    for (const char* type :
         {WebTimeoutEvent::WEB_CHECK_MESSAGE_SENT, WebTimeoutEvent::WEBSERVICETIMER_EVENT}) {
        timer->addEventListener(type, [&log, &time](platform::core::Event& e) {
            log.push_back(e.type() + "@" + std::to_string(time.now()));
        });
    }
    timer->init("A");
    time.advance(5000);
    EXPECT_TRUE(timer->running());
    timer->stopTimer();
    EXPECT_FALSE(timer->running());
    time.advance(10'000);
    EXPECT_EQ((std::vector<std::string>{"messageCheck@4500"}), log);

    timer->init("A");
    time.advance(4000);
    timer->init("A");  // a running pair starts over
    time.advance(10'000);
    EXPECT_EQ((std::vector<std::string>{"messageCheck@4500", "messageCheck@23500",
                                        "messageTimeOut@26500"}),
              log);
    std::weak_ptr<WebServiceTimer> gone = timer;
    timer.reset();
    EXPECT_TRUE(gone.expired());
}

}  // namespace
