/*
 * Checks that the names sound configurations use to bind signals match the names the signal
 * classes report about themselves. One table pairs each binding name with an instance of its
 * signal. The loop joins the name to the package, asks the class registry whether the result is a
 * registered signal, and compares it with the signal's own qualified name. The registration call
 * has to come first, because the registry is queried by name alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SoundTriggerSignalRegistry.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"

namespace {

namespace sig = vuvizodizav::slots::intern::signal;

// The names the game's sound configurations bind, joined to the game component's package as
// the sound tool joins them, name each signal's class.
TEST(SoundTriggerSignals, EachBindingNameIsTheFullNameOfItsSignal) {
    sig::registerSoundTriggerSignals();
    const std::string package = "com.vuvizodizav.slots.intern.signal";
    struct Case {
        const char* onSignal;
        // Held by the base type, so one loop can ask signals of different classes for their
        // qualified name. The bound name need not follow the C++ namespace: WonFreeSpin lives in
        // sig::freeSpin but is bound under spin.freeSpin.
        std::shared_ptr<platform::signals::SignalBase> signal;
    } cases[] = {
        {"sounds::AllReelsStopped", std::make_shared<sig::sounds::AllReelsStopped>()},
        {"sounds::PlayCollectSound", std::make_shared<sig::sounds::PlayCollectSound>()},
        {"sounds::PlayMuteAutoSpinSound", std::make_shared<sig::sounds::PlayMuteAutoSpinSound>()},
        {"sounds::PlayMuteSpinSound", std::make_shared<sig::sounds::PlayMuteSpinSound>()},
        {"sounds::PlayTipOpenSound", std::make_shared<sig::sounds::PlayTipOpenSound>()},
        {"sounds::PlayTipCloseSound", std::make_shared<sig::sounds::PlayTipCloseSound>()},
        {"sounds::PlayWinningLinesSound", std::make_shared<sig::sounds::PlayWinningLinesSound>()},
        {"sounds::IntroSound", std::make_shared<sig::sounds::IntroSound>()},
        {"spin::RequestSpin", std::make_shared<sig::spin::RequestSpin>()},
        {"autoPlay::RequestAutoSpin", std::make_shared<sig::autoPlay::RequestAutoSpin>()},
        {"spin.freeSpin::RequestFreeSpin",
         std::make_shared<sig::spin::freeSpin::RequestFreeSpin>()},
        {"spin.freeSpin::WonFreeSpin", std::make_shared<sig::freeSpin::WonFreeSpin>()},
        {"spin.freeSpin::FreeSpinResumed",
         std::make_shared<sig::spin::freeSpin::FreeSpinResumed>()},
        {"bonus::BonusGameResumed", std::make_shared<sig::bonus::BonusGameResumed>()},
        {"::ExitGameSignal", std::make_shared<sig::ExitGameSignal>()},
        {"::GameStarted", std::make_shared<sig::GameStarted>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.onSignal);
        const std::string name = c.onSignal;
        // A name in a subpackage gets a dot, giving "...signal.sounds::IntroSound", while a name
        // that starts with a colon is appended directly, giving "...signal::GameStarted".
        const std::string full = package + (name[0] == ':' ? "" : ".") + name;
        EXPECT_TRUE(platform::core::ClassRegistry::isSignal(full));
        EXPECT_EQ(full, c.signal->qualifiedName());
    }
}

}  // namespace
