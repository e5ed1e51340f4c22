/*
 * Wires the reel engine into its context: signals to commands, shared models and signals, the
 * sound manager and the reel mediator. The fallback provider covers signal types that have no
 * mapping, creating one on the first request. Once the context has finished initializing, a
 * callback dispatches the signals that populate the models and then create the reels. The mappings
 * therefore have to be in place before that callback runs.
 */
#include "vuvizodizav/slotreels/intern/config/SlotReelsRLConfig.hpp"

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slotreels/intern/command/ReelCommands.hpp"
#include "vuvizodizav/slotreels/intern/command/ReelTapCommands.hpp"
#include "vuvizodizav/slotreels/intern/command/reel/ReelStopClickCommands.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/ReelSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/reel/SpinSignals.hpp"
#include "vuvizodizav/slotreels/intern/signal/sounds/SoundSignals.hpp"
#include "vuvizodizav/slotreels/intern/view/Reel.hpp"
#include "vuvizodizav/slotreels/intern/view/ReelMediator.hpp"

namespace vuvizodizav::slotreels::intern::config {

namespace cmd = command;
namespace sig = signal::reel;

// Relies on prepareNextRequest having stored the mapping id of this same request. The part after
// the first "|" is the mapping's name: "Type|left" gives "left", and an id without a bar gives the
// empty name.
std::shared_ptr<void> DefaultFallbackProvider::apply(const platform::inject::TypeInfo& type,
                                                     platform::inject::Injector& activeInjector,
                                                     const platform::inject::InjectionRequest&) {
    const auto bar = mappingId_.find('|');
    const std::string name = bar == std::string::npos ? "" : mappingId_.substr(bar + 1);
    // A type that is no signal, or has no factory, gets null and no mapping is added.
    if (!type.isSignal || !type.make)
        return nullptr;
    // Mapping first and then asking the injector makes the new instance the shared one, so later
    // requests for this type and name find the same signal and its listeners.
    activeInjector.mapSingleton(type, name);
    return activeInjector.getInstance(type, name);
}

SlotReelsRLConfigiOS::SlotReelsRLConfigiOS(platform::inject::Injector& in)
    : context_(in.getInstance<platform::inject::Context>()) {}

void SlotReelsRLConfigiOS::configure() {
    context_->setLogLevel(platform::inject::kLogError);
    // The provider holds nothing but the id of the current request, while the signals it makes are
    // mapped in the injector. Setting a new provider therefore loses none of them.
    context_->injector().setFallbackProvider(std::make_shared<DefaultFallbackProvider>());
    auto& in = context_->injector();
    in.mapType<view::IColorReel, view::ColorReel>();
    in.mapType<view::ISymbolReel, view::SymbolReel>();
}

SlotReelsRLConfig::SlotReelsRLConfig(platform::inject::Injector& in)
    : context_(in.getInstance<platform::inject::Context>()) {}

void SlotReelsRLConfig::configure() {
    // This configuration and SlotReelsRLConfigiOS both set the log level and the fallback provider
    // on the context they are given, so on a shared context their order decides which level
    // remains.
    context_->setLogLevel(platform::inject::kLogInfo);
    auto& in = context_->injector();
    in.setFallbackProvider(std::make_shared<DefaultFallbackProvider>());
    auto& map = context_->commandMap();
    map.map<signal::PopulateModels>().toCommand<cmd::PopulateModelsCommand>();
    map.map<signal::ConfigureReels>().toCommand<cmd::ConfigureReelsCommand>();
    map.map<signal::CreateReels>().toCommand<cmd::CreateReelsCommand>();
    map.map<sig::UpdateSymbolValues>().toCommand<cmd::UpdateSymbolValuesCommand>();
    map.map<sig::UpdateSingleSymbolValues>().toCommand<cmd::UpdateSingleSymbolValuesCommand>();
    map.map<sig::NewSpinAllReels>().toCommand<cmd::NewSpinAllReelsCommand>();
    map.map<sig::NewStopAllReels>().toCommand<cmd::NewStopAllReelsCommand>();
    // Two signals with similar names take part here: SingleReelStopClick triggers the command, and
    // the command dispatches StopSingleReelClick with the reel's id. Swapping them would make the
    // command trigger itself.
    map.map<sig::SingleReelStopClick>().toCommand<cmd::reel::StopSingleReelClickCommand>();
    map.map<sig::ReelTapped>().toCommand<cmd::ReelTappedCommand>();
    map.map<sig::ReelClicked>().toCommand<cmd::ReelClickedCommand>();
    // Stores the pressed reel's id on the facade, which the command mapped to SingleReelStopClick
    // reads later.
    map.map<sig::ClickSingleReel>().toCommand<cmd::reel::ClickSingleReelCommand>();
    map.map<sig::SaveNextStops>().toCommand<cmd::SaveNextStopsCommand>();
    map.map<sig::AnimateSymbols>().toCommand<cmd::AnimateSymbolsCommand>();
    map.map<sig::SetBackground>().toCommand<cmd::SetBackgroundCommand>();
    map.map<signal::sounds::PlayTickStopReelSound>().toCommand<cmd::PlaySoundBlankCommand>();
    in.mapSingleton<signal::sounds::SymbolExpanded>();
    // The engine's one sound manager; the game names it and hangs it under its own.
    signal::sounds::registerReelSoundSignals();
    // The injector and the facade receive the same instance, so sounds set up through either one
    // end up in one manager.
    auto sound = std::make_shared<kx7::tools::sound::api::KORVAManager>(context_);
    in.mapValue(sound);
    // The facade is given the manager only if the injector can already supply it.
    if (in.satisfies<api::impl::ReelsManager>())
        in.getInstance<api::impl::ReelsManager>()->setSoundManager(sound);
    in.mapSingleton<model::ReelTextureModel>();
    in.mapType<view::Reel>();
    // The facade may have asked for some of them already.
    if (!in.satisfies<sig::SpinReels>())
        in.mapSingleton<sig::SpinReels>();
    // The same guard is used for each of these signals. An earlier request may have made the
    // fallback provider map one, and keeping that mapping keeps the instance to which listeners
    // may already be attached.
    if (!in.satisfies<sig::StopSingleReel>())
        in.mapSingleton<sig::StopSingleReel>();
    if (!in.satisfies<sig::StopSingleReelClick>())
        in.mapSingleton<sig::StopSingleReelClick>();
    if (!in.satisfies<sig::StartSpinAnimationComplete>())
        in.mapSingleton<sig::StartSpinAnimationComplete>();
    if (!in.satisfies<signal::sounds::ReelStartedToStop>())
        in.mapSingleton<signal::sounds::ReelStartedToStop>();
    if (!in.satisfies<sig::SetSlotReelsTouchable>())
        in.mapSingleton<sig::SetSlotReelsTouchable>();
    // Has to be mapped before the reels are created, so that each new reel can be given its
    // mediator.
    context_->mediatorMap().map<view::Reel>().toMediator<view::ReelMediator>();
    // The callback holds the injector weakly and so does not prolong its life; if the injector is
    // gone by then, both dispatches are skipped.
    std::weak_ptr<platform::inject::Injector> weak = context_->sharedInjector();
    context_->afterInitializing([weak] {
        if (auto injector = weak.lock()) {
            // The models come first, since the reels are built from them.
            injector->getInstance<signal::PopulateModels>()->dispatch();
            injector->getInstance<signal::CreateReels>()->dispatch();
        }
    });
}

}  // namespace vuvizodizav::slotreels::intern::config
