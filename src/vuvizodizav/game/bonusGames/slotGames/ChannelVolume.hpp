#pragma once

#include "platform/audio/SoundChannel.hpp"
#include "platform/tween/Property.hpp"

namespace vuvizodizav::game::bonusGames::slotGames {

// A playing sound's volume as a tween property: how the pick games fade their sounds.
const platform::tween::Property<platform::audio::SoundChannel>& channelVolume();

}  // namespace vuvizodizav::game::bonusGames::slotGames
