/*
 * Feeds spin replies to the game's own reading command and lets the caller see what comes out. The
 * constructor builds a small configuration in code, puts it in the slots model, maps the models
 * and ties the ReadResponseSpin signal to ReadResponseSpinCommand. read() dispatches that signal
 * with one action element; the results can then be looked up through injector(), slots() and
 * reels(). A node is only a handle, so its document must stay alive while read() runs.
 */
#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "support/ReelsStandIn.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/slots/intern/command/spin/SpinCommands.hpp"
#include "vuvizodizav/slots/intern/config/DefaultFallbackProvider.hpp"
#include "vuvizodizav/slots/intern/config/GameConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace support {

// The reading side of a slot game: the sample game's shape (3 rows of 5 reels, symbols S01 to
// S06, 5 lines, free spins and a bonus), the reply command mapped as the game maps it and a
// reels stand-in taking the stops. For the reply's fuzz target and bench. Needs no other model.
class SpinReplyRig {
  public:
    SpinReplyRig() : context_(platform::inject::Context::create()) {
        namespace mdl = vuvizodizav::slots::intern::model;
        slots_ = vuvizodizav::mvc::Model::create<mdl::SlotsModelIOS>();
        auto config = std::make_shared<vuvizodizav::slots::intern::config::GameConfiguration>();
        config->reels.rows = 3;
        config->reels.numReels = 5;
        for (const char* id : {"S01", "S02", "S03", "S04", "S05", "S06"}) {
            vuvizodizav::slots::intern::config::SymbolVO symbol;
            symbol.id = id;
            config->symbols.push_back(symbol);
        }
        // Each pattern has five digits from 1 to 3, in step with the five reels and three rows
        // above; a change of shape needs new patterns.
        config->lines = {
            {"1", "22222"}, {"2", "11111"}, {"3", "33333"}, {"4", "12321"}, {"5", "32123"}};
        config->freeSpinSubGame = "freeSpin";
        config->bonusSubGame = "bonusGame";
        config->mobileVersion = true;
        slots_->setGameConfiguration(config);
        auto& in = context_->injector();
        in.setFallbackProvider(
            std::make_shared<vuvizodizav::slots::intern::config::DefaultFallbackProvider>());
        // Mapped under the interface, so whoever asks for ISlotsModel gets the same object that
        // slots() returns.
        in.mapValue<mdl::ISlotsModel>(slots_);
        in.mapSingleton<mdl::credits::CreditModel>();
        in.mapSingleton<mdl::spin::SpinResponseVO>();
        in.mapSingleton<mdl::AutoPlayModel>();
        in.mapSingleton<mdl::freeSpin::FreeSpinAutoPlayModel>();
        in.mapSingleton<mdl::message::MessagesModel>();
        in.mapSingleton<mdl::bonus::BonusModel>();
        in.mapSingleton<mdl::GameStateModel>();
        // The command must be tied to the signal before read() is used, otherwise the dispatch
        // would not reach it.
        in.getInstance<platform::inject::SignalCommandMap>()
            ->map<vuvizodizav::slots::intern::signal::spin::ReadResponseSpin>()
            .toCommand<vuvizodizav::slots::intern::command::spin::ReadResponseSpinCommand>();
        in.getInstance<mdl::GameStateModel>()->addReelsManager(reels_.shared());
        readResponse_ =
            in.getInstance<vuvizodizav::slots::intern::signal::spin::ReadResponseSpin>();
    }
    ~SpinReplyRig() {
        context_->destroy();
        // The current model is reached through a static call, apart from this rig's context, so it
        // is destroyed by a call of its own. The check covers the case that there is none left.
        if (auto model = vuvizodizav::mvc::Model::instance())
            model->destroy();
    }

    // One reply's action element, read as the controller hands it on.
    void read(pugi::xml_node action) { readResponse_->dispatch(action); }

    ReelsStandIn& reels() { return reels_; }
    const std::shared_ptr<vuvizodizav::slots::intern::model::SlotsModelIOS>& slots() const {
        return slots_;
    }
    platform::inject::Injector& injector() { return context_->injector(); }

  private:
    // Declared first and so destroyed last: the game state in the context has been given its
    // facade.
    ReelsStandIn reels_;
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<vuvizodizav::slots::intern::model::SlotsModelIOS> slots_;
    std::shared_ptr<vuvizodizav::slots::intern::signal::spin::ReadResponseSpin> readResponse_;
};

}  // namespace support
