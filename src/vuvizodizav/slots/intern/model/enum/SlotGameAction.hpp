#pragma once

namespace vuvizodizav::slots::intern::model::enums {

// The action of a play request.
class SlotGameAction {
  public:
    // Throws IllegalOperationError: use the constants.
    SlotGameAction();

    static constexpr const char* SPIN = "SPIN";
    static constexpr const char* BONUS = "BONUS";
    static constexpr const char* STOP = "STOP";
    static constexpr const char* COLLECT = "COLLECT";
    static constexpr const char* CONTINUE = "CONTINUE";
    static constexpr const char* DEMO = "DEMO";
};

}  // namespace vuvizodizav::slots::intern::model::enums
