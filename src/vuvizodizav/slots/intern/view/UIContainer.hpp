#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::view::counter {
class CreditsCounter;
class WonCounter;
}  // namespace vuvizodizav::slots::intern::view::counter

namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
class GameSettingsModel;
class AutoPlayModel;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::model::credits {
class CreditModel;
}
namespace vuvizodizav::slots::intern::model::bonus {
class BonusModel;
}
namespace vuvizodizav::slots::intern::model::spin {
class SpinResponseVO;
}
namespace vuvizodizav::slots::intern::model::winLine {
class WinLinesModel;
}
namespace vuvizodizav::slots::intern::signal::credits {
class ReadyToCollect;
class ShowWiningsWhileFreeSpins;
class CheckCredits;
}  // namespace vuvizodizav::slots::intern::signal::credits
namespace vuvizodizav::slots::intern::signal::spin {
class RequestSpin;
class CheckForNewLevelNotification;
class NotificationForNewLevelChecked;
}  // namespace vuvizodizav::slots::intern::signal::spin

namespace vuvizodizav::slots::intern::view {

// Everything the game draws on its UI layer, in one sprite named "uiContainer": what the game
// configuration adds, then the dimming rectangle and the lobby's credit store shown inside the
// game. It decides how these are stacked, centred and faded; its mediator decides when.
class UIContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                    public vuvizodizav::intern::IIdleable,
                    public IHideAndSeek {
  public:
    static constexpr float TURN_OFF_LIGHTS_MAX_ALPHA = 0.85f;

    UIContainer();
    ~UIContainer() override;

    // The design size the overlays and the credit store are centred in.
    void setContextView(double stageWidth, double stageHeight);
    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }

    // Both counters go on once both are set: the credits counter over the won counter, which
    // takes its x and starts hidden.
    void setCreditsCounter(std::shared_ptr<counter::CreditsCounter> counter);
    void setWonCounter(std::shared_ptr<counter::WonCounter> counter);
    const std::shared_ptr<counter::CreditsCounter>& creditsCounter() const {
        return creditsCounter_;
    }
    const std::shared_ptr<counter::WonCounter>& wonCounter() const { return wonCounter_; }

    // The lobby's credit store, handed over closed: the dimming rectangle and the store go on
    // top, the store centred by its size now.
    void setCreditsContainer(std::shared_ptr<platform::display::DisplayObject> view);
    const std::shared_ptr<platform::display::DisplayObject>& creditsContainer() const {
        return creditsContainer_;
    }
    // Takes the store back out (the lobby keeps its view when the game ends).
    void removeCreditsContainer();
    bool creditsMenuActive() const { return creditsMenuActive_; }
    const std::shared_ptr<platform::display::Quad>& turnOffLightsBackground() const {
        return turnOffLightsBackground_;
    }

    // Opens the credit store when it is closed, closes it when it is open.
    void tweenCreditsMenu();
    void tweenME() override { tweenCreditsMenu(); }

    // The win pops up under the credits counter, then flies into it while the credits count up.
    void showWinnings();
    void tweenWinning(double seconds);
    // A running fly-in ends at once, hidden.
    void finishCounterTween();

    platform::signals::Signal<bool>& idleableSignal() override { return idleable_; }

  private:
    void addCounters();

    std::shared_ptr<counter::CreditsCounter> creditsCounter_;
    std::shared_ptr<counter::WonCounter> wonCounter_;
    std::shared_ptr<platform::display::DisplayObject> creditsContainer_;
    std::shared_ptr<platform::display::Quad> turnOffLightsBackground_;
    double stageWidth_ = 0, stageHeight_ = 0;
    float creditsContainerX_ = 0;
    bool creditsMenuActive_ = false;
    platform::signals::Signal<bool> idleable_;
};

// Moves the won counter with the round: up on a win ready to collect, into the credits while
// they count up, and out of the way when a new spin is asked for. Once the reels stopped it
// lets the outcome test run, unless a short balance ends the round (the level gate).
class UIContainerMediator : public platform::inject::Mediator {
  public:
    explicit UIContainerMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void levelGate();
    // Run whenever credits may have grown: the saved bet and all lines again, then the credit
    // check lowers them as far as the balance needs.
    void updateBetWhenCreditsIncrease();

    std::shared_ptr<UIContainer> view_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModel> slots_;
    std::shared_ptr<model::GameSettingsModel> settings_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    std::shared_ptr<model::bonus::BonusModel> bonus_;
    std::shared_ptr<model::spin::SpinResponseVO> reply_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
    std::shared_ptr<signal::credits::ReadyToCollect> readyToCollect_;
    std::shared_ptr<signal::credits::ShowWiningsWhileFreeSpins> showWinningsWhileFreeSpins_;
    std::shared_ptr<signal::credits::CheckCredits> checkCredits_;
    std::shared_ptr<signal::spin::RequestSpin> requestSpin_;
    std::shared_ptr<signal::spin::CheckForNewLevelNotification> checkForNewLevel_;
    std::shared_ptr<signal::spin::NotificationForNewLevelChecked> newLevelChecked_;
};

}  // namespace vuvizodizav::slots::intern::view
