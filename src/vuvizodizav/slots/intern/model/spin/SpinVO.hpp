#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vuvizodizav/slotreels/intern/model/reel/vo/StopsVO.hpp"

namespace vuvizodizav::slots::intern::model::spin {

// The reel stops of one reply: the visible window row by row and the extra rows. They are kept
// as the reels take them, so that handing them on copies nothing, and inside the spin, so that
// a reply costs one allocation for both.
class SpinVO : public std::enable_shared_from_this<SpinVO> {
  public:
    using Stops = slotreels::intern::model::reel::vo::StopsVO;

    SpinVO() : SpinVO({}, {}) {}
    SpinVO(std::vector<std::string> stops, std::vector<std::string> extraStops)
        : stops_(std::move(stops), std::move(extraStops)) {}

    const std::vector<std::string>& stops() const { return stops_.stopValues(); }
    const std::vector<std::string>& extraStops() const { return stops_.extraStopValues(); }
    // What the reels are given: the stops, keeping the spin alive while the reels hold them.
    // Only a spin a shared_ptr holds has them to give (std::bad_weak_ptr otherwise).
    std::shared_ptr<Stops> reelStops() {
        return std::shared_ptr<Stops>(shared_from_this(), &stops_);
    }

  private:
    Stops stops_;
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
