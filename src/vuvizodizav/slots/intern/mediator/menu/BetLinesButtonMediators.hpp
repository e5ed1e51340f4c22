#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"

namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slots::intern::model {
class GameSettingsModel;
class GameStateModel;
class ISlotsModelIOS;
namespace credits {
class CreditModel;
}
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slots::intern::signal {
class SaveBetOnChangeSignal;
namespace menu {
class BetButtonClicked;
class LinesButtonClicked;
}  // namespace menu
}  // namespace vuvizodizav::slots::intern::signal
namespace vuvizodizav::slots::intern::view::menu::button {
class BetButton;
class LinesButton;
}  // namespace vuvizodizav::slots::intern::view::menu::button

namespace vuvizodizav::slots::intern::mediator::menu {

// Shows the total bet; a change made on the wheel shows and is saved at once, any other waits
// until the reels are idle.
class BetButtonMediator : public platform::inject::Mediator {
  public:
    explicit BetButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    void refresh();
    void onBetCredits();
    void stateTest();

    std::shared_ptr<view::menu::button::BetButton> button_;
    std::shared_ptr<signal::menu::BetButtonClicked> clicked_;
    std::shared_ptr<model::credits::CreditModel> credits_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::GameSettingsModel> settings_;
    std::shared_ptr<model::GameStateModel> state_;
    std::shared_ptr<signal::SaveBetOnChangeSignal> save_;
    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    bool firstUpdate_ = true;
    bool pending_ = false;
};

// Shows the selected line count; a game without selectable lines locks the button.
class LinesButtonMediator : public platform::inject::Mediator {
  public:
    explicit LinesButtonMediator(platform::inject::Injector& in);
    void initialize() override;

  private:
    std::shared_ptr<view::menu::button::LinesButton> button_;
    std::shared_ptr<signal::menu::LinesButtonClicked> clicked_;
    std::shared_ptr<model::winLine::WinLinesModel> lines_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::GameSettingsModel> settings_;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
