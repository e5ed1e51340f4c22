#pragma once

#include <memory>

#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "platform/signals/Signal.hpp"

// What the reels ask the sound configuration to play, by these class names.
namespace vuvizodizav::slotreels::intern::signal::sounds {

class ReelStartedToStop : public platform::signals::Signal<> {};
class PlayTickStopReelSound : public platform::signals::Signal<> {};
class PlayStopSymbolSound
    : public platform::signals::Signal<std::shared_ptr<kx7::tools::sound::api::VO::KorvaVO>> {};
class SymbolExpanded : public platform::signals::Signal<> {};

// Registers these classes under the names sound configurations give them. Calling it again
// changes nothing.
void registerReelSoundSignals();

}  // namespace vuvizodizav::slotreels::intern::signal::sounds
