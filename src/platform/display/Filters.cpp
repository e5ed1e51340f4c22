#include "platform/display/Filters.hpp"

#include <algorithm>

#include "platform/display/Stage.hpp"

namespace platform::display {

void ColorMatrixFilter::adjustBrightness(float value) {
    gpu::ColorMatrix add;
    add.m[4] = add.m[9] = add.m[14] = value;
    matrix_ = add * matrix_;
    // The objects wearing it are not known here.
    Stage::requestFrameEverywhere();
}

GlowFilter::GlowFilter(std::uint32_t color, float alpha, float blur, float resolution)
    : color_(color & 0xFFFFFF),
      alpha_(std::max(0.f, alpha)),
      blur_(std::max(0.f, blur)),
      // Fewer pixels than this cannot show a shape; more than four per unit only cost.
      resolution_(std::clamp(resolution, 0.05f, 4.f)) {}

}  // namespace platform::display
