/*
 * Declares an adapter that inherits its signals and reply handling from SignalBusBonus and
 * supplies its own view, setup and sound handling.
 */
#pragma once

#include <memory>

#include "vuvizodizav/slots/bonus/SignalBusBonus.hpp"

namespace vuvizodizav::slots::bonus {

// The weapons-and-shields bonus of game "42".
class BonusArenox : public SignalBusBonus {
  public:
    BonusArenox();
    std::shared_ptr<platform::display::Sprite> game() override;

  protected:
    void init() override;
    void onSoundTransformed(const platform::audio::SoundTransform& transform) override;
};

}  // namespace vuvizodizav::slots::bonus
