#pragma once

#include <memory>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::model {
class AutoPlayModel;
class FreeSpinAutoPlayModel;
class GameStateModel;
class ISlotsModelIOS;
namespace vo {
class SpinResponseVO;
}
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::signal::spin {
class RequestSpin;
class RequestFreeSpin;
class StopSpinning;
class CollectCredits;
class StartAutoPlay;
class QuitAutoPlay;
class AllWinLinesDisplayedOnce;
class WinLinesCompleted;
class EndFreeSpin;
class FreeSpinStarted;
}  // namespace vuvizodizav::slots::intern::signal::spin
namespace vuvizodizav::slots::intern::signal::sounds {
class PlayMuteSpinSound;
class PlayMuteAutoSpinSound;
}  // namespace vuvizodizav::slots::intern::signal::sounds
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
    std::shared_ptr<spin::StartAutoPlay> start_;
};

class QuitAutoButtonMediator : public platform::inject::Mediator {
  public:
    explicit QuitAutoButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::QuitAutoButton> button_;
    std::shared_ptr<spin::QuitAutoPlay> quit_;
};

// A click stops all reels at once; as soon as the reels can stop, the regular stop is sent.
class StopButtonMediator : public platform::inject::Mediator {
  public:
    explicit StopButtonMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

  private:
    void onStoppable();

    std::shared_ptr<button::StopButton> button_;
    std::shared_ptr<spin::StopSpinning> stop_;
    std::shared_ptr<signal::sounds::PlayMuteSpinSound> muteSpin_;
    std::shared_ptr<signal::sounds::PlayMuteAutoSpinSound> muteAutoSpin_;
    std::shared_ptr<model::GameStateModel> state_;
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
};

// One collect per win: by a tap, at the end of the won-lines show, or 1500 ms after the button
// was shown when the win starts a sub-game or has no lines.
class CollectButtonMediator : public platform::inject::Mediator {
  public:
    explicit CollectButtonMediator(platform::inject::Injector& in);
    ~CollectButtonMediator() override { cancelTimer(); }
    void initialize() override;
    void destroy() override;

  private:
    void onReady();
    void autoCollect();
    void onClick();
    void collect();
    void cancelTimer();

    std::shared_ptr<button::CollectButton> button_;
    std::shared_ptr<spin::CollectCredits> collect_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    std::shared_ptr<spin::AllWinLinesDisplayedOnce> allShown_;
    std::shared_ptr<spin::WinLinesCompleted> completed_;
    std::shared_ptr<model::vo::SpinResponseVO> response_;
    std::shared_ptr<spin::EndFreeSpin> endFreeSpin_;
    std::shared_ptr<model::FreeSpinAutoPlayModel> freeSpins_;
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
    platform::core::ScopedConnection clickHandler_, autoHandler_;
    platform::core::TimerId timer_ = 0;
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
    std::shared_ptr<spin::RequestFreeSpin> request_;
    std::shared_ptr<model::FreeSpinAutoPlayModel> freeSpins_;
    std::shared_ptr<spin::AllWinLinesDisplayedOnce> allShown_;
    std::shared_ptr<platform::signals::Signal<>> click_ =
        std::make_shared<platform::signals::Signal<>>();
    platform::core::ScopedConnection autoHandler_;
};

// Counts the free spins left.
class FreeSpinsButtonMediator : public platform::inject::Mediator {
  public:
    explicit FreeSpinsButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<button::FreeSpinsButton> button_;
    std::shared_ptr<spin::EndFreeSpin> end_;
    std::shared_ptr<spin::FreeSpinStarted> started_;
    std::shared_ptr<spin::RequestFreeSpin> request_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
