#pragma once

namespace vuvizodizav::slots::intern::signal {

// Registers the game's signals that sound configurations bind by name ("sounds::PlayCollectSound",
// "spin.freeSpin::WonFreeSpin", "::GameStarted", ...) under their full names, so that the sound
// tool finds each class. Calling it again changes nothing.
void registerSoundTriggerSignals();

}  // namespace vuvizodizav::slots::intern::signal
