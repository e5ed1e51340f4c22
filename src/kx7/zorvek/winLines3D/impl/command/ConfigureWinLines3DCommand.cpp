/*
 * Runs the one-time set-up when ConfigureWinLines3D is dispatched, driving the two set-up commands
 * through their signals.
 */
#include "kx7/zorvek/winLines3D/impl/command/ConfigureWinLines3DCommand.hpp"

#include "kx7/zorvek/winLines3D/impl/model/WinLines3DModels.hpp"
#include "kx7/zorvek/winLines3D/impl/signal/WinLineSignals.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::zorvek::winLines3D::impl::command {

ConfigureWinLines3DCommand::ConfigureWinLines3DCommand(platform::inject::Injector& in)
    : in_(in),
      config_(in.getInstance<api::vo::WinLine3DConfigVO>()),
      model_(in.getInstance<model::WinLines3DConfigModel>()) {}

void ConfigureWinLines3DCommand::execute() {
    // This comes first because the other commands read the model. If the check throws, nothing is
    // built and both mappings stay.
    model_->setConfig(config_);
    auto commands = in_.getInstance<platform::inject::SignalCommandMap>();
    in_.getInstance<signal::config::Create3DObjects>()->dispatch();
    commands->unmapAll<signal::config::Create3DObjects>();
    // Placing looks the pieces up in the model, so they must have been created by now.
    in_.getInstance<signal::config::AddWinLines3D>()->dispatch();
    commands->unmapAll<signal::config::AddWinLines3D>();
}

}  // namespace kx7::zorvek::winLines3D::impl::command
