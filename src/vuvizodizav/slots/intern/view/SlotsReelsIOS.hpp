/*
 * Gives the reels the roles of an injectable view and of a hide-and-seek screen part, which here
 * only records in a flag whether the credit store is open.
 */
#pragma once

#include "platform/inject/View.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/reels/SlotReels.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"

namespace vuvizodizav::slots::intern::view {

class ISlotReelsIOS : public virtual reels::ISlotReels {};

// The game's reels view.
class SlotsReelsIOS : public reels::SlotReels,
                      public ISlotReelsIOS,
                      public IHideAndSeek,
                      public platform::inject::View {
  public:
    using slotreels::api::impl::SlotReels::SlotReels;
    // Flips and does not set, so each opening or closing must call just one of this and
    // tweenReels; both together cancel out.
    void tweenME() override { creditStoreOpen_ = !creditStoreOpen_; }
    void tweenReels() { creditStoreOpen_ = !creditStoreOpen_; }
    bool creditStoreOpen() const { return creditStoreOpen_; }
    const platform::inject::View* parentView() const override {
        return platform::viewbridge::nearestView(*this);
    }

  private:
    bool creditStoreOpen_ = false;
};

}  // namespace vuvizodizav::slots::intern::view
