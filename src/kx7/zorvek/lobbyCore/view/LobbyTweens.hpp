#pragma once

#include <functional>
#include <memory>

#include "platform/tween/DisplayProperties.hpp"

// The display properties the lobby's views tween.
namespace kx7::zorvek::lobbyCore::view::tweens {

using DisplayProperty = platform::tween::displayProperties::DisplayProperty;
using platform::tween::displayProperties::fade;
using platform::tween::displayProperties::scale;
using platform::tween::displayProperties::x;
using platform::tween::displayProperties::y;

// A started tween of target; the default ease is the quadratic ease-out.
template <class T>
std::shared_ptr<platform::tween::Tween> start(
    const std::shared_ptr<T>& target, double seconds,
    std::initializer_list<platform::tween::displayProperties::DisplayChange> changes,
    double delay = 0, platform::tween::Ease ease = &platform::tween::ease::quadOut) {
    return platform::tween::displayProperties::start(target, seconds, changes, ease, delay);
}

// A call after seconds, dropped once owner is gone.
inline std::shared_ptr<platform::tween::Tween> later(double seconds, std::weak_ptr<void> owner,
                                                     std::function<void()> fn) {
    auto t = platform::tween::Tween::createCall(std::move(fn), std::move(owner), true);
    t->delay(seconds);
    return platform::tween::TweenEngine::shared().start(t);
}

}  // namespace kx7::zorvek::lobbyCore::view::tweens
