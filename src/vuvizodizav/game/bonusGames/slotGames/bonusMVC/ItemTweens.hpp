#pragma once

#include <memory>

#include "platform/display/DisplayObject.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

// The display properties the pick games tween. Fades carry visibility: faded to 0 an object is
// hidden.
namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC::itemTweens {

using DisplayProperty = platform::tween::Property<platform::display::DisplayObject>;

inline const DisplayProperty& fade() {
    static const DisplayProperty p = [] {
        DisplayProperty q(
            "alpha", [](const platform::display::DisplayObject& o) { return double(o.alpha()); },
            [](platform::display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
        q.fades([](platform::display::DisplayObject& o, bool on) { o.setVisible(on); });
        return q;
    }();
    return p;
}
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
    const std::shared_ptr<T>& target, double seconds,
    std::initializer_list<platform::tween::Change<platform::display::DisplayObject>> changes,
    double delay = 0, platform::tween::Ease ease = &platform::tween::ease::expoInOut) {
    auto t = platform::tween::Tween::create(
        std::static_pointer_cast<platform::display::DisplayObject>(target), seconds, changes);
    t->ease(ease);
    if (delay > 0)
        t->delay(delay);
    return platform::tween::TweenEngine::shared().start(t);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC::itemTweens
