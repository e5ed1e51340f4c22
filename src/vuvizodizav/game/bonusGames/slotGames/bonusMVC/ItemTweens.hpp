#pragma once

#include <memory>

#include "platform/tween/DisplayProperties.hpp"

// The display properties the pick games tween.
namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC::itemTweens {

using DisplayProperty = platform::tween::displayProperties::DisplayProperty;
using platform::tween::displayProperties::fade;
using platform::tween::displayProperties::scale;
using platform::tween::displayProperties::x;
using platform::tween::displayProperties::y;

// A started tween of target; the default ease is the exponential ease-in-out.
template <class T>
std::shared_ptr<platform::tween::Tween> start(
    const std::shared_ptr<T>& target, double seconds,
    std::initializer_list<platform::tween::displayProperties::DisplayChange> changes,
    double delay = 0, platform::tween::Ease ease = &platform::tween::ease::expoInOut) {
    return platform::tween::displayProperties::start(target, seconds, changes, ease, delay);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC::itemTweens
