#pragma once

#include <cstdint>

namespace vuvizodizav::slots::intern::model::vo {

// The free-spin state after the last reply.
struct FreeSpinVO {
    std::int32_t totalFreeSpinsRemaining = 0;
    bool isFirst = false;
};

}  // namespace vuvizodizav::slots::intern::model::vo
