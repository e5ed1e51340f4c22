/*
 * Registers seventeen signals by qualified name and keeps a list of those names. add() does both
 * while building its per-class registrar, so a name enters the list as part of registering its
 * signal. soundTriggerSignalNames() runs the registration before reading, so callers may ask for
 * the names without any earlier setup.
 */
#include "vuvizodizav/slots/intern/signal/SoundTriggerSignalRegistry.hpp"

#include <string>

#include "platform/signals/SignalRegistrar.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace vuvizodizav::slots::intern::signal {

namespace {

constexpr const char* kPackage = "com.vuvizodizav.slots.intern.signal";

// Built on first use, so the list exists before the first registrar adds to it.
std::vector<std::string>& names() {
    static std::vector<std::string> all;
    return all;
}

template <class T>
void add(const char* subPackage, const char* name) {
    // With their signal base, so that the sound tool reaches the instance by the name.
    static const platform::signals::SignalRegistrar<T> registrar([&] {
        // Runs once for each T, because only the static's first initialisation evaluates it, so
        // repeated registration adds no duplicates. The lambda returns a string by value, so later
        // growth of the list can't affect what the registrar was given.
        names().push_back(std::string(kPackage) + subPackage + "::" + name);
        return names().back();
    }());
}

}  // namespace

void registerSoundTriggerSignals() {
    add<sounds::AllReelsStopped>(".sounds", "AllReelsStopped");
    add<sounds::PlayCollectSound>(".sounds", "PlayCollectSound");
    add<sounds::PlayMuteAutoSpinSound>(".sounds", "PlayMuteAutoSpinSound");
    add<sounds::PlayMuteSpinSound>(".sounds", "PlayMuteSpinSound");
    add<sounds::PlayTipOpenSound>(".sounds", "PlayTipOpenSound");
    add<sounds::PlayTipCloseSound>(".sounds", "PlayTipCloseSound");
    add<sounds::PlayWinningLinesSound>(".sounds", "PlayWinningLinesSound");
    add<sounds::IntroSound>(".sounds", "IntroSound");
    add<spin::RequestSpin>(".spin", "RequestSpin");
    add<autoPlay::RequestAutoSpin>(".autoPlay", "RequestAutoSpin");
    // The free-spin signals live in two namespaces here; the configurations know one package.
    add<spin::freeSpin::RequestFreeSpin>(".spin.freeSpin", "RequestFreeSpin");
    add<freeSpin::WonFreeSpin>(".spin.freeSpin", "WonFreeSpin");
    add<spin::freeSpin::FreeSpinResumed>(".spin.freeSpin", "FreeSpinResumed");
    add<bonus::BonusGameResumed>(".bonus", "BonusGameResumed");
    add<ExitGameSignal>("", "ExitGameSignal");
    add<GameStarted>("", "GameStarted");
    add<SoundTransformSignal>("", "SoundTransformSignal");
}

std::vector<std::string> soundTriggerSignalNames() {
    registerSoundTriggerSignals();
    // Copied out in the order of the calls above, from AllReelsStopped to SoundTransformSignal;
    // changing the result leaves the shared list alone.
    return names();
}

}  // namespace vuvizodizav::slots::intern::signal
