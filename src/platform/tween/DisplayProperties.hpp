#pragma once

#include <initializer_list>
#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

// The display properties views tween, one instance each. Header only: it ties the tweens to the
// display objects for the modules that link both.
namespace platform::tween::displayProperties {

using DisplayProperty = Property<display::DisplayObject>;
using DisplayChange = Change<display::DisplayObject>;

inline const DisplayProperty& alpha() {
    static const DisplayProperty p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}
// Alpha that carries visibility: faded to 0 an object is hidden and takes no touches, any fade
// upwards shows it again.
inline const DisplayProperty& fade() {
    static const DisplayProperty p = [] {
        DisplayProperty q(
            "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
            [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
        q.fades([](display::DisplayObject& o, bool on) { o.setVisible(on); });
        return q;
    }();
    return p;
}
inline const DisplayProperty& x() {
    static const DisplayProperty p(
        "x", [](const display::DisplayObject& o) { return double(o.x()); },
        [](display::DisplayObject& o, double v) { o.setX(float(v)); });
    return p;
}
inline const DisplayProperty& y() {
    static const DisplayProperty p(
        "y", [](const display::DisplayObject& o) { return double(o.y()); },
        [](display::DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}
inline const DisplayProperty& scale() {
    static const DisplayProperty p(
        "scale", [](const display::DisplayObject& o) { return double(o.scaleX()); },
        [](display::DisplayObject& o, double v) { o.setScale(float(v)); });
    return p;
}

// A started tween of target.
template <class T>
std::shared_ptr<Tween> start(const std::shared_ptr<T>& target, double seconds,
                             std::initializer_list<DisplayChange> changes, Ease ease,
                             double delay = 0) {
    auto t =
        Tween::create(std::static_pointer_cast<display::DisplayObject>(target), seconds, changes);
    t->ease(ease);
    if (delay > 0) {
        t->delay(delay);
    }
    return TweenEngine::shared().start(t);
}

}  // namespace platform::tween::displayProperties
