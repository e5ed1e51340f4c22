#pragma once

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
// Overshoot 1.70158.
double backIn(double t);
double backOut(double t);
double backInOut(double t);
// Amplitude 1, period 0.3 of the duration.
double elasticIn(double t);
double elasticOut(double t);
double elasticInOut(double t);
// Comes to rest after three bounces.
double bounceOut(double t);
}  // namespace ease

}  // namespace platform::tween
