#include "platform/native/PushNotifications.hpp"

#include <cstdio>
#include <random>

#include "platform/core/Scheduler.hpp"

namespace platform::native {

void DesktopPushNotifications::start() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    char text[40];
    std::snprintf(text, sizeof(text), "desktop-%016llx", static_cast<unsigned long long>(random()));
    core::Timebase::scheduler().setTimeout(
        0, [this, alive = life_.watch(), token = std::string(text)] {
            if (alive) {
                onRegistered.fire(token);
            }
        });
}

}  // namespace platform::native
