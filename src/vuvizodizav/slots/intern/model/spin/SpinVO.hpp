#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slotreels/intern/model/reel/vo/StopsVO.hpp"

namespace vuvizodizav::slots::intern::model::spin {

// The reel stops of one reply: the visible window row by row and the extra rows. They are kept
// as the reels take them, so that handing them on copies nothing.
class SpinVO {
  public:
    using Stops = slotreels::intern::model::reel::vo::StopsVO;

    SpinVO() : SpinVO({}, {}) {}
    SpinVO(std::vector<std::string> stops, std::vector<std::string> extraStops)
        : stops_(std::make_shared<Stops>(std::move(stops), std::move(extraStops))) {}

    const std::vector<std::string>& stops() const { return stops_->stopValues(); }
    const std::vector<std::string>& extraStops() const { return stops_->extraStopValues(); }
    // What the reels are given.
    const std::shared_ptr<Stops>& reelStops() const { return stops_; }

  private:
    std::shared_ptr<Stops> stops_;
};

// The reason of a stop, fixed when it is made.
class StopReasonVO {
  public:
    static constexpr const char* USER_REQUEST = "user_request";
    static constexpr const char* TIMER = "timer";

    explicit StopReasonVO(std::string reason) : reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

}  // namespace vuvizodizav::slots::intern::model::spin
