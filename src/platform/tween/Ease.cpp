/*
 * Computes the easing curves as stateless functions of progress. The quad, cubic, quint and back
 * families write out only the In curve and derive the other two through outOf and inOutOf, so a
 * change to an In function changes its whole family.
 */
#include "platform/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace platform::tween::ease {

namespace {
constexpr double kBack = 1.70158;
constexpr double kPeriod = 0.3;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Turns the curve half round: quadIn at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
template <double (*In)(double)>
double outOf(double t) {
    return 1.0 - In(1.0 - t);
}
// In at half size, then its mirror image: quadIn gives 0.125 at 0.25 and 0.875 at 0.75.
template <double (*In)(double)>
double inOutOf(double t) {
    return t < 0.5 ? In(t * 2.0) / 2.0 : 1.0 - In((1.0 - t) * 2.0) / 2.0;
}
}  // namespace

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return outOf<quadIn>(t);
}
double quadInOut(double t) {
    return inOutOf<quadIn>(t);
}
double cubicIn(double t) {
    return t * t * t;
}
double cubicOut(double t) {
    return outOf<cubicIn>(t);
}
double cubicInOut(double t) {
    return inOutOf<cubicIn>(t);
}
double quintIn(double t) {
    return t * t * t * t * t;
}
double quintOut(double t) {
    return outOf<quintIn>(t);
}
double quintInOut(double t) {
    return inOutOf<quintIn>(t);
}
double expoIn(double t) {
    // The power is still 2^-10 at 0, so the start is pinned.
    return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
}
double expoOut(double t) {
    return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}
double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}
double expoInOut(double t) {
    return inOutOf<expoIn>(t);
}
double backIn(double t) {
    // Negative until t passes 1.70158 / 2.70158, about 0.63.
    return t * t * ((kBack + 1.0) * t - kBack);
}
double backOut(double t) {
    return outOf<backIn>(t);
}
double backInOut(double t) {
    return inOutOf<backIn>(t);
}

double elasticOut(double t) {
    // At 1 the formula is still about 0.0005 off, so the ends are returned outright.
    if (t <= 0.0 || t >= 1.0) {
        return t <= 0.0 ? 0.0 : 1.0;
    }
    // With amplitude 1 the phase shift is a quarter period.
    const double s = kPeriod / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * kTwoPi / kPeriod) + 1.0;
}
double elasticIn(double t) {
    return 1.0 - elasticOut(1.0 - t);
}
double elasticInOut(double t) {
    return inOutOf<elasticIn>(t);
}

double bounceOut(double t) {
    // Four falling arcs, each a quarter of the height of the one before.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    // 7.5625 is 2.75 squared, so this arc reaches 1 exactly where the next begins.
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

}  // namespace platform::tween::ease
