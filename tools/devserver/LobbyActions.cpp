/*
 * Plays the lobby server from memory: it holds accounts, login tokens, levels, due times, paid
 * orders and inbox notices, and answers XML actions from them. registerLobbyActions ties one
 * shared state to a server's handlers, and LobbyState::answer parses a request, takes the lock,
 * applies a forced error if one waits, and picks the method for the action type. A login hands out
 * the token that later actions must carry, and that token leads back to the account. The answering
 * methods and their private helpers count on the lock being held already, while the setters and
 * getters that tests or other handlers call take it themselves. A reply is built from its messages
 * first and one closing notice.
 */
#include "devserver/LobbyActions.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "devserver/GameActions.hpp"
#include "platform/native/Sha256.hpp"

namespace devserver {
namespace {

// Sections a player info request may name, in the order the client writes them.
const char* const kSections[] = {
    "brokenGame",         "mainAccount",    "wheelOfFortune",   "FBFriends",  "razavuVarPlayerInfo",
    "promotions",         "playerUI",       "personalSettings", "favorites",  "withdraw",
    "shopPromotionsInfo", "paymentMethods", "termsAcceptance",  "freeCredits"};

// Options whose value is just "true" or "false". storedType admits a name from this list and
// appendSection writes the whole list back, so a name added here can at once be saved and is
// reported, as "true" until the account saves something else.
const char* const kSwitches[] = {"backgroundMusic",
                                 "soundFx",
                                 "gesturesEnabled",
                                 "followMeEnabled",
                                 "notificationsEnabled",
                                 "wofNotificationsEnabled",
                                 "instructionsEnabled",
                                 "lobbySoundsEnabled",
                                 "wofTutorialNotificationsEnabled"};

// What one personal-settings request may carry.
constexpr std::size_t kMaxOptions = 32;
// In bytes, and checked for game preferences; the other options have a fixed set of values.
constexpr std::size_t kMaxOptionValue = 2048;
// Counted by std::string::size, so in bytes: a UTF-8 name with accented or Greek letters reaches
// the limit with fewer than 20 characters.
constexpr std::size_t kMaxNickName = 20;
// The prefix marks options whose names are open-ended and whose values are JSON objects. They have
// no default, so appendSection reports them when the account has saved one.
constexpr std::string_view kPreference = "userGamePreference_";

// The stored name of an option the client may save; none for any other. The client writes
// sound effects as "soundFX" and reads them back as "soundFx": one setting.
std::optional<std::string> storedType(std::string_view type) {
    if (type == "soundFX") {
        return std::string("soundFx");
    }
    // Kept apart from the switches because validValue checks it against a list of languages, not
    // against "true" and "false".
    if (type == "culture") {
        return std::string(type);
    }
    for (const char* known : kSwitches) {
        if (type == known) {
            return std::string(type);
        }
    }
    // The prefix has 19 characters and the first size test is strict, so a name must add at least
    // one more: 20 to 64 bytes in all, which leaves 1 to 45 for the part after the prefix.
    if (type.starts_with(kPreference) && type.size() > kPreference.size() && type.size() <= 64) {
        return std::string(type);
    }
    // answerUserData takes this as a reason to refuse the whole request, not just the one option.
    return std::nullopt;
}

// Expects a name that storedType has returned. That is why the last line may treat whatever is
// neither the culture nor a preference as a switch.
bool validValue(const std::string& type, const std::string& value) {
    if (type == "culture") {
        return value == "en-GB" || value == "es-ES" || value == "gr-GR";
    }
    if (type.starts_with(kPreference)) {
        // The order matters: the size is tested before any parsing, and accept() runs before
        // parse() because parse() throws on malformed text. The value must be an object, so {}
        // passes while 5 and [1] are valid JSON and still refused.
        return value.size() <= kMaxOptionValue && nlohmann::json::accept(value) &&
               nlohmann::json::parse(value).is_object();
    }
    return value == "true" || value == "false";
}

// A code outside the table still gets a text built from the code: the wheel's "80000" becomes
// "Error 80000". The table is built once, at the first call.
std::string textOf(const std::string& code) {
    static const std::map<std::string, std::string> texts = {
        {"10000", "Success"},
        {"10001", "Unknown exception"},
        {"10013", "Invalid message type"},
        {"10014", "User token expired or user logged on another computer"},
        {"10022", "Error saving user"},
        {"10023", "User saved"},
        {"10036", "Required field missing"},
        {"10059", "Vendor user already registered"},
        {"10063", "User session timeout"},
        {"10071", "User logged on another computer"},
        {"20010", "Free credits are not due yet"},
        {"30204", "Promotion activated"},
        {"30206", "Promotion already processed"},
        {"30210", "Invalid promo code"},
        {"40001", "Invalid purchase"},
        {"60501", "Invalid username"},
        {"60503", "Invalid password"},
        {"60504", "Login success"},
        {"60505", "Login failure"},
        {"60512", "Invalid social network access token"},
    };
    auto it = texts.find(code);
    return it == texts.end() ? "Error " + code : it->second;
}

// Wall-clock time as the server writes dates: "yyyy-mm-dd hh:mm:ss", UTC.
std::string nowText() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    // gmtime_r fills the caller's struct, where gmtime would share one static buffer between the
    // threads that handle requests.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// Searches the whole tree, so the action may sit under any wrapper elements. With no match the
// result is a null node; pugixml lets callers read children and attributes of such a node and
// gives back empty ones, so they go on without a test here.
pugi::xml_node findAction(const pugi::xml_document& doc) {
    return doc.find_node([](pugi::xml_node n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "action";
    });
}

// The first element of the request's Main message.
pugi::xml_node mainBody(pugi::xml_node action) {
    // The first Main message decides, even when it holds no element: the result is then a null
    // node, the same as for a request with no Main message.
    for (pugi::xml_node message : action.child("messages").children("message")) {
        if (std::string_view(message.attribute("type").value()) == "Main") {
            return message.find_child(
                [](pugi::xml_node n) { return n.type() == pugi::node_element; });
        }
    }
    return {};
}

// The container is made by the first call and reused by later ones, so the messages stand in the
// reply in the order of the calls.
pugi::xml_node addMessage(pugi::xml_node reply, const char* type) {
    pugi::xml_node messages = reply.child("messages");
    if (!messages) {
        messages = reply.append_child("messages");
    }
    pugi::xml_node message = messages.append_child("message");
    message.append_attribute("type") = type;
    return message;
}

// The reply's one server notice. It follows the messages, so that a reader taking the first
// message of the reply gets the Main one.
void notice(pugi::xml_node reply, bool hasError, const std::string& infoType,
            const std::string& code) {
    // hasError and infoType are independent: a refused registration goes out as "Critical" with
    // hasError="false". The temporary from textOf lives to the end of its statement, which is
    // enough because pugixml copies the text into the document.
    pugi::xml_node client = reply.append_child("clientMessage");
    client.append_attribute("hasError") = hasError ? "true" : "false";
    pugi::xml_node message = client.append_child("message");
    message.append_attribute("infoType") = infoType.c_str();
    message.append_attribute("code") = code.c_str();
    message.append_attribute("text") = textOf(code).c_str();
}

void success(pugi::xml_node reply, const std::string& code = "10000") {
    notice(reply, false, "Success", code);
}

// Adds nothing but the notice. Messages the caller has already appended stay in the reply, so a
// method that wants a bare refusal must call this before addMessage.
void error(pugi::xml_node reply, const std::string& code) {
    notice(reply, true, "Error", code);
}

std::string toText(std::int64_t value) {
    return std::to_string(value);
}

// A function-local static is built on first use and thread-safely, so a server set up during
// static initialisation finds it ready. Hold this mutex for every use of registry().
std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}

// Keyed by the server's address and holding weak pointers, so the registry itself does not keep a
// state alive; the handlers that captured it do. An entry can therefore outlast its state until
// the next registration sweeps it out.
std::map<const Server*, std::weak_ptr<LobbyState>>& registry() {
    static std::map<const Server*, std::weak_ptr<LobbyState>> states;
    return states;
}

}  // namespace

// The generator is seeded once per state and then feeds issueToken.
LobbyState::LobbyState(LobbyActionOptions options)
    : options_(std::move(options)), random_(std::random_device{}()) {}

// Entry point of the registered actions other than UserLogin. The document is parsed before the
// lock is taken, so a large request does not hold up the others; the lock then covers the whole
// answer, which makes a check and the payment that follows it one step for concurrent requests.
void LobbyState::answer(const Request& request, pugi::xml_node reply) {
    pugi::xml_document doc;
    if (!doc.load_string(request.body.c_str())) {
        error(reply, "10013");
        return;
    }
    // Both nodes point into doc, so they are good for this call alone. Whatever has to outlive it
    // is copied, into the reply by append_copy or into the state as strings.
    pugi::xml_node action = findAction(doc);
    pugi::xml_node body = mainBody(action);
    const std::string& type = request.actionType;

    std::lock_guard lock(mutex_);
    // Looked up before the token and the body are checked, so a forced error is given even to a
    // request that would have been refused anyway. The entry is copied and erased: it hits one
    // request, and the next of that type is answered normally.
    auto forced = failNext_.find(type);
    if (forced != failNext_.end()) {
        ForcedError chosen = forced->second;
        failNext_.erase(forced);
        // Just the "Error" kind sets hasError; a forced "Critical" goes out with hasError="false",
        // like the real ones of answerRegistration.
        notice(reply, chosen.infoType == "Error", chosen.infoType, chosen.code);
        return;
    }
    // These three actions work without a token, since the client may not have logged in yet.
    if (type == "UserRegistration") {
        answerRegistration(body, reply);
    } else if (type == "UserLogin") {
        answerLogin(body, reply);
    } else if (type == "ValidatePromoCode") {
        answerValidatePromoCode(body, reply);
    } else {
        // Everything after the login goes with the user token of that login.
        Account* account = nullptr;
        // On false the reply already has its notice. On true the account may still be null, for a
        // token that belongs to no account, so the branches down to the null test pass the pointer
        // on and their methods must allow for null.
        if (!authorise(action, reply, account)) {
            return;
        }
        if (type == "GetPlayerInfo") {
            answerPlayerInfo(body, account, reply);
        } else if (type == "KeepAlive") {
            answerKeepAlive(body, reply);
        } else if (type == "LobbyGameList") {
            answerGameList(body, reply);
        } else if (type == "GetNotificationList") {
            answerNotificationList(reply);
        } else if (type == "GetNotification") {
            answerNotification(body, reply);
        } else if (type == "UserDataManipulation") {
            answerUserData(body, account, reply);
        } else if (type == "GetFacebookFriendsStatistics") {
            answerFriendsStatistics(body, reply);
        } else if (type == "GetProducts") {
            answerProducts(reply);
        } else if (type == "InitAndExecutePayIn") {
            answerPayIn(body, account, reply);
        } else if (type == "SendPushData") {
            answerPushData(body, account, reply);
        } else if (!account) {
            // The economy's actions are the lobby's, not a game's.
            error(reply, "10036");
        } else if (type == "FreeCreditsCollect") {
            // From here on the account is known to exist, so it goes by reference. An action that
            // changes a balance or level and has no null check of its own belongs below this
            // point.
            answerFreeCredits(*account, reply);
        } else if (type == "NewLevelCreditsCollect") {
            answerGameLevelCredits(body, *account, reply);
        } else if (type == "NewPlayerLevelCreditsCollect") {
            answerPlayerLevelCredits(body, *account, reply);
        } else if (type == "ActivatePromotion") {
            answerActivatePromotion(body, *account, reply);
        } else if (type == "WheelOfFortune") {
            answerWheel(body, *account, reply);
        } else if (type == "FacebookFriendsBonus") {
            answerFriendsBonus(body, *account, reply);
        } else {
            // Reached with an account. The same unknown type sent with a token that has no account
            // is answered "10036" by the test further up.
            error(reply, "10013");
        }
    }
}

// The suffix is the form answerRegistration demands and the vendor login looks up: device "abc" is
// stored as "abc@VENDOR", and a login must send that full name.
std::string LobbyState::addDeviceAccount(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    Account& account = createAccount();
    account.userName = deviceId + "@VENDOR";
    return account.userId;
}

// The digest is stored as given and later compared as text with the login's "pwd", so pass exactly
// what the client would send, not the plain password.
std::string LobbyState::addEmailAccount(const std::string& email, const std::string& passwordDigest,
                                        const std::string& nickName) {
    std::lock_guard lock(mutex_);
    Account& account = createAccount();
    account.userName = email;
    account.email = email;
    account.passwordDigest = passwordDigest;
    account.nickName = nickName;
    return account.userId;
}

// Returns false, and leaves the state alone, when the file cannot be opened, is not a JSON object,
// or lacks either field as a non-empty string.
bool LobbyState::presetSocialSandbox(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return false;
    }
    // The last argument turns exceptions off: malformed text gives a discarded value, for which
    // is_object() is false.
    const nlohmann::json sandbox = nlohmann::json::parse(in, nullptr, false);
    // Each test protects the next: contains() comes before operator[], which must not be used on a
    // const object with an absent key, and is_string() comes before get<std::string>(), which
    // throws for another type.
    if (!sandbox.is_object() || !sandbox.contains("accessToken") || !sandbox.contains("id") ||
        !sandbox["accessToken"].is_string() || !sandbox["id"].is_string() ||
        sandbox["accessToken"].get<std::string>().empty() ||
        sandbox["id"].get<std::string>().empty()) {
        return false;
    }
    // presetSocial takes the lock, so this method must not be holding it here.
    presetSocial(sandbox["accessToken"].get<std::string>(), sandbox["id"].get<std::string>());
    return true;
}

// A token preset again gets the new id. Several tokens may carry one social id, and their logins
// then lead to the same account.
void LobbyState::presetSocial(const std::string& accessToken, const std::string& socialId) {
    std::lock_guard lock(mutex_);
    social_[accessToken] = socialId;
}

// An unknown user is ignored; no account is made for it.
void LobbyState::setCredits(const std::string& userId, std::int64_t credits) {
    std::lock_guard lock(mutex_);
    if (Account* account = findAccount(userId)) {
        account->credits = credits;
    }
}

// -1 stands for an unknown user, so that it can be told from an account with nothing left. The map
// is searched directly because findAccount is not const.
std::int64_t LobbyState::credits(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? -1 : it->second.credits;
}

std::size_t LobbyState::accountCount() const {
    std::lock_guard lock(mutex_);
    return accounts_.size();
}

// Admits a token that has no account: its user id is empty. A token already known keeps its owner,
// because emplace does not overwrite. The empty token is left out, as authorise reads an absent
// uToken as "" and would then let requests without a token through.
void LobbyState::acceptToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    if (!token.empty()) {
        tokens_.emplace(token, "");
    }
}

// Looks at the table alone. While refuseSessions is on, authorise turns away a token that is
// reported as valid here.
bool LobbyState::tokenValid(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return tokens_.count(token) > 0;
}

// The empty answer has two meanings, an unknown token or one without an account; tokenValid tells
// them apart.
std::string LobbyState::userIdOf(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = tokens_.find(token);
    return it == tokens_.end() ? "" : it->second;
}

// Also drops the tokens taken in by acceptToken, which then have to be accepted again.
void LobbyState::expireTokens() {
    std::lock_guard lock(mutex_);
    tokens_.clear();
}

// One account may hold several tokens, one for each login, and all of them go.
void LobbyState::expireTokensOf(const std::string& userId) {
    std::lock_guard lock(mutex_);
    std::erase_if(tokens_, [&](const auto& entry) { return entry.second == userId; });
}

// The tokens stay in the table, so turning this off makes them work again. Logins are still
// answered meanwhile and still issue tokens.
void LobbyState::refuseSessions(bool on) {
    std::lock_guard lock(mutex_);
    refuseSessions_ = on;
}

// One error is held per action type: a second call before the first is used up replaces it.
void LobbyState::failNext(const std::string& actionType, const std::string& code,
                          const std::string& infoType) {
    std::lock_guard lock(mutex_);
    failNext_[actionType] = {code, infoType};
}

// Takes the same single-use entry that answer() would take, so whichever of the two comes first
// gets it. The pair holds the code first, then the info type.
std::optional<std::pair<std::string, std::string>> LobbyState::takeForcedError(
    const std::string& actionType) {
    std::lock_guard lock(mutex_);
    auto forced = failNext_.find(actionType);
    if (forced == failNext_.end())
        return std::nullopt;
    std::pair<std::string, std::string> taken{forced->second.code, forced->second.infoType};
    failNext_.erase(forced);
    return taken;
}

// The queue belongs to the server and not to an account: the next authorised KeepAlive, from
// whichever client, receives all of it.
void LobbyState::queueServerAction(const std::string& name) {
    std::lock_guard lock(mutex_);
    queuedActions_.push_back(name);
}

// Changes the accounts that exist now; one made later starts with the times from the options. Zero
// or a negative number makes the wheel due at once.
void LobbyState::setWheelRemainingTime(int seconds) {
    std::lock_guard lock(mutex_);
    for (auto& [id, account] : accounts_) {
        account.wheelDue = Clock::now() + std::chrono::seconds(seconds);
    }
}

// Like the wheel's setter, this reaches existing accounts only and moves their due time; the
// length of the following wait still comes from the options.
void LobbyState::setFreeCreditsRemainingTime(int seconds) {
    std::lock_guard lock(mutex_);
    for (auto& [id, account] : accounts_) {
        account.freeCreditsDue = Clock::now() + std::chrono::seconds(seconds);
    }
}

void LobbyState::setFriendsBonusRemainingTime(int seconds) {
    std::lock_guard lock(mutex_);
    for (auto& [id, account] : accounts_) {
        account.friendsDue = Clock::now() + std::chrono::seconds(seconds);
    }
}

// Zero means due, and the collecting actions test for exactly that. Rounding up keeps the two in
// step: with 0.2 seconds left the result is 1, where truncation would give 0 and open the
// collection early.
int LobbyState::secondsUntil(Clock::time_point due) {
    const auto left = due - Clock::now();
    if (left <= Clock::duration::zero()) {
        return 0;
    }
    // A wait begun a moment ago still tells its whole seconds.
    return int(std::chrono::ceil<std::chrono::seconds>(left).count());
}

// Pays 100 credits per level for each game of the catalogue, also for games that listOnlyGames
// hides. An account that has not bet on three games has them at levels 1, 2 and 3, so the amounts
// are 100, 200 and 300. The collection and the player info both use this, which keeps the amount
// shown equal to the amount paid.
std::vector<std::pair<std::string, std::int64_t>> LobbyState::freeCreditsOf(
    const Account& account) const {
    std::vector<std::pair<std::string, std::int64_t>> amounts;
    for (const LobbyGame& game : options_.games) {
        amounts.emplace_back(game.id, 100 * std::int64_t(gameLevelOf(account, game.id).level));
    }
    return amounts;
}

// The filter is on from the first call: an empty list hides every game, which is not the same as
// having no filter. Ids that are not in the catalogue have no effect.
void LobbyState::listOnlyGames(std::vector<std::string> ids) {
    std::lock_guard lock(mutex_);
    listedOnly_ = std::move(ids);
}

// A large bet may cross several levels, hence the loop. From the range 20000 to 30000, a total of
// 55000 passes 30000, 40000 and 50000: three levels up, with the range now 50000 to 60000. atBound
// decides the edge: a total of exactly 30000 moves up with it and stays without it. The width test
// stops the loop from running for ever on an empty range.
void LobbyState::Level::add(double amount, bool atBound) {
    total += amount;
    const double width = to - from;
    while (width > 0 && (atBound ? total >= to : total > to)) {
        ++level;
        from = to;
        to += width;
    }
}

// A game starts at its position in the catalogue, the third one at level 3; an id that is not
// there gets one more than the number of games. The total is set so that gameLevelLeft is what
// remains to be bet: with 500 it starts at 29500, and bets of 500 reach the next level.
LobbyState::Level LobbyState::startLevel(const std::string& gameId) const {
    int level = 1;
    for (const LobbyGame& game : options_.games) {
        if (game.id == gameId) {
            break;
        }
        ++level;
    }
    return Level{level, 20000, 30000, 30000 - double(options_.gameLevelLeft)};
}

// Gives a copy, and stores nothing for a game without bets, so looking at a level does not change
// the account.
LobbyState::Level LobbyState::gameLevelOf(const Account& account, const std::string& gameId) const {
    auto it = account.games.find(gameId);
    return it == account.games.end() ? startLevel(gameId) : it->second;
}

// Unknown users and amounts of zero or less are ignored. The first bet on a game stores its start
// level, later ones find it there. The two levels treat the edge differently: the game moves up on
// reaching its upper bound, the player on passing it.
void LobbyState::recordBet(const std::string& userId, const std::string& gameId,
                           std::int64_t amount) {
    std::lock_guard lock(mutex_);
    if (Account* account = findAccount(userId); account && amount > 0) {
        account->games.try_emplace(gameId, startLevel(gameId))
            .first->second.add(double(amount), true);
        account->player.add(double(amount), false);
    }
}

// Level and total bets; a level of -1 marks an unknown user.
std::pair<int, double> LobbyState::playerLevel(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? std::pair{-1, 0.0}
                                 : std::pair{it->second.player.level, it->second.player.total};
}

// For a known user without bets on the game this gives the start level, not -1.
std::pair<int, double> LobbyState::gameLevel(const std::string& userId,
                                             const std::string& gameId) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(userId);
    if (it == accounts_.end()) {
        return {-1, 0.0};
    }
    const Level level = gameLevelOf(it->second, gameId);
    return {level.level, level.total};
}

// The id is the key. A notice with a known id replaces the old one in its place, so the order of
// the list stays that of first arrival.
void LobbyState::addNotice(InboxNotice notice) {
    std::lock_guard lock(mutex_);
    for (InboxNotice& held : notices_) {
        if (held.id == notice.id) {
            held = std::move(notice);
            return;
        }
    }
    notices_.push_back(std::move(notice));
}

// The caller holds the lock and fills in the names. Ids count upwards and are not reused, as
// nothing here removes an account. The three waits begin now, so a new account has nothing to
// collect until they run out, unless an option sets one to zero.
LobbyState::Account& LobbyState::createAccount() {
    std::string id = std::to_string(nextUserId_++);
    Account& account = accounts_[id];
    account.userId = id;
    account.credits = options_.startCredits;
    const auto now = Clock::now();
    account.freeCreditsDue = now + std::chrono::seconds(options_.freeCreditsTime);
    // A negative firstWheelTime means that it is not set and the normal wait applies; zero is a
    // real value and makes the first spin due at once.
    account.wheelDue =
        now + std::chrono::seconds(options_.firstWheelTime >= 0 ? options_.firstWheelTime
                                                                : options_.wheelTime);
    account.friendsDue = now + std::chrono::seconds(options_.friendsBonusTime);
    return account;
}

LobbyState::Account* LobbyState::findAccount(const std::string& userId) {
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? nullptr : &it->second;
}

// The member pointer lets one search serve user names, e-mail addresses and social ids. An empty
// value must not match: a device account has an empty email, for example, and would be found by a
// login that sends none.
LobbyState::Account* LobbyState::findBy(std::string Account::*field, const std::string& value) {
    if (value.empty()) {
        return nullptr;
    }
    for (auto& [id, account] : accounts_) {
        if (account.*field == value) {
            return &account;
        }
    }
    return nullptr;
}

// Compares the whole code, case included. With no codes in the options every code is invalid.
bool LobbyState::promoValid(const std::string& code) const {
    for (const std::string& valid : options_.validPromoCodes) {
        if (valid == code) {
            return true;
        }
    }
    return false;
}

// Two numbers padded to 16 hex digits each make 32 characters, which with the terminator fit the
// buffer. Earlier tokens of the user stay valid, so it may be logged in from several devices.
std::string LobbyState::issueToken(const std::string& userId) {
    char text[40];
    std::snprintf(text, sizeof(text), "%016llx%016llx", static_cast<unsigned long long>(random_()),
                  static_cast<unsigned long long>(random_()));
    tokens_[text] = userId;
    return text;
}

// False means the reply already carries "10014" and the caller must simply return, with account
// left as it was. An absent uToken reads as "" and is not in the table, since acceptToken turns
// the empty token away.
bool LobbyState::authorise(pugi::xml_node requestAction, pugi::xml_node reply, Account*& account) {
    auto it = tokens_.find(requestAction.attribute("uToken").value());
    if (refuseSessions_ || it == tokens_.end()) {
        error(reply, "10014");
        return false;
    }
    account = findAccount(it->second);  // none for a game's token
    return true;
}

// Makes an account by e-mail or by device name, or just checks a promo code. Refusals of a
// well-formed request are "Critical" with hasError="false"; a request that lacks a field is an
// "Error". No token is issued: the client logs in afterwards.
void LobbyState::answerRegistration(pugi::xml_node body, pugi::xml_node reply) {
    pugi::xml_node request = body.child("request");
    if (std::string_view(body.name()) != "userMessage" || !request) {
        error(reply, "10036");
        return;
    }
    // Appended ahead of the checks, so every later outcome, refusals included, carries the request
    // back.
    addMessage(reply, "Main").append_copy(body);
    const std::string userName = request.child_value("UserName");
    const std::string email = request.child_value("Email");
    const std::string promo = request.child_value("PromotionalCode");
    auto critical = [&](const char* code) { notice(reply, false, "Critical", code); };

    // This name is reserved for a check and makes no account. "10022" is thus the good answer
    // here, meaning that the code passed although no user was saved, and "30210" means that the
    // code is wrong.
    if (userName == "PROMO_CODE_TEST_USER") {
        // A check of the code only; the reply's request repeats it.
        critical(promoValid(promo) ? "10022" : "30210");
        return;
    }
    // A code is optional, but a wrong one stops the registration. A right one earns nothing yet:
    // the credits come with ActivatePromotion.
    if (!promo.empty() && !promoValid(promo)) {
        critical("30210");
        return;
    }
    // An e-mail address takes precedence: the request's UserName is then not used, and the address
    // becomes the user name as well.
    if (!email.empty()) {
        const std::string digest = request.child_value("password");
        if (findBy(&Account::email, email)) {
            critical("10059");
        } else if (digest.empty()) {
            error(reply, "10036");
        } else {
            Account& account = createAccount();
            account.userName = email;
            account.email = email;
            account.passwordDigest = digest;
            account.nickName = request.child_value("NickName");
            success(reply, "10023");
        }
        return;
    }
    constexpr std::string_view vendor = "@VENDOR";
    // The length test refuses the bare suffix, so at least one character must stand before it:
    // "@VENDOR" fails and "a@VENDOR" passes.
    if (userName.size() <= vendor.size() || !userName.ends_with(vendor)) {
        error(reply, "10036");
    } else if (findBy(&Account::userName, userName)) {
        critical("10059");
    } else {
        createAccount().userName = userName;
        success(reply, "10023");
    }
}

// Three kinds of login, tried in the order vendor, fbToken, uid. The first two are chosen by the
// attribute being there, so an empty vendor ends in "60501" and does not fall through to the
// others; uid must also have a value.
void LobbyState::answerLogin(pugi::xml_node body, pugi::xml_node reply) {
    if (std::string_view(body.name()) != "userLogin") {
        error(reply, "60505");
        return;
    }
    Account* account = nullptr;
    if (pugi::xml_attribute vendor = body.attribute("vendor")) {
        account = findBy(&Account::userName, vendor.value());
        if (!account) {
            error(reply, "60501");
            return;
        }
    } else if (pugi::xml_attribute token = body.attribute("fbToken")) {
        // The token has to be one set by presetSocial. An empty one is refused even if it was
        // preset.
        auto known = social_.find(token.value());
        if (known == social_.end() || known->first.empty()) {
            error(reply, "60512");
            return;
        }
        // An account linked by ConnectToFacebook has this id too, so a social login finds it and
        // makes no second one.
        account = findBy(&Account::socialId, known->second);
        if (!account) {
            // The first social login makes the account.
            account = &createAccount();
            account->socialId = known->second;
            account->userName = known->second + "@SOCIAL";
            account->nickName = "Player " + account->userId;
        }
    } else if (std::string uid = body.attribute("uid").value(); !uid.empty()) {
        account = findBy(&Account::email, uid);
        if (!account) {
            error(reply, "60501");
            return;
        }
        // Both sides are digests compared as text, so a difference in letter case is enough to
        // refuse.
        if (account->passwordDigest != body.attribute("pwd").value()) {
            error(reply, "60503");
            return;
        }
    } else {
        error(reply, "60505");
        return;
    }

    const std::string now = nowText();
    // lastLogin is the login before this one. After logins at 10:00 and 12:00 the second reports
    // 10:00; the first has no predecessor and reports itself. The old value has to be moved before
    // currentLogin is overwritten.
    account->lastLogin = account->currentLogin.empty() ? now : account->currentLogin;
    account->currentLogin = now;
    // Token and user id sit on the reply's own element and not in a message. Later requests send
    // the token back as uToken.
    reply.append_attribute("uToken") = issueToken(account->userId).c_str();
    reply.append_attribute("UserId") = account->userId.c_str();

    pugi::xml_node main = addMessage(reply, "Main");
    main.append_child("request").append_copy(body);
    pugi::xml_node response = main.append_child("response");
    response.append_child("Email").text().set(account->email.c_str());
    response.append_child("NickName").text().set(account->nickName.c_str());

    pugi::xml_node playerInfo = addMessage(reply, "PlayerInfo").append_child("playerInfo");
    // The login delivers all sections at once, as a first call, so brokenGame is filled in too and
    // the client has its player info without asking again.
    playerInfo.append_attribute("firstCall") = "true";
    for (const char* section : kSections) {
        appendSection(playerInfo, section, account, true);
    }
    success(reply, "60504");
}

// Works without a token and changes nothing: the code is not marked as used and no credits are
// paid.
void LobbyState::answerValidatePromoCode(pugi::xml_node body, pugi::xml_node reply) {
    if (!body) {
        error(reply, "10036");
        return;
    }
    std::string code;
    for (const char* name : {"promoCode", "PromotionalCode", "code"}) {
        // The first name that is present ends the search, an attribute ahead of a child element,
        // even when its value is empty. The code then stays empty and counts as invalid.
        if (pugi::xml_attribute attribute = body.attribute(name)) {
            code = attribute.value();
            break;
        }
        if (pugi::xml_node child = body.child(name)) {
            code = child.text().get();
            break;
        }
    }
    const bool valid = !code.empty() && promoValid(code);
    pugi::xml_node echo = addMessage(reply, "Main").append_copy(body);
    // The request may already carry isValid. Without the removal the copy would have the attribute
    // twice, and a reader would see the client's value first.
    echo.remove_attribute("isValid");
    echo.append_attribute("isValid") = valid ? "true" : "false";
    // A wrong code is still a "Success" notice: the question was answered. The client learns the
    // result from isValid or from the code "30210".
    success(reply, valid ? "10000" : "30210");
}

// The account is null for a token without one; appendSection then fills the sections with starting
// values.
void LobbyState::answerPlayerInfo(pugi::xml_node body, const Account* account,
                                  pugi::xml_node reply) {
    if (std::string_view(body.name()) != "playerInfo") {
        error(reply, "10013");
        return;
    }
    const bool firstCall = std::string_view(body.attribute("firstCall").value()) == "true";
    pugi::xml_node out = addMessage(reply, "Main").append_child("playerInfo");
    out.append_attribute("firstCall") = firstCall ? "true" : "false";
    // Answers the sections the client names, in its order. An unknown name is not an error: it
    // comes back with load="true" and no content.
    for (pugi::xml_node section : body.children()) {
        if (section.type() != pugi::node_element) {
            continue;
        }
        if (std::string_view(section.attribute("load").value()) == "true") {
            appendSection(out, section.name(), account, firstCall);
        } else {
            // A section that is not wanted is still returned, marked as not loaded, so the reply
            // mirrors the request.
            out.append_child(section.name()).append_attribute("load") = "false";
        }
    }
    success(reply);
}

void LobbyState::answerKeepAlive(pugi::xml_node body, pugi::xml_node reply) {
    pugi::xml_node mine = addMessage(reply, "Main").append_child("keepAlive");
    mine.append_attribute("doRequest") = "false";
    // value() gives "" and not a null pointer for an absent attribute, so reading the first
    // character is valid even when the request has no body.
    const char* asked = body.attribute("action").value();
    mine.append_attribute("action") = *asked ? asked : "Unknown";

    pugi::xml_node events = addMessage(reply, "Events");
    // Must be read before the queue is cleared below. The Events message is sent with an empty
    // queue too, and then says "false".
    events.append_child("keepAlive").append_attribute("doRequest") =
        queuedActions_.empty() ? "false" : "true";
    for (const std::string& name : queuedActions_) {
        events.append_child("actions").append_attribute("name") = name.c_str();
    }
    // Each queued action is delivered once. A client that asks a moment later gets an empty list.
    queuedActions_.clear();
    success(reply);
}

void LobbyState::answerGameList(pugi::xml_node body, pugi::xml_node reply) {
    nlohmann::json games = nlohmann::json::array();
    for (const LobbyGame& game : options_.games) {
        // Without a filter the whole catalogue is listed. The filter hides a game from this list
        // alone: its levels and free credits go on as before.
        if (listedOnly_ &&
            std::find(listedOnly_->begin(), listedOnly_->end(), game.id) == listedOnly_->end()) {
            continue;
        }
        games.push_back({{"id", game.id}, {"name", game.name}});
    }
    pugi::xml_node main = addMessage(reply, "Main");
    if (body) {
        main.append_copy(body);
    }
    // The list travels as JSON text inside an XML element, such as
    // {"games":[{"id":"a","name":"A"}]}; pugixml escapes it when the reply is written.
    main.append_child("string").text().set(nlohmann::json{{"games", games}}.dump().c_str());
    success(reply);
}

// Gives the headers alone; the client fetches the content of one notice with GetNotification and
// the id from here.
void LobbyState::answerNotificationList(pugi::xml_node reply) {
    pugi::xml_node list = addMessage(reply, "Main").append_child("userNotification");
    for (const InboxNotice& notice : notices_) {
        pugi::xml_node entry = list.append_child("notification");
        entry.append_attribute("id") = notice.id.c_str();
        entry.append_attribute("closed") = notice.closed ? "true" : "false";
        entry.append_attribute("type") = notice.type.c_str();
    }
    success(reply);
}

// Reading a notice leaves its closed flag as it was. An unknown or absent id is answered "10036".
void LobbyState::answerNotification(pugi::xml_node body, pugi::xml_node reply) {
    const std::string_view id = body.attribute("id").value();
    for (const InboxNotice& notice : notices_) {
        if (notice.id == id) {
            pugi::xml_node main = addMessage(reply, "Main").append_child("userNotification");
            main.append_attribute("id") = notice.id.c_str();
            main.append_child("text").text().set(notice.json.c_str());
            success(reply);
            return;
        }
    }
    error(reply, "10036");
}

void LobbyState::answerProducts(pugi::xml_node reply) {
    pugi::xml_node list = addMessage(reply, "Main").append_child("products");
    for (const StoreProduct& product : options_.products) {
        pugi::xml_node entry = list.append_child("Product");
        // This name is what a purchase must carry as its productId for answerPayIn to find the
        // product.
        entry.append_attribute("name") = product.name.c_str();
        entry.append_attribute("description") = product.description.c_str();
        entry.append_attribute("amount") = toText(product.amount).c_str();
        entry.append_attribute("discount") = std::to_string(product.discount).c_str();
        entry.append_attribute("style") = product.style.c_str();
        pugi::xml_node price = entry.append_child("Price");
        price.append_attribute("amount") = product.price.c_str();
        price.append_attribute("currency") = product.currency.c_str();
    }
    success(reply);
}

namespace {

// Two lower-case digits per byte with the leading zero kept, so 10 becomes "0a". The result is
// compared as text, so a signature must be written in the same way.
std::string hex(const platform::native::Sha256Digest& digest) {
    std::string text;
    for (const std::uint8_t byte : digest) {
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        text += pair;
    }
    return text;
}

}  // namespace

// Needs an account to pay into, so a token without one is refused. The checks run from the outside
// in: signature, then JSON fields, then catalogue. No credits move until all have passed.
void LobbyState::answerPayIn(pugi::xml_node body, Account* account, pugi::xml_node reply) {
    const pugi::xml_node request = body.child("request");
    if (std::string_view(body.name()) != "payin" || !request || !account) {
        error(reply, "10036");
        return;
    }
    // The store's data is trusted only under the sandbox's signature; the credits are the
    // catalogue's, whatever the client says.
    const std::string data = request.attribute("purchaseData").value();
    const std::string signature = request.attribute("dataSignature").value();
    // The signature covers the exact text of purchaseData, so it is checked before the text is
    // parsed; a change of spacing alone would break it. Empty data is refused whatever its
    // signature.
    if (data.empty() ||
        hex(platform::native::hmacSha256(options_.storeSigningKey, data)) != signature) {
        error(reply, "40001");
        return;
    }
    // Parsing without exceptions: malformed text gives a discarded value and fails the is_object()
    // test.
    const nlohmann::json purchase = nlohmann::json::parse(data, nullptr, false);
    if (!purchase.is_object() || !purchase.contains("orderId") ||
        !purchase["orderId"].is_string() || !purchase.contains("productId") ||
        !purchase["productId"].is_string()) {
        error(reply, "40001");
        return;
    }
    const std::string productId = purchase["productId"].get<std::string>();
    const StoreProduct* product = nullptr;
    for (const StoreProduct& p : options_.products) {
        if (p.name == productId) {
            product = &p;
        }
    }
    if (!product) {
        error(reply, "40001");
        return;
    }
    // A repeated order (its first answer was lost) is answered again without paying twice.
    const std::string order = purchase["orderId"].get<std::string>();
    // Orders are kept for the whole server by their id. The amount stored at the first payment is
    // the one repeated, so the answer is the same each time.
    auto paid = paidOrders_.find(order);
    if (paid == paidOrders_.end()) {
        account->credits += product->amount;
        // emplace returns the new entry, so paid is valid on both paths and the reply below needs
        // no second case.
        paid = paidOrders_.emplace(order, product->amount).first;
    }
    pugi::xml_node out = addMessage(reply, "Main").append_child("payin");
    out.append_child("response").append_attribute("amount") = toText(paid->second).c_str();
    pugi::xml_node echo = out.append_child("request");
    echo.append_attribute("item_id") = request.attribute("item_id").value();
    echo.append_attribute("receipt_data") = request.attribute("receipt_data").value();
    echo.append_attribute("purchaseData") = data.c_str();
    // Asks this client to fetch its player info, which shows the new balance. It is written
    // straight into the reply and does not go through the queue, where another client could pick
    // it up.
    pugi::xml_node events = addMessage(reply, "Events");
    events.append_child("keepAlive").append_attribute("doRequest") = "true";
    events.append_child("actions").append_attribute("name") = "GetPlayerInfo";
    success(reply);
}

void LobbyState::answerPushData(pugi::xml_node body, Account* account, pugi::xml_node reply) {
    const std::string token = body.attribute("deviceToken").value();
    const std::string_view platform = body.attribute("platform").value();
    if (std::string_view(body.name()) != "SendPushDataMessage" || token.empty() || !account ||
        (platform != "Android" && platform != "iOS")) {
        error(reply, "10036");
        return;
    }
    // An account has one push token; the latest replaces the one before.
    account->pushToken = token;
    success(reply);
}

// Counts distinct orders, so a repeated one does not raise it.
std::size_t LobbyState::acceptedPayIns() const {
    std::lock_guard lock(mutex_);
    return paidOrders_.size();
}

std::string LobbyState::pushToken(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(userId);
    return it == accounts_.end() ? "" : it->second.pushToken;
}

// Three kinds of change to an account. Each checks its input and returns on a bad value before it
// stores anything; the request is echoed once the change is made.
void LobbyState::answerUserData(pugi::xml_node body, Account* account, pugi::xml_node reply) {
    pugi::xml_node request = body.child("request");
    if (std::string_view(body.name()) != "userMessage" || !request || !account) {
        error(reply, "10036");
        return;
    }
    const std::string kind = body.attribute("type").value();
    if (kind == "UpdatePersonalSettings") {
        // All or nothing: a request with one bad option stores none of them.
        std::vector<std::pair<std::string, std::string>> wanted;
        // Null nodes have no children, so a request without a settings list stores nothing and
        // still succeeds. The options are collected first and stored in a second loop, which is
        // what makes a refusal leave the account untouched.
        for (pugi::xml_node option : request.child("personalSettings").child("root").children()) {
            const auto type = storedType(option.attribute("type").value());
            const std::string value = option.attribute("value").value();
            // The test for a known type stands ahead of *type, which must not be read when empty.
            // The count is tested before adding, so 32 options pass and a 33rd refuses the whole
            // request.
            if (std::string_view(option.name()) != "option" || !type || !validValue(*type, value) ||
                wanted.size() == kMaxOptions) {
                error(reply, "10036");
                return;
            }
            wanted.emplace_back(*type, value);
        }
        // A type given twice is stored twice, so the last value wins.
        for (auto& [type, value] : wanted) {
            account->options[type] = std::move(value);
        }
    } else if (kind == "UpdateNickName") {
        const std::string nick = request.child_value("NickName");
        if (nick.empty() || nick.size() > kMaxNickName) {
            error(reply, "10036");
            return;
        }
        account->nickName = nick;
    } else if (kind == "ConnectToFacebook") {
        const std::string socialId = request.child_value("FacebookUserId");
        if (socialId.empty() || std::string(request.child_value("FacebookAccessToken")).empty()) {
            error(reply, "10036");
            return;
        }
        account->socialId = socialId;
    } else {
        error(reply, "10013");
        return;
    }
    addMessage(reply, "Main").append_copy(body);
    success(reply);
}

// The new wait starts at the time of the collection and not at the old due time, so days without
// collecting do not add up. A request that comes too early changes nothing.
void LobbyState::answerFreeCredits(Account& account, pugi::xml_node reply) {
    if (secondsUntil(account.freeCreditsDue) > 0) {
        error(reply, "20010");
        return;
    }
    std::int64_t total = 0;
    for (const auto& [id, amount] : freeCreditsOf(account)) {
        total += amount;
    }
    account.credits += total;
    account.freeCreditsDue = Clock::now() + std::chrono::seconds(options_.freeCreditsTime);
    pugi::xml_node out = addMessage(reply, "Main").append_child("freeCreditsCollect");
    out.append_attribute("amount") = toText(total).c_str();
    out.append_attribute("remainingTime") = std::to_string(options_.freeCreditsTime).c_str();
    success(reply);
}

// Pays 1000 credits times the level, so 3000 for level 3. Levels may be collected in any order up
// to the one reached: the third game of the catalogue starts at level 3, and its levels 1, 2 and 3
// can each be claimed once. A refused claim is still a "Success" notice, with success="false" and
// an amount of 0.
void LobbyState::answerGameLevelCredits(pugi::xml_node body, Account& account,
                                        pugi::xml_node reply) {
    const std::string gameId = body.attribute("gameId").value();
    // An absent level becomes -1 and fails the test for a positive one.
    const int level = body.attribute("level").as_int(-1);
    // Needed because gameLevelOf gives a start level even to an id outside the catalogue; without
    // this test an invented game could be paid for.
    bool known = false;
    for (const LobbyGame& game : options_.games) {
        known = known || game.id == gameId;
    }
    pugi::xml_node out = addMessage(reply, "Main").append_child("newLevelCreditsCollect");
    out.append_attribute("gameId") = gameId.c_str();
    out.append_attribute("level") = std::to_string(level).c_str();
    // Paid once per level the account has reached by its bets.
    if (known && level > 0 && level <= gameLevelOf(account, gameId).level &&
        account.paidGameLevels.emplace(gameId, level).second) {
        const std::int64_t amount = 1000 * std::int64_t(level);
        account.credits += amount;
        out.append_attribute("success") = "true";
        out.append_attribute("amount") = toText(amount).c_str();
    } else {
        out.append_attribute("success") = "false";
        out.append_attribute("amount") = "0";
    }
    success(reply);
}

// The player's own counterpart of the game levels, at 2000 credits times the level: level 4 pays
// 8000.
void LobbyState::answerPlayerLevelCredits(pugi::xml_node body, Account& account,
                                          pugi::xml_node reply) {
    const int level = body.attribute("level").as_int(-1);
    pugi::xml_node out = addMessage(reply, "Main").append_child("newPlayerLevelCreditsCollect");
    out.append_attribute("level") = std::to_string(level).c_str();
    // insert() is last on purpose: it both asks and records whether the level was paid. Ahead of
    // the other tests it would mark a level that is not reached yet as paid, and the later claim
    // would be refused.
    if (level > 0 && level <= account.player.level &&
        account.paidPlayerLevels.insert(level).second) {
        const std::int64_t amount = 2000 * std::int64_t(level);
        account.credits += amount;
        out.append_attribute("success") = "true";
        out.append_attribute("amount") = toText(amount).c_str();
    } else {
        out.append_attribute("success") = "false";
        out.append_attribute("amount") = "0";
    }
    success(reply);
}

// The code is read from the request child, and an absent child reads as an empty code, so both end
// in "10036".
void LobbyState::answerActivatePromotion(pugi::xml_node body, Account& account,
                                         pugi::xml_node reply) {
    const pugi::xml_node request = body.child("request");
    const std::string code = request.attribute("promoCode").value();
    if (std::string_view(body.name()) != "activatePromotion" || code.empty()) {
        error(reply, "10036");
        return;
    }
    if (!promoValid(code)) {
        error(reply, "30210");
        return;
    }
    // insert() is check and record in one. It follows promoValid so that wrong codes are not
    // stored. The set is the account's own, so another account can still use the same code.
    if (!account.activatedCodes.insert(code).second) {
        error(reply, "30206");
        return;
    }
    account.credits += options_.promoCodeCredits;
    pugi::xml_node main = addMessage(reply, "Main").append_child("activatePromotion");
    main.append_copy(request);
    main.append_child("response").append_attribute("credits") =
        toText(options_.promoCodeCredits).c_str();
    success(reply, "30204");
}

void LobbyState::answerWheel(pugi::xml_node body, Account& account, pugi::xml_node reply) {
    const std::string text = body.attribute("amountWon").value();
    char* end = nullptr;
    // end must reach the terminator, so "12x" is refused. The separate test for empty text is
    // needed because there end points at the terminator straight away. A number too large for the
    // type becomes the largest one, which the cap below cuts down.
    const long long won = std::strtoll(text.c_str(), &end, 10);
    if (std::string_view(body.name()) != "wheelOfFortune" || text.empty() || *end != '\0' ||
        won < 0) {
        error(reply, "10036");
        return;
    }
    // One win a day: a spin the server did not make due (another device, a replay) pays nothing.
    if (secondsUntil(account.wheelDue) > 0) {
        error(reply, "80000");
        return;
    }
    // The coin game multiplies a sector's prize by at most the highest of the player's three
    // multipliers: 1, 2, 3 raised by one each five levels, in turn.
    int multipliers[3] = {1, 2, 3};
    if (account.player.level < 10) {
        multipliers[0] = 2;
        multipliers[1] = 2;
    } else {
        // The raises go round the three in turn. Level 15 has three, giving 2, 3, 4 and a highest
        // of 4; level 25 has five, giving 3, 4, 4; level 30 has six, giving 3, 4, 5.
        for (int i = 0; i < account.player.level / 5; ++i) {
            ++multipliers[i % 3];
        }
    }
    // With no prizes in the options this stays 0, so a spin is credited with nothing but still
    // starts the next wait.
    std::int64_t top = 0;
    for (std::int64_t prize : options_.wheelPrizes) {
        top = std::max(top, prize);
    }
    // The client's figure counts up to the cap. With a highest prize of 5000 at level 15 the cap
    // is 20000: a claim of 3000 pays 3000 and one of 50000 pays 20000. The reply states what was
    // credited, not what was claimed.
    const std::int64_t credited =
        std::min<std::int64_t>(won, top * *std::max_element(multipliers, multipliers + 3));
    account.credits += credited;
    account.wheelDue = Clock::now() + std::chrono::seconds(options_.wheelTime);
    addMessage(reply, "Main").append_child("wheelOfFortune").append_attribute("amountWon") =
        toText(credited).c_str();
    success(reply);
}

// Pays 1000 credits for each friend the client reports, with 1 to 5000 accepted, so at most
// 5000000. A claim before the wait is over is a "Success" notice with success="false", and it does
// not restart the wait.
void LobbyState::answerFriendsBonus(pugi::xml_node body, Account& account, pugi::xml_node reply) {
    const int friends = body.attribute("friends").as_int(0);
    if (std::string_view(body.name()) != "facebookFriendsBonus" || friends <= 0 || friends > 5000) {
        error(reply, "10036");
        return;
    }
    pugi::xml_node out = addMessage(reply, "Main").append_child("facebookFriendsBonus");
    if (secondsUntil(account.friendsDue) > 0) {
        out.append_attribute("success") = "false";
        out.append_attribute("amount") = "0";
    } else {
        const std::int64_t amount = 1000 * std::int64_t(friends);
        account.credits += amount;
        account.friendsDue = Clock::now() + std::chrono::seconds(options_.friendsBonusTime);
        out.append_attribute("success") = "true";
        out.append_attribute("amount") = toText(amount).c_str();
    }
    success(reply);
}

// Looks up no account: the rows depend on the order of the ids in the list and on the catalogue,
// so the same list gives the same answer every time.
void LobbyState::answerFriendsStatistics(pugi::xml_node body, pugi::xml_node reply) {
    const std::string list = body.child("request").attribute("listOfFriends").value();
    pugi::xml_node main = addMessage(reply, "Main").append_child("facebookFriendsStatistics");
    // Made up per id: the n-th friend last played 20 x (n - 1) minutes ago.
    std::size_t start = 0;
    int n = 0;
    // The limit counts rows, not commas: empty entries are skipped without using one up.
    while (start < list.size() && n < 500) {
        // find() gives npos after the last comma; the minimum turns that into the end of the list,
        // so the last id is read in full.
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string id = list.substr(start, comma - start);
        // Moved on before the empty test, or the continue would meet the same entry for ever. For
        // "a,,b" the rows are a with n = 1 and b with n = 2, active 0 and 20 minutes ago.
        start = comma + 1;
        if (id.empty()) {
            continue;
        }
        ++n;
        pugi::xml_node row = main.append_child("facebookFriends");
        row.append_attribute("id") = id.c_str();
        row.append_attribute("highestWin") = toText(1000 * n).c_str();
        row.append_attribute("level") = std::to_string(n).c_str();
        row.append_attribute("highestGameLevel") = std::to_string(n + 1).c_str();
        // front() and back() must not be called on an empty vector, so an empty catalogue gives an
        // empty id.
        row.append_attribute("highestGameLevelGameId") =
            options_.games.empty() ? "" : options_.games.front().id.c_str();
        row.append_attribute("highestWinGameId") =
            options_.games.empty() ? "" : options_.games.back().id.c_str();
        row.append_attribute("lastActivityMnts") = std::to_string(20 * (n - 1)).c_str();
        row.append_attribute("nickName") = ("Friend " + std::to_string(n)).c_str();
    }
    success(reply);
}

// Nothing means an unknown user or an option that was not saved; the defaults that appendSection
// shows are not applied. Ask by the stored name, "soundFx" and not "soundFX".
std::optional<std::string> LobbyState::savedOption(const std::string& userId,
                                                   const std::string& type) const {
    std::lock_guard lock(mutex_);
    auto account = accounts_.find(userId);
    if (account == accounts_.end()) {
        return std::nullopt;
    }
    auto option = account->second.options.find(type);
    if (option == account->second.options.end()) {
        return std::nullopt;
    }
    return option->second;
}

std::string LobbyState::nickName(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    auto account = accounts_.find(userId);
    return account == accounts_.end() ? "" : account->second.nickName;
}

// Writes one section of the player info, for the login and for GetPlayerInfo. A null account is a
// token without one and gets starting values and full waits. A name without a branch below, such
// as "promotions", yields an element with load="true" and nothing in it.
void LobbyState::appendSection(pugi::xml_node playerInfo, const std::string& name,
                               const Account* account, bool firstCall) const {
    pugi::xml_node section = playerInfo.append_child(name.c_str());
    // Offered on the first call alone; later calls mark it as not loaded even though the client
    // asked for it.
    if (name == "brokenGame" && !firstCall) {
        section.append_attribute("load") = "false";
        return;
    }
    section.append_attribute("load") = "true";
    const std::int64_t credits = account ? account->credits : options_.startCredits;
    if (name == "brokenGame") {
        section.append_attribute("hasBrokenGame") = "false";
        section.append_attribute("instanceId") = "";
    } else if (name == "mainAccount") {
        pugi::xml_node credit = section.append_child("credit");
        credit.append_attribute("type") = "GameCredits";
        credit.append_attribute("amount") = toText(credits).c_str();
        pugi::xml_node points = section.append_child("credit");
        points.append_attribute("type") = "BonusPoints";
        points.append_attribute("amount") = "0";
    } else if (name == "razavuVarPlayerInfo") {
        const std::string lastLogin =
            account && !account->lastLogin.empty() ? account->lastLogin : nowText();
        // A token without an account (a game's) sees a fresh account's levels.
        const Account fresh{};
        const Account& levels = account ? *account : fresh;
        // Prints a double without a trailing fraction, so 30000 is "30000". Ten significant digits
        // are kept; a larger total changes to exponent form, as 12345678901 becomes
        // "1.23456789e+10".
        auto number = [](double value) {
            char text[32];
            std::snprintf(text, sizeof(text), "%.10g", value);
            return std::string(text);
        };
        section.append_attribute("playerLevelBetFrom") = number(levels.player.from).c_str();
        section.append_attribute("playerLevelBetTo") = number(levels.player.to).c_str();
        // The best win and its date are fixed values, the same for every account; bets do not
        // change them.
        section.append_attribute("bestWinEver") = "21000";
        section.append_attribute("gameId") =
            options_.games.empty() ? "" : options_.games.front().id.c_str();
        section.append_attribute("bestWinEverDate") = "2015-03-21 14:05:33";
        section.append_attribute("totalBets") = number(levels.player.total).c_str();
        section.append_attribute("playerLevel") = std::to_string(levels.player.level).c_str();
        section.append_attribute("lastLogin") = lastLogin.c_str();
        for (const LobbyGame& game : options_.games) {
            const Level level = gameLevelOf(levels, game.id);
            pugi::xml_node entry = section.append_child("game");
            entry.append_attribute("id") = game.id.c_str();
            entry.append_attribute("level") = std::to_string(level.level).c_str();
            entry.append_attribute("levelBetFrom") = number(level.from).c_str();
            entry.append_attribute("levelBetTo") = number(level.to).c_str();
            entry.append_attribute("maxBet") = "5000";
            entry.append_attribute("totalBet") = number(level.total).c_str();
        }
    } else if (name == "wheelOfFortune") {
        // Seconds left, 0 when a spin is due. Without an account the full wait from the options is
        // shown.
        section.append_attribute("remainingTime") =
            std::to_string(account ? secondsUntil(account->wheelDue) : options_.wheelTime).c_str();
    } else if (name == "FBFriends") {
        section.append_attribute("remainingTime") =
            std::to_string(account ? secondsUntil(account->friendsDue) : options_.friendsBonusTime)
                .c_str();
    } else if (name == "personalSettings") {
        // What the account saved, over the defaults.
        const auto saved = [&](const std::string& type, const char* fallback) {
            if (account) {
                if (auto it = account->options.find(type); it != account->options.end()) {
                    return it->second;
                }
            }
            return std::string(fallback);
        };
        // The same list that storedType checks, so each switch a client can save comes back here.
        // One that was not saved reads "true".
        for (const char* type : kSwitches) {
            pugi::xml_node option = section.append_child("option");
            option.append_attribute("type") = type;
            option.append_attribute("value") = saved(type, "true").c_str();
        }
        pugi::xml_node culture = section.append_child("option");
        culture.append_attribute("type") = "culture";
        culture.append_attribute("value") = saved("culture", "en-GB").c_str();
        if (account) {
            for (const auto& [type, value] : account->options) {
                // The switches and the culture were written above from the same map, so only the
                // preferences are picked here; without the test the others would appear twice.
                if (type.starts_with(kPreference)) {
                    pugi::xml_node option = section.append_child("option");
                    option.append_attribute("type") = type.c_str();
                    option.append_attribute("value") = value.c_str();
                }
            }
        }
    } else if (name == "freeCredits") {
        const Account fresh{};
        // The sum answerFreeCredits would pay at this moment. It is shown during the wait as well
        // and grows when a bet raises a level.
        const auto amounts = freeCreditsOf(account ? *account : fresh);
        std::int64_t total = 0;
        for (const auto& [id, amount] : amounts) {
            total += amount;
        }
        section.append_attribute("remainingTime") =
            std::to_string(account ? secondsUntil(account->freeCreditsDue)
                                   : options_.freeCreditsTime)
                .c_str();
        section.append_attribute("currentBets") = "true";
        section.append_attribute("allowed") = "true";
        section.append_attribute("totalFreeCredits") = toText(total).c_str();
        for (const auto& [id, amount] : amounts) {
            pugi::xml_node entry = section.append_child("game");
            entry.append_attribute("id") = id.c_str();
            entry.append_attribute("amt") = toText(amount).c_str();
        }
    } else if (name == "shopPromotionsInfo") {
        // Fixed offers: neither the account nor the options change them.
        for (int i = 1; i <= 2; ++i) {
            pugi::xml_node items = section.append_child("items");
            items.append_attribute("promo") = ("shop_promo_" + std::to_string(i)).c_str();
            items.append_attribute("duration") = "5";
        }
        pugi::xml_node styles = section.append_child("styles");
        styles.append_attribute("style") = "shop_style_1";
        styles.append_attribute("product") = "shop_product_1";
    }
}

// Makes the state, records it for findLobbyState and hands it to the handlers. They hold shared
// pointers, so it lives at least as long as they do, even if the caller drops the returned one.
std::shared_ptr<LobbyState> registerLobbyActions(Server& server, LobbyActionOptions options) {
    auto state = std::make_shared<LobbyState>(std::move(options));
    {
        // Held for this block alone, so the handlers are registered without the registry lock.
        std::lock_guard lock(registryMutex());
        // Clears entries of states that are gone, so the map does not grow with each server made.
        // The assignment below also replaces an entry left at the same address by an earlier
        // server.
        std::erase_if(registry(), [](const auto& entry) { return entry.second.expired(); });
        registry()[&server] = state;
    }
    // The server runs its handlers, so it outlives them.
    const Server* self = &server;
    // The login does not go straight to answer() but through answerUserLogin, which is given the
    // server. The handler captures state without using it, because the registry alone would not
    // keep it alive.
    server.on("UserLogin",
              [self, state](const Request& r, pugi::xml_node a) { answerUserLogin(*self, r, a); });
    for (const char* type :
         {"UserRegistration", "ValidatePromoCode", "GetPlayerInfo", "KeepAlive", "LobbyGameList",
          "GetNotificationList", "GetNotification", "UserDataManipulation", "FreeCreditsCollect",
          "NewLevelCreditsCollect", "NewPlayerLevelCreditsCollect", "ActivatePromotion",
          "WheelOfFortune", "FacebookFriendsBonus", "GetFacebookFriendsStatistics", "GetProducts",
          "InitAndExecutePayIn", "SendPushData"}) {
        // An action has to be in this list and in the chain of answer(): without the first it is
        // not routed there, without the second it ends in an error.
        server.on(type, [state](const Request& r, pugi::xml_node a) { state->answer(r, a); });
    }
    return state;
}

// Null when the server was not registered or its state is gone. lock() tests and takes ownership
// in one step, so the state cannot vanish between the two.
std::shared_ptr<LobbyState> findLobbyState(const Server& server) {
    std::lock_guard lock(registryMutex());
    auto it = registry().find(&server);
    return it == registry().end() ? nullptr : it->second.lock();
}

LobbyState& lobbyState(const Server& server) {
    std::shared_ptr<LobbyState> state = findLobbyState(server);
    // Asking for the state of a server without lobby actions is a programming error, so it throws;
    // callers unsure of it use findLobbyState and test for null.
    if (!state) {
        throw std::logic_error("the server has no lobby actions");
    }
    // The server's handlers keep it alive.
    return *state;
}

// Parses the body itself and needs no state, so it can run before a handler is chosen. The
// "GameService" context is enough by itself; otherwise the Main element must carry vendor or
// fbToken. An e-mail login, which has uid and pwd, gives false without that context, and so does a
// body that is not XML.
bool isLobbyLogin(const Request& request) {
    pugi::xml_document doc;
    if (!doc.load_string(request.body.c_str())) {
        return false;
    }
    pugi::xml_node action = findAction(doc);
    if (std::string_view(action.attribute("connectionContext").value()) == "GameService") {
        return true;
    }
    pugi::xml_node body = mainBody(action);
    return body.attribute("vendor") || body.attribute("fbToken");
}

}  // namespace devserver
