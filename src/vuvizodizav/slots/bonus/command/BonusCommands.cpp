/*
 * Carries out the steps of a pick bonus, with each command fetching what it needs from the
 * injector as it runs. A reply at level 0 sends a draft message, a level 1 selection opens the
 * reels for a tap, a level 1 COLLECT shows the prize, and "*FREESPINS" ends the bonus. Between
 * selection and COLLECT, the tap command stores the picked reel, which the COLLECT step reads
 * back. The last two commands connect the adapter's signals and the view's mediator.
 */
#include "vuvizodizav/slots/bonus/command/BonusCommands.hpp"

#include <cstdlib>
#include <cstring>

#include <pugixml.hpp>

#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/SignalCommandMap.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"
#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/model/BonusModel.hpp"
#include "vuvizodizav/slots/bonus/model/MessageModel.hpp"
#include "vuvizodizav/slots/bonus/service/MessageService.hpp"
#include "vuvizodizav/slots/bonus/service/ReelsManagerService.hpp"
#include "vuvizodizav/slots/bonus/signal/BonusSignals.hpp"
#include "vuvizodizav/slots/bonus/view/AgavorDisplay2D.hpp"

namespace vuvizodizav::slots::bonus::command {

using model::AgavorBonusState;
using platform::core::Xml;

namespace {

// The stops are laid out 7 reels wide, whatever the reels model holds.
constexpr int kStopsWidth = 7;

// The first line element of the reply whose b names the kind.
pugi::xml_node lineOf(pugi::xml_node reply, const char* kind) {
    // A missing b attribute reads as an empty string, so strcmp does not meet a null pointer.
    for (pugi::xml_node line : Xml::descendants(reply, "line"))
        if (std::strcmp(line.attribute("b").value(), kind) == 0)
            return line;
    // Attributes of this empty node read as empty text, so callers can chain attribute() without a
    // check.
    return {};
}

// The reel the prize was written for, told by the reply itself: the first reel with a row on
// the "*FREESPINS" line.
int prizeReelOf(const std::string& positions) {
    // The index is the reel and the digit is the row: "--3--" gives reel 2. Without a digit from 1
    // to 9 the result is -1, which revealedStops() treats as no reel.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] >= '1' && positions[i] <= '9')
            return int(i);
    return -1;
}

}  // namespace

std::vector<std::string> ServerUpdateReceivedCommand::createStringVector(
    const std::string& text, long indexToReplace, const std::string& replacement) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Empty text gives no parts at all, not one empty part, while a trailing ";" does add an empty
    // last part. For example, "a;b;c" with index 1 and replacement "X" gives a, X, c.
    while (!text.empty()) {
        const std::size_t to = text.find(';', from);
        parts.push_back(long(parts.size()) == indexToReplace ? replacement
                                                             : text.substr(from, to - from));
        if (to == std::string::npos)
            break;
        from = to + 1;
    }
    return parts;
}

std::vector<std::string> ServerUpdateReceivedCommand::revealedStops(
    const std::string& stops, const std::string& freeSpinsLine, int reel,
    const std::string& prize) {
    // With no usable reel the stops are split and returned unchanged.
    if (reel < 0 || std::size_t(reel) >= freeSpinsLine.size())
        return createStringVector(stops);
    const char c = freeSpinsLine[std::size_t(reel)];
    const int row = (c >= '1' && c <= '9') ? c - '0' : 0;
    // A row of 0 gives a negative index, which matches no part.
    return createStringVector(stops, row > 0 ? long(row - 1) * kStopsWidth + reel : -1, prize);
}

void ServerUpdateReceivedCommand::execute() {
    auto payload = in_.getInstance<pugi::xml_node>();
    if (!payload)
        return;
    const pugi::xml_node reply = *payload;
    auto bonus = in_.getInstance<model::BonusModel>();
    // Nothing is taken from a reply before the view exists, the end included.
    if (!bonus->admit(reply, [this] { in_.getInstance<signal::ReadyToAdd>()->dispatch(); }))
        return;
    pugi::xml_node response = Xml::firstElement(reply, "response");
    const std::string subGame = response.attribute("subGame").value();
    const std::string bonLevel = response.attribute("bonLevel").value();
    // Tested before the level, so this subGame ends the bonus whatever bonLevel says. The return
    // matters: EndBonusCommand destroys the model that the steps below would change.
    if (subGame == "*FREESPINS") {
        in_.getInstance<signal::EndBonus>()->dispatch();
        return;
    }
    auto messages = in_.getInstance<model::MessageModel>();
    if (bonLevel == "0") {
        in_.getInstance<service::MessageService>()->sendDraftMessage();
        bonus->setCurrentState(AgavorBonusState::LEVEL_0);
    } else if (bonLevel == "1" && subGame == "FreeSpinsSelection") {
        bonus->setCurrentState(AgavorBonusState::LEVEL_1_FREE_SPIN_SELECTION);
        in_.getInstance<service::ReelsManagerService>()->listenForClick();
        messages->showMessage(subGame);
        // If the reply has no such line, the model is given an empty string.
        bonus->setLine(lineOf(reply, "FreeSpinsSelection").attribute("p").value());
    } else if (bonLevel == "1" && subGame == "COLLECT") {
        bonus->setCurrentState(AgavorBonusState::LEVEL_1_COLLECT);
        const std::string positions = lineOf(reply, "*FREESPINS").attribute("p").value();
        // A resumed COLLECT has no pick of this run: the reply tells the reel.
        const int reel = bonus->reelClicked().empty() ? prizeReelOf(positions)
                                                      : std::atoi(bonus->reelClicked().c_str());
        // The same text goes into the picked stop and into the message, so the tile and the
        // message show one prize.
        const std::string prize = response.attribute("bonValue").value();
        in_.getInstance<service::ReelsManagerService>()->showSymbol(
            revealedStops(response.attribute("stops").value(), positions, reel, prize),
            createStringVector(response.attribute("extraStops").value()));
        messages->showMessage(subGame, prize);
        in_.getInstance<service::MessageService>()->sendDraftMessage(3);
    }
}

void BonusReelClickedCommand::execute() {
    auto tap = in_.getInstance<slotreels::intern::model::reel::ClickedPositionVO>();
    auto bonus = in_.getInstance<model::BonusModel>();
    // A pick needs both a tap and an item that the model finds for that reel; otherwise control
    // falls through to the wrong-reel signal.
    if (tap)
        if (auto item = bonus->pickOf(std::atoi(tap->id().c_str()))) {
            // Kept for the COLLECT reply, which uses it to find the reel where the prize belongs.
            bonus->setReelClicked(tap->id());
            in_.getInstance<service::MessageService>()->sendBonusObjectClicked(*item);
            in_.getInstance<model::MessageModel>()->removeMessage();
            return;
        }
    in_.getInstance<signal::WrongReelSelected>()->dispatch();
}

void EndBonusCommand::execute() {
    // The order counts here. The update signal is fetched before its command mapping goes, so
    // removeAll() clears the listeners of the object that was in use. The host is told last, when
    // the reply path is already closed.
    in_.getInstance<model::BonusModel>()->destroy();
    auto updates = in_.getInstance<signal::ServerUpdateRecieved>();
    in_.getInstance<platform::inject::SignalCommandMap>()->unmapAll<signal::ServerUpdateRecieved>();
    updates->removeAll();
    in_.getInstance<signal::BonusGameEnded>()->dispatch();
}

void PopulateSignalsCommand::execute() {
    // The adapter must be mapped in the injector before this runs. It has to happen before the
    // host asks for the signals, since the adapter's getters simply return what is set here.
    auto adapter = in_.getInstance<BonusAgavor7>();
    adapter->setReadyToAdd(in_.getInstance<signal::ReadyToAdd>());
    adapter->setBonusGameEnded(in_.getInstance<signal::BonusGameEnded>());
    adapter->setSendGameRequest(in_.getInstance<signal::SendGameRequest>());
    adapter->setServerUpdateRecieved(in_.getInstance<signal::ServerUpdateRecieved>());
}

void MediateDisplay2DContainerCommand::execute() {
    auto view = in_.getInstance<view::AgavorDisplay2D>();
    // The flag is read only when there is a view, so whoever maps the view must map a bool beside
    // it. A false flag leaves the view without a mediator.
    if (view && *in_.getInstance<bool>())
        in_.getInstance<platform::inject::MediatorMap>()->mediate(view);
}

}  // namespace vuvizodizav::slots::bonus::command
