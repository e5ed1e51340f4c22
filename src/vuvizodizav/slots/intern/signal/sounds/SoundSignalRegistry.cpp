/*
 * Binds signal classes to the full text names that sound configurations use. One public function
 * calls a template once per class, and each instantiation keeps its registrar in a function-local
 * static, which is what makes repeated calls harmless.
 */
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignalRegistry.hpp"

#include <string>

#include "platform/signals/SignalRegistrar.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::signal::sounds {

namespace {

constexpr const char* kPackage = "com.vuvizodizav.slots.intern.signal";

// One registrar per class, made on the first call only. path is what a configuration writes
// under the game's package: "sounds::PlayCollectSound", or "::GameStarted" for the package's own.
template <class T>
void add(const char* path) {
    const std::string p = path;
    // A path starting with "::" follows the package directly, others get a dot: "::GameStarted"
    // ends in "signal::GameStarted", "spin::RequestSpin" in "signal.spin::RequestSpin". The static
    // belongs to T, so a second path for the same class would be ignored.
    static const platform::signals::SignalRegistrar<T> registrar(
        std::string(kPackage) + (p.rfind("::", 0) == 0 ? p : "." + p));
}

}  // namespace

void registerSoundBoundSignals() {
    add<spin::RequestSpin>("spin::RequestSpin");
    add<autoPlay::RequestAutoSpin>("autoPlay::RequestAutoSpin");
    add<spin::freeSpin::RequestFreeSpin>("spin.freeSpin::RequestFreeSpin");
    // The class comes from signal::freeSpin although its path says "spin.freeSpin"; the path is
    // free text that the compiler can't check against the type.
    add<freeSpin::WonFreeSpin>("spin.freeSpin::WonFreeSpin");
    add<PlayWinningLinesSound>("sounds::PlayWinningLinesSound");
    add<PlayMuteSpinSound>("sounds::PlayMuteSpinSound");
    add<PlayMuteAutoSpinSound>("sounds::PlayMuteAutoSpinSound");
    add<PlayTipOpenSound>("sounds::PlayTipOpenSound");
    add<PlayTipCloseSound>("sounds::PlayTipCloseSound");
    add<PlayCollectSound>("sounds::PlayCollectSound");
    add<IntroSound>("sounds::IntroSound");
    add<AllReelsStopped>("sounds::AllReelsStopped");
    add<GameStarted>("::GameStarted");
    add<ExitGameSignal>("::ExitGameSignal");
}

}  // namespace vuvizodizav::slots::intern::signal::sounds
