#pragma once

namespace vuvizodizav::slots::intern::model::enums {

// The render loop's modes.
struct EnterFrameName {
    static constexpr const char* UI = "ui";
    static constexpr const char* BONUS = "bonus";
    static constexpr const char* STOPPED = "stop";
};

}  // namespace vuvizodizav::slots::intern::model::enums
