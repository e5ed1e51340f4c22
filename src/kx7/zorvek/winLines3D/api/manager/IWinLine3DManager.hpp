#pragma once

#include <string>

namespace kx7::zorvek::winLines3D::api::manager {

// What the slot game's rules ask of the 3D win lines.
class IWinLine3DManager {
  public:
    virtual ~IWinLine3DManager() = default;
    // Draws one line over the reels (id 0: a win on no line); a delay of 0 keeps it until it
    // is removed or replaced, else it goes after that many seconds.
    virtual void showOneWinLine(int id, const std::string& positions, double delay) = 0;
    virtual void removeWinLine3d() = 0;
};

}  // namespace kx7::zorvek::winLines3D::api::manager
