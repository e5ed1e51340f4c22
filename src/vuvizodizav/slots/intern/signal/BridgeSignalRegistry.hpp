#pragma once

namespace vuvizodizav::slots::intern::signal {

// Registers every signal shared between the lobby and the slot game in the class registry,
// under its qualified name and as a signal. Calling it again changes nothing.
void registerBridgeSignals();

}  // namespace vuvizodizav::slots::intern::signal
