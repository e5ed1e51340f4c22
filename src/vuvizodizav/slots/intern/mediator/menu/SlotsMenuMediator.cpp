/*
 * Assembles the slot panel's controls and translates game signals into changes of visibility and
 * activity. The constructor collects the parts, initialize subscribes and builds the main
 * controls, and the settings controls are built later, when the panel asks for them. From then on
 * the handlers drive the panel, mostly through show and activate. Two things cut across them: the
 * reel state, read through reelsIdle, decides whether a request really became a spin, and an open
 * number wheel keeps the play controls inactive while activate records what the game wants of them
 * in held_.
 */
#include "vuvizodizav/slots/intern/mediator/menu/SlotsMenuMediator.hpp"

#include <utility>

#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/api/impl/enum/ReelState.hpp"
#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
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
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ButtonName.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

namespace b = view::menu::button;
namespace sig = signal;
using b::enums::ButtonName;

// These parts are requested without a satisfies check, so they must be bound beforehand. Buttons
// are fetched by concrete type but stored as BaseButton pointers, which is what makes the later
// static_casts to CollectButton and ContinueButton valid.
SlotsMenuMediator::SlotsMenuMediator(platform::inject::Injector& in)
    : panel_(in.getInstance<view::menu::SlotsMenu>()),
      spin_(in.getInstance<b::SpinButton>()),
      stop_(in.getInstance<b::StopButton>()),
      collect_(in.getInstance<b::CollectButton>()),
      continue_(in.getInstance<b::ContinueButton>()),
      auto_(in.getInstance<b::AutoButton>()),
      quitAuto_(in.getInstance<b::QuitAutoButton>()),
      freeSpins_(in.getInstance<b::FreeSpinsButton>()),
      info_(in.getInstance<b::InfoMenuButton>()),
      lines_(in.getInstance<b::LinesButton>()),
      bet_(in.getInstance<b::BetButton>()),
      music_(in.getInstance<b::BackgroundMusicButton>()),
      soundFx_(in.getInstance<b::SoundFxButton>()),
      gestures_(in.getInstance<b::SpinStopGestureButton>()),
      followMe_(in.getInstance<b::FollowMeReelsButton>()),
      gameLevel_(in.getInstance<b::GameLevelButton>()),
      playerLevel_(in.getInstance<b::PlayerLevelButton>()),
      betWheel_(in.getInstance<view::menu::selector::BetSelectorScrollable>()),
      linesWheel_(in.getInstance<view::menu::selector::LinesSelectorScrollable>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()),
      gameState_(in.getInstance<model::GameStateModel>()),
      info_model_(in.getInstance<model::info::InfoModel>()),
      model_(in.getInstance<model::ISlotsModelIOS>()),
      screen_(in.getInstance<model::ScreenModel>()),
      atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      s_ShowNotificationInsideTheGame(in.getInstance<sig::ShowNotificationInsideTheGame>()),
      s_AddBonus(in.getInstance<sig::bonus::AddBonus>()),
      s_HideableMenuPopulated(in.getInstance<sig::config::HideableMenuPopulated>()),
      s_ExitedInfo(in.getInstance<sig::info::ExitedInfo>()),
      s_ShowInfo(in.getInstance<sig::info::ShowInfo>()),
      s_BetButtonClicked(in.getInstance<sig::menu::BetButtonClicked>()),
      s_LinesButtonClicked(in.getInstance<sig::menu::LinesButtonClicked>()),
      s_MenuShowed(in.getInstance<sig::menu::MenuShowed>()),
      s_ScrollableNumberSelectorEnabled(
          in.getInstance<sig::menu::ScrollableNumberSelectorEnabled>()),
      s_AutoPlayQuited(in.getInstance<sig::autoPlay::AutoPlayQuited>()),
      s_EnableExitGameAutoSpinNoMoreCredits(
          in.getInstance<sig::credits::EnableExitGameAutoSpinNoMoreCredits>()),
      s_ExitGameSignal(in.getInstance<sig::ExitGameSignal>()),
      s_NoMoreCredits(in.getInstance<sig::credits::NoMoreCredits>()),
      s_ReadyToCollect(in.getInstance<sig::credits::ReadyToCollect>()),
      s_ReadyToContinueFreeSpins(in.getInstance<sig::freeSpin::ReadyToContinueFreeSpins>()),
      s_ReadyToSpin(in.getInstance<sig::spin::ReadyToSpin>()),
      s_RequestAutoSpin(in.getInstance<sig::autoPlay::RequestAutoSpin>()),
      s_RequestFreeSpin(in.getInstance<sig::spin::freeSpin::RequestFreeSpin>()),
      s_RequestSpin(in.getInstance<sig::spin::RequestSpin>()),
      s_StartAutoPlay(in.getInstance<sig::autoPlay::StartAutoPlay>()),
      s_WonFreeSpin(in.getInstance<sig::freeSpin::WonFreeSpin>()) {
    // The keyboard is optional. Without one the pointer stays null and initialize installs no key
    // handler.
    if (in.satisfies<platform::runtime::Keyboard>())
        keyboard_ = in.getInstance<platform::runtime::Keyboard>().get();
}

void SlotsMenuMediator::initialize() {
    addListener(*s_RequestSpin, [this] { onRequestSpin(); });
    addListener(*s_ReadyToSpin, [this] { onReadyToSpin(); });
    addListener(*s_ReadyToCollect, [this] { onReadyToCollect(); });
    addListener(*s_StartAutoPlay, [this] { onStartAutoPlay(); });
    addListener(*s_AutoPlayQuited, [this] { onAutoPlayQuited(); });
    addListener(*s_RequestAutoSpin, [this] { onRequestAutoSpin(); });
    addListener(*s_ShowInfo, [this] { onShowInfo(); });
    addListener(*s_ExitedInfo, [this] { onExitedInfo(); });
    addListener(*s_NoMoreCredits, [this] { onNoMoreCredits(); });
    // The menu texts are needed a single time, so this listener is added for one dispatch only. If
    // the model has no UI configuration at that moment, the texts are left unset.
    keep(s_HideableMenuPopulated->addOnce([this] {
        if (auto ui = model_->uiConfiguration())
            panel_->setMenuTextVO(ui->menuTexts);
    }));
    addListener(panel_->homeButtonClicked, [this] { onHomeButtonClicked(); });
    addListener(info_model_->exitInfoRequested, [this] { onExitInfoRequested(); });
    addListener(*s_BetButtonClicked, [this] { onBetButtonClicked(); });
    addListener(*s_LinesButtonClicked, [this] { onLinesButtonClicked(); });
    addListener(*s_ScrollableNumberSelectorEnabled, [this](bool v) { onSelectorEnabled(v); });
    addListener(*s_EnableExitGameAutoSpinNoMoreCredits, [this] { panel_->enableHomeButton(); });
    addListener(*s_WonFreeSpin, [this] { onWonFreeSpin(); });
    addListener(*s_RequestFreeSpin, [this] { onRequestFreeSpin(); });
    addListener(*s_ReadyToContinueFreeSpins, [this] { onReadyToContinueFreeSpins(); });
    // Runs after the listeners above are in place, and the controls get their names here, before
    // any record is looked up for them.
    buildMainPanel();
    // A bonus puts the panel in the spinning state directly, without the idle check that
    // onRequestSpin makes.
    addListener(*s_AddBonus, [this] { spinning(); });
    addListener(*panel_->menuButtonClicked(), [this](bool open) { onMenuButtonClicked(open); });
    addListener(panel_->hideableMenuVisibleSignal, [this] { onHideableMenuVisible(); });
    // The info, home and settings controls are built on the panel's request, not at start-up.
    addListener(panel_->initializeHideMenuButtons, [this] { buildSettingsPanel(); });
    // The back button is treated as a tap on the menu button while the menu is open: true reaches
    // onMenuButtonClicked as wasOpen.
    addListener(screen_->backButtonSignal, [this] { panel_->menuButtonClicked()->dispatch(true); });
    if (keyboard_) {
        // The key handler captures a weak pointer, so the keyboard does not keep the screen model
        // alive and a key press after its end does nothing.
        std::weak_ptr<model::ScreenModel> screen = screen_;
        backKey_ = keyboard_->onKeyDown.add([screen](platform::runtime::KeyEvent& e) {
            if (auto s = screen.lock())
                s->handleAndroidButtons(e);
        });
    }
}

// The key connection was made on the keyboard itself and not through addListener, so it is cut
// separately from the other listeners.
void SlotsMenuMediator::destroy() {
    backKey_.disconnect();
    removeListeners();
}

// The layout record is found by the control's name, so setName must come first. A control without
// a record keeps its present position and hidden flag.
void SlotsMenuMediator::populateButtonProperties(const Button& control) {
    const auto* record = model_->buttonVO(control->name());
    if (!record)
        return;
    // The flag is text: exactly "true" hides the control, and any other value shows it. This is
    // separate from setVisible, which the handlers use.
    control->setHidden(record->hidden() == "true");
    control->setX(float(record->x()));
    control->setY(float(record->y()));
}

// Position first, then add, so the control enters the panel already in its place.
void SlotsMenuMediator::place(const Button& control) {
    populateButtonProperties(control);
    panel_->addChild(control);
}

// Naming comes before placing throughout, because place looks the layout up by name. Controls that
// belong to a later state are added now but start invisible.
void SlotsMenuMediator::buildMainPanel() {
    auto& c = panel_->controls;
    auto_->setName(ButtonName::AUTO_BUTTON);
    quitAuto_->setName(ButtonName::QUIT_AUTO_BUTTON);
    spin_->setName(ButtonName::SPIN_BUTTON);
    stop_->setName(ButtonName::STOP_BUTTON);
    collect_->setName(ButtonName::COLLECT_BUTTON);
    continue_->setName(ButtonName::CONTINUE_BUTTON);
    lines_->setName(ButtonName::LINES_BUTTON);
    bet_->setName(ButtonName::BET_BUTTON);
    gameLevel_->setName(ButtonName::LEVEL_BUTTON);
    playerLevel_->setName(ButtonName::PLAYERLEVEL_BUTTON);
    freeSpins_->setName(ButtonName::FREESPINS_BUTTON);

    // Moves a control half a unit left and up. It has to follow place, which overwrites the
    // position: a record at 100, 40 ends at 99.5, 39.5.
    auto nudge = [](const Button& control) {
        control->setX(control->x() - 0.5f);
        control->setY(control->y() - 0.5f);
    };
    c.autoButton = auto_;
    place(auto_);
    nudge(auto_);
    c.quitAutoButton = quitAuto_;
    place(quitAuto_);
    nudge(quitAuto_);
    quitAuto_->setVisible(false);
    c.continueButton = continue_;
    place(continue_);
    continue_->setVisible(false);
    // Enabled and active are separate flags; the free spin handlers below change only the active
    // one.
    continue_->setEnabled(false);
    c.freeSpinsCounter = freeSpins_;
    place(freeSpins_);
    freeSpins_->setVisible(false);
    c.spinButton = spin_;
    place(spin_);
    c.stopButton = stop_;
    place(stop_);
    stop_->setVisible(false);
    c.collectButton = collect_;
    // Does the work of place in two steps, so that the control is already invisible when it joins
    // the panel.
    populateButtonProperties(collect_);
    collect_->setVisible(false);
    panel_->addChild(collect_);
    c.linesButton = lines_;
    place(lines_);
    c.betButton = bet_;
    place(bet_);
    c.playerLevelButton = playerLevel_;
    place(playerLevel_);
    c.levelButton = gameLevel_;
    gameLevel_->setActive(true);
}

// As in buildMainPanel, the names are set before the layout lookups that depend on them.
void SlotsMenuMediator::buildSettingsPanel() {
    auto& c = panel_->controls;
    info_->setName(ButtonName::INFO_BUTTON);
    music_->setName(ButtonName::BACKGROUND_MUSIC_BUTTON);
    soundFx_->setName(ButtonName::SOUND_FX_BUTTON);
    gestures_->setName(ButtonName::SPIN_STOP_GESTURE_BUTTON);
    followMe_->setName(ButtonName::FOLLOW_ME_REELS_BUTTON);
    c.infoButton = info_;
    place(info_);
    auto& atlas = atlas_;
    auto left = atlas->getImage("lobbyLeft");
    auto middle = atlas->getImage("lobbyMiddle");
    auto right = atlas->getImage("lobbyRight");
    auto icon = atlas->getImage("HomeIcon");
    // The home button is made of four images, and if one of them is missing from the atlas none is
    // created.
    if (left && middle && right && icon)
        panel_->createHomeButton(left, middle, right, icon);
    c.backgroundMusicButton = music_;
    place(music_);
    c.soundFxButton = soundFx_;
    c.spinStopGestureButton = gestures_;
    place(gestures_);
    c.followMeReelsButton = followMe_;
    place(followMe_);
    betWheel_->setName(ButtonName::BET_SCROLLABLE_SELECTOR);
    linesWheel_->setName(ButtonName::LINES_SCROLLABLE_SELECTOR);
    c.betSelectorScrollable = betWheel_;
    // The wheels are positioned but not added. They join the panel when the bet or lines button is
    // clicked.
    populateButtonProperties(betWheel_);
    c.linesSelectorScrollable = linesWheel_;
    populateButtonProperties(linesWheel_);
}

// Sets the active flag of several controls and skips null ones.
void SlotsMenuMediator::activate(std::initializer_list<Button> controls, bool value) {
    for (const auto& control : controls) {
        if (!control)
            continue;
        control->setActive(value);
        // During a hold the wish is also noted in held_, so that closing the wheel restores the
        // latest request. If a spin starts while a wheel is open, the note for spin_ changes from
        // true to false and the button stays inactive afterwards.
        if (wheelHolds_)
            for (auto& held : held_)
                if (held.control == control)
                    held.active = value;
    }
}

void SlotsMenuMediator::show(const Button& control, bool visible) {
    if (control)
        control->setVisible(visible);
}

// A missing reel manager counts as idle. Callers that must tell the two apart test the manager as
// well.
bool SlotsMenuMediator::reelsIdle() const {
    const auto& reels = gameState_->reelManager();
    return !reels || reels->reelState() == slotreels::api::impl::enums::ReelState::IDLE;
}

// The reel state is read when the signal arrives, so an accepted spin must have left IDLE by then.
// With no reel manager the panel switches to spinning anyway.
void SlotsMenuMediator::onRequestSpin() {
    // A spin the rules refused leaves the reels idle: the panel stays as it is.
    if (reelsIdle() && gameState_->reelManager())
        return;
    spinning();
}

// Follows the same rule as a manual spin, and also hides the collect button, since no tap has
// cleared it.
void SlotsMenuMediator::onRequestAutoSpin() {
    if (reelsIdle() && gameState_->reelManager())
        return;
    show(collect_, false);
    spinning();
}

// The stop button replaces the spin button but starts inactive; showing it does not yet allow a
// stop. Leaving the game is blocked too.
void SlotsMenuMediator::spinning() {
    show(spin_, false);
    show(stop_, true);
    panel_->disableHomeButton();
    activate({spin_, stop_, linesWheel_, betWheel_, auto_, bet_}, false);
}

// Returns the panel to rest. What becomes active depends on whether the menu is showing and
// whether autoplay is running.
void SlotsMenuMediator::onReadyToSpin() {
    show(spin_, true);
    show(stop_, false);
    show(collect_, false);
    info_model_->setTipEnabled(true);
    // Credits may have come back since they ran out.
    panel_->setNoMoreCredits(false);
    if (!panel_->showed()) {
        // Between automatic spins the player's controls stay inactive, lines included, because the
        // next spin comes by itself.
        if (autoPlay_->active())
            return;
        panel_->enableHomeButton();
        activate({spin_, linesWheel_, betWheel_, auto_, info_, bet_}, true);
    } else {
        // With the menu showing, the spin button is left out; onHideableMenuVisible sets it from
        // the credit state.
        activate({linesWheel_, betWheel_, auto_, info_, bet_}, true);
    }
    // A locked lines button keeps its state, so this signal cannot unlock it.
    if (!lines_->locked())
        lines_->setActive(true);
}

// Collect takes the place of stop and continue, so a win is taken before play goes on.
void SlotsMenuMediator::onReadyToCollect() {
    show(collect_, true);
    static_cast<b::CollectButton&>(*collect_).isReadytoCollect.dispatch();
    show(stop_, false);
    // Only a visible quit button is activated, as it is hidden outside autoplay.
    if (quitAuto_->visible())
        quitAuto_->setActive(true);
    continue_->setActive(false);
    show(continue_, false);
    collect_->setActive(true);
}

// Exchanges the drawing order of the two buttons. Both must have the same parent; if either is not
// in the panel, nothing happens.
void SlotsMenuMediator::swapAutoButtons() {
    if (auto_->parent() && auto_->parent() == quitAuto_->parent())
        auto_->parent()->swapChildren(auto_.get(), quitAuto_.get());
}

// Quit takes over from the auto button in visibility, drawing order and activity; onAutoPlayQuited
// reverses the exchange.
void SlotsMenuMediator::onStartAutoPlay() {
    show(quitAuto_, true);
    swapAutoButtons();
    show(auto_, false);
    auto_->setActive(false);
    quitAuto_->setActive(true);
}

// The auto button returns at once, but the rest of the panel is reset only if the reels stand
// still. During a spin that is left to the signals at its end.
void SlotsMenuMediator::onAutoPlayQuited() {
    show(auto_, true);
    if (reelsIdle()) {
        panel_->enableHomeButton();
        // AutoPlayModel::quit clears its active flag before it dispatches, so onReadyToSpin does
        // not take its early return for running autoplay here.
        if (!panel_->noMoreCredits())
            onReadyToSpin();
        else
            onNoMoreCredits();
    }
    swapAutoButtons();
    show(quitAuto_, false);
    auto_->setActive(true);
    quitAuto_->setActive(false);
}

// Play and betting stop but the home button is enabled, so the player can still leave. The flag
// set here lasts until onReadyToSpin clears it.
void SlotsMenuMediator::onNoMoreCredits() {
    panel_->enableHomeButton();
    panel_->setNoMoreCredits(true);
    activate({spin_, stop_, linesWheel_, betWheel_, auto_, bet_, lines_}, false);
}

// Free spins are not to be stopped, rebet or mixed with autoplay, so those controls go inactive.
// Their visibility does not change.
void SlotsMenuMediator::onWonFreeSpin() {
    activate({stop_, quitAuto_, bet_, auto_}, false);
}

// Continue is visible in either case, but can be used only while the menu is not showing.
void SlotsMenuMediator::onReadyToContinueFreeSpins() {
    continue_->setActive(!panel_->showed());
    show(continue_, true);
    static_cast<b::ContinueButton&>(*continue_).isReadyToContinue.dispatch();
    show(stop_, false);
    show(spin_, false);
}

// The stop button appears in place of continue, but inactive, so a free spin starts without a
// usable stop.
void SlotsMenuMediator::onRequestFreeSpin() {
    show(stop_, true);
    stop_->setActive(false);
    show(continue_, false);
}

// The panel ignores touches from here until ExitedInfo arrives, so a dispatch of ShowInfo must be
// followed by one.
void SlotsMenuMediator::onShowInfo() {
    panel_->setTouchable(false);
    info_->setActive(false);
    panel_->showInfo();
}

// Only starts the closing. Touch comes back in onExitedInfo, a separate step.
void SlotsMenuMediator::onExitInfoRequested() {
    panel_->hideInfo();
}

void SlotsMenuMediator::onExitedInfo() {
    panel_->setTouchable(true);
    info_->setActive(true);
}

// A wheel that has a stage is already on display, so a second click neither adds it again nor
// repeats the hint.
void SlotsMenuMediator::onBetButtonClicked() {
    if (betWheel_->stage())
        return;
    panel_->addChild(betWheel_);
    s_ShowNotificationInsideTheGame->dispatch("betHintOnLevelZero");
}

void SlotsMenuMediator::onLinesButtonClicked() {
    if (linesWheel_->stage())
        return;
    panel_->addChild(linesWheel_);
}

void SlotsMenuMediator::onSelectorEnabled(bool value) {
    // One wheel closing while the other stays open keeps play locked.
    if (model_->betSelectorActive() && model_->linesSelectorActive())
        value = false;
    if (!value) {
        // The snapshot is taken only when the hold begins. A second wheel opening would otherwise
        // record the controls as inactive, and their real state would be lost.
        if (!wheelHolds_)
            held_ = {Held{spin_, spin_->active()}, Held{stop_, stop_->active()},
                     Held{auto_, auto_->active()}, Held{quitAuto_, quitAuto_->active()},
                     Held{collect_, collect_->active()}};
        wheelHolds_ = true;
        for (const auto& held : held_)
            held.control->setActive(false);
        return;
    }
    // The hold is cleared before activate runs, so that the calls below no longer write into
    // held_.
    const bool held = std::exchange(wheelHolds_, false);
    // With idle reels all five become active, whatever the snapshot says.
    if (!held || reelsIdle()) {
        activate({spin_, stop_, auto_, quitAuto_, collect_}, true);
        return;
    }
    // A spin is running: an active stop would tell the stop's mediator that the player stops this
    // spin, so the controls go back to what the spin has made of them.
    for (const auto& h : held_)
        h.control->setActive(h.active || h.control->active());
}

// The argument is the state before the tap: false means the menu is opening, so settings mode goes
// on and the play buttons go inactive.
void SlotsMenuMediator::onMenuButtonClicked(bool wasOpen) {
    s_MenuShowed->dispatch(wasOpen);
    screen_->setSettings(!wasOpen);
    if (!wasOpen)
        activate({spin_, stop_}, false);
}

// While the info is up the spin button is left alone; otherwise it becomes active unless credits
// have run out.
void SlotsMenuMediator::onHideableMenuVisible() {
    if (panel_->infoshowed())
        return;
    spin_->setActive(!panel_->noMoreCredits());
}

// The controls are deactivated before the exit signal goes out, so no further play can be started
// from them while the game closes.
void SlotsMenuMediator::onHomeButtonClicked() {
    activate({spin_, stop_, linesWheel_, betWheel_, auto_, info_, bet_}, false);
    s_ExitGameSignal->dispatch("");
}

}  // namespace vuvizodizav::slots::intern::mediator::menu
