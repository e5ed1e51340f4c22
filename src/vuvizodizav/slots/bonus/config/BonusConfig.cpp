/*
 * Wires the pick bonus into its injector: signals with the commands they trigger, then models and
 * services, then the view with its mediator. The models, the services and the mediator fetch their
 * signals in their constructors, so the signal mappings have to be in place before one of them is
 * created. The injector is held by reference and must still exist when configure runs.
 */
#include "vuvizodizav/slots/bonus/config/BonusConfig.hpp"

#include "platform/inject/Context.hpp"
#include "vuvizodizav/slots/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/bonus/model/MessageModel.hpp"
#include "vuvizodizav/slots/bonus/service/MessageService.hpp"
#include "vuvizodizav/slots/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2DMediator.hpp"

namespace vuvizodizav::slots::bonus::config {

void BonusSignalsConfig::configure() {
    // One shared instance per signal, so that the side that dispatches and the side that listens
    // hold the same object.
    in_.mapSingleton<signal::ServerUpdateRecieved>();
    in_.mapSingleton<signal::ReadyToAdd>();
    in_.mapSingleton<signal::BonusGameEnded>();
    in_.mapSingleton<signal::SendGameRequest>();
    in_.mapSingleton<signal::ShowMessage>();
    in_.mapSingleton<signal::WrongReelSelected>();
    auto& commands = in_.getInstance<platform::inject::Context>()->commandMap();
    commands.map<signal::ServerUpdateRecieved>().toCommand<command::ServerUpdateReceivedCommand>();
    commands.map<signal::BonusReelClicked>().toCommand<command::BonusReelClickedCommand>();
    commands.map<signal::EndBonus>().toCommand<command::EndBonusCommand>();
}

void BonusModelConfig::configure() {
    in_.mapSingleton<model::BonusModel>();
    in_.mapSingleton<service::ReelsManagerService>();
    in_.mapSingleton<service::MessageService>();
    in_.mapSingleton<model::MessageModel>();
}

void BonusViewConfig::configure() {
    in_.getInstance<platform::inject::Context>()
        ->mediatorMap()
        .map<view::AgavorDisplay2D>()
        .toMediator<view::AgavorDisplay2DMediator>();
}

}  // namespace vuvizodizav::slots::bonus::config
