#pragma once

#include <memory>

#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"

namespace vuvizodizav::slotreels::api {

namespace impl {
class ReelClickedAPI;
}

// What setupSlotReels declares it returns; the game works with the ReelsManager behind it.
class IReelsManager {
  public:
    virtual ~IReelsManager() = default;
    virtual void startSpinning() = 0;
    virtual void stop() = 0;
    virtual void immediateStop() = 0;
    // A single reel is stopped by a tap on it, not through here.
    virtual void singleStop(const std::shared_ptr<intern::model::reel::ClickedPositionVO>&) = 0;
    virtual const std::shared_ptr<impl::ReelClickedAPI>& reelClicked() const = 0;
    virtual void setReelClicked(std::shared_ptr<impl::ReelClickedAPI> signal) = 0;
};

}  // namespace vuvizodizav::slotreels::api
