#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/viewbridge/DisplayView.hpp"

// The daily wheel of fortune and its coin multiplier game; what they draw is not built yet.
namespace kx7::wheelOfFortune::Views {

using WheelView = platform::viewbridge::DisplayView<platform::display::Sprite>;

class QuilloWheelOfFortune : public WheelView {};
class MultiplierBonusGameContainer : public WheelView {};
class Coin : public WheelView {};

}  // namespace kx7::wheelOfFortune::Views
