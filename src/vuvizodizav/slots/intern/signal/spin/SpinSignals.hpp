#pragma once

#include <memory>
#include <string>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::spin {

using platform::signals::Signal;

// The server error code of a spin reply that asks for a new login ("10014", "10001").
class ResetLoginAfterSpinFailure : public Signal<std::string> {};

// Why the reels are asked to stop: "user_request" stops all at once, "timer" reel by reel.
class StopReasonVO {
  public:
    static constexpr const char* USER_REQUEST = "user_request";
    static constexpr const char* TIMER = "timer";
    explicit StopReasonVO(std::string reason) : reason_(std::move(reason)) {}
    const std::string& reason() const { return reason_; }

  private:
    std::string reason_;
};

// A spin, the next automatic spin or a free spin is asked for.
class RequestSpin : public Signal<> {};
class RequestAutoSpin : public Signal<> {};
class RequestFreeSpin : public Signal<> {};
class StopSpinning : public Signal<std::shared_ptr<StopReasonVO>> {};

// Where a round stands.
class ReadyToSpin : public Signal<> {};
class ReadyToCollect : public Signal<> {};
class ReadyToContinueFreeSpins : public Signal<> {};
class CollectCredits : public Signal<> {};
class NoMoreCredits : public Signal<> {};
class EnableExitGameAutoSpinNoMoreCredits : public Signal<> {};

// Auto play.
class StartAutoPlay : public Signal<> {};
class QuitAutoPlay : public Signal<> {};
class AutoPlayQuited : public Signal<> {};

// Free spins.
class WonFreeSpin : public Signal<> {};
class FreeSpinStarted : public Signal<> {};
class EndFreeSpin : public Signal<> {};

// The won-lines show.
class AllWinLinesDisplayedOnce : public Signal<> {};
class WinLinesCompleted : public Signal<> {};

// The player leaves the game; the text is the message id of a failed request, "" for none.
class ExitGameSignal : public Signal<std::string> {};

}  // namespace vuvizodizav::slots::intern::signal::spin

namespace vuvizodizav::slots::intern::signal::sounds {
class PlayMuteSpinSound : public platform::signals::Signal<> {};
class PlayMuteAutoSpinSound : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::intern::signal::sounds

namespace vuvizodizav::slots::intern::signal::info {
// The paytable opens; closes (by its screen); has closed.
class ShowInfo : public platform::signals::Signal<> {};
class ExitInfo : public platform::signals::Signal<> {};
class ExitedInfo : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::intern::signal::info

namespace vuvizodizav::slots::intern::signal::bonus {
// The bonus game is being put on screen.
class AddBonus : public platform::signals::Signal<> {};
}  // namespace vuvizodizav::slots::intern::signal::bonus
