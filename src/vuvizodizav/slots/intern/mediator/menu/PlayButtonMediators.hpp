/*
 * Declares one mediator for each play button, all built from the injector and started through
 * initialize(). The simple ones keep just a view and the signal it sends. Stop, collect and
 * continue also hold a private click signal and override destroy(), because they have connections
 * or a timer to undo. State about the game itself stays in shared models, while the members here
 * track what the current button is waiting for.
 */
#pragma once

#include <memory>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slots::intern::model {
// Forward declarations are enough because these types appear here just as shared_ptr targets; the
// source file includes the full definitions before using them.
class AutoPlayModel;
class GameStateModel;
class ISlotsModelIOS;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::view::menu::button {
class SpinButton;
class StopButton;
class CollectButton;
class ContinueButton;
class AutoButton;
class QuitAutoButton;
class FreeSpinsButton;
}  // namespace vuvizodizav::slots::intern::view::menu::button

// The mediators of the play buttons: what a click, or the game's own timing, makes them do.
namespace vuvizodizav::slots::intern::mediator::menu {

namespace button = view::menu::button;
namespace spin = signal::spin;

// Holds no state between clicks: the view sends the shared request by itself, and the same goes
// for the two auto play mediators below.
class SpinButtonMediator : public platform::inject::Mediator {
  public:
    explicit SpinButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::SpinButton> button_;
    std::shared_ptr<spin::RequestSpin> requestSpin_;
};

class AutoButtonMediator : public platform::inject::Mediator {
  public:
    explicit AutoButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::AutoButton> button_;
    std::shared_ptr<signal::autoPlay::StartAutoPlay> start_;
};

class QuitAutoButtonMediator : public platform::inject::Mediator {
  public:
    explicit QuitAutoButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::QuitAutoButton> button_;
    std::shared_ptr<signal::autoPlay::QuitAutoPlay> quit_;
};

// A click stops all reels at once; as soon as the reels can stop, the regular stop is sent.
class StopButtonMediator : public platform::inject::Mediator {
  public:
    explicit StopButtonMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    // Runs when the state model reports that both the response and the starting animation are
    // complete.
    void onStoppable();

    std::shared_ptr<button::StopButton> button_;
    std::shared_ptr<spin::StopSpinning> stop_;
    std::shared_ptr<signal::sounds::PlayMuteSpinSound> muteSpin_;
    std::shared_ptr<signal::sounds::PlayMuteAutoSpinSound> muteAutoSpin_;
    std::shared_ptr<model::GameStateModel> state_;
    // Owned by this mediator rather than injected, so it carries the clicks of this button and the
    // listener can add the stop reason.
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
};

// One collect per win: by a tap, at the end of the won-lines show, or 1500 ms after the button
// was shown when the win starts a sub-game or has no lines.
class CollectButtonMediator : public platform::inject::Mediator {
  public:
    explicit CollectButtonMediator(platform::inject::Injector& in);
    // The waiting timer holds a bare pointer to this object, so it must be cancelled even if
    // destroy() was not called first.
    ~CollectButtonMediator() override { cancelTimer(); }
    void initialize() override;
    void destroy() override;

  private:
    // Starts the round for one win; autoCollect() and onClick() are its two possible ends, and
    // both finish through collect().
    void onReady();
    void autoCollect();
    void onClick();
    void collect();
    void cancelTimer();

    std::shared_ptr<button::CollectButton> button_;
    std::shared_ptr<signal::credits::CollectCredits> collect_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    // The automatic trigger while auto play is active; completed_ takes its place otherwise.
    std::shared_ptr<signal::winLine::AllWinLinesDisplayedOnce> allShown_;
    std::shared_ptr<signal::messages::WinLinesCompleted> completed_;
    // Shared and read anew at each ready report, so it must already hold the current win's lines
    // by then.
    std::shared_ptr<model::spin::SpinResponseVO> response_;
    std::shared_ptr<signal::spin::freeSpin::EndFreeSpin> endFreeSpin_;
    // Asked at collect time whether the free spins should be ended along with the win.
    std::shared_ptr<model::freeSpin::FreeSpinAutoPlayModel> freeSpins_;
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
    // Both are one-shot handlers for the current win. Their connected state also tells onReady()
    // whether a handler is still waiting.
    platform::core::ScopedConnection clickHandler_, autoHandler_;
    // Zero when no automatic collect is scheduled.
    platform::core::TimerId timer_ = 0;
    // True from a tap until the next win is ready; meanwhile autoCollect() does nothing.
    bool handCollect_ = false;
};

// One free spin per step: by a tap, or 0.9 s after each won line was shown once.
class ContinueButtonMediator : public platform::inject::Mediator {
  public:
    explicit ContinueButtonMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    std::shared_ptr<button::ContinueButton> button_;
    std::shared_ptr<signal::spin::freeSpin::RequestFreeSpin> request_;
    // Holds the flag that limits a step to one request, and carries out the delayed request after
    // the show.
    std::shared_ptr<model::freeSpin::FreeSpinAutoPlayModel> freeSpins_;
    std::shared_ptr<signal::winLine::AllWinLinesDisplayedOnce> allShown_;
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
    // The pending wait for the end of the show; a tap or destroy() drops it.
    platform::core::ScopedConnection autoHandler_;
};

// Counts the free spins left.
class FreeSpinsButtonMediator : public platform::inject::Mediator {
  public:
    explicit FreeSpinsButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::FreeSpinsButton> button_;
    std::shared_ptr<signal::spin::freeSpin::EndFreeSpin> end_;
    std::shared_ptr<signal::spin::freeSpin::FreeSpinStarted> started_;
    // Updates the number at the moment a spin is requested, whereas started_ and end_ control just
    // the button's visibility.
    std::shared_ptr<signal::spin::freeSpin::RequestFreeSpin> request_;
    // Source of the remaining count; its free-spin state may be null, which is shown as zero.
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
