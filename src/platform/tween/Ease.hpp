#pragma once

#include <cmath>

namespace platform::tween {

// An easing maps linear progress 0..1 to eased progress (0 at 0, 1 at 1).
using Ease = double (*)(double);

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);
double sineOut(double t);
// Overshoot 1.70158.
double backIn(double t);
double backOut(double t);
double backInOut(double t);
// Amplitude 1, period 0.3 of the duration.
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
// Progress rounded to the nearest of the levels 0, 1/N, ..., 1: a long fade that changes its
// look N times instead of on every frame, so that the frames between draw nothing, and that
// still shows both ends. N is a template argument so that the ease stays a plain function.
template <int N>
double steps(double t) {
    static_assert(N > 0);
    return t >= 1 ? 1 : std::round(t * N) / N;
}
// Comes to rest after three bounces.
double bounceOut(double t);
}  // namespace ease

}  // namespace platform::tween
