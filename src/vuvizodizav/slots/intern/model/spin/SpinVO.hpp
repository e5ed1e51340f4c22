#pragma once

#include <string>
#include <vector>

namespace vuvizodizav::slots::intern::model::spin {

// The reel stops of one reply: the visible window row by row and the extra rows.
class SpinVO {
  public:
    SpinVO() = default;
    SpinVO(std::vector<std::string> stops, std::vector<std::string> extraStops)
        : stops_(std::move(stops)), extraStops_(std::move(extraStops)) {}

    const std::vector<std::string>& stops() const { return stops_; }
    void setStops(std::vector<std::string> v) { stops_ = std::move(v); }
    const std::vector<std::string>& extraStops() const { return extraStops_; }
    void setExtraStops(std::vector<std::string> v) { extraStops_ = std::move(v); }

  private:
    std::vector<std::string> stops_, extraStops_;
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
