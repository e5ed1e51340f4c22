#pragma once

namespace vuvizodizav::slots::bonus {

// A bonus game the slot game hosts; the host's operations come with the bonus host.
class ISlotBonusGame {
  public:
    virtual ~ISlotBonusGame() = default;
};

}  // namespace vuvizodizav::slots::bonus
