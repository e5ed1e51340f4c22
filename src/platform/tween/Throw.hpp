#pragma once

#include <memory>

#include "platform/tween/Property.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace platform::tween {

// How a flicked value slows down: a constant deceleration (units per second squared), with
// the glide kept between two durations.
struct ThrowSettings {
    double resistance = 2000;
    double minSeconds = 0.3;
    double maxSeconds = 2.0;
};

struct ThrowLanding {
    double position;  // where the value comes to rest, inside [min, max]
    double seconds;   // how long the glide takes
};

// Where a value at position, released at velocity (units per second), comes to rest inside
// [min, max], and how long it glides there. A quadratic ease-out over that time starts at the
// release velocity when the landing is not clamped.
ThrowLanding predictThrow(double position, double velocity, double min, double max,
                          const ThrowSettings& settings = {});

// Runs the glide of a flicked property of target to its landing.
template <class T>
std::shared_ptr<Tween> throwProperty(const std::shared_ptr<T>& target, const Property<T>& property,
                                     double velocity, double min, double max,
                                     const ThrowSettings& settings = {}) {
    const ThrowLanding landing = predictThrow(property.read(*target), velocity, min, max, settings);
    auto tween = Tween::create(target, landing.seconds, {property.to(landing.position)});
    tween->ease(&ease::quadOut);
    return TweenEngine::shared().start(tween);
}

}  // namespace platform::tween
