#pragma once

namespace vuvizodizav::slotreels::intern::model::vo {

// The reels' shake while they spin: on or off, and its largest angle in degrees.
class ReelShakeVO {
  public:
    ReelShakeVO(bool shakeEnabled, double shakeFactor)
        : shakeEnabled_(shakeEnabled), shakeFactor_(shakeFactor) {}
    bool shakeEnabled() const { return shakeEnabled_; }
    // 0.75 when none was given.
    double shakeFactor() const { return shakeFactor_ > 0 ? shakeFactor_ : 0.75; }

  private:
    bool shakeEnabled_;
    double shakeFactor_;
};

}  // namespace vuvizodizav::slotreels::intern::model::vo
