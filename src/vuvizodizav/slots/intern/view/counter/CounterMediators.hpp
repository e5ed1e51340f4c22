#pragma once

#include <memory>

#include "platform/core/NumberFormatter.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModelIOS;
class GameSettingsModel;
class AutoPlayModel;
class SlotsUITextureAtlas;
namespace credits {
class CreditModel;
}
namespace winLine {
class WinLinesModel;
}
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::signal::spin {
class RequestSpin;
}
namespace vuvizodizav::slots::intern::signal::menu {
class ScreenActive;
}

namespace vuvizodizav::slots::intern::view::counter {

class BaseCounter;
class CreditsCounter;
class WonCounter;

// Starts the counter's count-up on TweenCredits and carries the game on at its end.
class BaseCounterMediator : public platform::inject::Mediator {
  public:
    explicit BaseCounterMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void complete();
    // The player's own bet and all lines again, within the balance.
    void restoreBet();

    // The game's injector: the reels and the settings are mapped after the counters exist.
    std::weak_ptr<platform::inject::Injector> in_;
    std::shared_ptr<BaseCounter> view_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
    std::shared_ptr<model::winLine::WinLinesModel> winLines_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
};

// Shows the balance; a spin request ends a running count-up.
class CreditsCounterMediator : public platform::inject::Mediator {
  public:
    explicit CreditsCounterMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void show();
    void onTap();
    std::shared_ptr<signal::spin::RequestSpin> requestSpin_;
    std::shared_ptr<CreditsCounter> view_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    std::shared_ptr<model::ISlotsModelIOS> slots_;
    std::shared_ptr<signal::menu::ScreenActive> screenActive_;
    std::shared_ptr<platform::signals::Signal<>> tap_;
};

class WonCounterMediator : public platform::inject::Mediator {
  public:
    explicit WonCounterMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<WonCounter> view_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    platform::core::NumberFormatter format_{"de_DE"};
};

}  // namespace vuvizodizav::slots::intern::view::counter
