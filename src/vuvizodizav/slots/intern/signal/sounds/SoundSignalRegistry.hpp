#pragma once

namespace vuvizodizav::slots::intern::signal::sounds {

// Registers the game's signals that sound configurations bind, under the names the
// configurations give them. Calling it again changes nothing.
void registerSoundBoundSignals();

}  // namespace vuvizodizav::slots::intern::signal::sounds
