/*
 * Ties the info button and the settings switches to the signals of the game. Clicks go out through
 * a signal handed to the button, and the visible state comes back through a different signal, so
 * no mediator here changes a setting or opens a panel itself. The switches share one template, and
 * the aliases at the end give it a button, a click signal and the getter that supplies its value.
 */
#pragma once

#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/betPerLine/BetPerLineSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/creditValue/CreditValueSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/info/InfoSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/messages/MessagesSignals.hpp"
#include "vuvizodizav/slots/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

// Opens the paytable; once it has closed, key clicks work again.
class InfoButtonMediator : public platform::inject::Mediator {
  public:
    // The three parts are requested without a satisfies check, so they must be bound before this
    // mediator is created.
    explicit InfoButtonMediator(platform::inject::Injector& in)
        : button_(in.getInstance<view::menu::button::InfoMenuButton>()),
          show_(in.getInstance<signal::info::ShowInfo>()),
          exit_(in.getInstance<signal::info::ExitInfo>()) {}

    void initialize() override {
        // The button holds the ShowInfo signal itself, so there is no click handler here.
        // SlotsMenuMediator listens to the same signal and shows the info.
        button_->setClickedSignal(show_);
        // This restores the enabled flag on ExitInfo. The active flag is a separate matter,
        // restored by SlotsMenuMediator on ExitedInfo.
        addListener(*exit_, [this] { button_->setEnabled(true); });
    }

  private:
    std::shared_ptr<view::menu::button::InfoMenuButton> button_;
    std::shared_ptr<signal::info::ShowInfo> show_;
    std::shared_ptr<signal::info::ExitInfo> exit_;
};

// A settings switch: "ON" or "OFF" after its own setting; a tap asks the game to flip it.
template <class Button, class Clicked, bool (model::vo::GameSettingsVO::*Field)() const>
class SettingsSwitchMediator : public platform::inject::Mediator {
  public:
    // Field is fixed at compile time, so another switch needs just one more alias and no new
    // class.
    explicit SettingsSwitchMediator(platform::inject::Injector& in)
        : button_(in.getInstance<Button>()),
          updated_(in.getInstance<signal::menu::GameSettingsUpdated>()),
          clicked_(in.getInstance<Clicked>()),
          settings_(in.getInstance<model::GameSettingsModel>()) {}

    void initialize() override {
        // The label follows the announced settings, not the tap: if a tap leads to no
        // GameSettingsUpdated, the old text stays.
        addListener(*updated_,
                    [this](const std::shared_ptr<model::vo::GameSettingsVO>& vo) { show(vo); });
        button_->setClickedSignal(clicked_);
        // Shows the current value at once; otherwise the label would wait for the first update.
        show(settings_->gameSettingsVO());
    }

  private:
    // A null record leaves the label untouched, which covers a model that holds no settings yet at
    // start-up. With a record, a getter returning true gives "ON" and false gives "OFF".
    void show(const std::shared_ptr<model::vo::GameSettingsVO>& vo) {
        if (vo)
            button_->setLabel(((*vo).*Field)() ? "ON" : "OFF");
    }

    std::shared_ptr<Button> button_;
    std::shared_ptr<signal::menu::GameSettingsUpdated> updated_;
    std::shared_ptr<Clicked> clicked_;
    // Read once in initialize; later values arrive as the argument of updated_.
    std::shared_ptr<model::GameSettingsModel> settings_;
};

using BackgroundMusicButtonMediator =
    SettingsSwitchMediator<view::menu::button::BackgroundMusicButton,
                           signal::menu::BackgroundMusicButtonClicked,
                           &model::vo::GameSettingsVO::bgMusic>;
using SoundFxButtonMediator =
    SettingsSwitchMediator<view::menu::button::SoundFxButton, signal::menu::SoundFxButtonClicked,
                           &model::vo::GameSettingsVO::soundFx>;
using SpinStopGestureButtonMediator =
    SettingsSwitchMediator<view::menu::button::SpinStopGestureButton,
                           signal::menu::SpinStopGesturesButtonClicked,
                           &model::vo::GameSettingsVO::gestures>;
using FollowMeReelsButtonMediator = SettingsSwitchMediator<view::menu::button::FollowMeReelsButton,
                                                           signal::menu::FollowMeButtonClicked,
                                                           &model::vo::GameSettingsVO::followMe>;

}  // namespace vuvizodizav::slots::intern::mediator::menu
