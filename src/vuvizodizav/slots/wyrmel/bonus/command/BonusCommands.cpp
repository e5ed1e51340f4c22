/*
 * Runs the pick bonus from taps and server replies. A tap switches listening off and sends the
 * pick; ServerUpdateReceivedCommand paints the answer, adds it to the running totals and, unless
 * the pick was a collect, lets the player tap again. A resume reply sends its listed picks through
 * the same paint step, so they count towards the totals as live picks do. The end reply raises
 * EndBonus, whose command takes the context down before it tells the host. The remaining commands
 * hand the context's signals to the adapter and attach the root view's mediator.
 */
#include "vuvizodizav/slots/wyrmel/bonus/command/BonusCommands.hpp"

#include <pugixml.hpp>

#include "platform/core/Xml.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"
#include "vuvizodizav/slots/intern/model/message/MessagesModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/MessageService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/korva/KorvaSignals.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/view/WyrmelDisplay2D.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::command {

using platform::core::Xml;
using slots::intern::model::message::replaceFirst;

namespace {

constexpr const char* kCovered = "K";

std::vector<std::string> split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // An empty text gives no parts, not one empty part. Empty parts inside a text are kept, so
    // "a,,b" gives three and the field positions stay right.
    while (!s.empty()) {
        const std::size_t to = s.find(by, from);
        // When no separator is left, the count is far too large and substr cuts it at the end of
        // the text.
        parts.push_back(s.substr(from, to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    return parts;
}

std::string messageOf(pugi::xml_node config, const char* name) {
    // The configuration text writes its line break as the mark ${newLine}.
    return replaceFirst(Xml::firstElement(config, name).text().get(), "${newLine}", "\n");
}

template <class S>
void dispatch(platform::inject::Injector& in) {
    in.getInstance<S>()->dispatch();
}

}  // namespace

std::vector<PickVO> ServerUpdateReceivedCommand::picksOf(const std::string& bonSelItm) {
    std::vector<PickVO> picks;
    for (const std::string& entry : split(bonSelItm, ';')) {
        const std::vector<std::string> fields = split(entry, ',');
        if (fields.size() < 2)
            continue;
        auto cell = service::ReelsManagerService::cellOf(fields[1]);
        if (!cell)
            continue;
        // "?,7,MULTIPLIER,?,2" gives cell 7, kind "MULTIPLIER" and value "2". Kind and value may
        // be absent: such an entry still yields a pick, which resume() records as clicked but does
        // not paint.
        picks.push_back(
            {*cell, fields.size() > 2 ? fields[2] : "", fields.size() > 4 ? fields[4] : ""});
    }
    return picks;
}

void ServerUpdateReceivedCommand::execute() {
    auto payload = in_.getInstance<pugi::xml_node>();
    if (!payload)
        return;
    const pugi::xml_node reply = *payload;
    // Nothing is taken from a reply before the view exists, the end included.
    if (!in_.getInstance<model::BonusModel>()->admit(reply,
                                                     [this] { dispatch<signal::ReadyToAdd>(in_); }))
        return;
    pugi::xml_node request = Xml::firstElement(reply, "request");
    pugi::xml_node response = Xml::firstElement(reply, "response");
    // pugixml reads a missing attribute as an empty text, so an absent field matches none of the
    // names compared below.
    const std::string subGame = response.attribute("subGame").value();
    const std::string bonLevel = response.attribute("bonLevel").value();
    // The action type may stand on the reply itself or on its action element; the reply's own
    // wins.
    std::string actionType = reply.attribute("actionType").value();
    if (actionType.empty())
        actionType = Xml::firstElement(reply, "action").attribute("actionType").value();
    auto reels = in_.getInstance<service::ReelsManagerService>();
    auto messages = in_.getInstance<service::MessageService>();
    if (actionType == "GameResumed") {
        // A resume rebuilds the bonus; it is never taken for the end.
        showSelectMessage();
        // The covers go on before resume() paints, or they would hide the faces of the picks
        // already made.
        coverTiles();
        reels->listenForClick();
        if (bonLevel == "0")
            messages->sendDraftMessage(3);
        else if (bonLevel == "1")
            resume(response.attribute("bonSelItm").value());
        return;
    }
    // Tested before bonLevel, so the end counts at any level. The starred name differs from plain
    // "FREESPINS", which is a pick's result.
    if (subGame == "*FREESPINS") {
        // EndBonusCommand destroys this context, so the command returns right after and does not
        // use the injector again.
        dispatch<signal::EndBonus>(in_);
        return;
    }
    if (bonLevel == "0") {
        messages->sendDraftMessage(3);
        return;
    }
    if (bonLevel != "1")
        return;
    const std::string pick = request.attribute("objectId").value();
    const std::string value = response.attribute("bonValue").value();
    if (subGame == "FreeSpinsSelection") {
        reels->listenForClick();
        showSelectMessage();
        coverTiles();
    } else if (subGame == "COLLECT") {
        messages->sendDraftMessage(3);
        // A collect is the last pick, so taps stay off; the other answers at this level switch
        // them back on.
        reels->listenForClick(false);
        paint(Paint::Collect, value, pick);
        // Follows paint(), which shows a message of its own for the free spins won.
        showEndMessage();
    } else if (subGame == "MULTIPLIER") {
        paint(Paint::Multiplier, value, pick);
        reels->listenForClick();
    } else if (subGame == "FREESPINS") {
        paint(Paint::FreeSpins, value, pick);
        reels->listenForClick();
    } else {
        // An unknown answer still lets the player tap; otherwise the listening that the tap
        // switched off would stay off.
        reels->listenForClick();
    }
}

void ServerUpdateReceivedCommand::resume(const std::string& bonSelItm) {
    auto reels = in_.getInstance<service::ReelsManagerService>();
    // Server order matters, since the end message reads the multiplier summed so far. MULTIPLIER 2
    // followed by COLLECT 5 makes the multiplier 1 + 2 = 3 and the free spins 5, and the end
    // message names 3.
    for (const PickVO& p : picksOf(bonSelItm)) {
        const std::string cell = std::to_string(p.cell);
        // No tap in this context made these picks, so their cells are entered in the clicked list
        // here.
        reels->clicked().push_back(cell);
        if (p.kind == "COLLECT") {
            paint(Paint::Collect, p.value, cell);
            in_.getInstance<service::MessageService>()->sendDraftMessage(5);
            // execute() switched listening on before this loop, and a collect among the picks
            // switches it off again.
            reels->listenForClick(false);
            showEndMessage();
        } else if (p.kind == "MULTIPLIER") {
            paint(Paint::Multiplier, p.value, cell);
        } else if (p.kind == "FREESPINS") {
            paint(Paint::FreeSpins, p.value, cell);
        }
    }
}

void ServerUpdateReceivedCommand::paint(Paint kind, const std::string& value,
                                        const std::string& cell) {
    auto winning = in_.getInstance<model::WinningModel>();
    auto reels = in_.getInstance<service::ReelsManagerService>();
    // Each kind updates its total before the tile and the message are set, and raises its own
    // signal last. The totals are added to, so painting the same pick twice would count it twice.
    switch (kind) {
        case Paint::FreeSpins:
            winning->updateFreeSpins(value);
            reels->setMessageToSymbol("FREE SPINS", value, 0xEB8F2F, cell);
            showMessage("free", value);
            dispatch<signal::korva::FreeSpinsWon>(in_);
            break;
        case Paint::Multiplier:
            winning->updateMultiplier(value);
            reels->setMessageToSymbol("MULTIPLIER", value, 0x65CF23, cell);
            showMessage("mult", value);
            dispatch<signal::korva::MultiplyWon>(in_);
            break;
        case Paint::Collect:
            // What a collect wins is free spins, so it adds to the same total and shows the same
            // message type as the free-spins kind.
            winning->updateFreeSpins(value);
            reels->setMessageToSymbol("COLLECT\n\n\n\nFREE SPINS", value, 0xEC462F, cell);
            showMessage("free", value);
            dispatch<signal::korva::CollectWon>(in_);
            break;
    }
}

void ServerUpdateReceivedCommand::showMessage(const std::string& type, const std::string& value) {
    in_.getInstance<signal::ShowMessage>()->dispatch(
        std::make_shared<signal::vo::ShowMessageVO>(true, value, type));
}

void ServerUpdateReceivedCommand::showSelectMessage() {
    showMessage("tap",
                messageOf(in_.getInstance<model::BonusModel>()->bonusXML(), "selectMessage"));
}

void ServerUpdateReceivedCommand::showEndMessage() {
    showMessage(
        "end",
        replaceFirst(messageOf(in_.getInstance<model::BonusModel>()->bonusXML(), "collectMessage"),
                     "${multiplier}",
                     std::to_string(in_.getInstance<model::WinningModel>()->multiplier())));
}

void ServerUpdateReceivedCommand::coverTiles() {
    using service::ReelsManagerService;
    // With the 5 x 3 grid this makes 15 covers, one for each cell, and a second list of 10, two
    // for each reel.
    in_.getInstance<ReelsManagerService>()->showSymbol(
        std::vector<std::string>(ReelsManagerService::kReels * ReelsManagerService::kRows,
                                 kCovered),
        std::vector<std::string>(ReelsManagerService::kReels * 2, kCovered));
}

void BonusReelClickedCommand::execute() {
    // A tap without a symbol reel is dropped before listening goes off. No pick would be sent for
    // it, so no reply would come to switch listening on again.
    auto tap = in_.getInstance<slotreels::intern::model::reel::ClickedPositionVO>();
    if (!tap || !tap->iSymbolReel())
        return;
    // One pick at a time: taps wait for its reply.
    in_.getInstance<service::ReelsManagerService>()->listenForClick(false);
    in_.getInstance<service::MessageService>()->sendBonusObjectClicked(
        int(tap->iSymbolReel()->symbolID()));
}

void EndBonusCommand::execute() {
    in_.getInstance<model::BonusModel>()->destroy();
    auto updates = in_.getInstance<signal::ServerUpdateRecieved>();
    auto context = in_.getInstance<platform::inject::Context>();
    // The reply signal loses its command and its listeners first, so that a late reply starts
    // nothing in a bonus being taken down.
    context->commandMap().unmapAll<signal::ServerUpdateRecieved>();
    updates->removeAll();
    in_.getInstance<service::ReelsManagerService>()->endBonus();
    // Fetched while the context still stands; after destroy() only this local handle is used, not
    // the injector.
    auto ended = in_.getInstance<signal::BonusGameEnded>();
    // The bonus's context, its sound manager with it, goes before the host hears the end.
    context->destroy();
    ended->dispatch();
}

void PopulateSignalsCommand::execute() {
    // The adapter receives the instances BonusSignalsConfig maps as singletons, so both sides
    // dispatch and listen on the same objects. That config has to run first.
    auto adapter = in_.getInstance<slots::bonus::BonusWyrmel>();
    adapter->setReadyToAdd(in_.getInstance<signal::ReadyToAdd>());
    adapter->setBonusGameEnded(in_.getInstance<signal::BonusGameEnded>());
    adapter->setSendGameRequest(in_.getInstance<signal::SendGameRequest>());
    adapter->setServerUpdateReceived(in_.getInstance<signal::ServerUpdateRecieved>());
}

void MediateDisplay2DContainerCommand::execute() {
    auto view = in_.getInstance<view::WyrmelDisplay2D>();
    // Needs the mapping made by BonusViewConfig; without a view, or with the mapped flag false, no
    // mediator is made.
    if (view && *in_.getInstance<bool>())
        in_.getInstance<platform::inject::MediatorMap>()->mediate(view);
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::command
