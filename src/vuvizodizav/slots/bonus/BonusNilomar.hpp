/*
 * Declares an adapter that leaves signals and replies to SignalBusBonus and adds its own view,
 * stage setup and sound handling.
 */
#pragma once

#include <memory>

#include "vuvizodizav/slots/bonus/SignalBusBonus.hpp"

namespace vuvizodizav::slots::bonus {

// The paired-stones bonus of game "18".
class BonusNilomar : public SignalBusBonus {
  public:
    BonusNilomar();
    std::shared_ptr<platform::display::Sprite> game() override;

  protected:
    void init() override;
    void onSoundTransformed(const platform::audio::SoundTransform& transform) override;
};

}  // namespace vuvizodizav::slots::bonus
