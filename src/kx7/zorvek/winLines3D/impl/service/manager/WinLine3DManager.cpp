/*
 * Constructs the win-line manager with the idle signal the injector supplies; the other two
 * signals start out default-made.
 */
#include "kx7/zorvek/winLines3D/impl/service/manager/WinLine3DManager.hpp"

#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::winLines3D::impl::service::manager {

WinLine3DManager::WinLine3DManager(platform::inject::Injector& in)
    : idleable_(in.getInstance<signal::IdleableSignal>()) {}

}  // namespace kx7::zorvek::winLines3D::impl::service::manager
