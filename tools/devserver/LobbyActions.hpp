#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "devserver/Server.hpp"

namespace devserver {

struct LobbyGame {
    std::string id;
    std::string name;
};

// A credit pack of the server's catalogue.
struct StoreProduct {
    std::string name;  // the store product id
    std::string description;
    std::int64_t amount = 0;  // credits
    int discount = 0;
    std::string style = "0";
    std::string price;  // "1.99"
    std::string currency = "EUR";
};

struct LobbyActionOptions {
    // Balance of an account the server creates.
    std::int64_t startCredits = 250000;
    // Promo codes the server accepts; any other non-empty code is refused with "30210".
    std::vector<std::string> validPromoCodes = {"10K", "WELCOME50"};
    // Credits an account gets for activating one of those codes, once per code.
    std::int64_t promoCodeCredits = 10000;
    // The bet each game's first level lacks of its upper bound, for a new account: a spin
    // that bets this much crosses it. Half of the level's span of 10000 unless told.
    std::int64_t gameLevelLeft = 5000;
    // Seconds until the free credits, the daily wheel spin and the friends bonus come due, for
    // a new account and again after each collection.
    int freeCreditsTime = 1800;
    int wheelTime = 3600;
    int friendsBonusTime = 7200;
    // Seconds until a new account's first wheel spin, when 0 or more; else wheelTime.
    int firstWheelTime = -1;
    // The wheel's sectors in order; a win above the highest times the player's best coin
    // multiplier is cut down to that.
    std::vector<std::int64_t> wheelPrizes = {
        7000,  29000, 18000, 22000, 9000,  31000, 14000, 20000, 1000,  33000, 16000, 24000,
        5000,  10000, 23000, 8000,  30000, 11000, 36000, 13000, 27000, 6000,  34000, 17000,
        25000, 2000,  21000, 4000,  19000, 15000, 32000, 26000, 3000,  35000, 12000, 28000};
    // The lobby's game list, also the games of the player info: the grid's games, each with
    // its catalogue title.
    std::vector<LobbyGame> games = {{"14", "Statuan"},  {"42", "Arenox"},   {"24", "Jestrin"},
                                    {"23", "Azurel"},   {"20", "Lumbrac"},  {"21", "Lumbrah"},
                                    {"6", "Selkora"},   {"10", "Arcanel"},  {"18", "Nilomar"},
                                    {"9", "Thundril"},  {"7", "Pollivar"},  {"16", "Agavor3"},
                                    {"17", "Aurhoard"}, {"8", "Kimorea"},   {"15", "Agavor7"},
                                    {"19", "Wyrmel"},   {"22", "Lumbrah7"}, {"25", "Kemetor"}};
    // The catalogue GetProducts answers with, in the shop's order.
    std::vector<StoreProduct> products = {
        {"com.revirerozovoza.consumable.1", "Starter", 6000, 0, "0", "1.99"},
        {"com.revirerozovoza.consumable.2", "Handful", 15000, 0, "0", "4.99"},
        {"com.revirerozovoza.consumable.3", "Pouch", 40000, 25, "1", "9.99"},
        {"com.revirerozovoza.consumable.4", "Chest", 90000, 25, "0", "19.99"},
        {"com.revirerozovoza.consumable.5", "Vault", 250000, 50, "0", "49.99"},
        {"com.revirerozovoza.consumable.6", "Treasury", 600000, 50, "0", "99.99"},
        {"com.revirerozovoza.consumable.7", "Mint", 1500000, 75, "0", "249.99"},
        {"com.revirerozovoza.consumable.8", "Hoard", 3200000, 75, "0", "499.99"},
        {"com.revirerozovoza.consumable.9", "Empire", 7000000, 100, "0", "999.99"}};
    // The key the store sandbox signs its purchases with; a pay-in whose signature does not
    // match is refused.
    std::string storeSigningKey = "desktop-store-sandbox";
};

// One inbox notice: "closed" and "type" as the list tells them, the JSON its own request answers
// with (any text, so that a test can serve a broken one).
struct InboxNotice {
    std::string id;
    bool closed = false;
    std::string type = "1";
    std::string json;
};

// What the lobby's actions remember while the server lives: accounts, issued user tokens,
// errors and server requests queued by a test. Every member locks, since handlers run on
// server threads while a test sets things up or looks.
class LobbyState {
  public:
    explicit LobbyState(LobbyActionOptions options = {});

    // Answers one lobby action into the server's reply action.
    void answer(const Request& request, pugi::xml_node reply);

    // Accounts; each gives the new account's UserId.
    std::string addDeviceAccount(const std::string& deviceId);
    std::string addEmailAccount(const std::string& email, const std::string& passwordDigest,
                                const std::string& nickName);
    // A social access token the server knows, and the social id it stands for.
    void presetSocial(const std::string& accessToken, const std::string& socialId);
    // The desktop social sandbox's account ("accessToken" and "id" of its JSON file), so that
    // the client logging in through that sandbox is known; false when the file holds none.
    bool presetSocialSandbox(const std::filesystem::path& file);
    void setCredits(const std::string& userId, std::int64_t credits);
    std::int64_t credits(const std::string& userId) const;  // -1 for an unknown account
    std::size_t accountCount() const;
    // A personal setting or game preference the account saved; none when it saved none.
    std::optional<std::string> savedOption(const std::string& userId,
                                           const std::string& type) const;
    std::string nickName(const std::string& userId) const;  // "" for an unknown account

    // Tokens: expired ones are answered with "10014".
    void acceptToken(const std::string& token);  // a token issued elsewhere (a game's login)
    bool tokenValid(const std::string& token) const;
    std::string userIdOf(const std::string& token) const;  // "" when unknown
    void expireTokens();
    void expireTokensOf(const std::string& userId);
    // While on, every request after the login is answered "10014", even with a fresh token.
    void refuseSessions(bool on);

    // The next reply of the action carries this code instead of its answer.
    void failNext(const std::string& actionType, const std::string& code,
                  const std::string& infoType = "Error");
    // The code and infoType queued for the action's next reply, taken off the queue; for the
    // actions answered elsewhere (the games').
    std::optional<std::pair<std::string, std::string>> takeForcedError(
        const std::string& actionType);
    // The next keep-alive asks the client to run this action ("GetPlayerInfo", ...).
    void queueServerAction(const std::string& name);
    // Seconds until the daily wheel spin, the free credits and the friends bonus come due for
    // every account there is, counted down in real time; later accounts and collections wait
    // the options' times.
    void setWheelRemainingTime(int seconds);
    void setFreeCreditsRemainingTime(int seconds);
    void setFriendsBonusRemainingTime(int seconds);
    // The game list names only these of the games (a list that misses some of the grid's).
    void listOnlyGames(std::vector<std::string> ids);

    // A paid spin's bet counts toward the account's game and player levels; a total past a
    // level's upper bound moves to the next level, whose span is as wide.
    void recordBet(const std::string& userId, const std::string& gameId, std::int64_t amount);
    // The level and total bet the player info tells; level -1 for an unknown account.
    std::pair<int, double> playerLevel(const std::string& userId) const;
    std::pair<int, double> gameLevel(const std::string& userId, const std::string& gameId) const;

    // The inbox every account sees, in list order; a notice of the same id is replaced.
    void addNotice(InboxNotice notice);

    // Pay-ins accepted (each store order counts once) and the push token an account sent.
    std::size_t acceptedPayIns() const;
    std::string pushToken(const std::string& userId) const;

  private:
    using Clock = std::chrono::steady_clock;
    // A level's span and the total bet within it.
    struct Level {
        int level = 1;
        double from = 0, to = 0, total = 0;
        // A game level is reached at its bound, the player's only past it.
        void add(double amount, bool atBound);
    };
    struct Account {
        std::string userId;
        std::string userName;
        std::string email;
        std::string passwordDigest;
        std::string nickName;
        std::string socialId;
        std::int64_t credits = 0;
        // Personal settings and game preferences the client saved, by option type.
        std::map<std::string, std::string> options;
        std::string lastLogin;     // told to the client: the login before the current one
        std::string currentLogin;  // "" before the first login
        Level player{7, 100000, 150000, 125000.5};
        std::string pushToken;
        std::map<std::string, Level> games;  // by game id, made on first need
        // When the free credits, the daily spin and the friends bonus come due.
        Clock::time_point freeCreditsDue, wheelDue, friendsDue;
        std::set<std::pair<std::string, int>> paidGameLevels;
        std::set<int> paidPlayerLevels;
        std::set<std::string> activatedCodes;
    };
    struct ForcedError {
        std::string code;
        std::string infoType;
    };

    Account& createAccount();
    Account* findAccount(const std::string& userId);
    Account* findBy(std::string Account::*field, const std::string& value);
    bool promoValid(const std::string& code) const;
    std::string issueToken(const std::string& userId);
    // The account of the request's token; false (after answering "10014") when it is not valid.
    bool authorise(pugi::xml_node requestAction, pugi::xml_node reply, Account*& account);

    void answerRegistration(pugi::xml_node body, pugi::xml_node reply);
    void answerLogin(pugi::xml_node body, pugi::xml_node reply);
    void answerValidatePromoCode(pugi::xml_node body, pugi::xml_node reply);
    void answerPlayerInfo(pugi::xml_node body, const Account* account, pugi::xml_node reply);
    void answerKeepAlive(pugi::xml_node body, pugi::xml_node reply);
    void answerGameList(pugi::xml_node body, pugi::xml_node reply);
    void answerNotificationList(pugi::xml_node reply);
    void answerNotification(pugi::xml_node body, pugi::xml_node reply);
    void answerProducts(pugi::xml_node reply);
    void answerPayIn(pugi::xml_node body, Account* account, pugi::xml_node reply);
    void answerPushData(pugi::xml_node body, Account* account, pugi::xml_node reply);
    // Each game starts gameLevelLeft short of the end of a level of its own: its list position
    // + 1.
    Level startLevel(const std::string& gameId) const;
    Level gameLevelOf(const Account& account, const std::string& gameId) const;
    void answerUserData(pugi::xml_node body, Account* account, pugi::xml_node reply);
    // The economy: each needs the account of a lobby login.
    void answerFreeCredits(Account& account, pugi::xml_node reply);
    void answerGameLevelCredits(pugi::xml_node body, Account& account, pugi::xml_node reply);
    void answerPlayerLevelCredits(pugi::xml_node body, Account& account, pugi::xml_node reply);
    void answerActivatePromotion(pugi::xml_node body, Account& account, pugi::xml_node reply);
    void answerWheel(pugi::xml_node body, Account& account, pugi::xml_node reply);
    void answerFriendsBonus(pugi::xml_node body, Account& account, pugi::xml_node reply);
    void answerFriendsStatistics(pugi::xml_node body, pugi::xml_node reply);
    // Each game's free credits by its level, in list order.
    std::vector<std::pair<std::string, std::int64_t>> freeCreditsOf(const Account& account) const;
    static int secondsUntil(Clock::time_point due);
    void appendSection(pugi::xml_node playerInfo, const std::string& name, const Account* account,
                       bool firstCall) const;

    LobbyActionOptions options_;
    mutable std::mutex mutex_;
    std::map<std::string, Account> accounts_;      // by UserId
    std::map<std::string, std::string> tokens_;    // issued token -> UserId ("" for a game's)
    std::map<std::string, std::string> social_;    // access token -> social id
    std::map<std::string, ForcedError> failNext_;  // by action type
    bool refuseSessions_ = false;
    std::vector<std::string> queuedActions_;
    std::vector<InboxNotice> notices_;
    std::map<std::string, std::int64_t> paidOrders_;  // store order id -> credits given
    std::optional<std::vector<std::string>> listedOnly_;
    long long nextUserId_ = 100001;
    std::mt19937_64 random_;
};

// Adds the lobby's actions to the server; the returned state lives as long as its handlers.
std::shared_ptr<LobbyState> registerLobbyActions(Server& server, LobbyActionOptions options = {});

// The state registerLobbyActions gave this server; none when it has no lobby actions.
std::shared_ptr<LobbyState> findLobbyState(const Server& server);
// As findLobbyState; throws std::logic_error when the server has no lobby actions.
LobbyState& lobbyState(const Server& server);

// A lobby's "UserLogin" names its connection context, or logs in by device or social token;
// a game's logs in with uid and pwd only.
bool isLobbyLogin(const Request& request);

}  // namespace devserver
