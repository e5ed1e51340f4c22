#pragma once

#include "platform/display/Stage.hpp"

namespace vuvizodizav::utils {

// Stage notices the framework listens to: the stage sends "resize" itself when its owner gives
// it a new window or back-buffer size.
struct StageEvents {
    static constexpr const char* RESIZE = platform::display::Stage::RESIZE;
};

}  // namespace vuvizodizav::utils
