/*
 * Computes an area's centre from the box around its key colour.
 */
#include "vuvizodizav/utils/mapping/PositionMap.hpp"

#include "vuvizodizav/utils/mapping/Pixels32.hpp"

namespace vuvizodizav::utils::mapping {

platform::gpu::Point PositionMap::getPosition(std::uint32_t color) const {
    auto bitmap = bitmapData();
    if (!bitmap)
        return {0, 0};
    PixelRect box = colorBounds(*bitmap, color, true);
    if (box.empty())
        return {0, 0};
    // A box at (10, 20), 5 wide and 4 high, gives (12.5, 22).
    return {float(box.x) + float(box.w) / 2.f, float(box.y) + float(box.h) / 2.f};
}

}  // namespace vuvizodizav::utils::mapping
