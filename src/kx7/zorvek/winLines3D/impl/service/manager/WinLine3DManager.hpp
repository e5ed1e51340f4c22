/*
 * Turns calls to show or remove a win line into signal dispatches, so a caller needs no reference
 * to the view that draws it.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/winLines3D/api/manager/IWinLine3DManager.hpp"

namespace platform::inject {
class Injector;
}

namespace kx7::zorvek::winLines3D::impl::service::manager {

class WinLine3DManager : public api::manager::IWinLine3DManager {
  public:
    explicit WinLine3DManager(platform::inject::Injector& in);

    // Nothing is stored here: a request reaches the listeners connected at that moment, and a
    // later listener does not get it.
    void showOneWinLine(int id, const std::string& positions, double delay) override {
        select_.dispatch(id, positions, delay);
    }
    api::manager::signal::SelectOneWinLine& selectOneWinLine() override { return select_; }
    void removeWinLine3d() override { remove_.dispatch(); }
    api::manager::signal::RemoveWinLine& removeWinLine() override { return remove_; }
    signal::IdleableSignal& idleableSignal() override { return *idleable_; }

  private:
    api::manager::signal::SelectOneWinLine select_;
    api::manager::signal::RemoveWinLine remove_;
    // Shared with the injector's other users, unlike the two request signals above.
    std::shared_ptr<signal::IdleableSignal> idleable_;
};

}  // namespace kx7::zorvek::winLines3D::impl::service::manager
