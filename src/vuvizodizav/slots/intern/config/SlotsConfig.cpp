/*
 * Wires up one slot game: which command answers which signal, what the injector hands out, and
 * which mediator serves which view. The wiring is held in three constant tables whose rows carry a
 * number, a label and a function that makes the mapping when it is applied. configure() applies
 * the command rows, then the injector rows, then the mediator rows, and mediates the reels part of
 * the way through the last table and the context view after it. The start signals are dispatched
 * later, from a callback that runs once the context has initialized. The rows share no state but
 * the SlotsConfig they are given, through which they reach the injector and the two maps.
 */
#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/gesture/DisplayTouchFeed.hpp"
#include "platform/gesture/SwipeGesture.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/SlotsMessageBody.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/command/AllWinLinesDisplayedOnceCommand.hpp"
#include "vuvizodizav/slots/intern/command/BridgeCommands.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureUICommand.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureVOCommand.hpp"
#include "vuvizodizav/slots/intern/command/ExitCommands.hpp"
#include "vuvizodizav/slots/intern/command/OnGameConfigured.hpp"
#include "vuvizodizav/slots/intern/command/ViewCommands.hpp"
#include "vuvizodizav/slots/intern/command/autoPlay/AutoPlayCommands.hpp"
#include "vuvizodizav/slots/intern/command/bonus/BonusCommands.hpp"
#include "vuvizodizav/slots/intern/command/credits/CreditsCommands.hpp"
#include "vuvizodizav/slots/intern/command/info/InfoCommands.hpp"
#include "vuvizodizav/slots/intern/command/menu/MenuCommands.hpp"
#include "vuvizodizav/slots/intern/command/message/MessageCommands.hpp"
#include "vuvizodizav/slots/intern/command/spin/SpinCommands.hpp"
#include "vuvizodizav/slots/intern/command/spin/freeSpin/FreeSpinCommands.hpp"
#include "vuvizodizav/slots/intern/command/winLine/WinLineCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/BaseButtonMediator.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/BetLinesButtonMediators.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/LegacyMediators.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/LevelButtonMediator.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/PlayButtonMediators.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/ProgressBarMediator.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/SettingsButtonMediators.hpp"
#include "vuvizodizav/slots/intern/mediator/menu/SlotsMenuMediator.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IIdleableMediator.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinStake.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinVO.hpp"
#include "vuvizodizav/slots/intern/model/winLine/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/service/TouchGestureService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SoundTriggerSignalRegistry.hpp"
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
#include "vuvizodizav/slots/intern/view/KeyRoutingMediators.hpp"
#include "vuvizodizav/slots/intern/view/SlotsReelsIOS.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/UIContainerMediator.hpp"
#include "vuvizodizav/slots/intern/view/counter/CounterMediators.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoMediators.hpp"
#include "vuvizodizav/slots/intern/view/info/InfoUIContainer.hpp"
#include "vuvizodizav/slots/intern/view/info/TipInfo.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelectorMediator.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/WheelMediators.hpp"
#include "vuvizodizav/slots/intern/view/message/GameMessages.hpp"
#include "vuvizodizav/slots/intern/view/message/MessageMediators.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineMediators.hpp"
#include "vuvizodizav/slots/intern/view/winLine/WinLineViews.hpp"

namespace vuvizodizav::slots::intern::config {

namespace {

namespace cmd = command;
namespace fs = command::spin::freeSpin;
namespace bon = command::bonus;
namespace sig = signal;

// Makes one row's signal-to-command mapping. Each pair of S and C gives a plain function taking a
// SlotsConfig, so its address can stand in a constexpr table and nothing is mapped until the row
// is applied. A new pair needs no function of its own, just a row that names both types.
template <class S, class C>
void command(SlotsConfig& c) {
    // The `template` keyword is required because the type of map<S>() depends on S; without it the
    // `<` after toCommand would be read as a comparison. The mediator mapping below needs it for
    // the same reason.
    c.commandMap().map<S>().template toCommand<C>();
}
// For types that must be shared, such as models that several commands work on and signals whose
// sender and listeners have to meet on one instance. With perRequest() instead, a listener could
// be attached to an object that nobody dispatches.
template <class T>
void singleton(SlotsConfig& c) {
    c.injector().mapSingleton<T>();
}
// Requests for I get the context's one T, which must be mapped too.
template <class I, class T>
void sameAs(SlotsConfig& c) {
    auto& in = c.injector();
    in.mapRawProvider(typeid(I), [&in] {
        return std::static_pointer_cast<void>(std::static_pointer_cast<I>(in.getInstance<T>()));
    });
}
// For objects that must start fresh: two requests give two instances, so a value written into one
// is not seen through the other. SpinVO and InfoUIContainer are mapped this way, while
// SpinResponseVO is a singleton. Code that has to work on the same SpinVO must therefore pass it
// along rather than ask the injector again.
template <class T>
void perRequest(SlotsConfig& c) {
    c.injector().mapType<T>();
}
// Makes one row's view-to-mediator mapping. V may be an interface or a base class as well as a
// concrete view, as the rows for IIdleable and BaseCounter show. Mapping alone attaches nothing; a
// view still has to be mediated.
template <class V, class M>
void mediator(SlotsConfig& c) {
    c.mediatorMap().map<V>().template toMediator<M>();
}

namespace btn = view::menu::button;
namespace sel = view::menu::selector;
namespace med = mediator::menu;

// One instance of the panel and of every control on it.
void panelControls(SlotsConfig& c) {
    // Sharing matters because the panel and other code that asks for a control must reach the same
    // object. A second SpinButton, for example, would be enabled or hidden without any effect on
    // the one displayed. A control added here usually needs a mediator too: most have theirs in
    // controlMediators(), the level buttons in levelMediators(), the scrollable selectors in
    // wheelMediators(), and SlotsMenu in its own row.
    auto& in = c.injector();
    in.mapSingleton<view::menu::SlotsMenu>();
    in.mapSingleton<btn::SpinButton>();
    in.mapSingleton<btn::StopButton>();
    in.mapSingleton<btn::CollectButton>();
    in.mapSingleton<btn::ContinueButton>();
    in.mapSingleton<btn::AutoButton>();
    in.mapSingleton<btn::QuitAutoButton>();
    in.mapSingleton<btn::FreeSpinsButton>();
    in.mapSingleton<btn::BetButton>();
    in.mapSingleton<btn::LinesButton>();
    in.mapSingleton<btn::InfoMenuButton>();
    in.mapSingleton<btn::BackgroundMusicButton>();
    in.mapSingleton<btn::SoundFxButton>();
    in.mapSingleton<btn::SpinStopGestureButton>();
    in.mapSingleton<btn::FollowMeReelsButton>();
    in.mapSingleton<btn::GameLevelButton>();
    in.mapSingleton<btn::PlayerLevelButton>();
    // Bets and lines have two kinds of selector, the scrollable ones here and the plain ones
    // below. They are separate types with separate instances, so a change to one does not carry
    // over to the other through the injector.
    in.mapSingleton<sel::BetSelectorScrollable>();
    in.mapSingleton<sel::LinesSelectorScrollable>();
    in.mapSingleton<sel::BetSelector>();
    in.mapSingleton<sel::LinesSelector>();
    in.mapSingleton<sel::CreditValueSelector>();
    in.mapSingleton<btn::TotalBetSelector>();
    in.mapSingleton<btn::ExitButton>();
    in.mapSingleton<btn::MaxBetButton>();
    in.mapSingleton<btn::MinBetButton>();
}

// The swipes of the game's UI stage, listening as the player's gestures setting says.
// The game's sound manager, under the game's context, looking signals up by the names the
// sound configurations give them.
void soundManager(SlotsConfig& c) {
    // The signal names have to be registered before the manager is built, since it finds signals
    // by those names.
    signal::registerSoundTriggerSignals();
    // Built right here and handed over finished, unlike the singleton rows, which leave the
    // creation to the injector. The context must therefore already be available when this row is
    // applied. Later requests for the manager get this one object.
    c.injector().mapValue(std::make_shared<kx7::tools::sound::api::KORVAManager>(c.context()));
}

// The paytable's closing goes out on the game's one ExitedInfo.
void infoModel(SlotsConfig& c) {
    // Mapped in the same row as the model, so that whoever listens for the closing and the model
    // that announces it get the same signal from the injector.
    c.injector().mapSingleton<sig::info::ExitedInfo>();
    c.injector().mapSingleton<model::info::InfoModel>();
}

// Builds the swipe service and maps it as the game's IKeyDownService. The work is done at once
// when row 55 is applied, so the stage, the layer and the settings count only if the injector can
// supply them at that moment. Mapping them later changes nothing for a service already built.
void keyService(SlotsConfig& c) {
    auto& in = c.injector();
    // Without a stage there is nothing to listen on, so the row ends with IKeyDownService left
    // unmapped by it. Code that asks for that service has to allow for this case.
    if (!in.satisfies<platform::display::Stage>("ui"))
        return;
    auto stage = in.getInstance<platform::display::Stage>("ui");
    // Stays at 1 when no "ui" layer is mapped, so one stage unit counts as one pixel. With a
    // layer, its pixels per unit are used instead; at 2, a move of 10 units corresponds to 20
    // pixels.
    double scale = 1.0;
    if (in.satisfies<platform::display::Layer>("ui"))
        scale = platform::gesture::DisplayTouchFeed::pixelsPerUnit(
            *in.getInstance<platform::display::Layer>("ui"));
    // The swipe threshold is derived from the screen's density instead of being a fixed number, so
    // it can differ from one device to another.
    const double dpi = platform::native::NativeServices::deviceInfo()->screenDpi();
    auto service = std::make_shared<service::TouchGestureService>(
        *stage, platform::gesture::swipeThresholdForDpi(dpi), scale);
    // The player's gestures setting is read once, here. Without a settings model the listeners
    // stay as the service's constructor left them. A later change of the setting does not reach
    // the service through this function.
    if (in.satisfies<model::GameSettingsModel>())
        service->toggleListeners(in.getInstance<model::GameSettingsModel>()->gestures());
    // Mapped under the interface, so users depend on IKeyDownService and another implementation
    // could take its place in this one row.
    in.mapValue<IKeyDownService>(service);
}

// Gives the panel's buttons and plain selectors their mediators. Its counterpart is
// panelControls(), which maps the instances; the two lists are kept in step by hand. If a control
// has an instance but no mapping here or in the two functions below, no mediator of its own
// connects it to the game's signals.
void controlMediators(SlotsConfig& c) {
    auto& m = c.mediatorMap();
    m.map<btn::SpinButton>().toMediator<med::SpinButtonMediator>();
    m.map<btn::StopButton>().toMediator<med::StopButtonMediator>();
    m.map<btn::CollectButton>().toMediator<med::CollectButtonMediator>();
    m.map<btn::ContinueButton>().toMediator<med::ContinueButtonMediator>();
    m.map<btn::AutoButton>().toMediator<med::AutoButtonMediator>();
    m.map<btn::QuitAutoButton>().toMediator<med::QuitAutoButtonMediator>();
    m.map<btn::FreeSpinsButton>().toMediator<med::FreeSpinsButtonMediator>();
    m.map<btn::BetButton>().toMediator<med::BetButtonMediator>();
    m.map<btn::LinesButton>().toMediator<med::LinesButtonMediator>();
    m.map<btn::InfoMenuButton>().toMediator<med::InfoButtonMediator>();
    m.map<btn::BackgroundMusicButton>().toMediator<med::BackgroundMusicButtonMediator>();
    m.map<btn::SoundFxButton>().toMediator<med::SoundFxButtonMediator>();
    m.map<btn::SpinStopGestureButton>().toMediator<med::SpinStopGestureButtonMediator>();
    m.map<btn::FollowMeReelsButton>().toMediator<med::FollowMeReelsButtonMediator>();
    // A base type: panelControls() maps no instance of it, so this line is for views that are an
    // ImageBaseButton rather than for one particular control. BaseSelector below is in the same
    // position.
    m.map<btn::ImageBaseButton>().toMediator<med::ImageBaseButtonMediator>();
    m.map<btn::ExitButton>().toMediator<med::ExitButtonMediator>();
    m.map<btn::MaxBetButton>().toMediator<med::MaxBetButtonMediator>();
    m.map<btn::MinBetButton>().toMediator<med::MinBetButtonMediator>();
    m.map<sel::BaseSelector>().toMediator<med::BaseSelectorMediator>();
    m.map<sel::BetSelector>().toMediator<med::BetSelectorMediator>();
    m.map<sel::LinesSelector>().toMediator<med::LinesSelectorMediator>();
    m.map<sel::CreditValueSelector>().toMediator<med::CreditValueSelectorMediator>();
    m.map<btn::TotalBetSelector>().toMediator<med::TotalBetSelectorMediator>();
}

// The scrollable selectors are kept apart from the plain ones because they are a row of their own,
// number 31, applied after the level and progress bar rows. It makes three mappings, the general
// selector and its bet and lines forms, and the next row in the table is 34.
void wheelMediators(SlotsConfig& c) {
    auto& m = c.mediatorMap();
    m.map<sel::ScrollableNumberSelector>().toMediator<sel::ScrollableNumberSelectorMediator>();
    m.map<sel::BetSelectorScrollable>().toMediator<sel::BetSelectorScrollableMediator>();
    m.map<sel::LinesSelectorScrollable>().toMediator<sel::LinesSelectorScrollableMediator>();
}

// Row 24 makes both level mappings, and the next row is 26. The instances come from
// panelControls(), so the game's level and the player's level are each shown by one button.
void levelMediators(SlotsConfig& c) {
    auto& m = c.mediatorMap();
    m.map<btn::GameLevelButton>().toMediator<med::GameLevelButtonMediator>();
    m.map<btn::PlayerLevelButton>().toMediator<med::PlayerLevelButtonMediator>();
}

// A signal may stand in several rows, and then it has several commands. RequestSpin, for example,
// is in row 19 to remove the winning line, in row 43 to request the spin and in row 75 for the
// message. RequestAutoSpin shares the command of row 43 through row 42, while RequestFreeSpin has
// one of its own in row 54. When changing what a signal does, search the whole table, not just the
// first match. The label repeats the two types by hand, so it must be changed together with them.
constexpr SlotsConfig::Row kCommandRows[] = {
    {1, "GameReadyToPlay -> GameReadyToPlayCommand",
     &command<sig::GameReadyToPlay, cmd::GameReadyToPlayCommand>},
    {2, "GameVisible -> GameVisibleCommand", &command<sig::GameVisible, cmd::GameVisibleCommand>},
    {3, "ConfigureVO -> ConfigureVOCommand",
     &command<sig::config::ConfigureVO, cmd::ConfigureVOCommand>},
    {4, "ConfigureUI -> ConfigureUICommand",
     &command<sig::config::ConfigureUI, cmd::ConfigureUICommand>},
    {5, "GameConfigured -> OnGameConfigured",
     &command<sig::config::GameConfigured, cmd::OnGameConfigured>},
    {6, "PopulateWinLines -> PopulateWinLinesCommand",
     &command<sig::winLine::PopulateWinLines, cmd::PopulateWinLinesCommand>},
    {8, "IncreaseCreditValue -> IncreaseCreditValueCommand",
     &command<sig::creditValue::IncreaseCreditValue, cmd::IncreaseCreditValueCommand>},
    {9, "DecreaseCreditValue -> DecreaseCreditValueCommand",
     &command<sig::creditValue::DecreaseCreditValue, cmd::DecreaseCreditValueCommand>},
    {10, "CheckCredits -> CheckCreditsCommand",
     &command<sig::credits::CheckCredits, cmd::CheckCreditsCommand>},
    {11, "GameConfigured -> CheckCreditsCommand",
     &command<sig::config::GameConfigured, cmd::CheckCreditsCommand>},
    {12, "NoMoreCredits -> NoMoreCreditsLeftCommand",
     &command<sig::credits::NoMoreCredits, cmd::NoMoreCreditsLeftCommand>},
    {13, "TweenCreditsComplete -> TweenCreditsCompleteCommand",
     &command<sig::credits::TweenCreditsComplete, cmd::TweenCreditsCompleteCommand>},
    {14, "IncreaseWinLine -> IncreaseWinLineCommand",
     &command<sig::winLine::IncreaseWinLine, cmd::IncreaseWinLineCommand>},
    {15, "DecreaseWinLine -> DecreaseWinLineCommand",
     &command<sig::winLine::DecreaseWinLine, cmd::DecreaseWinLineCommand>},
    {16, "ShowWinningLine -> ShowWinningLineCommand",
     &command<sig::winLine::ShowWinningLine, cmd::ShowWinningLineCommand>},
    {17, "RemoveWinningLine -> RemoveWinningLineCommand",
     &command<sig::winLine::RemoveWinningLine, cmd::RemoveWinningLineCommand>},
    {18, "CollectCredits -> ResetWinLinesShowedOnceSignalCommand",
     &command<sig::credits::CollectCredits, cmd::ResetWinLinesShowedOnceSignalCommand>},
    {19, "RequestSpin -> RemoveWinningLineRequestCommand",
     &command<sig::spin::RequestSpin, cmd::RemoveWinningLineRequestCommand>},
    {20, "RequestFreeSpin -> RemoveWinningLineRequestCommand",
     &command<sig::spin::freeSpin::RequestFreeSpin, cmd::RemoveWinningLineRequestCommand>},
    {21, "RequestAutoSpin -> RemoveWinningLineRequestCommand",
     &command<sig::autoPlay::RequestAutoSpin, cmd::RemoveWinningLineRequestCommand>},
    {22, "ShowWinLineOnce -> ShowWinLineOnceCommand",
     &command<sig::winLine::ShowWinLineOnce, cmd::ShowWinLineOnceCommand>},
    {23, "TestWinTypeForAnimationSignal -> TestWinTypeForAnimationCommand",
     &command<sig::winLine::TestWinTypeForAnimationSignal, cmd::TestWinTypeForAnimationCommand>},
    {24,
     "UpdateMaxFreeSpinWinTypeForAnimationSignal -> UpdateMaxFreeSpinWinTypeForAnimationCommand",
     &command<sig::winLine::UpdateMaxFreeSpinWinTypeForAnimationSignal,
              cmd::UpdateMaxFreeSpinWinTypeForAnimationCommand>},
    {25, "TestWinTypeForAnimationAfterBonusSignal -> TestWinTypeForAnimationAfterBonusCommand",
     &command<sig::winLine::TestWinTypeForAnimationAfterBonusSignal,
              cmd::TestWinTypeForAnimationAfterBonusCommand>},
    {26, "AllWinLinesDisplayedOnce -> AllWinLinesDisplayedOnceCommand",
     &command<sig::winLine::AllWinLinesDisplayedOnce, cmd::AllWinLinesDisplayedOnceCommand>},
    {27, "WinLine3DChanged -> WinLine3DChangedCommand",
     &command<sig::winLine::WinLine3DChanged, cmd::WinLine3DChangedCommand>},
    {28, "UpdatedWinLine -> OnUpdatedWinLineCommand",
     &command<sig::winLine::UpdatedWinLine, cmd::OnUpdatedWinLineCommand>},
    {29, "IncreaseBet -> IncreaseBetCommand",
     &command<sig::betPerLine::IncreaseBet, cmd::IncreaseBetCommand>},
    {30, "DecreaseBet -> DecreaseBetCommand",
     &command<sig::betPerLine::DecreaseBet, cmd::DecreaseBetCommand>},
    {31, "RequestMaxBet -> RequestMaxBetCommand",
     &command<sig::credits::RequestMaxBet, cmd::RequestMaxBetCommand>},
    {32, "ShowInfo -> AddInfoCommand", &command<sig::info::ShowInfo, cmd::info::AddInfoCommand>},
    {33, "ExitInfo -> ExitInfoCommand", &command<sig::info::ExitInfo, cmd::info::ExitInfoCommand>},
    {34, "InfoButtonClicked -> InfoButtonClickedCommand",
     &command<sig::info::InfoButtonClicked, cmd::info::InfoButtonClickedCommand>},
    {35, "PreviousInfo -> PreviousInfoCommand",
     &command<sig::info::PreviousInfo, cmd::info::PreviousInfoCommand>},
    {36, "InfoInitialized -> InfoInitializedCommand",
     &command<sig::info::InfoInitialized, cmd::info::InfoInitializedCommand>},
    {37, "ExitGameSignal -> ExitGameCommand", &command<sig::ExitGameSignal, cmd::ExitGameCommand>},
    {38, "RetrySpinMessage -> RetrySpinMessageCommand",
     &command<sig::RetrySpinMessage, cmd::RetrySpinMessageCommand>},
    {39, "StartAutoPlay -> StartAutoPlayCommand",
     &command<sig::autoPlay::StartAutoPlay, cmd::StartAutoPlayCommand>},
    {40, "QuitAutoPlay -> QuitAutoPlayCommand",
     &command<sig::autoPlay::QuitAutoPlay, cmd::QuitAutoPlayCommand>},
    {41, "TestAutoPlay -> TestAutoPlayCommand",
     &command<sig::autoPlay::TestAutoPlay, cmd::TestAutoPlayCommand>},
    {42, "RequestAutoSpin -> RequestSpinCommand",
     &command<sig::autoPlay::RequestAutoSpin, cmd::spin::RequestSpinCommand>},
    {43, "RequestSpin -> RequestSpinCommand",
     &command<sig::spin::RequestSpin, cmd::spin::RequestSpinCommand>},
    {44, "ReadResponseSpin -> ReadResponseSpinCommand",
     &command<sig::spin::ReadResponseSpin, cmd::spin::ReadResponseSpinCommand>},
    {45, "StopSpinning -> StopSpinningCommand",
     &command<sig::spin::StopSpinning, cmd::spin::StopSpinningCommand>},
    {46, "NotificationForNewLevelChecked -> NewLevelNotificationCheckedCommand",
     &command<sig::spin::NotificationForNewLevelChecked,
              cmd::spin::NewLevelNotificationCheckedCommand>},
    {47, "TestWiningSpin -> TestWinningSpinCommand",
     &command<sig::spin::TestWiningSpin, cmd::spin::TestWinningSpinCommand>},
    {48, "WonSpin -> OnWonSpinCommand", &command<sig::spin::WonSpin, cmd::spin::OnWonSpinCommand>},
    {49, "CollectCredits -> CollectCreditsCommand",
     &command<sig::credits::CollectCredits, cmd::CollectCreditsCommand>},
    {50, "UpdateCreditMeterInsideGameForNewLevel -> UpdateCreditMeterQuilloIosCommand",
     &command<sig::credits::UpdateCreditMeterInsideGameForNewLevel,
              cmd::UpdateCreditMeterQuilloIosCommand>},
    {51, "NewLevelNotificationReady -> NewLeveNofiticationReadyCommand",
     &command<sig::menu::NewLevelNotificationReady, cmd::NewLeveNofiticationReadyCommand>},
    {52, "UpdateSettingsInsideGame -> UpdateSettingsInsideGameCommand",
     &command<sig::menu::UpdateSettingsInsideGame, cmd::UpdateSettingsInsideGameCommand>},
    {53, "PromoCodeGameNotificationReadySignal -> NewPromoCodeReadyCommand",
     &command<sig::PromoCodeGameNotificationReadySignal, cmd::NewPromoCodeReadyCommand>},
    {54, "RequestFreeSpin -> RequestFreeSpinCommand",
     &command<sig::spin::freeSpin::RequestFreeSpin, fs::RequestFreeSpinCommand>},
    {55, "WonFreeSpin -> WonFreeSpinCommand",
     &command<sig::freeSpin::WonFreeSpin, fs::WonFreeSpinCommand>},
    {56, "FreeSpinStarted -> OnFreeSpinStartedCommand",
     &command<sig::spin::freeSpin::FreeSpinStarted, fs::OnFreeSpinStartedCommand>},
    {57, "TestFreeSpin -> TestFreeSpinAutoPlayCommand",
     &command<sig::freeSpin::TestFreeSpin, fs::TestFreeSpinAutoPlayCommand>},
    {58, "WonWhileFreeSpin -> OnWonWhileFreeSpinCommand",
     &command<sig::freeSpin::WonWhileFreeSpin, fs::OnWonWhileFreeSpinCommand>},
    {59, "EndFreeSpin -> EndFreeSpinCommand",
     &command<sig::spin::freeSpin::EndFreeSpin, fs::EndFreeSpinCommand>},
    {60, "BonusServerUpdate -> BonusServerUpdateCommand",
     &command<sig::bonus::BonusServerUpdate, bon::BonusServerUpdateCommand>},
    {61, "BonusServerRequest -> BonusServerRequestCommand",
     &command<sig::bonus::BonusServerRequest, bon::BonusServerRequestCommand>},
    {62, "AddBonus -> AddBonusCommand", &command<sig::bonus::AddBonus, bon::AddBonusCommand>},
    {63, "PopulateBonusSetters -> PopulateBonusSettersCommand",
     &command<sig::bonus::PopulateBonusSetters, bon::PopulateBonusSettersCommand>},
    {64, "BonusFinished -> BonusFinishedCommand",
     &command<sig::bonus::BonusFinished, bon::BonusFinishedCommand>},
    {65, "UpdateCreditsAfterBonus -> UpdateCreditsAfterBonusCommand",
     &command<sig::bonus::UpdateCreditsAfterBonus, bon::UpdateCreditsAfterBonusCommand>},
    {66, "BonusGameResumed -> BonusGameResumedCommand",
     &command<sig::bonus::BonusGameResumed, bon::BonusGameResumedCommand>},
    {67, "FreeSpinResumed -> FreeSpinResumedCommand",
     &command<sig::spin::freeSpin::FreeSpinResumed, fs::FreeSpinResumedCommand>},
    {68, "CreateBonus -> CreateBonusCommand",
     &command<sig::bonus::CreateBonus, bon::CreateBonusCommand>},
    {69, "Resize -> ResizeCommand", &command<sig::Resize, cmd::ResizeCommand>},
    {70, "RequestFreeSpin -> RequestFreeSpinMessageCommand",
     &command<sig::spin::freeSpin::RequestFreeSpin, cmd::RequestFreeSpinMessageCommand>},
    {71, "WonWhileFreeSpin -> WonSpinMessageCommand",
     &command<sig::freeSpin::WonWhileFreeSpin, cmd::WonSpinMessageCommand>},
    {72, "ReadyToContinueFreeSpins -> ReadyToSpinMessageCommand",
     &command<sig::freeSpin::ReadyToContinueFreeSpins, cmd::ReadyToSpinMessageCommand>},
    {73, "ReadyToSpin -> ReadyToSpinMessageCommand",
     &command<sig::spin::ReadyToSpin, cmd::ReadyToSpinMessageCommand>},
    {74, "WonSpin -> WonSpinMessageCommand",
     &command<sig::spin::WonSpin, cmd::WonSpinMessageCommand>},
    {75, "RequestSpin -> RequestSpinMessageCommand",
     &command<sig::spin::RequestSpin, cmd::RequestSpinMessageCommand>},
    {76, "RequestAutoSpin -> RequestAutoSpinMessageCommand",
     &command<sig::autoPlay::RequestAutoSpin, cmd::RequestAutoSpinMessageCommand>},
    {77, "WinLineTick -> ShowWinLineCreditsCommand",
     &command<sig::winLine::WinLineTick, cmd::ShowWinLineCreditsCommand>},
    {78, "WinLinesCompleted -> RemoveAnimatedMessageCommand",
     &command<sig::messages::WinLinesCompleted, cmd::RemoveAnimatedMessageCommand>},
    {79, "LostSpin -> ShowGameSuggestionCommand",
     &command<sig::spin::LostSpin, cmd::ShowGameSuggestionCommand>},
    {80, "PlayWinningLinesSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayWinningLinesSound, cmd::PlaySoundBlankCommand>},
    {81, "PlayMuteSpinSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayMuteSpinSound, cmd::PlaySoundBlankCommand>},
    {82, "PlayMuteAutoSpinSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayMuteAutoSpinSound, cmd::PlaySoundBlankCommand>},
    {83, "PlayTipOpenSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayTipOpenSound, cmd::PlaySoundBlankCommand>},
    {84, "PlayTipCloseSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayTipCloseSound, cmd::PlaySoundBlankCommand>},
    {85, "PlayCollectSound -> PlaySoundBlankCommand",
     &command<sig::sounds::PlayCollectSound, cmd::PlaySoundBlankCommand>},
    {86, "MenuShowed -> MenuShowedCommand",
     &command<sig::menu::MenuShowed, cmd::menu::MenuShowedCommand>},
    {87, "ScreenActive -> ScreenActiveCommand",
     &command<sig::menu::ScreenActive, cmd::menu::ScreenActiveCommand>},
    {88, "BackgroundMusicButtonClicked -> BackgroundSettingsCommand",
     &command<sig::menu::BackgroundMusicButtonClicked, cmd::menu::BackgroundSettingsCommand>},
    {89, "SoundFxButtonClicked -> SoundFxSettingsCommand",
     &command<sig::menu::SoundFxButtonClicked, cmd::menu::SoundFxSettingsCommand>},
    {90, "FollowMeButtonClicked -> FollowMeSettingsCommand",
     &command<sig::menu::FollowMeButtonClicked, cmd::menu::FollowMeSettingsCommand>},
    {91, "SpinStopGesturesButtonClicked -> SpinStopGestureCommand",
     &command<sig::menu::SpinStopGesturesButtonClicked, cmd::menu::SpinStopGestureCommand>},
    {92, "UpdateGameSettings -> UpdateGameSettingsCommand",
     &command<sig::menu::UpdateGameSettings, cmd::menu::UpdateGameSettingsCommand>},
    {93, "UpdateProgressBar -> UpdateProgressBarCommand",
     &command<sig::UpdateProgressBar, cmd::UpdateProgressBarCommand>},
    {94, "RequestPlayerLevel -> UpdateProgressBarCommand",
     &command<sig::RequestPlayerLevel, cmd::UpdateProgressBarCommand>},
    {96, "MaxBetOfPlayingGameUpdated -> HandleMaxBetOfPlayingGameUpdatedCommand",
     &command<sig::MaxBetOfPlayingGameUpdated, cmd::HandleMaxBetOfPlayingGameUpdatedCommand>},
    {97, "LevelUpdated -> LevelUpdatedCommand",
     &command<sig::menu::LevelUpdated, cmd::LevelUpdatedCommand>},
};

// Most rows just record a mapping, but 52 and 55 build their objects while they are applied, so
// moving them changes what those objects find in the injector. Rows 7 and 9 map more than one type
// each. Rows 50 and 53 give a new object per request, and row 62 adds a second way to reach the
// model of row 4. Before changing a row from one kind to another, check who relies on sharing the
// instance.
constexpr SlotsConfig::Row kInjectorRows[] = {
    {1, "DoCollect", &singleton<sig::credits::DoCollect>},
    {2, "ShowWinningAnimationSignal", &singleton<sig::winLine::ShowWinningAnimationSignal>},
    {3, "SlotsMessageBody", &singleton<SlotsMessageBody>},
    {4, "WinLinesModel", &singleton<model::winLine::WinLinesModel>},
    {5, "SlotsUITextureAtlas", &singleton<model::SlotsUITextureAtlas>},
    {6, "CreditModel", &singleton<model::credits::CreditModel>},
    {7, "InfoModel", &infoModel},
    {8, "AutoPlayModel", &singleton<model::AutoPlayModel>},
    {9, "the panel and its controls", &panelControls},
    {25, "GsidUpdated", &singleton<sig::GsidUpdated>},
    {31, "BetButtonClicked", &singleton<sig::menu::BetButtonClicked>},
    {32, "LinesButtonClicked", &singleton<sig::menu::LinesButtonClicked>},
    {37, "EnableExitGameAutoSpinNoMoreCredits",
     &singleton<sig::credits::EnableExitGameAutoSpinNoMoreCredits>},
    {38, "MessagesModel", &singleton<model::message::MessagesModel>},
    {40, "GameSuggestionMessage", &singleton<view::message::GameSuggestionMessage>},
    {41, "ShowGameStateMessage", &singleton<sig::messages::ShowGameStateMessage>},
    {42, "ShowGameSuggestionMessage", &singleton<sig::messages::ShowGameSuggestionMessage>},
    {43, "ShowAnimatedMessage", &singleton<sig::messages::ShowAnimatedMessage>},
    {44, "RemoveAnimatedMessage", &singleton<sig::messages::RemoveAnimatedMessage>},
    {45, "ShowWiningsWhileFreeSpins", &singleton<sig::credits::ShowWiningsWhileFreeSpins>},
    {46, "CreditsCounter", &singleton<view::counter::CreditsCounter>},
    {47, "WonCounter", &singleton<view::counter::WonCounter>},
    {48, "ScrollableNumberSelectorEnabled", &singleton<sig::menu::ScrollableNumberSelectorEnabled>},
    {49, "NoConnectionWarning", &singleton<sig::NoConnectionWarning>},
    {50, "SpinVO", &perRequest<model::spin::SpinVO>},
    {51, "SpinResponseVO", &singleton<model::spin::SpinResponseVO>},
    {52, "KORVAManager", &soundManager},
    {53, "InfoUIContainer", &perRequest<view::info::InfoUIContainer>},
    {54, "FreeSpinAutoPlayModel", &singleton<model::freeSpin::FreeSpinAutoPlayModel>},
    {55, "IKeyDownService -> TouchGestureService", &keyService},
    {56, "BonusModel", &singleton<model::bonus::BonusModel>},
    {57, "IdleableModel", &singleton<model::ideable::IdleableModel>},
    {58, "GameStateModel", &singleton<model::GameStateModel>},
    {59, "HideableMenuPopulated", &singleton<sig::config::HideableMenuPopulated>},
    {61, "LevelButtonClicked", &singleton<sig::menu::LevelButtonClicked>},
    {62, "ISelectedWinLine -> WinLinesModel",
     &sameAs<model::winLine::ISelectedWinLine, model::winLine::WinLinesModel>},
    {63, "SpinStake", &singleton<model::spin::SpinStake>},
};

// The numbers must rise from row to row, because configure() compares them with
// kReelsMediatedAfterRow to find the moment for mediating the reels. A row inserted with a number
// out of order could move that moment. Rows 8, 24 and 31 make several mappings each. Some rows
// name base types or interfaces, such as BaseButton, BaseCounter and IHideableUI, for which the
// injector table has no instance.
constexpr SlotsConfig::Row kMediatorRows[] = {
    {1, "UIContainer -> UIContainerMediator",
     &mediator<view::UIContainer, view::UIContainerMediator>},
    {2, "SlotsMenu -> SlotsMenuMediator", &mediator<view::menu::SlotsMenu, med::SlotsMenuMediator>},
    {3, "GameSuggestionMessage -> GameSuggestionMessageMediator",
     &mediator<view::message::GameSuggestionMessage, view::message::GameSuggestionMessageMediator>},
    {4, "BaseCounter -> BaseCounterMediator",
     &mediator<view::counter::BaseCounter, view::counter::BaseCounterMediator>},
    {5, "WonCounter -> WonCounterMediator",
     &mediator<view::counter::WonCounter, view::counter::WonCounterMediator>},
    {6, "CreditsCounter -> CreditsCounterMediator",
     &mediator<view::counter::CreditsCounter, view::counter::CreditsCounterMediator>},
    {7, "BaseButton -> BaseButtonMediator", &mediator<btn::BaseButton, med::BaseButtonMediator>},
    {8, "panel controls -> their mediators", &controlMediators},
    {24, "level meters -> their mediators", &levelMediators},
    {26, "ProgressBar -> ProgressBarMediator",
     &mediator<btn::ProgressBar, med::ProgressBarMediator>},
    {31, "ScrollableNumberSelector -> ScrollableNumberSelectorMediator", &wheelMediators},
    {34, "InfoUIContainer -> InfoUIContainerMediator",
     &mediator<view::info::InfoUIContainer, view::info::InfoUIContainerMediator>},
    {35, "TipInfo -> TipInfoMediator", &mediator<view::info::TipInfo, view::info::TipInfoMediator>},
    {36, "BonusMultiplier -> BonusMultiplierMediator",
     &mediator<view::message::BonusMultiplier, view::message::BonusMultiplierMediator>},
    {37, "IButtonClickable -> IButtonClickableMediator",
     &mediator<view::IButtonClickable, view::IButtonClickableMediator>},
    {38, "ISelectorClickable -> ISelectorClickableMediator",
     &mediator<view::ISelectorClickable, view::ISelectorClickableMediator>},
    {39, "IIdleable -> IIdleableMediator",
     &mediator<vuvizodizav::intern::IIdleable, model::ideable::IIdleableMediator>},
    {40, "IHideableUI -> IHideableUIMediator",
     &mediator<view::IHideableUI, view::IHideableUIMediator>},
    {41, "WinLinesIDContainer -> WinLinesIDContainerMediator",
     &mediator<view::winLine::WinLinesIDContainer, view::winLine::WinLinesIDContainerMediator>},
    {42, "WinLineCredits -> WinLineCreditsMediator",
     &mediator<view::winLine::WinLineCredits, view::winLine::WinLineCreditsMediator>},
    {43, "IHideAndSeek -> IHideAndSeekMediator", &mediator<IHideAndSeek, IHideAndSeekMediator>},
    {44, "InfoButton -> InfoUIButtonMediator",
     &mediator<view::info::InfoButton, view::info::InfoUIButtonMediator>},
};

}  // namespace

// The three accessors return views of the tables without copying them. The tables have static
// storage, so a span stays usable for the whole run of the program, and the rows can be listed or
// counted without a SlotsConfig and without applying any of them.
std::span<const SlotsConfig::Row> SlotsConfig::commandRows() {
    return kCommandRows;
}
std::span<const SlotsConfig::Row> SlotsConfig::injectorRows() {
    return kInjectorRows;
}
std::span<const SlotsConfig::Row> SlotsConfig::mediatorRows() {
    return kMediatorRows;
}

// Takes what it needs from the injector it is given, so these five types must be obtainable there
// before the object is made. The injector is also asked for itself: this gives a shared pointer
// that can be kept, and from which configure() later makes a weak one, which the plain reference
// could not offer. The context view may be null, and configure() tests for that.
SlotsConfig::SlotsConfig(platform::inject::Injector& in)
    : context_(in.getInstance<platform::inject::Context>()),
      injector_(in.getInstance<platform::inject::Injector>()),
      mediatorMap_(in.getInstance<platform::inject::MediatorMap>()),
      commandMap_(in.getInstance<platform::inject::SignalCommandMap>()),
      contextView_(in.getInstance<platform::inject::View>()) {}

// Meant to run once per game context, before the context finishes initializing. The order of the
// steps matters: objects first, then the views that may ask for them, and the first signals last,
// when everything that answers them has been mapped.
void SlotsConfig::configure() {
    // Before the sound tool binds the game's signals by their names.
    sig::registerSoundTriggerSignals();
    context_->setLogLevel(platform::inject::kLogError);
    // Set before the rows are applied, so it is already in place for the rows that query the
    // injector while they run, such as the one for the swipe service.
    injector_->setFallbackProvider(std::make_shared<DefaultFallbackProvider>());
    // Applying the command rows first means the signals have their commands before any object of
    // this game is built by the rows below.
    for (const Row& row : commandRows())
        row.apply(*this);
    // Has to be finished before the mediator loop, because the reels are fetched from the injector
    // in the middle of that loop and may need the models and signals mapped here.
    for (const Row& row : injectorRows())
        row.apply(*this);
    // Makes sure the reels are mediated exactly once, whether that happens inside the loop or
    // after it.
    bool reelsMediated = false;
    auto mediateReels = [&] {
        // Set before the work is done, so the reels are not tried again even when there are none
        // or they are not a view.
        reelsMediated = true;
        // Both steps may come up empty: the injector may return no reels, and reels that are not a
        // View make the cast return null. In either case the mediation is skipped without an error
        // and the remaining rows are still applied. The dynamic cast is needed because the reels
        // are known here only by their interface.
        if (auto reels = injector_->getInstance<view::ISlotReelsIOS>())
            if (auto asView = std::dynamic_pointer_cast<platform::inject::View>(reels))
                mediatorMap_->mediate(asView);
    };
    for (const Row& row : mediatorRows()) {
        // Fires ahead of the first row whose number is above the limit, so at that point the reels
        // meet just the mappings made up to the limit. If the limit were 30, they would be
        // mediated before row 31, since row 26 does not exceed it. Mappings that the reels depend
        // on must therefore keep a number no higher than the limit.
        if (!reelsMediated && row.number > kReelsMediatedAfterRow)
            mediateReels();
        row.apply(*this);
    }
    // Covers the case where no row number exceeds the limit, which the loop alone would miss.
    if (!reelsMediated)
        mediateReels();
    // Comes last so that every mediator mapping is in place when the root view is looked at. A
    // game without a context view skips this step.
    if (contextView_)
        mediatorMap_->mediate(contextView_);

    // The callback holds the injector weakly, so a callback still waiting in the context does not
    // keep the injector alive. If the injector is gone by the time it runs, nothing is dispatched.
    std::weak_ptr<platform::inject::Injector> weak = injector_;
    context_->afterInitializing([weak] {
        auto in = weak.lock();
        if (!in)
            return;
        // The UI is configured before the value objects, and the animation data comes last; the
        // three dispatches are made one after another in this order. They wait for the end of
        // initialization instead of being made in configure(), so the commands of rows 4 and 3 do
        // not start while the context is still being set up.
        in->getInstance<sig::config::ConfigureUI>()->dispatch();
        in->getInstance<sig::config::ConfigureVO>()->dispatch();
        in->getInstance<sig::config::ConfigureAnimationVO>()->dispatch();
    });
}

}  // namespace vuvizodizav::slots::intern::config
