#include "vuvizodizav/slots/intern/config/SlotsConfig.hpp"

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "vuvizodizav/intern/IIdleable.hpp"
#include "vuvizodizav/slots/intern/IHideAndSeek.hpp"
#include "vuvizodizav/slots/intern/command/BridgeCommands.hpp"
#include "vuvizodizav/slots/intern/command/ConfigureVOCommand.hpp"
#include "vuvizodizav/slots/intern/command/ViewCommands.hpp"
#include "vuvizodizav/slots/intern/command/menu/MenuCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IIdleableMediator.hpp"
#include "vuvizodizav/slots/intern/model/ideable/IdleableModel.hpp"
#include "vuvizodizav/slots/intern/model/info/InfoModel.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/SlotsReelsIOS.hpp"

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
    {86, "MenuShowed -> MenuShowedCommand",
     &command<sig::menu::MenuShowed, cmd::menu::MenuShowedCommand>},
    {89, "SoundFxButtonClicked -> SoundFxSettingsCommand",
     &command<sig::menu::SoundFxButtonClicked, cmd::menu::SoundFxSettingsCommand>},
    {90, "FollowMeButtonClicked -> FollowMeSettingsCommand",
     &command<sig::menu::FollowMeButtonClicked, cmd::menu::FollowMeSettingsCommand>},
    {92, "UpdateGameSettings -> UpdateGameSettingsCommand",
     &command<sig::menu::UpdateGameSettings, cmd::menu::UpdateGameSettingsCommand>},
    {96, "MaxBetOfPlayingGameUpdated -> HandleMaxBetOfPlayingGameUpdatedCommand",
     &command<sig::MaxBetOfPlayingGameUpdated, cmd::HandleMaxBetOfPlayingGameUpdatedCommand>},
    {97, "LevelUpdated -> LevelUpdatedCommand",
     &command<sig::menu::LevelUpdated, cmd::LevelUpdatedCommand>},
};

constexpr SlotsConfig::Row kInjectorRows[] = {
    {5, "SlotsUITextureAtlas", &singleton<model::SlotsUITextureAtlas>},
    {6, "CreditModel", &singleton<model::credits::CreditModel>},
    {7, "InfoModel", &singleton<model::info::InfoModel>},
    {25, "GsidUpdated", &singleton<sig::GsidUpdated>},
    {31, "BetButtonClicked", &singleton<sig::menu::BetButtonClicked>},
    {32, "LinesButtonClicked", &singleton<sig::menu::LinesButtonClicked>},
    {48, "ScrollableNumberSelectorEnabled", &singleton<sig::menu::ScrollableNumberSelectorEnabled>},
    {49, "NoConnectionWarning", &singleton<sig::NoConnectionWarning>},
    {57, "IdleableModel", &singleton<model::ideable::IdleableModel>},
    {59, "HideableMenuPopulated", &singleton<sig::config::HideableMenuPopulated>},
    {61, "LevelButtonClicked", &singleton<sig::menu::LevelButtonClicked>},
};

constexpr SlotsConfig::Row kMediatorRows[] = {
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
