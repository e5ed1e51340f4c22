#pragma once

#include <string>
#include <vector>

namespace vuvizodizav::slots::intern::signal {

// Registers the game's signals that sound configurations bind by name ("sounds::PlayCollectSound",
// "spin.freeSpin::WonFreeSpin", "::GameStarted", ...) under their full names, so that the sound
// tool finds each class. Calling it again changes nothing.
void registerSoundTriggerSignals();
// The full names it registers.
std::vector<std::string> soundTriggerSignalNames();

}  // namespace vuvizodizav::slots::intern::signal
