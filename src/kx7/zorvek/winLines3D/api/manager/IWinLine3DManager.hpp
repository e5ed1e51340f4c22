#pragma once

#include <string>

#include "kx7/zorvek/winLines3D/api/manager/signal/ManagerSignals.hpp"
#include "kx7/zorvek/winLines3D/impl/signal/WinLineSignals.hpp"

namespace kx7::zorvek::winLines3D::api::manager {

// The only way into the 3D win lines.
class IWinLine3DManager {
  public:
    virtual ~IWinLine3DManager() = default;
    // Shows line id over the reels the positions string names; removed after delay seconds,
    // never when delay is 0.
    virtual void showOneWinLine(int id, const std::string& positions, double delay) = 0;
    virtual signal::SelectOneWinLine& selectOneWinLine() = 0;
    virtual void removeWinLine3d() = 0;
    virtual signal::RemoveWinLine& removeWinLine() = 0;
    // False when a line comes on screen, true when it goes.
    virtual impl::signal::IdleableSignal& idleableSignal() = 0;
};

}  // namespace kx7::zorvek::winLines3D::api::manager
