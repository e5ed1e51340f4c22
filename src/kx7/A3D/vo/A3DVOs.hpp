#pragma once

namespace kx7::A3D::vo {

// The accelerometer's reading taken as the device's rest position.
class DefaultAccPositionVO {
  public:
    DefaultAccPositionVO(double x, double y, double z) : accX(x), accY(y), accZ(z) {}
    void updateDefaultPosition(double x, double y, double z) {
        accX = x;
        accY = y;
        accZ = z;
    }
    double accX;
    double accY;
    double accZ;
};

class CameraMovementStateVO {
  public:
    explicit CameraMovementStateVO(bool active = false) : active(active) {}
    bool active;
};

}  // namespace kx7::A3D::vo
