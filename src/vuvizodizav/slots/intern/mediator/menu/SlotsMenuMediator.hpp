/*
 * Declares the mediator that owns the state of the slot panel's controls. The signals are held as
 * members so that initialize can subscribe to them and some handlers can dispatch them. Handlers
 * run one at a time as signals arrive and share the controls, the models and the wheel hold, which
 * spans several signals: onSelectorEnabled opens and closes it, and activate updates it in
 * between. Create the object, call initialize once, and call destroy to drop the subscriptions.
 */
#pragma once

#include <array>
#include <memory>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/runtime/Keyboard.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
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

namespace vuvizodizav::slots::intern::view::menu {
// Forward declarations are enough here, because the classes are held only through shared_ptr; the
// .cpp includes their full definitions.
class SlotsMenu;
}
namespace vuvizodizav::slots::intern::view::menu::button {
class BaseButton;
}
namespace vuvizodizav::slots::intern::model {
class AutoPlayModel;
class GameStateModel;
class ISlotsModelIOS;
class ScreenModel;
class SlotsUITextureAtlas;
}  // namespace vuvizodizav::slots::intern::model

namespace vuvizodizav::slots::intern::mediator::menu {

// Builds the panel's content and keeps every control's visibility and activity in step with
// the game: each signal heard is answered by a fixed list of changes.
class SlotsMenuMediator : public platform::inject::Mediator {
  public:
    // Only gathers the parts. Nothing is subscribed or added to the panel until initialize.
    explicit SlotsMenuMediator(platform::inject::Injector& in);
    void initialize() override;
    // Ends the keyboard connection and the subscriptions, whose callbacks capture this.
    void destroy() override;

  private:
    using Button = std::shared_ptr<view::menu::button::BaseButton>;

    void buildMainPanel();
    // Called from a panel signal, unlike buildMainPanel, which initialize calls directly.
    void buildSettingsPanel();
    // Needs a control that already has its name.
    void populateButtonProperties(const Button& control);
    void place(const Button& control);

    // The rows of the state table.
    void onRequestSpin();
    void onRequestAutoSpin();
    // The shared end of a manual spin, an automatic spin and a bonus.
    void spinning();
    void onReadyToSpin();
    void onReadyToCollect();
    void onStartAutoPlay();
    void onAutoPlayQuited();
    void onNoMoreCredits();
    void onWonFreeSpin();
    void onReadyToContinueFreeSpins();
    void onRequestFreeSpin();
    void onShowInfo();
    void onExitInfoRequested();
    void onExitedInfo();
    void onBetButtonClicked();
    void onLinesButtonClicked();
    // False starts or continues a hold of the play controls; true ends it unless the model still
    // reports both selectors active.
    void onSelectorEnabled(bool value);
    // Takes the state before the click, not the new one.
    void onMenuButtonClicked(bool wasOpen);
    void onHideableMenuVisible();
    void onHomeButtonClicked();
    void swapAutoButtons();
    bool reelsIdle() const;
    // Prefer this to setActive for a control listed in held_, since only this call updates the
    // note kept during a hold.
    void activate(std::initializer_list<Button> controls, bool value);
    // Accepts null and touches visibility alone, so a control can be visible yet inactive.
    static void show(const Button& control, bool visible);

    std::shared_ptr<view::menu::SlotsMenu> panel_;
    // Kept by base type so that place, show and activate can treat buttons and wheels alike.
    Button spin_, stop_, collect_, continue_, auto_, quitAuto_, freeSpins_, info_, lines_, bet_,
        music_, soundFx_, gestures_, followMe_, gameLevel_, playerLevel_, betWheel_, linesWheel_;
    std::shared_ptr<model::AutoPlayModel> autoPlay_;
    std::shared_ptr<model::GameStateModel> gameState_;
    std::shared_ptr<model::info::InfoModel> info_model_;
    std::shared_ptr<model::ISlotsModelIOS> model_;
    std::shared_ptr<model::ScreenModel> screen_;
    std::shared_ptr<model::SlotsUITextureAtlas> atlas_;
    std::shared_ptr<signal::ShowNotificationInsideTheGame> s_ShowNotificationInsideTheGame;
    std::shared_ptr<signal::bonus::AddBonus> s_AddBonus;
    std::shared_ptr<signal::config::HideableMenuPopulated> s_HideableMenuPopulated;
    std::shared_ptr<signal::info::ExitedInfo> s_ExitedInfo;
    std::shared_ptr<signal::info::ShowInfo> s_ShowInfo;
    std::shared_ptr<signal::menu::BetButtonClicked> s_BetButtonClicked;
    std::shared_ptr<signal::menu::LinesButtonClicked> s_LinesButtonClicked;
    std::shared_ptr<signal::menu::MenuShowed> s_MenuShowed;
    std::shared_ptr<signal::menu::ScrollableNumberSelectorEnabled>
        s_ScrollableNumberSelectorEnabled;
    std::shared_ptr<signal::autoPlay::AutoPlayQuited> s_AutoPlayQuited;
    std::shared_ptr<signal::credits::EnableExitGameAutoSpinNoMoreCredits>
        s_EnableExitGameAutoSpinNoMoreCredits;
    std::shared_ptr<signal::ExitGameSignal> s_ExitGameSignal;
    std::shared_ptr<signal::credits::NoMoreCredits> s_NoMoreCredits;
    std::shared_ptr<signal::credits::ReadyToCollect> s_ReadyToCollect;
    std::shared_ptr<signal::freeSpin::ReadyToContinueFreeSpins> s_ReadyToContinueFreeSpins;
    std::shared_ptr<signal::spin::ReadyToSpin> s_ReadyToSpin;
    std::shared_ptr<signal::autoPlay::RequestAutoSpin> s_RequestAutoSpin;
    std::shared_ptr<signal::spin::freeSpin::RequestFreeSpin> s_RequestFreeSpin;
    std::shared_ptr<signal::spin::RequestSpin> s_RequestSpin;
    std::shared_ptr<signal::autoPlay::StartAutoPlay> s_StartAutoPlay;
    std::shared_ptr<signal::freeSpin::WonFreeSpin> s_WonFreeSpin;
    // Not owned; null when no keyboard is bound.
    platform::runtime::Keyboard* keyboard_ = nullptr;
    // Kept apart from the addListener subscriptions, so destroy disconnects it itself.
    platform::core::ScopedConnection backKey_;
    // While a wheel holds the play controls inactive, what the game has asked of each since.
    struct Held {
        Button control;
        bool active = false;
    };
    // Spin, stop, auto, quit and collect, filled when a hold begins. The entries mean nothing
    // while wheelHolds_ is false, and their control pointers are null before the first hold.
    std::array<Held, 5> held_;
    // True from the first false sent to onSelectorEnabled until the hold is released.
    bool wheelHolds_ = false;
};

}  // namespace vuvizodizav::slots::intern::mediator::menu
