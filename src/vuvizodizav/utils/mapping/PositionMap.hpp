#pragma once

#include "platform/gpu/Geometry.hpp"
#include "vuvizodizav/utils/mapping/Map.hpp"

namespace vuvizodizav::utils::mapping {

// A map that gives the centre of an area.
class PositionMap : public Map {
  public:
    using Map::Map;

    // The centre of the box of the pixels exactly equal to color; (0, 0) when there is none.
    platform::gpu::Point getPosition(std::uint32_t color) const;
};

}  // namespace vuvizodizav::utils::mapping
