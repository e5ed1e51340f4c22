#pragma once

namespace vuvizodizav::utils {

// Stage notices the framework listens to. The display tree's stage does not send "resize" by
// itself: whoever changes the stage's size dispatches it on the stage.
struct StageEvents {
    static constexpr const char* RESIZE = "resize";
};

}  // namespace vuvizodizav::utils
