#pragma once

#include <memory>

#include "platform/tween/DisplayProperties.hpp"

// The display properties the panel tweens. A tween of a property replaces the running one of
// the same property on the same object.
namespace vuvizodizav::slots::intern::view::menu::tweens {

using DisplayProperty = platform::tween::displayProperties::DisplayProperty;
using Change = platform::tween::displayProperties::DisplayChange;
using platform::tween::displayProperties::scale;
using platform::tween::displayProperties::x;
using platform::tween::displayProperties::y;

template <class T>
std::shared_ptr<platform::tween::Tween> start(
    const std::shared_ptr<T>& target, double seconds, std::initializer_list<Change> changes,
    platform::tween::Ease ease = &platform::tween::ease::quadOut) {
    return platform::tween::displayProperties::start(target, seconds, changes, ease);
}

}  // namespace vuvizodizav::slots::intern::view::menu::tweens
