/*
 * Turns the running game's play actions, server replies and transport failures into server
 * requests and injected signals. The controller holds its context weakly, so the handlers lock it
 * afresh and skip the work that needs it once the context is gone. A play goes out labelled by the
 * state of the test mode and the bonus record, and its reply passes through the base controller
 * before ReadResponseSpin carries it on to the game. The test mode installed by initElement is
 * found again through the injector by send_PlayGame and send_Cheat.
 */
#include "vuvizodizav/slots/intern/command/SlotsController.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/ICheat.hpp"
#include "vuvizodizav/net/WebServiceWrapper.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/slots/intern/model/GameStateModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsCheat.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/enum/SlotGameAction.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinStake.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace vuvizodizav::slots::intern::command {

using model::enums::SlotGameAction;
using platform::core::trace;
using platform::core::Xml;

SlotsController::SlotsController(std::weak_ptr<platform::inject::Context> context)
    : context_(std::move(context)) {}

// The label is stored in the game model before sendAction runs, so a request built from the model
// carries the label of this play and not that of the one before.
void SlotsController::send_PlayGame() {
    auto game = gameModel();
    auto ctx = context();
    if (!game || !ctx)
        return;
    auto& in = ctx->injector();
    // ICheat is mapped only once initElement has installed the test mode, so the injector is asked
    // whether it has one before the instance is fetched.
    std::shared_ptr<ICheat> cheat = in.satisfies<ICheat>() ? in.getInstance<ICheat>() : nullptr;
    auto slots = std::dynamic_pointer_cast<model::ISlotsModel>(game);
    const char* action = SlotGameAction::SPIN;
    if (cheat && cheat->isCheating())
        action = SlotGameAction::DEMO;
    else if (slots && slots->bonus())
        action = SlotGameAction::BONUS;
    game->setGameAction(action);
    sendAction(net::constants::ActionType::PlayGame);
}

void SlotsController::handle_PlayGame(pugi::xml_node action) {
    // Reading the reply may leave the game, which drops this controller's other owners.
    auto self = weak_from_this().lock();
    // The base class reads the reply first, and the context is locked only after it returns. If
    // that reading closed the game, the lock fails and no signal is sent into a game that is gone.
    GameController::handle_PlayGame(action);
    if (auto ctx = context())
        ctx->injector().getInstance<signal::spin::ReadResponseSpin>()->dispatch(action);
}

void SlotsController::handle_GameResumed(pugi::xml_node action) {
    auto game = gameModel();
    if (!game)
        return;
    // Session id and denomination are stored before gameResumed, so that code run by the resume
    // finds them set. An attribute missing from the reply reads as an empty string.
    game->setGsid(Xml::firstElement(action, "slotGame").attribute("gsid").value());
    game->setSelectedDenomination(Xml::firstElement(action, "response").attribute("denom").value());
    game->gameResumed();
}

void SlotsController::retryMessageAttempt(const std::string& msgId) {
    if (auto wrapper = service(); wrapper && wrapper->service())
        wrapper->retryMessage(msgId);
}

std::any SlotsController::initElement(const std::string& className, const ElementParams& params) {
    if (className != "ICheat")
        return GameController::initElement(className, params);
    auto ctx = context();
    // The test mode is for developers: only a build whose settings allow it gets the hook.
    if (!ctx || !model::SlotsCheat::allowedBySettings())
        return {};
    // Mapping the hook and then fetching it gives the caller the same object that later plays look
    // up. A refused request returns an empty std::any, so callers must test it before casting.
    auto& in = ctx->injector();
    in.mapValue<ICheat>(mvc::Cheat::create<model::SlotsCheat>(params.target));
    return in.getInstance<ICheat>();
}

void SlotsController::send_Cheat() {
    auto self = weak_from_this().lock();
    auto ctx = context();
    if (!ctx)
        return;
    auto& in = ctx->injector();
    // The spin is requested while isCheating is still true. If send_PlayGame runs within this
    // dispatch, it picks DEMO; clearing the flag first would send the same play as SPIN.
    in.getInstance<signal::spin::RequestSpin>()->dispatch();
    // The spin may have been refused; the digits are spent all the same.
    if (in.satisfies<ICheat>())
        if (auto cheat = in.getInstance<ICheat>(); cheat && cheat->isCheating())
            cheat->setIsCheating(false);
}

void SlotsController::handle_ServerError() {
    if (auto ctx = context())
        ctx->injector().getInstance<signal::ShowNotificationInsideTheGame>()->dispatch(
            std::string("internetConnectionOkServerDown"));
    trace("Handle server error test");
}

void SlotsController::onRetryAttempt(const std::string& msgId) {
    if (auto ctx = context())
        ctx->injector().getInstance<signal::PoorConnectivity>()->dispatch(msgId);
}

void SlotsController::onRetryMessageError(const std::string& msgId) {
    if (auto ctx = context()) {
        auto& in = ctx->injector();
        // The server never took a bet it did not answer: it goes back before the dialog shows.
        auto state = in.getInstance<model::GameStateModel>();
        // The stake can go back only when state, stake and reel manager are all there. Without one
        // of them the refund is skipped, but the failure signal below still goes out.
        auto stake = in.getInstance<model::spin::SpinStake>();
        if (state && stake && state->reelManager())
            stake->giveBack(*in.getInstance<model::credits::CreditModel>(), *state->reelManager(),
                            *state);
        in.getInstance<signal::MessageFailedInsideGame>()->dispatch(msgId);
    }
    trace("onRetryMessageError");
}

}  // namespace vuvizodizav::slots::intern::command
