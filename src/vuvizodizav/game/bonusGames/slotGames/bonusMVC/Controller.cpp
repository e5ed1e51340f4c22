/*
 * Runs the request and reply cycle of a pick game. A pick or a pending step becomes an XML request
 * sent through the model; the reply is read back into the same model, and handleGame then hands it
 * to the handler for its action type. Views are reached only by signals, and the flags for a
 * waiting pick, the end and a replay decide which signals and requests still go out. Delayed calls
 * hang on a lifetime token that reset replaces.
 */
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/Xml.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/LevelObject.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC {

using gameSignal::GameSignal;
using platform::core::Xml;

namespace {

// Empty pieces are kept: "a;;b" gives three parts and an empty text gives one empty part, so the
// result is never an empty list.
std::vector<std::string> split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t to = text.find(by, from);
        parts.push_back(text.substr(from, to == std::string::npos ? to : to - from));
        if (to == std::string::npos)
            return parts;
        from = to + 1;
    }
}

// Searches the descendants but not the node itself. Without a match it returns a null node, whose
// attributes and text read as empty, so callers need no check.
pugi::xml_node firstNamed(pugi::xml_node under, const char* name) {
    return under.find_node([name](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0;
    });
}

// The whole text read as a number, as the runtime reads one: blanks around it allowed, an
// empty text is 0; none when it is no number.
std::optional<double> asNumber(const std::string& text) {
    std::size_t from = text.find_first_not_of(" \t\r\n");
    if (from == std::string::npos)
        return 0.0;
    std::size_t to = text.find_last_not_of(" \t\r\n") + 1;
    const std::string body = text.substr(from, to - from);
    char* end = nullptr;
    const double v = std::strtod(body.c_str(), &end);
    // The whole body must have been consumed, so "12a" is no number. strtod also takes hexadecimal
    // forms and "nan", which are turned down here; an infinity passes.
    if (end != body.c_str() + body.size() || std::isnan(v) ||
        body.find_first_of("xXpP") != std::string::npos)
        return std::nullopt;
    return v;
}

std::string shortest(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

// One slot serves this class and the game controllers derived from it, so whichever is stored
// first is what instance returns.
std::shared_ptr<Controller>& Controller::slot() {
    static std::shared_ptr<Controller> shared;
    return shared;
}

Controller::Controller(std::shared_ptr<Model> model) : model_(std::move(model)) {
    creditFormatter.setFractionalDigits(0);
    // The callbacks capture this, so their connections are kept in bus_, a member that goes when
    // the controller does.
    bus_.emplace_back(GameSignal::getSignal(GameSignal::START_ANIMATION)
                          ->add([this](const std::string&, const gameSignal::Item&,
                                       const gameSignal::Value&) { onStartAnimation(); }));
    bus_.emplace_back(GameSignal::getSignal(GameSignal::STOP_ANIMATION)
                          ->add([this](const std::string&, const gameSignal::Item&,
                                       const gameSignal::Value&) { onStopAnimation(); }));
}

Controller::~Controller() = default;

std::shared_ptr<Controller> Controller::instance() {
    auto& shared = slot();
    if (!shared)
        shared = std::make_shared<Controller>(Model::instance());
    return shared;
}

void Controller::objectClicked(const std::shared_ptr<LevelObject>& item, bool sendStopAnimation) {
    if (sendStopAnimation)
        later(2, [] { GameSignal::dispatch(GameSignal::STOP_ANIMATION); });
    // Set before the request: a reply handled within that call clears the flag, and setting it
    // afterwards would hold back every further pick. The picked item is stored first for the same
    // reason, as showAmountOutcome reads it.
    awaitingPick_ = true;
    model_->currentClickedObject = item;
    onServerRequest(std::to_string(item ? item->id() : 0), model_->bonLevel);
    GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
    GameSignal::dispatch(GameSignal::OBJECT_CLICKED, item);
    GameSignal::dispatch(GameSignal::START_ANIMATION, item);
}

void Controller::onServerRequest(const std::string& objectId, const std::string& bonLevel,
                                 const std::string& action, const std::string& actionType) {
    // The document lives only for this call, so the request node is valid only until serverRequest
    // returns.
    pugi::xml_document doc;
    pugi::xml_node request = doc.append_child("request");
    request.append_attribute("objectId") = objectId.c_str();
    request.append_attribute("bonLevel") = bonLevel.c_str();
    request.append_attribute("action") = action.c_str();
    request.append_attribute("actionType") = actionType.c_str();
    // Held for the dispatch: the host's answer may end the game.
    auto model = model_;
    model->serverRequest(request);
}

// Asks for the next step with object and level both "0", meaning no pick; the collect request
// below has the same content.
void Controller::gameAdvancePending() {
    onServerRequest("0", "0");
}

void Controller::gameCollectPending() {
    onServerRequest("0", "0");
}

void Controller::readReply(pugi::xml_node reply) {
    Model& m = *model_;
    awaitingPick_ = false;
    // The action element may be the reply's root, which firstNamed would not find, so the root's
    // name is tested first.
    pugi::xml_node action =
        std::strcmp(reply.name(), "action") == 0 ? reply : firstNamed(reply, "action");
    m.actionType = action.attribute("actionType").value();
    pugi::xml_node response = firstNamed(reply, "response");
    m.bonLevel = response.attribute("bonLevel").value();
    // A missing or empty attribute leaves one empty entry here, not an empty list.
    m.bonObject = split(response.attribute("bonObject").value(), ';');
    m.subGame = response.attribute("subGame").value();
    m.bonValue = response.attribute("bonValue").value();
    m.bonWin = response.attribute("bonWin").value();
    m.baseWin = response.attribute("baseWin").value();
    m.bonCurrWin = response.attribute("bonCurrWin").value();
    m.tWin = response.attribute("tWin").value();
    m.gameState = response.attribute("gameState").value();
    m.creditBalance = firstNamed(reply, "creditBalance").text().get();
    std::vector<PickRecord> picks;
    // Entries are separated by semicolons and their fields by commas, so "1,5,BONUS,20,30" fills
    // level, Id, subGame, score and bonCurrWin in that order. Missing fields keep their defaults
    // and those past the fifth are dropped.
    for (const std::string& entry : split(response.attribute("bonSelItm").value(), ';')) {
        const auto fields = split(entry, ',');
        PickRecord record;
        std::string* into[] = {&record.level, &record.Id, &record.subGame, &record.score,
                               &record.bonCurrWin};
        for (std::size_t i = 0; i < fields.size() && i < 5; ++i)
            *into[i] = fields[i];
        // Overwritten on each pass, so the last entry stays as the clicked object, even one whose
        // empty level keeps it out of the list.
        m.clickedObject = record;
        if (!record.level.empty())
            picks.push_back(record);
    }
    m.serverClickedObjects = std::move(picks);
    m.denomText = response.attribute("denom").value();
    // The attribute is tested apart because asNumber reads an empty text as 0; a missing
    // denomination has to be NaN instead.
    m.denom =
        response.attribute("denom") ? asNumber(m.denomText).value_or(std::nan("")) : std::nan("");
}

void Controller::onServerResponse(pugi::xml_node reply) {
    readReply(reply);
    handleGame();
}

bool Controller::showAmountOutcome() {
    const Model& m = *model_;
    if (m.subGame != "ADVANCE" && m.subGame != "BONUS")
        return false;
    GameSignal::dispatch(GameSignal::SHOW_OUTCOME, m.currentClickedObject,
                         m.subGame == "ADVANCE" ? m.bonCurrWin : m.clickedObject.bonCurrWin);
    // Compared as text: only exactly "0" skips the score, and an empty win is still sent.
    if (m.bonCurrWin != "0")
        GameSignal::dispatch(GameSignal::UPDATE_SCORE, nullptr, m.bonCurrWin);
    return true;
}

void Controller::advanceWhenPending() {
    if (model_->gameState == "BonusGameAdvancePending" && model_->bonLevel != "0" && !ending_)
        gameAdvancePending();
}

void Controller::start() {
    if (model_->actionType != "GameResumed") {
        gameAdvancePending();
    } else if (model_->gameState != "BonusGameAdvancePending") {
        // The flag lets beginEnd show the end a second time; it is cleared straight after, so that
        // later replies are handled as new ones.
        replaying_ = true;
        handleGame();
        replaying_ = false;
    }
}

bool Controller::beginEnd(const std::string& message, double messageAfter) {
    if (ending_ && !replaying_)
        return false;
    // Read before the flag is set, to tell the first end from a replay. The flag is up before any
    // signal goes out, so an animation stopping meanwhile cannot enable the clicks again.
    const bool first = !ending_;
    ending_ = true;
    GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
    later(messageAfter,
          [message] { GameSignal::dispatch(GameSignal::SHOW_MESSAGE, nullptr, message); });
    GameSignal::dispatch(GameSignal::GAME_OVER);
    if (!first)
        return false;
    gameCollectPending();
    gameEnd();
    return true;
}

void Controller::handleGame() {
    if (model_->actionType == "PlayGame")
        handlePlayGame();
    else if (model_->actionType == "GameResumed")
        handleGameResumed();
}

void Controller::gameEnd() {
    stopSounds();
    // The signal the host subscribed to, fixed now: a reset meanwhile makes the model a new one.
    auto ended = model_->bonusGameEndedSignal();
    // The notice follows the end owner while that lives. Otherwise it hangs on life_, and a reset
    // within the five seconds drops it.
    auto call = platform::tween::Tween::createCall(
        [ended] { ended->dispatch(); },
        endOwner_.expired() ? std::weak_ptr<void>(life_) : endOwner_, true);
    call->delay(5);
    platform::tween::TweenEngine::shared().start(call);
}

void Controller::stopSounds() {
    GameSignal::dispatch(GameSignal::STOP_SOUNDS);
}

void Controller::setGameIDS(const std::string& level) {
    // Each level has 32 consecutive ids: "2" covers 4 to 35, "3" covers 36 to 67 and "4" covers 68
    // to 99. Any other level fills the list with 32 "NaN" entries.
    int first = level == "2" ? 4 : level == "3" ? 36 : level == "4" ? 68 : -1;
    model_->bonObject.clear();
    for (int i = 0; i < 32; ++i)
        model_->bonObject.push_back(first < 0 ? "NaN" : std::to_string(first + i));
}

void Controller::animationComplete(const std::shared_ptr<LevelObject>& item) {
    GameSignal::dispatch(GameSignal::STOP_ANIMATION, item);
}

void Controller::nextLevel(double delaySeconds) {
    // The level is read when the call runs, so a reply that arrives during the delay decides which
    // level is shown.
    later(delaySeconds,
          [this] { GameSignal::dispatch(GameSignal::SHOW_LEVEL, nullptr, model_->bonLevel); });
}

void Controller::onStartAnimation() {
    GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
}

void Controller::onStopAnimation() {
    // Clicks come back only while the collect counter is below 2, the end has not begun and no
    // pick awaits its reply.
    if (model_->collectCounter < 2 && !ending_ && !awaitingPick_)
        GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
}

void Controller::reset() {
    // Held: the reset may drop the last owner of this controller.
    auto self = slot().get() == this ? slot() : nullptr;
    auto model = model_;
    model->reset();
    slot().reset();
    // Replacing the token lets the old one expire, and with it the calls that later had bound to
    // it. Calls made from now on bind to the new one.
    life_ = std::make_shared<int>(0);
    GameSignal::kill();
}

std::string Controller::formatNumber(double value) const {
    return creditFormatter.formatNumber(value);
}

// Shortens an amount to its leading group, up to three decimals and a letter: 1500 gives "1.5K"
// and 1234567 gives "1.234M". The rest is cut off, not rounded. A text that is no number comes
// back unchanged, and amounts below 1000 in size get no letter.
std::string Controller::convertValueToMobile(const std::string& value) {
    if (value == "x2" || value == "COLLECT\n0")
        return value;
    const auto number = asNumber(value);
    if (!number)
        return value;
    const double v = *number;
    if (std::fabs(v) < 1000)
        return shortest(v);
    if (!std::isfinite(v))
        return value;
    // The integer part in groups of three digits.
    std::string digits = shortest(std::trunc(std::fabs(v)));
    // The shortest form may be scientific, as "1e+06" for a million, but the grouping below counts
    // digits. The buffer has room for the 309 digits of the largest double.
    if (digits.find_first_of("e.") != std::string::npos) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", std::trunc(std::fabs(v)));
        digits = buf;
    }
    const std::size_t groups = (digits.size() + 2) / 3;
    const std::size_t lead = digits.size() - (groups - 1) * 3;
    static const char* kLetters[] = {"", "", "K", "M", "B", "T"};
    // Beyond trillions the leading groups stay together before the "T".
    const std::size_t shown = groups > 5 ? groups - 4 : 1;
    const std::size_t headLength = lead + (shown - 1) * 3;
    std::string out = (v < 0 ? "-" : "") + digits.substr(0, headLength);
    std::string second = digits.substr(headLength, 3);
    while (!second.empty() && second.back() == '0')
        second.pop_back();
    if (!second.empty())
        out += "." + second;
    return out + kLetters[groups > 5 ? 5 : groups];
}

std::shared_ptr<platform::tween::Tween> Controller::later(double seconds,
                                                          std::function<void()> fn) {
    auto call = platform::tween::Tween::createCall(std::move(fn), life_, true);
    call->delay(seconds);
    return platform::tween::TweenEngine::shared().start(call);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::bonusMVC
