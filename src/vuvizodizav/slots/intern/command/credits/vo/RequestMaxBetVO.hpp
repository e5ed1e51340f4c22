#pragma once

namespace vuvizodizav::slots::intern::command::credits::vo {

// The max-bet button sends (false, true, false), the min-bet button (false, false, true).
class RequestMaxBetVO {
  public:
    RequestMaxBetVO(bool spin, bool max, bool min) : spin(spin), max(max), min(min) {}
    bool spin, max, min;
};

}  // namespace vuvizodizav::slots::intern::command::credits::vo
