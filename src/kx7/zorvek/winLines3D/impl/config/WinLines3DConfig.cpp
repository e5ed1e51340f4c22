/*
 * Registers what the win lines' context needs before its set-up signal is dispatched: a command
 * for each set-up signal, the state model and the container's mediator. The config model and the
 * manager are mapped earlier, in setupWinLines.
 */
#include "kx7/zorvek/winLines3D/impl/config/WinLines3DConfig.hpp"

#include "kx7/zorvek/winLines3D/impl/command/ConfigureWinLines3DCommand.hpp"
#include "kx7/zorvek/winLines3D/impl/command/config/SetUpCommands.hpp"
#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/signal/WinLineSignals.hpp"
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainer.hpp"
#include "kx7/zorvek/winLines3D/impl/view/WinLines3DContainerMediator.hpp"
#include "platform/inject/Context.hpp"

namespace kx7::zorvek::winLines3D::impl::config {

void WinLines3DConfig::configure() {
    auto context = in_.getInstance<platform::inject::Context>();
    context->setLogLevel(platform::inject::kLogDebug);
    auto& commands = context->commandMap();
    commands.map<signal::config::Create3DObjects>()
        .toCommand<command::config::Create3DObjectsCommand>();
    commands.map<signal::ConfigureWinLines3D>().toCommand<command::ConfigureWinLines3DCommand>();
    commands.map<signal::config::AddWinLines3D>()
        .toCommand<command::config::AddWinLines3DCommand>();
    // The state model asks the injector for the manager when it is constructed, so that mapping
    // must exist by then.
    in_.mapSingleton<model::WinLines3DStateModel>();
    // Mapped before AddWinLines3DCommand puts the container into the scene, so that the mapping is
    // there when it arrives.
    context->mediatorMap()
        .map<view::WinLines3DContainer>()
        .toMediator<view::WinLines3DContainerMediator>();
}

}  // namespace kx7::zorvek::winLines3D::impl::config
