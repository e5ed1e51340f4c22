#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

// The display properties the panel tweens. A tween of a property replaces the running one of
// the same property on the same object.
namespace vuvizodizav::slots::intern::view::menu::tweens {

using DisplayProperty = platform::tween::Property<platform::display::DisplayObject>;
using Change = platform::tween::Change<platform::display::DisplayObject>;

inline const DisplayProperty& x() {
    static const DisplayProperty p(
        "x", [](const platform::display::DisplayObject& o) { return double(o.x()); },
        [](platform::display::DisplayObject& o, double v) { o.setX(float(v)); });
    return p;
}
inline const DisplayProperty& y() {
    static const DisplayProperty p(
        "y", [](const platform::display::DisplayObject& o) { return double(o.y()); },
        [](platform::display::DisplayObject& o, double v) { o.setY(float(v)); });
    return p;
}
inline const DisplayProperty& scale() {
    static const DisplayProperty p(
        "scale", [](const platform::display::DisplayObject& o) { return double(o.scaleX()); },
        [](platform::display::DisplayObject& o, double v) { o.setScale(float(v)); });
    return p;
}

template <class T>
std::shared_ptr<platform::tween::Tween> start(
    const std::shared_ptr<T>& target, double seconds, std::initializer_list<Change> changes,
    platform::tween::Ease ease = &platform::tween::ease::quadOut) {
    auto t = platform::tween::Tween::create(
        std::static_pointer_cast<platform::display::DisplayObject>(target), seconds, changes);
    t->ease(ease);
    return platform::tween::TweenEngine::shared().start(t);
}

}  // namespace vuvizodizav::slots::intern::view::menu::tweens
