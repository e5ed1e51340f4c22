/*
 * Sets up the selection bonus's context: which objects are shared, which signal runs which
 * command, and which mediator serves the root view. The sound signals are also registered by name
 * while the program's static objects are built, before any configure() runs. The signals come
 * first because BonusModel asks the injector for the reply signal in its constructor.
 */
#include "vuvizodizav/slots/wyrmel/bonus/config/BonusConfig.hpp"

#include <string>

#include "platform/core/ClassRegistry.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/command/BonusCommands.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/MessageService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/korva/KorvaSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2DMediator.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::config {

namespace {

namespace korva = signal::korva;

// The sound configuration names the bonus's sound moments by their qualified names.
constexpr const char* kSignalPackage = "com.vuvizodizav.slots.wyrmel.bonus.signal.korva::";

// These objects are there for what their constructors do. The names are plain texts, so renaming a
// signal class does not change them, and they must go on matching the sound configuration.
const platform::core::ClassRegistrar<korva::FreeSpinsWon, platform::signals::SignalBase>
    freeSpinsWonClass(std::string(kSignalPackage) + "FreeSpinsWon", true);
const platform::core::ClassRegistrar<korva::MultiplyWon, platform::signals::SignalBase>
    multiplyWonClass(std::string(kSignalPackage) + "MultiplyWon", true);
const platform::core::ClassRegistrar<korva::CollectWon, platform::signals::SignalBase>
    collectWonClass(std::string(kSignalPackage) + "CollectWon", true);

}  // namespace

void BonusSignalsConfig::configure() {
    // As singletons, the signals that a command dispatches are the same objects that others listen
    // to.
    in_.mapSingleton<signal::ServerUpdateRecieved>();
    in_.mapSingleton<signal::ReadyToAdd>();
    in_.mapSingleton<signal::BonusGameEnded>();
    in_.mapSingleton<signal::SendGameRequest>();
    in_.mapSingleton<signal::ShowMessage>();
    in_.mapSingleton<korva::MultiplyWon>();
    in_.mapSingleton<korva::CollectWon>();
    in_.mapSingleton<korva::FreeSpinsWon>();
    auto& commands = in_.getInstance<platform::inject::Context>()->commandMap();
    // A reply, a tap and the end each start one command; EndBonusCommand removes the reply's
    // mapping again.
    commands.map<signal::ServerUpdateRecieved>().toCommand<command::ServerUpdateReceivedCommand>();
    commands.map<signal::BonusReelClicked>().toCommand<command::BonusReelClickedCommand>();
    commands.map<signal::EndBonus>().toCommand<command::EndBonusCommand>();
}

void BonusModelConfig::configure() {
    in_.mapSingleton<model::BonusModel>();
    in_.mapSingleton<service::ReelsManagerService>();
    in_.mapSingleton<service::MessageService>();
    // One shared instance, because the totals have to add up across commands that are created for
    // single replies.
    in_.mapSingleton<model::WinningModel>();
}

void BonusViewConfig::configure() {
    // Only records the pairing; MediateDisplay2DContainerCommand later asks for the mediator
    // itself.
    in_.getInstance<platform::inject::Context>()
        ->mediatorMap()
        .map<view::WyrmelDisplay2D>()
        .toMediator<view::WyrmelDisplay2DMediator>();
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::config
