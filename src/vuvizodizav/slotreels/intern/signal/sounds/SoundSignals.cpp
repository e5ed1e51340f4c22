/*
 * Makes the reel sound signals known by name, each under the package prefix followed by its class
 * name.
 */
#include "vuvizodizav/slotreels/intern/signal/sounds/SoundSignals.hpp"

#include <string>

#include "platform/signals/SignalRegistrar.hpp"

namespace vuvizodizav::slotreels::intern::signal::sounds {

namespace {

constexpr const char* kPackage = "com.vuvizodizav.slotreels.intern.signal.sounds::";

template <class T>
void add(const char* name) {
    // Each signal type has its own static here, built on the first call, so later calls register
    // nothing more.
    static const platform::signals::SignalRegistrar<T> registrar(std::string(kPackage) + name);
}

}  // namespace

void registerReelSoundSignals() {
    add<ReelStartedToStop>("ReelStartedToStop");
    add<PlayTickStopReelSound>("PlayTickStopReelSound");
    add<PlayStopSymbolSound>("PlayStopSymbolSound");
    add<SymbolExpanded>("SymbolExpanded");
}

}  // namespace vuvizodizav::slotreels::intern::signal::sounds
