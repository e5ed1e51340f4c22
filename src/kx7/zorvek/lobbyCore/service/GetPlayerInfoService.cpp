/*
 * Requests sections of the player's data and spreads the reply over the lobby's models and
 * signals. The public update methods raise load flags and call send(), which drafts the XML from
 * the flags, clears them and passes the message on. Replies come in through onReply(), or through
 * handleFirstCallFromLogin() when the login already brought the data, and both end in
 * parseResponse(), which runs one parser for each section loaded "true". A pending purchase, the
 * winnings flag and undelivered free-credit values outlive a single request, because later replies
 * or the visuals signal settle them.
 */
#include "kx7/zorvek/lobbyCore/service/GetPlayerInfoService.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/PlayerLevelBetSettingsVO.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "platform/core/Json.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

// Marks text without a number, so the callers can tell it from a real 0: toInt32() turns it into
// 0, parseMainAccount() skips it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Request element and load flag of each section, in request order.
constexpr const char* kSectionNames[GetPlayerInfoService::kSectionCount] = {
    "brokenGame",         "mainAccount",    "wheelOfFortune",   "FBFriends",  "razavuVarPlayerInfo",
    "promotions",         "playerUI",       "personalSettings", "favorites",  "withdraw",
    "shopPromotionsInfo", "paymentMethods", "termsAcceptance",  "freeCredits"};

// The section's element when the reply carries it: the first of that name loaded "true".
pugi::xml_node carried(const pugi::xml_node& scope, std::string_view name) {
    // An earlier element of the same name with another load value is passed over. Without a match
    // the result is a null node, which tests as false in the callers' conditions.
    for (const pugi::xml_node& node : reply::all(scope, name)) {
        if (std::string_view(node.attribute("load").value()) == "true") {
            return node;
        }
    }
    return {};
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An optional sign and the leading base-10 digits; not-a-number without digits.
double decimalPrefix(std::string_view text) {
    // Reading stops at the first character that is no digit: "-35 s" gives -35 and "12.5" gives
    // 12.
    const auto value = platform::core::leadingInteger(text);
    return value ? static_cast<double>(*value) : kNaN;
}

// The leading decimal number: sign, digits, fraction, exponent; not-a-number without digits.
double realPrefix(std::string_view text) {
    return platform::core::leadingNumber(text).value_or(kNaN);
}

// The whole text as a number: empty (or blank) gives 0, anything not a number not-a-number.
double wholeText(std::string_view text) {
    return platform::core::numberOrNaN(text);
}

// Not-a-number becomes 0; values beyond the range stop at its ends.
std::int32_t toInt32(double value) {
    // Must come first: comparisons with not-a-number are false, so it would slip past both range
    // checks into the cast, whose result is then undefined.
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    // In range by now, so the cast is defined; it cuts toward zero, 12.9 to 12 and -12.9 to -12.
    return static_cast<std::int32_t>(value);
}

// The first "dddd-dd-dd" of text; empty when there is none.
std::string firstDate(std::string_view text) {
    // Each 'd' stands for one digit and the dashes for themselves. Only the shape is compared, not
    // the calendar: "at 1234-56-78T" gives "1234-56-78".
    constexpr std::string_view shape = "dddd-dd-dd";
    // The sum on the left avoids an unsigned subtraction, which would wrap around for text shorter
    // than the shape.
    for (std::size_t i = 0; i + shape.size() <= text.size(); ++i) {
        bool match = true;
        for (std::size_t k = 0; k < shape.size() && match; ++k) {
            match = shape[k] == 'd' ? isDigit(text[i + k]) : text[i + k] == shape[k];
        }
        if (match) {
            return std::string(text.substr(i, shape.size()));
        }
    }
    return {};
}

// The first "dd:dd" of text; empty when there is none.
std::string firstTime(std::string_view text) {
    // Seconds are left out, since the match ends after five characters: "19:45:30" gives "19:45".
    for (std::size_t i = 0; i + 5 <= text.size(); ++i) {
        if (isDigit(text[i]) && isDigit(text[i + 1]) && text[i + 2] == ':' &&
            isDigit(text[i + 3]) && isDigit(text[i + 4])) {
            return std::string(text.substr(i, 5));
        }
    }
    return {};
}

std::string attr(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).value();
}

// Only the exact text "true" counts; a missing attribute, "1" or "True" gives false.
bool isTrue(const pugi::xml_node& node, const char* name) {
    return std::string_view(node.attribute(name).value()) == "true";
}

// Keeps the order of the nodes; no nodes give an empty list.
std::vector<std::shared_ptr<model::vo::XmlElement>> copies(
    const std::vector<pugi::xml_node>& nodes) {
    std::vector<std::shared_ptr<model::vo::XmlElement>> out;
    out.reserve(nodes.size());
    for (const pugi::xml_node& node : nodes) {
        out.push_back(std::make_shared<model::vo::XmlElement>(node));
    }
    return out;
}

}  // namespace

GetPlayerInfoService::GetPlayerInfoService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mCreditsModel(in.getInstance<model::CreditsModel>()),
      mPromotionsModel(in.getInstance<model::PromotionsModel>()),
      mBonusTimeModel(in.getInstance<model::BonusTimeModel>()),
      mFreeCreditsModel(in.getInstance<model::FreeCreditsModel>()),
      mGameSettingsModel(in.getInstance<model::GameSettingsModel>()),
      mAppSettingsModel(in.getInstance<model::AppSettingsModel>()),
      mBrokenGameModel(in.getInstance<model::BrokenGameModel>()),
      mGamesSourcesModel(in.getInstance<model::GamesSourcesModel>()),
      mCheckRemainingTimeForFreeCredits(in.getInstance<signal::CheckRemainingTimeForFreeCredits>()),
      mUpdateFreeCreditsModel(in.getInstance<signal::UpdateFreeCreditsModel>()),
      mAdjustLastLoginUserTime(in.getInstance<signal::AdjustLastLoginUserTime>()),
      mTweenWinningsSignal(in.getInstance<signal::TweenWinningsSignal>()),
      mCheckStartBrokenGame(in.getInstance<signal::CheckStartBrokenGame>()),
      mServiceErrorCodeSignal(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mVisualContextIntialized(in.getInstance<signal::VisualContextIntialized>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
    // The connection ends with this service, so the signal never calls a destroyed one.
    mVisualsListener = mVisualContextIntialized->add([this] { deliverDeltaValues(); });
}

GetPlayerInfoService::~GetPlayerInfoService() = default;

// Clears only what describes the next request. The pending purchase, the winnings flag and the
// waiting free-credit values stay, because they belong to replies still to come.
void GetPlayerInfoService::initialize() {
    mFirstCall = false;
    for (bool& flag : mLoad) {
        flag = false;
    }
}

void GetPlayerInfoService::updateCredits(std::shared_ptr<vo::CreditPurchaseVO> purchase) {
    // Held until a main account reply brings an acceptable balance; parseMainAccount() then
    // reports and drops it. A second purchase before that takes the place of the first.
    mPurchaseVO = std::move(purchase);
    mLoad[MainAccount] = true;
    mLoad[RazavuVarPlayerInfo] = true;
    send();
}

void GetPlayerInfoService::updateWheelOfFortuneRemainingTime() {
    mLoad[WheelOfFortune] = true;
    mLoad[FBFriends] = true;
    mLoad[FreeCredits] = true;
    send();
}

void GetPlayerInfoService::updateFreeCreditsInfo() {
    mLoad[MainAccount] = true;
    mLoad[FreeCredits] = true;
    send();
}

void GetPlayerInfoService::updateInfoAfterWheelOfFortune() {
    // Not part of the request: it makes parseMainAccount() send the next acceptable balance to the
    // winnings signal instead of setting it in the credits model directly.
    mTweenWinnings = true;
    mLoad[MainAccount] = true;
    mLoad[RazavuVarPlayerInfo] = true;
    mLoad[WheelOfFortune] = true;
    mLoad[FreeCredits] = true;
    mLoad[FBFriends] = true;
    send();
}

void GetPlayerInfoService::requestAll_GetPlayerInfo_FirstCall() {
    // Only marks the outgoing request. By the time a reply is parsed send() has cleared the flag,
    // so parseResponse() goes by the firstCall attribute of the reply itself.
    mFirstCall = true;
    for (bool& flag : mLoad) {
        flag = true;
    }
    send();
}

std::shared_ptr<pugi::xml_document> GetPlayerInfoService::messageDraft() const {
    LobbyRequest request = makeLobbyRequest("ExecuteXml",
                                            {{"lang", "en-GB"},
                                             {"actionType", ACTION_TYPE},
                                             {"uToken", mUserModel->uToken()},
                                             {"vers", VersionModel::VERSION}},
                                            Trailer::T1);
    pugi::xml_node playerInfo = request.main.append_child("playerInfo");
    playerInfo.append_attribute("firstCall") = mFirstCall ? "true" : "false";
    // The names and the load flags share one index, so a new section needs its name at the
    // position of its flag. Sections that are not wanted are still written, with load="false".
    for (int i = 0; i < kSectionCount; ++i) {
        playerInfo.append_child(kSectionNames[i]).append_attribute("load") =
            mLoad[i] ? "true" : "false";
    }
    return request.doc;
}

void GetPlayerInfoService::send() {
    // Drafted before the flags are cleared below; in the other order every section would go out as
    // "false".
    auto doc = messageDraft();
    // Cleared before the send: a reply handled at once may already ask for more.
    initialize();
    const auto& transport = mReplies.service();
    // The flags are already cleared here, so a request without a transport is lost and the caller
    // has to ask again.
    if (!transport) {
        mLogger->warn("GetPlayerInfoService: no transport to send on");
        return;
    }
    // Announced first, so that a reply handled inside send() meets a listener that knows of the
    // request.
    mReplies.requestSent();
    transport->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

bool GetPlayerInfoService::messageHasError(const pugi::xml_document& reply) const {
    return reply::hasErrorFull(reply);
}

void GetPlayerInfoService::handleError(const std::string& code, bool firstCall) {
    auto error = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
    error->setErrorCode(code);
    error->setSourceName(SOURCE_NAME);
    error->setFirstCallError(firstCall);
    mServiceErrorCodeSignal->dispatch(error);
}

void GetPlayerInfoService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body that does not parse as a reply to this action is left without being counted.
    if (!reply::parseFor(reply, body, ACTION_TYPE, "GetPlayerInfoService")) {
        return;
    }
    mLogger->debug("GetPlayerInfoService reply: {0}", {maskedForLog(body)});
    // An error reply changes no model: neither the section parsers nor processEvent() run, and a
    // pending purchase goes on waiting.
    if (messageHasError(reply)) {
        const bool firstCall = isTrue(reply::first(reply, "playerInfo"), "firstCall");
        handleError(reply::errorCode(reply), firstCall);
    } else {
        parseResponse(reply);
    }
    mReplies.replyCounted();
}

void GetPlayerInfoService::handleFirstCallFromLogin(
    std::shared_ptr<model::vo::XmlElement> response) {
    if (!response || !response->node()) {
        return;
    }
    mLogger->debug("Handling first Call from login");
    // Takes the whole document the element belongs to, so sections outside the element are found
    // as well. From here the data takes the same path as a network reply, but the listener's count
    // is not touched.
    const pugi::xml_node scope = response->node().root();
    mLogger->debug("GetPlayerInfoService first call: {0}",
                   {maskedForLog(platform::core::Xml::serialize(scope))});
    parseResponse(scope);
}

void GetPlayerInfoService::parseResponse(const pugi::xml_node& scope) {
    const bool firstCall = isTrue(reply::first(scope, "playerInfo"), "firstCall");

    if (const pugi::xml_node section = carried(scope, "shopPromotionsInfo")) {
        parseShopPromotions(section);
    }
    // Gets the whole reply rather than its own section, because the credit elements are searched
    // for throughout the document.
    if (carried(scope, "mainAccount")) {
        parseMainAccount(scope);
    }
    if (const pugi::xml_node section = carried(scope, "razavuVarPlayerInfo")) {
        parsePlayerInfo(section, firstCall);
    }
    if (const pugi::xml_node section = carried(scope, "wheelOfFortune")) {
        // The sign is dropped, so "-90" and "90" both give 90; a missing or unreadable time ends
        // as 0.
        const std::int32_t remaining =
            toInt32(std::fabs(decimalPrefix(attr(section, "remainingTime"))));
        mBonusTimeModel->setWheelOfFortuneDeltaInfo(remaining);
        mBonusTimeModel->setWOFRemainingTime(remaining);
    }
    if (const pugi::xml_node section = carried(scope, "FBFriends")) {
        mBonusTimeModel->setFacebookFriendsBonusRemainingTime(
            toInt32(std::fabs(decimalPrefix(attr(section, "remainingTime")))));
    }
    if (const pugi::xml_node section = carried(scope, "personalSettings")) {
        parsePersonalSettings(section);
    }
    if (const pugi::xml_node section = carried(scope, "freeCredits")) {
        parseFreeCredits(section);
    }

    if (firstCall) {
        // What the delayed step needs of the reply, so the document need not outlive this call.
        struct BrokenGame {
            bool carried = false;
            bool has = false;
            std::string instanceId;
        } broken;
        if (const pugi::xml_node section = carried(scope, "brokenGame")) {
            broken.carried = true;
            broken.has = isTrue(section, "hasBrokenGame");
            broken.instanceId = attr(section, "instanceId");
        }
        // This step runs after the delay, when parseResponse() has long returned, and so works
        // only with the values captured here.
        platform::core::Timebase::scheduler().setTimeout(
            FIRST_CALL_DELAY_MS, [this, alive = mLife.watch(), broken = std::move(broken)] {
                // The callback holds a bare pointer to this service. The watch on mLife tells
                // whether the service still exists, and must be asked before any member is used.
                if (!alive) {
                    return;
                }
                mUserModel->setFirstCallReceived(true);
                mLogger->debug("GetPlayerInfoService: first call received at {0}",
                               {localClockText()});
                mUserModel->updateProfileViewAfterReLogin();
                if (broken.carried) {
                    mBrokenGameModel->setHasBrokenGame(broken.has);
                    // The id is stored only together with a broken game; otherwise it is emptied,
                    // even if the reply carried one.
                    mBrokenGameModel->setIdBrokenGame(broken.has ? broken.instanceId : "");
                    // Dispatched after the model is set, so handlers find the new values. It goes
                    // out for this login type even when there is no broken game.
                    if (mUserModel->loginTypeAction() == "deviceID") {
                        mCheckStartBrokenGame->dispatch();
                    }
                }
                mUserModel->setFirstCallResponse(nullptr);
            });
    }

    // Comes last, so whatever the user model does with the reply, the sections above are already
    // applied.
    mUserModel->processEvent(scope);
}

void GetPlayerInfoService::parseShopPromotions(const pugi::xml_node& section) {
    std::vector<std::shared_ptr<vo::ItemsDownloadVO>> files;
    for (const pugi::xml_node& item : reply::all(section, "items")) {
        files.push_back(std::make_shared<vo::ItemsDownloadVO>(
            attr(item, "promo"), toInt32(decimalPrefix(attr(item, "duration")))));
    }
    // Taken before the style files are added, because it must count the slider images only. With 3
    // items and 2 styles it is 3, while the list ends with 3 + 2 * 2 = 7 files.
    const std::size_t sliderCount = files.size();
    for (const pugi::xml_node& style : reply::all(section, "styles")) {
        files.push_back(std::make_shared<vo::ItemsDownloadVO>(attr(style, "style"), 0));
        files.push_back(std::make_shared<vo::ItemsDownloadVO>(attr(style, "product"), 0));
    }
    std::string base = mGamesSourcesModel->rootResourcesUrl();
    if (base.empty()) {
        base = ResourceSettings::defaultPromotionsRoot();
    } else {
        // Joins root and folder with exactly one slash added if needed: "a/b" and "a/b/" lead to
        // the same address.
        if (base.back() != '/') {
            base += '/';
        }
        base += ResourceSettings::kPromotionsFolder;
    }
    // Both objects get the full list and differ in the count. The slider images stand at the
    // front, so the smaller count covers just them.
    mPromotionsModel->setSliderImagesVO(
        std::make_shared<vo::NetworkInformationVO>(static_cast<double>(sliderCount), base, files));
    mPromotionsModel->setNetworkInformationVO(
        std::make_shared<vo::NetworkInformationVO>(static_cast<double>(files.size()), base, files));
}

void GetPlayerInfoService::parseMainAccount(const pugi::xml_node& scope) {
    // The game-credit amounts are added up; an amount that is no number counts for nothing.
    double credits = 0;
    // Tells a real balance of 0 from a reply without any readable amount; the sum alone is 0 in
    // both cases.
    bool any = false;
    for (const pugi::xml_node& credit : reply::all(scope, "credit")) {
        if (std::string_view(credit.attribute("type").value()) != "GameCredits") {
            continue;
        }
        // For example "250", "abc" and "50" add up to 300, the middle one being skipped.
        const double amount = decimalPrefix(attr(credit, "amount"));
        if (!std::isnan(amount)) {
            credits += amount;
            any = true;
        }
    }
    // This return and the one for a refused balance leave the winnings flag and the purchase
    // untouched, so the next acceptable balance settles them.
    if (!any) {
        mLogger->warn("GetPlayerInfoService: the main account carries no game credits");
        return;
    }
    // A balance below 0 or past any number is the server's fault: the last one stays shown.
    if (!model::validCredits(credits)) {
        mLogger->warn("GetPlayerInfoService: a balance of {0} is refused",
                      {std::to_string(credits)});
        return;
    }
    if (!mTweenWinnings) {
        // Set before the purchase is reported, so that handlers of the finished purchase already
        // see the new balance. The report is made only while a game is being played.
        mCreditsModel->setCredits(credits);
        if (mPurchaseVO && mUserModel->isUserPlaying()) {
            if (const auto& finished = mUserModel->purchaseProcessInGameFinished()) {
                finished->dispatch(mPurchaseVO->creditAmount());
            }
        }
    } else {
        // Cleared before the dispatch: a handler that asks for another winnings update sets the
        // flag anew, and clearing it afterwards would undo that.
        mTweenWinnings = false;
        mTweenWinningsSignal->dispatch(credits);
    }
    // The purchase's credits are in this balance, wherever they arrived: no later reply may
    // report them again.
    if (mPurchaseVO) {
        mPurchaseVO.reset();
        mUserModel->setCreditPurchaseVO(nullptr);
    }
}

void GetPlayerInfoService::parsePlayerInfo(const pugi::xml_node& section, bool firstCall) {
    mUserModel->setPlayerInfo(std::make_shared<model::vo::XmlElement>(section));
    mUserModel->setPlayerLevelBetSettings(std::make_shared<model::PlayerLevelBetSettingsVO>(
        wholeText(attr(section, "playerLevelBetFrom")),
        wholeText(attr(section, "playerLevelBetTo"))));
    // The level is read as a whole number, with 0 when it is missing, while the total bet on the
    // next line keeps its fraction.
    mUserModel->setPlayerLevel(toInt32(decimalPrefix(attr(section, "playerLevel"))));
    mUserModel->setTotalBet(realPrefix(attr(section, "totalBets")));

    const std::string bestWinDate = attr(section, "bestWinEverDate");
    if (!bestWinDate.empty()) {
        std::string date = firstDate(bestWinDate);
        const std::string time = firstTime(bestWinDate);
        // Amount, date and game change together or not at all: unless both a date and a time are
        // found, the former best win stays. "1234-56-78 19:45:30" is stored as "19:45,
        // 1234/56/78".
        if (!date.empty() && !time.empty()) {
            for (char& c : date) {
                if (c == '-') {
                    c = '/';
                }
            }
            mUserModel->setBiggestWinYet(
                mFormatter.formatNumber(decimalPrefix(attr(section, "bestWinEver"))));
            mUserModel->setBiggestWinYetDate(time + ", " + date);
            mUserModel->setBiggestWinYetGameId(attr(section, "gameId"));
        }
    }

    const std::string lastLogin = attr(section, "lastLogin");
    // Used on the first call only; later replies may carry the attribute without any effect here.
    if (firstCall && !lastLogin.empty()) {
        std::string date = firstDate(lastLogin);
        std::string time = firstTime(lastLogin);
        if (!date.empty() && !time.empty()) {
            mAdjustLastLoginUserTime->dispatch(
                std::make_shared<signal::vo::LastLoginVO>(std::move(date), std::move(time)));
        }
    }

    const std::vector<pugi::xml_node> games = reply::all(section, "game");
    // Limits are stored per game id, so if an id appears twice the later element's values are
    // passed on last.
    for (const pugi::xml_node& game : games) {
        const std::string id = attr(game, "id");
        mUserModel->setGameLevelBetSettingsByGame(id, wholeText(attr(game, "levelBetFrom")),
                                                  wholeText(attr(game, "levelBetTo")),
                                                  wholeText(attr(game, "maxBet")));
        mUserModel->setGameTotalBetById(id, wholeText(attr(game, "totalBet")));
        mUserModel->userCurrentLevelForGame(id, attr(game, "level"));
    }
    // Runs after the loop so that the new limits are in the user model first. It is given the id
    // of the last game listed, or "" when the reply lists none.
    if (mUserModel->isUserPlaying()) {
        mUserModel->updateCurrentGameMaxBet(games.empty() ? std::string()
                                                          : attr(games.back(), "id"));
    }
    mUserModel->setPersonalGamesInfo(copies(games));
}

void GetPlayerInfoService::parsePersonalSettings(const pugi::xml_node& section) {
    const std::vector<pugi::xml_node> options = reply::all(section, "option");
    // The first option of that type wins; a null node means the reply does not have it, and the
    // two helpers below then supply a default.
    auto option = [&](std::string_view name) -> pugi::xml_node {
        for (const pugi::xml_node& o : options) {
            if (name == o.attribute("type").value()) {
                return o;
            }
        }
        return {};
    };
    // A setting the server does not send counts as on. One that is sent is on only for the exact
    // value "true", so an empty value switches it off.
    auto flag = [&](std::string_view name) {
        const pugi::xml_node o = option(name);
        return !o || std::string_view(o.attribute("value").value()) == "true";
    };
    auto text = [&](std::string_view name) {
        const pugi::xml_node o = option(name);
        return o ? std::string(o.attribute("value").value()) : std::string("en-GB");
    };

    const model::vo::GameSettingsVO game(flag("backgroundMusic"), flag("soundFx"),
                                         flag("gesturesEnabled"), flag("followMeEnabled"));
    const model::vo::AppSettingsVO app(
        flag("notificationsEnabled"), flag("wofNotificationsEnabled"), flag("instructionsEnabled"),
        flag("lobbySoundsEnabled"), text("culture"), flag("wofTutorialNotificationsEnabled"));

    for (const pugi::xml_node& o : options) {
        // Several options may share this prefix, each holding the JSON of one game. A bad one is
        // logged and skipped, and the rest are still taken.
        if (!std::string_view(o.attribute("type").value()).starts_with("userGamePreference")) {
            continue;
        }
        const nlohmann::json preference = platform::core::Json::parse(o.attribute("value").value());
        if (preference.is_discarded() || !preference.is_object()) {
            mLogger->warn("GetPlayerInfoService: a game preference is not a JSON object");
            continue;
        }
        const auto gameId = preference.find("gameId");
        std::string id;
        if (gameId != preference.end() && gameId->is_string()) {
            id = gameId->get<std::string>();
        } else if (gameId != preference.end() && gameId->is_number()) {
            // A numeric id becomes its text, so 42 and "42" name the same game.
            id = gameId->dump();
        } else {
            mLogger->warn("GetPlayerInfoService: a game preference names no game");
            continue;
        }
        mUserModel->setUserGamePreferencesAfterGame(id, preference, false);
    }

    mGameSettingsModel->loadValues(game);
    mAppSettingsModel->loadValues(app);
    // Hands over the lobby sound setting just loaded, which is on when the reply did not mention
    // it.
    mUserModel->saveSounds(app.lobbySounds());
}

void GetPlayerInfoService::parseFreeCredits(const pugi::xml_node& section) {
    // Unlike the wheel and friends times, the sign is kept here: "-30" reaches the signal as -30.
    const std::int32_t remaining = toInt32(decimalPrefix(attr(section, "remainingTime")));
    const bool valid = isTrue(section, "currentBets");
    if (mUserModel->contextInitialized()) {
        mCheckRemainingTimeForFreeCredits->dispatch(
            std::make_shared<signal::vo::FreeCreditsRemainingTimeVO>(remaining, valid));
    } else {
        // The latest values win; they go out once the lobby's visuals are up.
        mDeltaValues = std::make_pair(remaining, valid);
    }
    // Without allowed="true" the total and the game list keep their former values, though the
    // remaining time above has been passed on all the same.
    if (isTrue(section, "allowed")) {
        mUserModel->setTotalFreeCredits(decimalPrefix(attr(section, "totalFreeCredits")));
        mFreeCreditsModel->setFreeCreditsList(copies(reply::all(section, "game")));
        // Asked after the new list is set, so the signal's handlers find that list in the model.
        if (mFreeCreditsModel->hasModelBeenUpdatedFirstTime()) {
            mUpdateFreeCreditsModel->dispatch();
        }
    }
}

// Called whenever the visuals signal fires. It does nothing unless parseFreeCredits() left values
// behind while the context was not yet initialized.
void GetPlayerInfoService::deliverDeltaValues() {
    if (!mDeltaValues) {
        return;
    }
    // Copied and cleared before the dispatch, so the same values cannot go out twice and values
    // stored by a handler meanwhile are not wiped.
    const auto [remaining, valid] = *mDeltaValues;
    mDeltaValues.reset();
    mCheckRemainingTimeForFreeCredits->dispatch(
        std::make_shared<signal::vo::FreeCreditsRemainingTimeVO>(remaining, valid));
}

}  // namespace kx7::zorvek::lobbyCore::service
