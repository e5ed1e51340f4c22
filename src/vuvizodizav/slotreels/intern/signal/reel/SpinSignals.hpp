#pragma once

#include <memory>
#include <string>

#include "platform/scene3d/ObjectContainer3D.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/TapSignals.hpp"

// The engine's inner signals of a spin, one instance each in the engine's context; every
// reel's mediator hears them.
namespace vuvizodizav::slotreels::intern::signal::reel {

// The background look, also the prefix of the per-reel background frames.
struct BackgroundType {
    static constexpr const char* DEFAULT = "reelBg";
    static constexpr const char* FREESPIN = "freeSpinBg";
};

class SpinReels : public platform::signals::Signal<> {};
// The reel id ("" for every reel), then the delay in seconds.
class StopSingleReel : public platform::signals::Signal<std::string, double> {};
// The symbols container of the reel that begins to stop.
class UpdateSingleSymbolValues
    : public platform::signals::Signal<std::shared_ptr<platform::scene3d::ObjectContainer3D>> {};

}  // namespace vuvizodizav::slotreels::intern::signal::reel

// Set-up, once per engine.
namespace vuvizodizav::slotreels::intern::signal {

class PopulateModels : public platform::signals::Signal<> {};
class CreateReels : public platform::signals::Signal<> {};
class ConfigureReels : public platform::signals::Signal<> {};

}  // namespace vuvizodizav::slotreels::intern::signal
