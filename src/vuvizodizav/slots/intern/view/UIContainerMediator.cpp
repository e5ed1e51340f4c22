/*
 * Steers the overlays over a slot game by wiring model and signal events to the view in
 * initialize(). A round's outcome passes through levelGate(), which either lets it continue or
 * hands over to a waiting level-up. Level-ups run one at a time: the current one sits in levelUp_,
 * later ones queue in held_, and each close pays its credits and starts the next. Big wins and
 * promo codes share the panel lock, the autoplay pause and the collect listener with them. Closing
 * an overlay also restores the bet and lets spins go on, and destroy() must run before the
 * mediator goes away because the callbacks capture it.
 */
#include "vuvizodizav/slots/intern/view/UIContainerMediator.hpp"

#include <cmath>
#include <cstdlib>

#include "platform/audio/AudioEngine.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/BigWinningVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/autoPlay/AutoPlaySignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/freeSpin/FreeSpinSignals.hpp"
#include "vuvizodizav/slots/intern/signal/vo/InGameNotificationMessageVO.hpp"
#include "vuvizodizav/slots/intern/signal/winLine/WinLineSignals.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"
#include "vuvizodizav/slots/intern/view/notification/WinningNotificationView.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace vuvizodizav::slots::intern::view {

// The key service, the "ui" layer's clock and the asset manager are optional: each is asked for
// with satisfies() first and stays null when absent, so code that uses them has to allow for null.
// The other members are fetched directly.
UIContainerMediator::UIContainerMediator(platform::inject::Injector& in)
    : view_(in.getInstance<UIContainer>()),
      keys_(in.satisfies<IKeyDownService>() ? in.getInstance<IKeyDownService>() : nullptr),
      clock_(in.satisfies<platform::display::Layer>("ui")
                 ? in.getInstance<platform::display::Layer>("ui")->jugglerPtr()
                 : nullptr),
      assets_(in.satisfies<platform::display::AssetManager>()
                  ? in.getInstance<platform::display::AssetManager>()
                  : nullptr),
      credits_(in.getInstance<model::credits::CreditModel>()),
      slots_(in.getInstance<model::ISlotsModel>()),
      mobile_(in.getInstance<model::ISlotsModelIOS>()),
      settings_(in.getInstance<model::GameSettingsModel>()),
      state_(in.getInstance<model::GameStateModel>()),
      autoPlay_(in.getInstance<model::AutoPlayModel>()),
      screen_(in.getInstance<model::ScreenModel>()),
      bonus_(in.getInstance<model::bonus::BonusModel>()),
      reply_(in.getInstance<model::spin::SpinResponseVO>()),
      winLines_(in.getInstance<model::winLine::WinLinesModel>()),
      readyToCollect_(in.getInstance<signal::credits::ReadyToCollect>()),
      showWinningsWhileFreeSpins_(in.getInstance<signal::credits::ShowWiningsWhileFreeSpins>()),
      checkCredits_(in.getInstance<signal::credits::CheckCredits>()),
      collect_(in.getInstance<signal::credits::CollectCredits>()),
      showWinning_(in.getInstance<signal::winLine::ShowWinningAnimationSignal>()),
      requestSpin_(in.getInstance<signal::spin::RequestSpin>()),
      requestAutoSpin_(in.getInstance<signal::autoPlay::RequestAutoSpin>()),
      requestFreeSpin_(in.getInstance<signal::spin::freeSpin::RequestFreeSpin>()),
      readResponse_(in.getInstance<signal::spin::ReadResponseSpin>()),
      checkForNewLevel_(in.getInstance<signal::spin::CheckForNewLevelNotification>()),
      newLevelChecked_(in.getInstance<signal::spin::NotificationForNewLevelChecked>()),
      poorConnectivity_(in.getInstance<signal::PoorConnectivity>()),
      messageFailed_(in.getInstance<signal::MessageFailedInsideGame>()),
      lobbyNotice_(in.getInstance<signal::NotificationInsideTheGameInfo>()),
      noConnectionWarning_(in.getInstance<signal::NoConnectionWarning>()),
      retrySpin_(in.getInstance<signal::RetrySpinMessage>()),
      exitGame_(in.getInstance<signal::ExitGameSignal>()),
      checkConnection_(in.getInstance<signal::CheckConnectionInsideGame>()),
      screenActive_(in.getInstance<signal::menu::ScreenActive>()),
      bonusRequest_(in.getInstance<signal::bonus::BonusServerRequest>()),
      bonusFinished_(in.getInstance<signal::bonus::BonusFinished>()),
      purchaseFinished_(in.getInstance<signal::PurchaseProcessInGameFinished>()),
      storeReady_(in.getInstance<signal::PurchaseServiceProcessInGameFinished>()),
      purchaseProduct_(in.getInstance<signal::PurchaseProductInsideGame>()),
      initPurchaseService_(in.getInstance<signal::InitPurchaseServiceProductInsideGame>()),
      readyToSpin_(in.getInstance<signal::spin::ReadyToSpin>()),
      testAutoPlay_(in.getInstance<signal::autoPlay::TestAutoPlay>()),
      testWiningSpin_(in.getInstance<signal::spin::TestWiningSpin>()) {}

// Listeners added here last until destroy() removes them together. Those that come and go with a
// single overlay or wait are kept in the scoped connection members instead.
void UIContainerMediator::initialize() {
    takeAssets();
    addListener(credits_->tweenCredits(),
                [this](double seconds, double) { view_->tweenWinning(seconds); });
    addListener(*readyToCollect_, [this] { view_->showWinnings(); });
    addListener(*showWinningsWhileFreeSpins_, [this] { view_->showWinnings(); });
    // A manual spin first brings a still running won counter to its end. Auto and free spins below
    // only arm the network listeners.
    addListener(*requestSpin_, [this] {
        view_->finishCounterTween();
        armNetworkListeners();
    });
    addListener(*requestAutoSpin_, [this] { armNetworkListeners(); });
    addListener(*requestFreeSpin_, [this] { armNetworkListeners(); });
    addListener(*checkForNewLevel_, [this] { levelGate(); });
    addListener(*showWinning_, [this](const std::shared_ptr<model::credits::BigWinningVO>& win) {
        onBigWin(win);
    });
    addListener(*readResponse_, [this](pugi::xml_node) { onAnswerReceived(); });
    addListener(*lobbyNotice_,
                [this](const std::shared_ptr<signal::vo::InGameNotificationMessageVO>& notice) {
                    onLobbyNotice(notice);
                });
    addListener(*noConnectionWarning_, [this] { onNoConnectionWarning(); });
    addListener(*bonusRequest_, [this](const std::shared_ptr<signal::bonus::BonusRequestVO>&) {
        onBonusRequest();
    });
    addListener(*bonusFinished_, [this] { view_->returnDialog(); });
    addListener(screen_->screenChanged,
                [this](const std::string& screen) { onScreenChanged(screen); });
    addListener(*purchaseFinished_, [this](double credits) { onPurchaseFinished(credits); });
    // Level-up and promo arrivals come from the mobile model alone, so a game without one never
    // fills levelUp_ or held_.
    if (mobile_) {
        addListener(mobile_->newLevelNotificationReady(), [this] { onLevelUpArrival(); });
        addListener(mobile_->newLevelCreditsReady(), [this] { onCreditsHandIn(); });
        addListener(mobile_->newPromoCodeNotificationReady(), [this] { onPromoArrival(); });
    }
    // The view reports both celebrations through one signal; any value other than PromoCode is
    // handled as a level-up close.
    addListener(view_->notificationClosed(), [this](UIContainer::Closed which) {
        onCelebrationClosed(which == UIContainer::Closed::PromoCode);
    });
}

// levelUpShown_ turns true only once the overlay is really on screen. A level-up still waiting for
// the reels does not count here, which is why onCelebrationClosed() tests levelUp_ as well.
bool UIContainerMediator::blockingOverlay() const {
    const auto& win = view_->winningNotificationView();
    return levelUpShown_ || (win && win->active());
}

void UIContainerMediator::onLevelUpArrival() {
    auto vo = mobile_->newLevelVO();
    if (!vo)
        return;
    // Autoplay pauses as soon as the record arrives, even if the level-up itself has to queue
    // behind another overlay.
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(true);
    // The record's own amount is the starting value. onCreditsHandIn() may replace it: a record
    // with 500 followed by a hand-in of 750 pays 750 on close.
    LevelUp entry{vo, double(vo->amountWon()), false};
    const auto& win = view_->winningNotificationView();
    // An occupied levelUp_ means one is showing or waiting for the reels. With three quick
    // arrivals the first takes the slot and the other two are held, then shown in order of
    // arrival.
    if (levelUp_ || (win && win->active())) {
        held_.push_back(std::move(entry));
        return;
    }
    levelUp_ = std::move(entry);
    startShow();
}

// The lobby hands a level's credits in right after its record; one that no level-up waits for
// comes before a promo code, whose record carries its own amount.
void UIContainerMediator::onCreditsHandIn() {
    const double amount = mobile_->newLevelCredits();
    // The newest record is the one the credits belong to: the back of the queue if there is one,
    // otherwise the current level-up. With neither, the amount is ignored here.
    LevelUp* latest = !held_.empty() ? &held_.back() : (levelUp_ ? &*levelUp_ : nullptr);
    // handedIn lets each level-up take one hand-in only, so a later amount, such as a promo
    // code's, cannot overwrite it.
    if (latest && !latest->handedIn) {
        latest->credits = amount;
        latest->handedIn = true;
    }
}

// Expects levelUp_ to be filled. It either prepares the overlay and shows it now or when the reels
// allow, or pays at once when there is no overlay to show.
void UIContainerMediator::startShow() {
    auto level = view_->newLevelNotificationView();
    if (!level) {
        // No overlay to show it on: its credits are paid and play goes on.
        credits_->setCredits(credits_->credits() + levelUp_->credits);
        // Freed before showNextHeld(), which does nothing while levelUp_ is occupied. Without an
        // overlay the two methods call each other until the queue is empty, taking one entry out
        // each time.
        levelUp_.reset();
        showNextHeld();
        return;
    }
    level->notificationReceived(levelUp_->vo->newGameLevel, levelUp_->vo->newPlayerLevel);
    level->setTextFields(*levelUp_->vo);
    listenForCollect();
    const auto& reels = state_->reelManager();
    if (!reels || reels->reelState() == "IDLE") {
        showLevelUp();
        return;
    }
    // Whichever signal fires first shows the level-up, and showLevelUp() then drops both waits so
    // the other cannot show it a second time. The autoplay wait is added only while autoplay runs.
    waitReady_ = readyToSpin_->addOnce([this] { showLevelUp(); });
    if (autoPlay_->active())
        waitAuto_ = testAutoPlay_->addOnce([this] { showLevelUp(); });
}

// Can run twice for one level-up: the first call locks the panel and, if the reels still turn,
// only subscribes to their state; the call made at "IDLE" does the showing. A missing reel manager
// counts as idle.
void UIContainerMediator::showLevelUp() {
    waitReady_.disconnect();
    waitAuto_.disconnect();
    disablePanel();
    const auto& reels = state_->reelManager();
    if (reels && reels->reelState() != "IDLE") {
        // Shown once the reels rest, never left waiting.
        waitIdle_ = reels->stateChanged().add([this] {
            const auto& r = state_->reelManager();
            if (r && r->reelState() == "IDLE") {
                waitIdle_.disconnect();
                showLevelUp();
            }
        });
        return;
    }
    if (autoPlay_->active())
        autoPlay_->pauseRequestSpin();
    // These flags and levelUpShown_ stay set while the overlay is open; onCelebrationClosed() acts
    // only if levelUpShown_ is set, and clears them again.
    slots_->setNotificationIsActive(true);
    screen_->setNewLevelNotificationOn(true);
    levelUpShown_ = true;
    view_->showNewLevelNotification(settings_->bgMusic(), autoPlay_->active());
}

void UIContainerMediator::onPromoArrival() {
    auto vo = mobile_->newPromoCodeVO();
    if (!vo)
        return;
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(true);
    // Dots are dropped as digit grouping, so "1.250.000" is read as 1250000.
    std::string digits;
    for (char c : vo->amountWon)
        if (c != '.')
            digits += c;
    // "Sorry" and other texts that are no amount add nothing.
    char* end = nullptr;
    // The whole text must parse: "Sorry" leaves end at its first letter and "100x" leaves it at
    // the x, so both are refused. Empty text, infinities, zero and negative amounts are refused
    // too.
    const double amount = std::strtod(digits.c_str(), &end);
    const bool number =
        !digits.empty() && end && *end == '\0' && std::isfinite(amount) && amount > 0;
    // With no overlay there will be no close to pay on, so the amount goes to the balance straight
    // away.
    if (!view_->promoCodeNotificationView()) {
        if (number)
            credits_->setCredits(credits_->credits() + amount);
        return;
    }
    // Added up rather than assigned: if codes for 100 and 200 arrive before the overlay closes,
    // that one close pays 300.
    if (number)
        promoCredits_ += amount;
    view_->setPromoCodeNotificationText(*vo);
    view_->showPromoCodeNotification(settings_->bgMusic(), autoPlay_->active());
    promoShown_ = true;
    listenForCollect();
}

// Pays what the closed celebration was holding, then hands the game back if nothing else blocks
// it. The shown flags are cleared on the first close, so a repeated close signal returns early and
// pays nothing.
void UIContainerMediator::onCelebrationClosed(bool promo) {
    double paid = 0;
    if (promo) {
        if (!promoShown_)
            return;
        promoShown_ = false;
        paid = promoCredits_;
        promoCredits_ = 0;
    } else {
        if (!levelUpShown_ || !levelUp_)
            return;
        levelUpShown_ = false;
        // Copied out before the reset, which destroys the entry that holds the amount.
        paid = levelUp_->credits;
        levelUp_.reset();
        screen_->setNewLevelNotificationOn(false);
    }
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(false);
    collectListener_.disconnect();
    // The balance has to grow before the bet is restored, since the credit check that follows
    // judges the bet against it. A balance of 1000 and a level-up of 500 is checked as 1500.
    credits_->setCredits(credits_->credits() + paid);
    updateBetWhenCreditsIncrease();
    // A promo code closed while a level-up is showing or waiting leaves the panel locked and
    // requests no spin; the level-up's own close does that later.
    if (!blockingOverlay() && !levelUp_) {
        enablePanel();
        slots_->setNotificationIsActive(false);
        if (autoPlay_->active())
            autoPlay_->delayRequestSpin();
        else
            readyToSpin_->dispatch();
    }
    // Only level-ups are queued, so only their close moves the queue on.
    if (!promo)
        showNextHeld();
}

void UIContainerMediator::showNextHeld() {
    if (levelUp_ || held_.empty())
        return;
    levelUp_ = std::move(held_.front());
    held_.pop_front();
    startShow();
}

// Besides the lasting listeners, every temporary connection is cut and both delayed calls are
// killed, so that none of them reaches a mediator that is gone.
void UIContainerMediator::destroy() {
    removeListeners();
    celebrationClosed_.disconnect();
    waitReady_.disconnect();
    waitAuto_.disconnect();
    waitIdle_.disconnect();
    collectListener_.disconnect();
    winClosed_.disconnect();
    slowHandler_.disconnect();
    failureHandler_.disconnect();
    retryAction_.disconnect();
    exitAction_.disconnect();
    reconnectAction_.disconnect();
    if (reconnectCall_)
        reconnectCall_->kill();
    reconnectCall_.reset();
    productAction_.disconnect();
    closeAction_.disconnect();
    storeReadyHandler_.disconnect();
    if (creditsCall_)
        creditsCall_->kill();
    creditsCall_.reset();
}

// The lobby's asset store lends the overlays their art; a game without it shows them bare.
void UIContainerMediator::takeAssets() {
    // Set before the asset check, so the view gets the clock even in a game that has no asset
    // manager.
    view_->setClock(clock_);
    if (!assets_)
        return;
    const auto& assets = assets_;
    view_->setCoinTexture(assets->getTextureAtlas("coinTexture"));
    // The credit store's own atlases: its frames, buttons and close image, and the backdrops.
    view_->setTextureAtlas(assets->getTextureAtlas("sprites"));
    view_->setRegistrationAtlas(assets->getTextureAtlas("registration"));
    view_->setBigWinningAtlas(assets->getTextureAtlas("BigWin"));
    view_->setHugeWinningAtlas(assets->getTextureAtlas("HugeWin"));
    view_->setBigWinningParticleAtlas(assets->getTextureAtlas("BigWin_Particles"));
    view_->setHugeWinningParticleAtlas(assets->getTextureAtlas("HugeWin_Particles"));
    view_->setLevelUpGame1Atlas(assets->getTextureAtlas("levelup_game1"));
    view_->setLevelUpGame2Atlas(assets->getTextureAtlas("levelup_game2"));
    view_->setLevelUpQuillo1Atlas(assets->getTextureAtlas("levelup_quillo1"));
    view_->setLevelUpQuillo2Atlas(assets->getTextureAtlas("levelup_quillo2"));
    view_->setPromoCodeAtlas1(assets->getTextureAtlas("Congrats_1"));
    view_->setPromoCodeAtlas2(assets->getTextureAtlas("Congrats_2"));
    // A sound that cannot be read plays nothing; the showing goes on.
    auto sound = [&](const char* name) -> std::shared_ptr<platform::audio::Sound> {
        const auto* bytes = assets->getSound(name);
        auto engine = vuvizodizav::mvc::Controller::audioEngine();
        if (!bytes || !engine)
            return nullptr;
        try {
            return engine->loadSound(*bytes);
        } catch (const std::exception&) {
            return nullptr;
        }
    };
    view_->setGameLevelUpSound(sound("LevelUp_Game"));
    view_->setQuilloLevelUpSound(sound("LevelUp_Quillo"));
}

void UIContainerMediator::listenForCollect() {
    // The callback cuts its own connection, so one collect locks the panel once. The overlay's
    // close also cuts it, in case no collect came.
    collectListener_ = collect_->add([this] {
        disablePanel();
        collectListener_.disconnect();
    });
}

void UIContainerMediator::onBigWin(const std::shared_ptr<model::credits::BigWinningVO>& win) {
    if (!win)
        return;
    // A game whose overlays are not built plays on: the notice asks for nothing it could wait on.
    if (!view_->winningNotificationView()) {
        // Cleared here because onWinClosed(), which normally does it, will not run without an
        // overlay.
        winLines_->setWinningNotificationActive(false);
        return;
    }
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(true);
    // This screen flag is shared with the level-up overlay, despite its name, and onWinClosed()
    // clears it.
    screen_->setNewLevelNotificationOn(true);
    disablePanel();
    view_->setWinningNotificationType(win->maxWinningRhythm);
    view_->setWinningNotificationTextFields(win->maxWinningLineAmount);
    view_->showWinningNotification();
    listenForCollect();
    winClosed_ = view_->winningNotificationClosed().add([this] { onWinClosed(); });
}

// Undoes what onBigWin() set up, then lets play go on. No credits are paid here, unlike the close
// of a level-up or promo code.
void UIContainerMediator::onWinClosed() {
    if (autoPlay_->active())
        autoPlay_->setPauseAuto(false);
    // Cleared, so that later wins ask for their sounds again.
    winLines_->setWinningNotificationActive(false);
    screen_->setNewLevelNotificationOn(false);
    collectListener_.disconnect();
    winClosed_.disconnect();
    updateBetWhenCreditsIncrease();
    enablePanel();
    slots_->setNotificationIsActive(false);
    if (autoPlay_->active()) {
        // The delay is set first so that the request on the next line uses it.
        autoPlay_->setDelay("2");
        autoPlay_->delayRequestSpin();
    }
    // Level-ups that arrived while the win was on screen were held, and this is where they get
    // their turn.
    showNextHeld();
}

void UIContainerMediator::enablePanel() {
    if (auto panel = view_->getChildByName("SlotsMenu"))
        panel->setTouchable(true);
    // The menu always becomes usable again, but keys and reels follow the player's gesture setting
    // and stay off if it is off.
    const bool gestures = settings_->gestures();
    if (keys_)
        keys_->toggleListeners(gestures);
    if (const auto& reels = state_->reelManager())
        reels->setTouchable(gestures);
}

void UIContainerMediator::disablePanel() {
    if (auto panel = view_->getChildByName("SlotsMenu"))
        panel->setTouchable(false);
    if (keys_)
        keys_->toggleListeners(false);
    if (const auto& reels = state_->reelManager())
        reels->setTouchable(false);
}

// Decides how a round goes on after its outcome. newLevelChecked_ lets it continue; a pending
// level-up goes through testWiningSpin_ instead, whatever the balance.
void UIContainerMediator::levelGate() {
    if (levelUp_ || !held_.empty()) {
        testWiningSpin_->dispatch();
        return;
    }
    if (!credits_->insufficientBalance()) {
        newLevelChecked_->dispatch();
        return;
    }
    // Reached only when the balance does not cover the bet. For example, autoplay with a base win
    // of "0" and no bonus or free spins quits, while a base win of "50" restores the bet and
    // continues.
    const bool won = reply_->text(model::spin::SpinResponseVO::Field::baseWin) != "0";
    if (autoPlay_->active() && !bonus_->bonusActive() && !slots_->freeSpin()) {
        if (!won) {
            autoPlay_->quit();
            return;
        }
        updateBetWhenCreditsIncrease();
        newLevelChecked_->dispatch();
    } else if (bonus_->bonusActive() || slots_->freeSpin()) {
        newLevelChecked_->dispatch();
    } else if (won) {
        updateBetWhenCreditsIncrease();
        newLevelChecked_->dispatch();
    }
}

void UIContainerMediator::updateBetWhenCreditsIncrease() {
    // A saved bet of 0 means there is none to restore, and the current bet stays.
    if (settings_->playerBet() != 0)
        credits_->setBet(double(settings_->playerBet()));
    // The line count serves as the id of the last line, so with 20 lines "20" is selected. Bet and
    // lines must both be set before the check is dispatched.
    winLines_->setWinLineById(std::to_string(winLines_->length()));
    checkCredits_->dispatch();
    // Asked again after the check, since it may have lowered the bet or lines enough for the
    // balance to cover them.
    if (!credits_->insufficientBalance())
        slots_->setIsAutoSet(false);
}

}  // namespace vuvizodizav::slots::intern::view
