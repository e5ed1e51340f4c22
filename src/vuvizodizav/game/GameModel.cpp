/*
 * Holds the state of a game and announces the changes others must follow. A configuration passes
 * through three steps: the part for the client's kind is cut out, compared with the stored one,
 * and only if different stored, read for the minimum size and announced. The lobby and clock are
 * referred to weakly, while the bonus request is copied, so the model does not depend on the life
 * of the document it came from. Teardown releases the game's own objects before the base model's.
 */
#include "vuvizodizav/game/GameModel.hpp"

#include <cmath>

#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/events/BetEvent.hpp"
#include "vuvizodizav/events/LoadAssetsEvent.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Collaborators.hpp"
#include "vuvizodizav/net/GameMessageBody.hpp"
#include "vuvizodizav/net/GameMessageHeader.hpp"

namespace vuvizodizav::game {

using game::events::GameEvent;
using platform::core::trace;
using platform::core::Xml;
using vuvizodizav::events::BetEvent;
using vuvizodizav::events::LoadAssetsEvent;

namespace {

// Cuts the six decimals that to_string writes: 800 goes from 800.000000 to "800." and then to 800,
// and 0.5 ends as 0.5. The zeros of 800 itself survive because the search stops at the decimal
// point.
std::string numberText(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The minimum from one attribute of the game element, or the default with a trace line.
double minimum(pugi::xml_node game, const char* attribute, const char* what, double fallback) {
    pugi::xml_attribute value = game.attribute(attribute);
    if (value)
        return mvc::Model::readNumber(value.value());
    trace(std::string("Minimum ") + what + " not defined, default of [" + numberText(fallback) +
          "] will be used");
    return fallback;
}

}  // namespace

GameModel::GameModel() {
    setRequestMessageHeader(std::make_shared<net::GameMessageHeader>());
    setRequestMessageBody(std::make_shared<net::GameMessageBody>());
}

GameModel::~GameModel() = default;

std::shared_ptr<IGame> GameModel::instance() {
    return std::dynamic_pointer_cast<IGame>(mvc::Model::instance());
}

void GameModel::destroy() {
    // The scene is taken down while this model still holds it and the rest of its state; the base
    // teardown comes last.
    if (set3D_)
        mvc::collaborators::destroySet3D(*set3D_);
    lobby_.reset();
    gameConfig_.reset();
    set3D_.reset();
    bgBitmapData_.reset();
    renderBitmapData_.reset();
    bonusGameRequestXML_.reset();
    mappingManager_.reset();
    mvc::Model::destroy();
}

void GameModel::repeat() {
    // The old reply is cleared first, so listeners to the repeat event do not find it.
    clearServerResponse();
    mvc::collaborators::dispatchGuiEvent(*this, "repeat");
}

void GameModel::setTotalBetValue(double value) {
    // Setting the same bet again is silent, which also ends a chain of listeners that write the
    // value back.
    if (value == totalBetValue_)
        return;
    totalBetValue_ = value;
    announce<BetEvent>(BetEvent::UPDATE_BET_GUI);
}

std::shared_ptr<platform::display::DisplayObjectContainer> GameModel::lobby() const {
    return lobby_.lock();
}

void GameModel::setLobby(std::shared_ptr<platform::display::DisplayObjectContainer> value) {
    lobby_ = value;
}

std::shared_ptr<const pugi::xml_document> GameModel::configPartFor(
    const std::shared_ptr<const pugi::xml_document>& document, const std::string& kind) {
    // Kinds other than these two get the very document passed in, not a copy.
    if (!document || (kind != "Game" && kind != "GameHistory"))
        return document;
    for (pugi::xml_node config : document->document_element().children("config")) {
        if (kind == config.attribute("type").value()) {
            auto part = std::make_shared<pugi::xml_document>();
            // A deep copy under a new document, so the part stays valid without the source. With
            // one config of type Game and one of type GameHistory, the kind GameHistory yields a
            // document whose root is the second.
            part->append_copy(config);
            return part;
        }
    }
    // A configuration that is not split by client kind serves as a whole.
    return document;
}

void GameModel::setGameConfig(std::shared_ptr<const pugi::xml_document> document) {
    std::shared_ptr<const pugi::xml_document> part = configPartFor(document, clientKind());
    // Contents are compared, not pointers, because a part cut out above is a new document at each
    // call.
    if (sameContent(part.get(), gameConfig_.get()))
        return;
    gameConfig_ = std::move(part);
    if (gameConfig_) {
        pugi::xml_node game = Xml::firstElement(*gameConfig_, "game");
        if (game) {
            // Read before the event, so listeners find the new sizes. A game element with minWidth
            // 1024 and no minHeight gives 1024 and the default 600; without a game element the
            // earlier values stay.
            minGameWidth_ = minimum(game, "minWidth", "width", DEFAULT_MIN_WIDTH);
            minGameHeight_ = minimum(game, "minHeight", "height", DEFAULT_MIN_HEIGHT);
        }
    }
    LoadAssetsEvent event(LoadAssetsEvent::CONFIG_LOADED, false, false, gameConfig_);
    dispatchEvent(event);
}

std::vector<std::string> GameModel::availableActions() const {
    return {"END"};
}

pugi::xml_node GameModel::bonusGameRequestXML() const {
    return bonusGameRequestXML_ ? bonusGameRequestXML_->document_element() : pugi::xml_node();
}

void GameModel::setBonusGameRequestXML(pugi::xml_node element) {
    if (!element) {
        bonusGameRequestXML_.reset();
        return;
    }
    // Copied because the node belongs to a document that the caller may release.
    auto copy = std::make_shared<pugi::xml_document>();
    copy->append_copy(element);
    bonusGameRequestXML_ = std::move(copy);
}

// Announced even when the value is unchanged, unlike the total bet.
void GameModel::setAutoplay(bool value) {
    autoplay_ = value;
    announce<GameEvent>(GameEvent::AUTOPLAY);
}

std::vector<std::string> GameModel::denominations() const {
    std::vector<std::string> values;
    if (!gameConfig_)
        return values;
    // An item without a value attribute adds an empty string, so the list is as long as the number
    // of items.
    for (pugi::xml_node item : Xml::descendants(*gameConfig_, "denominationItem"))
        values.emplace_back(item.attribute("value").value());
    return values;
}

std::shared_ptr<platform::display::DisplayObject> GameModel::clock() const {
    return clock_.lock();
}

void GameModel::setClock(std::shared_ptr<platform::display::DisplayObject> value) {
    clock_ = value;
}

std::shared_ptr<utils::mapping::IMappingManager> GameModel::mappingManager() {
    // Made at first use; a call after destroy would make a new one.
    if (!mappingManager_)
        mappingManager_ = mvc::collaborators::makeMappingManager();
    return mappingManager_;
}

bool GameModel::insufficientBalance() {
    double credits = balance().empty() ? 0 : readNumber(balance());
    // Strictly greater: a repeat bet of 5 is covered by a balance of 5 but not by one of 4.5.
    bool result = totalBetRepeatValue_ > credits;
    setInsufficientBalance(result);
    return result;
}

}  // namespace vuvizodizav::game
