#pragma once

#include <memory>

#include "vuvizodizav/slots/bonus/SignalBusBonus.hpp"

namespace vuvizodizav::slots::bonus {

// The lucky-shells bonus of game "14".
class BonusStatuan : public SignalBusBonus {
  public:
    BonusStatuan();
    std::shared_ptr<platform::display::Sprite> game() override;

  protected:
    // Leaves the host's stage as it is.
    void init() override {}
    void onSoundTransformed(const platform::audio::SoundTransform& transform) override;
};

}  // namespace vuvizodizav::slots::bonus
