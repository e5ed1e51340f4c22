#include "vuvizodizav/events/ServiceEvent.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using vuvizodizav::events::ServiceEvent;

namespace {

// A reply event only refers to the body while it is dispatched: a clone kept by a listener
// must own its text, or it reads freed memory once the reply is gone.
TEST(ServiceEventTest, CloneOfAReplyOwnsTheBody) {
    std::unique_ptr<platform::core::Event> copy;
    {
        auto body =
            std::make_unique<std::string>("<action msgId=\"A1\"/> and enough text to leave SSO");
        ServiceEvent event(ServiceEvent::responseReceivedType(), *body);
        EXPECT_EQ(&event.body(), body.get());
        copy = event.clone();
    }
    auto& kept = static_cast<ServiceEvent&>(*copy);
    EXPECT_EQ(kept.type(), ServiceEvent::RESPONSE_RECEIVED);
    EXPECT_EQ(kept.body(), "<action msgId=\"A1\"/> and enough text to leave SSO");
    EXPECT_EQ(kept.message(), nullptr);
    // A clone of the clone still owns it.
    EXPECT_EQ(static_cast<ServiceEvent&>(*kept.clone()).body(), kept.body());
}

}  // namespace
