#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/vo/StopsVO.hpp"

// The reels engine's own signals, one instance each in the engine's context. The facade
// dispatches the first group; the engine's commands and reel mediators answer them.
namespace vuvizodizav::slotreels::intern::signal::reel {

using platform::signals::Signal;

// The stop kinds of NewStopAllReels.
struct StopType {
    static constexpr const char* REGULAR = "Stop on a regular way";
    static constexpr const char* IMMEDIATE = "Stop all Reels immediately";
};

// The animation text of AnimateSymbols: one character per reel, reel 0 first; "-" leaves the
// reel alone, a digit names the visible row ("1" = first).
class AnimationConfigurationVO {
  public:
    explicit AnimationConfigurationVO(std::string configuration)
        : configuration_(std::move(configuration)) {}
    const std::string& configuration() const { return configuration_; }

  private:
    std::string configuration_;
};

class NewSpinAllReels : public Signal<> {};
class NewStopAllReels : public Signal<std::string> {};
class SaveNextStops : public Signal<std::shared_ptr<model::reel::vo::StopsVO>> {};
// True: first end the running symbol animations.
class UpdateSymbolValues : public Signal<bool> {};
// The animation and how long it runs, in seconds.
class AnimateSymbols : public Signal<std::shared_ptr<AnimationConfigurationVO>, double> {};
// "reelBg" or "freeSpinBg".
class SetBackground : public Signal<std::string> {};
class SetSlotReelsTouchable : public Signal<bool> {};
class SingleReelStopClick : public Signal<> {};

// Answers of the engine.
class ReelsStopped : public Signal<> {};
class StartSpinAnimationComplete : public Signal<> {};

}  // namespace vuvizodizav::slotreels::intern::signal::reel
