#pragma once

#include "platform/gpu/Pixels.hpp"
#include "platform/physics/Outline.hpp"
#include "platform/physics/World.hpp"

namespace kx7::wheelOfFortune::Utils {

// A picture as an iso function for contour tracing: negative where the picture is opaque.
class BitmapDataIso {
  public:
    static constexpr int kDefaultThreshold = 128;

    explicit BitmapDataIso(const platform::gpu::Pixels& bitmap, int threshold = kDefaultThreshold)
        : mBitmap(bitmap), mThreshold(threshold) {}

    // Bilinear blend of threshold - alpha at the four pixels around (x, y); a pixel outside
    // the picture counts as transparent.
    float iso(float x, float y) const;
    platform::physics::Bounds bounds() const {
        return {0, 0, float(mBitmap.width), float(mBitmap.height)};
    }
    platform::physics::IsoFunction function() const {
        return [this](float x, float y) { return iso(x, y); };
    }

  private:
    int alpha(int x, int y) const;
    const platform::gpu::Pixels& mBitmap;
    int mThreshold;
};

// A dynamic body whose convex shapes are traced from an iso function, with its centre of mass
// at its origin; centreOffset receives where that origin lies in the traced (scaled) frame.
class IsoBody {
  public:
    // scale multiplies every traced length; shapes get the callback type.
    static platform::physics::Body run(platform::physics::World& world, const BitmapDataIso& iso,
                                       platform::physics::Bounds bounds, float scale = 1,
                                       int callbackType = 0, float cellWidth = 8,
                                       float cellHeight = 8, int quality = 2,
                                       float simplification = 1.5f,
                                       platform::physics::Vec* centreOffset = nullptr);
};

}  // namespace kx7::wheelOfFortune::Utils
