/*
 * Sets up one sound context in a single pass. configure() first ties signal classes to the
 * commands that answer them, then fills the injector with the shared stop and volume signals, the
 * model and the loader type. The same model object is mapped in the parent injector as well when
 * there is one, so both contexts work on one set of entries and playing channels.
 */
#include "kx7/tools/sound/intern/config/KORVAConfig.hpp"

#include "kx7/tools/sound/api/signal/KorvaApiSignals.hpp"
#include "kx7/tools/sound/intern/command/PlaybackCommands.hpp"
#include "kx7/tools/sound/intern/command/RegistrationCommands.hpp"
#include "kx7/tools/sound/intern/model/SoundModel.hpp"
#include "kx7/tools/sound/intern/service/LoaderService.hpp"
#include "kx7/tools/sound/intern/signal/KorvaSignals.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::tools::sound::intern::config {

KORVAConfig::KORVAConfig(platform::inject::Injector& in)
    : context_(in.getInstance<platform::inject::Context>()) {}

void KORVAConfig::configure() {
    context_->setLogLevel(platform::inject::kLogInfo);
    context_->logger().info("Configuring the [ SoundManager ]");
    auto& map = context_->commandMap();
    map.map<signal::RegisterSound>().toCommand<command::RegisterSoundCommand>();
    map.map<signal::RegisterMute>().toCommand<command::RegisterMuteCommand>();
    map.map<signal::LoadConfig>().toCommand<command::LoadConfigCommand>();
    map.map<signal::ConfigLoaded>().toCommand<command::ConfigLoadedCommand>();
    map.map<signal::RegisterChildSoundCollection>()
        .toCommand<command::RegisterChildSoundCollectionCommand>();
    map.map<signal::RegisterChildMuteCollection>()
        .toCommand<command::RegisterChildMuteCollectionCommand>();
    map.map<signal::AddChildKORVA>().toCommand<command::AddChildKORVACommand>();
    map.map<signal::VolumeChanged>().toCommand<command::VolumeChangedCommand>();

    auto& in = context_->injector();
    // Both signals must be mapped before the model is instantiated, because its constructor asks
    // the injector for them.
    in.mapSingleton<api::signal::StopPlayingSoundSignal>();
    in.mapSingleton<api::signal::VolumeManagerSignal>();
    auto model = in.instantiate<model::SoundModel>();
    // The constructor hooks up the volume signal itself but not the stop signal, so the model
    // hears stop requests only from this call on.
    model->registerStopPlayingSoundListener();
    in.mapValue(model);
    // The play and stop commands run in the host's context and find the model there.
    if (auto host = in.parent())
        host->mapValue(model);
    in.mapType<service::ILoaderService, service::LoaderService>();
}

}  // namespace kx7::tools::sound::intern::config
