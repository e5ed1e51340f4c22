#pragma once

#include <cmath>
#include <cstdint>

// The sample wheel's geometry and colours, shared with the tests that read its pixels.
namespace assetgen::wheel {

constexpr int kWheelSize = 1000;
constexpr int kSectors = 36;
constexpr int kRimWidth = 22;
constexpr int kPointerWidth = 96;
constexpr int kPointerHeight = 48;

struct Colour {
    std::uint8_t r, g, b;
};

// Sector k has hue 10 k degrees: every sector is told apart by its hue alone.
inline Colour sectorColour(int k) {
    const double h = std::fmod(k * 10.0, 360.0) / 60.0;
    const double c = 0.85 * 0.95, x = c * (1 - std::fabs(std::fmod(h, 2.0) - 1)), m = 0.95 - c;
    double r = 0, g = 0, b = 0;
    switch (int(h)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const auto byte = [](double v) { return std::uint8_t(std::lround((v)*255)); };
    return {byte(r + m), byte(g + m), byte(b + m)};
}

// The sector whose hue is nearest to an RGB colour.
inline int sectorOfColour(int r, int g, int b) {
    int best = -1;
    int bestDistance = 1 << 30;
    for (int k = 0; k < kSectors; ++k) {
        const Colour c = sectorColour(k);
        const int d = (c.r - r) * (c.r - r) + (c.g - g) * (c.g - g) + (c.b - b) * (c.b - b);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

// The wheel-local sector at a screen angle (degrees, y down): sector k spans the angles
// -(10 k + 10) to -10 k, so a clockwise turn of 10 k to 10 k + 10 degrees brings it under a
// pointer at angle 0.
inline int sectorAtAngle(double degrees) {
    double a = std::fmod(-degrees, 360.0);
    if (a < 0) {
        a += 360;
    }
    return int(a / 10) % kSectors;
}

}  // namespace assetgen::wheel
