#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"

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
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/IKeyDownService.hpp"
#include "vuvizodizav/slots/intern/command/BridgeCommands.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureVOCommand.hpp"
#include "vuvizodizav/slots/intern/command/MenuCommands.hpp"
#include "vuvizodizav/slots/intern/command/ViewCommands.hpp"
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
#include "vuvizodizav/slots/intern/model/FreeSpinAutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/InfoModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/WinLinesModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IIdleableMediator.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/service/TouchGestureService.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/KeyRoutingMediators.hpp"
#include "vuvizodizav/slots/intern/view/SlotsReelsIOS.hpp"
#include "vuvizodizav/slots/intern/view/menu/SlotsMenu.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LabelButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/LevelButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/PlayButtons.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/PlusMinusSelectors.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelector.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/ScrollableNumberSelectorMediator.hpp"
#include "vuvizodizav/slots/intern/view/menu/selector/WheelMediators.hpp"

namespace vuvizodizav::slots::intern::config {

namespace {

namespace cmd = command;
namespace sig = signal;

template <class S, class C>
void command(SlotsConfig& c) {
    c.commandMap().map<S>().template toCommand<C>();
}
template <class T>
void singleton(SlotsConfig& c) {
    c.injector().mapSingleton<T>();
}
template <class V, class M>
void mediator(SlotsConfig& c) {
    c.mediatorMap().map<V>().template toMediator<M>();
}

namespace btn = view::menu::button;
namespace sel = view::menu::selector;
namespace med = mediator::menu;

// One instance of every panel control.
void panelControls(SlotsConfig& c) {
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

// The game's signals and the round's models that the panel follows (those with a command are
// mapped by their command's row).
void panelSignalsAndModels(SlotsConfig& c) {
    auto& in = c.injector();
    namespace spin = sig::spin;
    in.mapSingleton<spin::RequestSpin>();
    in.mapSingleton<spin::RequestAutoSpin>();
    in.mapSingleton<spin::RequestFreeSpin>();
    in.mapSingleton<spin::StopSpinning>();
    in.mapSingleton<spin::ReadyToSpin>();
    in.mapSingleton<spin::ReadyToCollect>();
    in.mapSingleton<spin::ReadyToContinueFreeSpins>();
    in.mapSingleton<spin::CollectCredits>();
    in.mapSingleton<spin::NoMoreCredits>();
    in.mapSingleton<spin::EnableExitGameAutoSpinNoMoreCredits>();
    in.mapSingleton<spin::StartAutoPlay>();
    in.mapSingleton<spin::QuitAutoPlay>();
    in.mapSingleton<spin::AutoPlayQuited>();
    in.mapSingleton<spin::WonFreeSpin>();
    in.mapSingleton<spin::FreeSpinStarted>();
    in.mapSingleton<spin::EndFreeSpin>();
    in.mapSingleton<spin::AllWinLinesDisplayedOnce>();
    in.mapSingleton<spin::WinLinesCompleted>();
    in.mapSingleton<spin::ExitGameSignal>();
    in.mapSingleton<sig::sounds::PlayMuteSpinSound>();
    in.mapSingleton<sig::sounds::PlayMuteAutoSpinSound>();
    in.mapSingleton<sig::info::ShowInfo>();
    in.mapSingleton<sig::info::ExitInfo>();
    in.mapSingleton<sig::info::ExitedInfo>();
    in.mapSingleton<sig::bonus::AddBonus>();
    in.mapSingleton<sig::menu::BetButtonClicked>();
    in.mapSingleton<sig::menu::LinesButtonClicked>();
    in.mapSingleton<sig::menu::BackgroundMusicButtonClicked>();
    in.mapSingleton<sig::menu::FollowMeButtonClicked>();
    in.mapSingleton<model::AutoPlayModel>();
    in.mapSingleton<model::FreeSpinAutoPlayModel>();
    in.mapSingleton<model::GameStateModel>();
    in.mapSingleton<model::InfoModel>();
    in.mapSingleton<model::vo::SpinResponseVO>();
    in.mapSingleton<sig::spin::RequestMaxBet>();
    in.mapSingleton<sig::credits::IncreaseBet>();
    in.mapSingleton<sig::credits::DecreaseBet>();
    in.mapSingleton<sig::credits::IncreaseWinLine>();
    in.mapSingleton<sig::credits::DecreaseWinLine>();
    in.mapSingleton<sig::credits::IncreaseCreditValue>();
    in.mapSingleton<sig::credits::DecreaseCreditValue>();
    in.mapSingleton<sig::credits::UpdatedWinLine>();
    in.mapValue(
        std::make_shared<model::WinLinesModel>(in.getInstance<sig::credits::UpdatedWinLine>()));
}

// The swipes of the game's UI stage, listening as the player's gestures setting says.
void keyService(SlotsConfig& c) {
    auto& in = c.injector();
    if (!in.satisfies<platform::display::Stage>("ui"))
        return;
    auto stage = in.getInstance<platform::display::Stage>("ui");
    double scale = 1.0;
    if (in.satisfies<platform::display::Layer>("ui"))
        scale = platform::gesture::DisplayTouchFeed::pixelsPerUnit(
            *in.getInstance<platform::display::Layer>("ui"));
    const double dpi = platform::native::NativeServices::deviceInfo()->screenDpi();
    auto service = std::make_shared<service::TouchGestureService>(
        *stage, platform::gesture::swipeThresholdForDpi(dpi), scale);
    if (in.satisfies<model::GameSettingsModel>())
        service->toggleListeners(in.getInstance<model::GameSettingsModel>()->gestures());
    in.mapValue<IKeyDownService>(service);
}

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

void wheelMediators(SlotsConfig& c) {
    auto& m = c.mediatorMap();
    m.map<sel::ScrollableNumberSelector>().toMediator<sel::ScrollableNumberSelectorMediator>();
    m.map<sel::BetSelectorScrollable>().toMediator<sel::BetSelectorScrollableMediator>();
    m.map<sel::LinesSelectorScrollable>().toMediator<sel::LinesSelectorScrollableMediator>();
}

void levelMediators(SlotsConfig& c) {
    auto& m = c.mediatorMap();
    m.map<btn::GameLevelButton>().toMediator<med::GameLevelButtonMediator>();
    m.map<btn::PlayerLevelButton>().toMediator<med::PlayerLevelButtonMediator>();
}

constexpr SlotsConfig::Row kCommandRows[] = {
    {1, "GameReadyToPlay -> GameReadyToPlayCommand",
     &command<sig::GameReadyToPlay, cmd::GameReadyToPlayCommand>},
    {2, "GameVisible -> GameVisibleCommand", &command<sig::GameVisible, cmd::GameVisibleCommand>},
    {3, "ConfigureVO -> ConfigureVOCommand",
     &command<sig::config::ConfigureVO, cmd::ConfigureVOCommand>},
    {4, "ConfigureUI -> ConfigureUICommand",
     &command<sig::config::ConfigureUI, cmd::ConfigureUICommand>},
    {50, "UpdateCreditMeterInsideGameForNewLevel -> UpdateCreditMeterQuilloIosCommand",
     &command<sig::credits::UpdateCreditMeterInsideGameForNewLevel,
              cmd::UpdateCreditMeterQuilloIosCommand>},
    {51, "NewLevelNotificationReady -> NewLeveNofiticationReadyCommand",
     &command<sig::menu::NewLevelNotificationReady, cmd::NewLeveNofiticationReadyCommand>},
    {52, "UpdateSettingsInsideGame -> UpdateSettingsInsideGameCommand",
     &command<sig::menu::UpdateSettingsInsideGame, cmd::UpdateSettingsInsideGameCommand>},
    {53, "PromoCodeGameNotificationReadySignal -> NewPromoCodeReadyCommand",
     &command<sig::PromoCodeGameNotificationReadySignal, cmd::NewPromoCodeReadyCommand>},
    {69, "Resize -> ResizeCommand", &command<sig::Resize, cmd::ResizeCommand>},
    {70, "MenuShowed -> MenuShowedCommand",
     &command<sig::menu::MenuShowed, cmd::MenuShowedCommand>},
    {71, "SpinStopGesturesButtonClicked -> SpinStopGestureCommand",
     &command<sig::menu::SpinStopGesturesButtonClicked, cmd::SpinStopGestureCommand>},
    {72, "SoundFxButtonClicked -> SoundFxCommand",
     &command<sig::menu::SoundFxButtonClicked, cmd::SoundFxCommand>},
    {96, "MaxBetOfPlayingGameUpdated -> HandleMaxBetOfPlayingGameUpdatedCommand",
     &command<sig::MaxBetOfPlayingGameUpdated, cmd::HandleMaxBetOfPlayingGameUpdatedCommand>},
    {97, "LevelUpdated -> LevelUpdatedCommand",
     &command<sig::menu::LevelUpdated, cmd::LevelUpdatedCommand>},
};

constexpr SlotsConfig::Row kInjectorRows[] = {
    {5, "SlotsUITextureAtlas", &singleton<model::SlotsUITextureAtlas>},
    {6, "CreditModel", &singleton<model::credits::CreditModel>},
    {25, "GsidUpdated", &singleton<sig::GsidUpdated>},
    {49, "NoConnectionWarning", &singleton<sig::NoConnectionWarning>},
    {57, "IdleableModel", &singleton<model::ideable::IdleableModel>},
    {59, "HideableMenuPopulated", &singleton<sig::config::HideableMenuPopulated>},
    {61, "LevelButtonClicked", &singleton<sig::menu::LevelButtonClicked>},
    {62, "ScrollableNumberSelectorEnabled", &singleton<sig::menu::ScrollableNumberSelectorEnabled>},
    {63, "panel and its controls", &panelControls},
    {64, "panel's signals and round models", &panelSignalsAndModels},
    {65, "IKeyDownService -> TouchGestureService", &keyService},
};

constexpr SlotsConfig::Row kMediatorRows[] = {
    {26, "SlotsMenu -> SlotsMenuMediator",
     &mediator<view::menu::SlotsMenu, med::SlotsMenuMediator>},
    {27, "BaseButton -> BaseButtonMediator", &mediator<btn::BaseButton, med::BaseButtonMediator>},
    {28, "panel controls -> their mediators", &controlMediators},
    {29, "ScrollableNumberSelector -> ScrollableNumberSelectorMediator", &wheelMediators},
    {30, "level meters -> their mediators", &levelMediators},
    {31, "ProgressBar -> ProgressBarMediator",
     &mediator<btn::ProgressBar, med::ProgressBarMediator>},
    {36, "IButtonClickable -> IButtonClickableMediator",
     &mediator<view::IButtonClickable, view::IButtonClickableMediator>},
    {37, "ISelectorClickable -> ISelectorClickableMediator",
     &mediator<view::ISelectorClickable, view::ISelectorClickableMediator>},
    {38, "IHideableUI -> IHideableUIMediator",
     &mediator<view::IHideableUI, view::IHideableUIMediator>},
    {39, "IIdleable -> IIdleableMediator",
     &mediator<vuvizodizav::intern::IIdleable, model::ideable::IIdleableMediator>},
    {43, "IHideAndSeek -> IHideAndSeekMediator", &mediator<IHideAndSeek, IHideAndSeekMediator>},
};

}  // namespace

std::span<const SlotsConfig::Row> SlotsConfig::commandRows() {
    return kCommandRows;
}
std::span<const SlotsConfig::Row> SlotsConfig::injectorRows() {
    return kInjectorRows;
}
std::span<const SlotsConfig::Row> SlotsConfig::mediatorRows() {
    return kMediatorRows;
}

SlotsConfig::SlotsConfig(platform::inject::Injector& in)
    : context_(in.getInstance<platform::inject::Context>()),
      injector_(in.getInstance<platform::inject::Injector>()),
      mediatorMap_(in.getInstance<platform::inject::MediatorMap>()),
      commandMap_(in.getInstance<platform::inject::SignalCommandMap>()),
      contextView_(in.getInstance<platform::inject::View>()) {}

void SlotsConfig::configure() {
    context_->setLogLevel(platform::inject::kLogError);
    injector_->setFallbackProvider(std::make_shared<DefaultFallbackProvider>());
    for (const Row& row : commandRows())
        row.apply(*this);
    for (const Row& row : injectorRows())
        row.apply(*this);
    bool reelsMediated = false;
    auto mediateReels = [&] {
        reelsMediated = true;
        if (auto reels = injector_->getInstance<view::ISlotReelsIOS>())
            if (auto asView = std::dynamic_pointer_cast<platform::inject::View>(reels))
                mediatorMap_->mediate(asView);
    };
    for (const Row& row : mediatorRows()) {
        if (!reelsMediated && row.number > kReelsMediatedAfterRow)
            mediateReels();
        row.apply(*this);
    }
    if (!reelsMediated)
        mediateReels();
    if (contextView_)
        mediatorMap_->mediate(contextView_);

    std::weak_ptr<platform::inject::Injector> weak = injector_;
    context_->afterInitializing([weak] {
        auto in = weak.lock();
        if (!in)
            return;
        in->getInstance<sig::config::ConfigureUI>()->dispatch();
        in->getInstance<sig::config::ConfigureVO>()->dispatch();
        in->getInstance<sig::config::ConfigureAnimationVO>()->dispatch();
    });
}

}  // namespace vuvizodizav::slots::intern::config
