#pragma once

#include <memory>
#include <string>

#include "platform/scene3d/PointerInput3D.hpp"
#include "platform/signals/Signal.hpp"

// The signals of the two touch paths: taps on visible symbols and tap-to-stop on spinning reels.
namespace vuvizodizav::slotreels::intern::signal::reel {

using PointerEvent = std::shared_ptr<platform::scene3d::PointerEvent3D>;

// A visible tile's first release: the symbol id it shows and the pointer event.
class ReelTapped : public platform::signals::Signal<std::string, PointerEvent> {};
// The same tile released again within the tap window.
class ReelClicked : public platform::signals::Signal<std::string, PointerEvent> {};
// A press or a move on a reel's background while it takes taps.
class ClickSingleReel : public platform::signals::Signal<PointerEvent> {};
// The id of the reel to stop at once; every reel's mediator hears it.
class StopSingleReelClick : public platform::signals::Signal<std::string> {};

}  // namespace vuvizodizav::slotreels::intern::signal::reel
