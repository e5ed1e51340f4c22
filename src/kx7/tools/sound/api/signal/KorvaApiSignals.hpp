#pragma once

#include <string>

#include "platform/audio/SoundTransform.hpp"
#include "platform/signals/Signal.hpp"

// The signals a manager tree shares: the volume setting and the stop requests.
namespace kx7::tools::sound::api::signal {

class VolumeManagerSignal : public platform::signals::Signal<platform::audio::SoundTransform> {};
// A sound id, or "all".
class StopPlayingSoundSignal : public platform::signals::Signal<std::string> {};

}  // namespace kx7::tools::sound::api::signal
