/*
 * Starts a game in two actions: the first obtains a ugiToken, the second uses it to open play and
 * receives the credits. Parameters can supply the token and so drop the first action. The
 * start-play request takes its bet values from the configuration, so that has to be loaded first,
 * which the base ensures by putting its action in front. Action types not handled here go to the
 * base classes.
 */
#include "vuvizodizav/initializer/GameInitializer.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/NumberText.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/errors/InitializerError.hpp"
#include "vuvizodizav/initializer/constants/ActionType.hpp"
#include "vuvizodizav/utils/GUID.hpp"

namespace vuvizodizav::initializer {

using constants::GameActionType;
using errors::GameInitializerError;
using errors::InitializerError;
using platform::core::Xml;

GameInitializer::GameInitializer(std::shared_ptr<IInitializationManager> queue,
                                 std::string gameMode, std::string envelopeRoot)
    : GameCoreInitializer(std::move(queue), std::move(gameMode), std::move(envelopeRoot)) {
    // The base later inserts at the front, so a chain that needs everything runs login,
    // configuration, start game, start play.
    actions_ = {GameActionType::START_GAME, GameActionType::START_PLAY_GAME};
}

void GameInitializer::readParams(const StartParams& params) {
    denomination_ = params.text("denomination");
    if (!params.text("ugiToken").empty()) {
        ugiToken_ = params.text("ugiToken");
        // The start-game action exists to fetch this token, so it is removed when one is given.
        std::erase(actions_, GameActionType::START_GAME);
    }
    auto denomination = platform::core::leadingNumber(denomination_);
    // Written as a negated comparison so that a NaN is rejected along with zero and negative
    // values. "0.25" passes, "0" does not. The member keeps the original text for the request.
    if (!denomination || !(*denomination > 0))
        throw InitializerError(InitializerError::E_ILLEGAL_INITIALIZER_ARGUMENT_ERROR);
    GameCoreInitializer::readParams(params);
}

void GameInitializer::checkIfLoginRequired() {
    if (gameMode_ != constants::GameMode::FUN) {
        GameCoreInitializer::checkIfLoginRequired();
        return;
    }
    // Play for fun needs no account: any fresh token will do.
    uToken_ = utils::GUID::create();
    std::transform(uToken_.begin(), uToken_.end(), uToken_.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    declareReady();
}

bool GameInitializer::appendBody(pugi::xml_node message) {
    if (currentAction_ == GameActionType::START_GAME) {
        pugi::xml_node start = message.append_child("startGame");
        start.append_attribute("GameInstanceId") = std::to_string(id_).c_str();
        start.append_attribute("GameVersion") = gameVersionNumber_.c_str();
        return true;
    }
    if (currentAction_ == GameActionType::START_PLAY_GAME) {
        appendStartPlayBody(message);
        return true;
    }
    return GameCoreInitializer::appendBody(message);
}

// Collects and checks the values before touching the message, so an exception leaves it without a
// half-written game element.
void GameInitializer::appendStartPlayBody(pugi::xml_node message) const {
    std::string linBet, lin, betsPerLine;
    std::string denom = denomination_;
    pugi::xml_node slotgame = config_ ? Xml::firstElement(*config_, "slotgame") : pugi::xml_node();
    if (slotgame) {
        std::string_view type = slotgame.attribute("gameType").value();
        // The slotgame type names the element whose min becomes the starting bet. With betPerLine,
        // a min of 1 and 20 lines, the request gets linBet "1", lin "20" and betsPerLine "true";
        // with totalBet the flag is "false".
        if (type == "betPerLine") {
            linBet = Xml::firstElement(*config_, "betPerLine").attribute("min").value();
            betsPerLine = "true";
        } else if (type == "totalBet") {
            linBet = Xml::firstElement(*config_, "totalBet").attribute("min").value();
            betsPerLine = "false";
        } else {
            throw InitializerError(
                "slotgame xml tag is missing gameType value. It has to be either 'totalBet' or "
                "'betPerLine'");
        }
        lin = Xml::firstElement(*config_, "winLines").attribute("numberOfLines").value();
        if (lin.empty())
            throw InitializerError(
                "winLines xml Tag is missing 'numberOfLines' attribute where total number of "
                "possible lines is shown");
        // A denom element in the configuration takes precedence over the start parameter.
        if (pugi::xml_node denomElement = Xml::firstElement(*config_, "denom"))
            denom = denomElement.text().get();
    }
    pugi::xml_node game = message.append_child(gameType_.c_str());
    game.append_attribute("mode") = gameMode_.c_str();
    game.append_attribute("game") = gameName_.c_str();
    game.append_attribute("gi") = std::to_string(id_).c_str();
    pugi::xml_node request = game.append_child("request");
    request.append_attribute("action") = "START";
    request.append_attribute("denom") = denom.c_str();
    request.append_attribute("uToken") = uToken_.c_str();
    // Games without a slotgame element get no betting attributes, and the denomination stays the
    // one from the parameters.
    if (slotgame) {
        request.append_attribute("linBet") = linBet.c_str();
        request.append_attribute("lin") = lin.c_str();
        request.append_attribute("betsPerLine") = betsPerLine.c_str();
    }
}

void GameInitializer::finishAction(pugi::xml_node action) {
    GameCoreInitializer::finishAction(action);
    if (currentAction_ != GameActionType::START_PLAY_GAME)
        return;
    // The token comes from the parameters or from the start-game reply. Without one this throws,
    // so the request is not sent.
    if (ugiToken_.empty())
        throw GameInitializerError(GameInitializerError::E_NO_UGI_TOKEN);
    Xml::setAttribute(action, "ugiToken", ugiToken_);
}

// Looks through the action's children in order and returns the first match, or an empty node that
// callers must test.
pugi::xml_node GameInitializer::gameElementOf(pugi::xml_node action) const {
    for (pugi::xml_node child : action.children()) {
        if (pugi::xml_node found = Xml::firstElement(child, gameType_))
            return found;
    }
    return {};
}

bool GameInitializer::handleResponseAction(const std::string& actionType, pugi::xml_node action) {
    if (actionType == GameActionType::START_GAME) {
        if (!action.attribute("ugiToken"))
            reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
        gameTitle_ = Xml::firstElement(action, "startGame").attribute("GameTitle").value();
        // A missing attribute leaves the token empty after the report, and finishAction then
        // refuses to build the start-play request.
        ugiToken_ = action.attribute("ugiToken").value();
        return true;
    }
    // Free-game replies are read the same way, though this class does not queue such an action
    // itself.
    if (actionType == GameActionType::START_PLAY_GAME || actionType == "StartPlayFreeGame") {
        pugi::xml_node game = gameElementOf(action);
        if (!game) {
            reportError(InitializerError::E_CANNOT_PARSE_RESPONSE);
            return true;
        }
        pugi::xml_attribute gsid = game.attribute("gsid");
        // An absent attribute becomes nullopt rather than an empty string, which also clears an
        // earlier value.
        gsid_ = gsid ? std::optional<std::string>(gsid.value()) : std::nullopt;
        // Credits that are missing or do not start with a number count as 0.
        credits_ = platform::core::leadingInteger(game.attribute("credits").value()).value_or(0);
        return true;
    }
    return GameCoreInitializer::handleResponseAction(actionType, action);
}

void GameInitializer::addInitializedData(InitializedData& data) const {
    GameCoreInitializer::addInitializedData(data);
    data.set("ugiToken", ugiToken_);
    data.set("denomination", denomination_);
    data.set("gameTitle", gameTitle_);
    // Passed on as a number, unlike the text values above.
    data.credits = credits_;
}

}  // namespace vuvizodizav::initializer
