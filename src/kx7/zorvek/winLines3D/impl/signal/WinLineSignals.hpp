/*
 * Gives each win-line message a signal class of its own, so that the injector can look it up by
 * type. Two signals with the same payload, such as the empty ones below, therefore stay distinct.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::winLines3D::impl::signal {

class ConfigureWinLines3D
    : public platform::signals::Signal<std::shared_ptr<api::vo::WinLine3DConfigVO>> {};
// True: nothing shown.
class IdleableSignal : public platform::signals::Signal<bool> {};

}  // namespace kx7::zorvek::winLines3D::impl::signal

namespace kx7::zorvek::winLines3D::impl::signal::config {

class Create3DObjects : public platform::signals::Signal<> {};
class AddWinLines3D : public platform::signals::Signal<> {};

}  // namespace kx7::zorvek::winLines3D::impl::signal::config
