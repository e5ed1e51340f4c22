#pragma once

#include <memory>

namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slots::bonus {

// A bonus game as the slot game hosts it.
class ISlotBonusGame {
  public:
    virtual ~ISlotBonusGame() = default;
};

// A bonus game played on the slot's own reels.
class ISlotBonusGameReels : public virtual ISlotBonusGame {
  public:
    virtual void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) = 0;
    // True keeps the trigger's last won line on screen.
    virtual bool delayLastWinline() const = 0;
};

}  // namespace vuvizodizav::slots::bonus
