#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundTransform.hpp"
#include "platform/display/Stage.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"

// The slot game's own signals, singletons of its context.
namespace vuvizodizav::slots::intern::signal {

using platform::signals::Signal;

// The server's id of the current game was written.
class GsidUpdated : public Signal<> {};
class GameStarted : public Signal<> {};
class DestroyGame : public Signal<> {};
// False: a full-screen bonus covers the game; true: back to the game.
class GameVisible : public Signal<bool> {};
class Resize : public Signal<std::shared_ptr<platform::display::Stage>> {};
class GameReadyToPlay : public Signal<> {};
class NoConnectionWarning : public Signal<> {};
// Leave the game; the id of a pending request to drop, or "".
class ExitGameSignal : public Signal<std::string> {};
// Resend the pending request of this id.
class RetrySpinMessage : public Signal<std::string> {};
// True: the spin's bet joins the level progress.
class UpdateProgressBar : public Signal<bool> {};
// Sends the level progress once configured; true would count the last bet in.
class RequestPlayerLevel : public Signal<bool> {};

}  // namespace vuvizodizav::slots::intern::signal

namespace vuvizodizav::slots::intern::signal::sounds {
class IntroSound : public platform::signals::Signal<> {};
class AllReelsStopped : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::intern::signal::sounds

namespace vuvizodizav::slots::intern::signal::config {
class ConfigureUI : public platform::signals::Signal<> {};
class ConfigureVO : public platform::signals::Signal<> {};
class ConfigureAnimationVO : public platform::signals::Signal<> {};
class GameConfigured : public platform::signals::Signal<> {};
class HideableMenuPopulated : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::intern::signal::config

namespace vuvizodizav::slots::intern::signal::idle {
// True when the frame rate dropped to 1, false when the game's rate was set.
class GameStateIdleSignal : public platform::signals::Signal<bool> {};
}  // namespace vuvizodizav::slots::intern::signal::idle

namespace vuvizodizav::slots::api::signal {
class IdleSignal : public platform::signals::Signal<bool> {};
class ForcedStopRequestedSignal : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::api::signal

namespace vuvizodizav::slots::intern::signal {
// Hands the game's volume to a bonus game that plays sounds of its own.
class SoundTransformSignal : public platform::signals::Signal<platform::audio::SoundTransform> {};
}  // namespace vuvizodizav::slots::intern::signal
