#pragma once

#include <memory>

#include "kx7/tools/sound/api/VO/KorvaVO.hpp"
#include "platform/signals/Signal.hpp"

// Moments a sound starts or stops; the sound configuration binds them by class name.
namespace vuvizodizav::slots::intern::signal::sounds {

using platform::signals::Signal;

class PlayWinningLinesSound : public Signal<std::shared_ptr<kx7::tools::sound::api::VO::KorvaVO>> {
};
class PlayMuteSpinSound : public Signal<> {};
class PlayMuteAutoSpinSound : public Signal<> {};
class PlayTipOpenSound : public Signal<> {};
class PlayTipCloseSound : public Signal<> {};
class PlayCollectSound : public Signal<> {};

}  // namespace vuvizodizav::slots::intern::signal::sounds
