/*
 * Declares the link between the win-line container and the signals around it. The constructor just
 * fetches the collaborators; connecting and configuring wait for initialize, which needs the
 * pieces to be in the container already.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::winLines3D::api::manager {
class IWinLine3DManager;
}
namespace kx7::zorvek::winLines3D::impl::signal {
class IdleableSignal;
}
namespace kx7::zorvek::winLines3D::impl::model {
class WinLines3DConfigModel;
class WinLines3DStateModel;
}  // namespace kx7::zorvek::winLines3D::impl::model

namespace kx7::zorvek::winLines3D::impl::view {

// Forward declarations are enough here, since the members below are shared pointers; the source
// file includes the full types it uses.
class WinLines3DContainer;

// Ties the container to the manager once every piece is in it.
class WinLines3DContainerMediator : public platform::inject::Mediator {
  public:
    explicit WinLines3DContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<WinLines3DContainer> view_;
    std::shared_ptr<model::WinLines3DStateModel> state_;
    std::shared_ptr<model::WinLines3DConfigModel> config_;
    std::shared_ptr<api::manager::IWinLine3DManager> manager_;
    std::shared_ptr<signal::IdleableSignal> idleable_;
};

}  // namespace kx7::zorvek::winLines3D::impl::view
