#pragma once

#include <string>

#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::winLines3D::api::manager::signal {

// Line id, positions string, seconds until it is removed (0: until the next line or a removal).
class SelectOneWinLine : public platform::signals::Signal<int, std::string, double> {};
class RemoveWinLine : public platform::signals::Signal<> {};

}  // namespace kx7::zorvek::winLines3D::api::manager::signal
