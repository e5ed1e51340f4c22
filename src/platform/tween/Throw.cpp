#include "platform/tween/Throw.hpp"

#include <algorithm>
#include <cmath>

namespace platform::tween {

ThrowLanding predictThrow(double position, double velocity, double min, double max,
                          const ThrowSettings& settings) {
    if (min > max) {
        std::swap(min, max);
    }
    const double resistance = settings.resistance > 0 ? settings.resistance : 1;
    double seconds =
        std::clamp(std::abs(velocity) / resistance, settings.minSeconds, settings.maxSeconds);
    // Constant deceleration from velocity to rest covers velocity * time / 2.
    const double free = position + velocity * seconds / 2.0;
    const double landed = std::clamp(free, min, max);
    if (landed != free && velocity != 0 && (landed - position) * velocity > 0) {
        // Stopped by a bound: glide there at the release speed.
        seconds = std::clamp(2.0 * (landed - position) / velocity, settings.minSeconds,
                             settings.maxSeconds);
    }
    return ThrowLanding{landed, seconds};
}

}  // namespace platform::tween
