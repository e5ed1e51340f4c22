// The player-info requests, the reply checks and the reading of every section into the lobby's
// models, in the lobby context on a recording transport and the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "devserver/LobbyResources.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/BrokenGameModel.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/vo/XmlElement.hpp"
#include "kx7/zorvek/lobbyCore/service/GetPlayerInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/ILoaderService.hpp"
#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/RecordingTransport.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using service::GetPlayerInfoService;

// A client message that lets a reply be read: hasError is not "true" and it holds a single notice
// of type Success. It is the default of reply(), so a test spells out a client message only when
// the error path matters to it.
const std::string kGood =
    R"(<clientMessage hasError="false"><message infoType="Success" code="0"/></clientMessage>)";

// A reply of the action with the given Main body and client message.
std::string reply(const std::string& body, const std::string& client = kGood,
                  const std::string& actionType = "GetPlayerInfo", const std::string& extra = "") {
    // The extra text lands beside the Main message, inside messages, which is where the tests put
    // kEvents. The client message follows messages, so passing an empty client leaves the
    // clientMessage element out altogether.
    return "<ExecuteXml><xmlElement><action actionType=\"" + actionType +
           "\" msgId=\"7\"><messages><message type=\"Main\">" + body + "</message>" + extra +
           "</messages>" + client + "</action></xmlElement></ExecuteXml>";
}

std::string credits(const std::string& amount) {
    return R"(<mainAccount load="true"><credit type="GameCredits" amount=")" + amount +
           R"("/></mainAccount>)";
}

// Asks for the events that end in ExecuteKeepAliveServiceEventsCommand, the name ranEvents() looks
// for. It is used both beside Main in a reply and inside the login's PlayerInfo message.
const std::string kEvents =
    R"(<message type="Events"><keepAlive doRequest="true"/><actions name="GetNotificationList"/></message>)";

// Puts the service into a started lobby context and records what it sends out: requests in the
// transport, signals in the vectors and counters below. A test calls the service, answers by hand,
// then looks at the models and the records. Nothing arrives by itself, so the moment of a reply is
// the test's choice.
class GetPlayerInfoServiceTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        start();
        auto& in = context->injector();
        // The mapping has to stand before instantiate() builds the service, or the service would
        // not be given the recording transport.
        in.mapValue<vuvizodizav::net::IService>(transport);
        service = in.instantiate<GetPlayerInfoService>();
        user = get<model::UserModel>();
        creditsModel = get<model::CreditsModel>();
        get<signal::ServiceErrorCodeSignal>()->add(
            [this](const std::shared_ptr<signal::vo::HandleErrorCodeVO>& vo) {
                errors.push_back(vo);
            });
        get<signal::TweenWinningsSignal>()->add([this](double v) { tweens.push_back(v); });
        get<signal::CheckRemainingTimeForFreeCredits>()->add(
            [this](const std::shared_ptr<signal::vo::FreeCreditsRemainingTimeVO>& vo) {
                freeTimes.emplace_back(vo->remainingTime(), vo->isTimeValidToUpdate());
            });
        get<signal::UpdateFreeCreditsModel>()->add([this] { ++freeModelUpdates; });
        get<signal::AdjustLastLoginUserTime>()->add(
            [this](const std::shared_ptr<signal::vo::LastLoginVO>& vo) {
                // Joined with a blank so that a test can compare one string, such as "2015-03-20
                // 09:15".
                lastLogins.push_back(vo->date() + " " + vo->time());
            });
        get<signal::CheckStartBrokenGame>()->add([this] { ++brokenGameChecks; });
        user->purchaseProcessInGameFinished()->add([this](double v) { purchases.push_back(v); });
        // Drops the commands that ran while the context started, so that the first ranEvents() of
        // a test sees only what the test itself caused.
        takeRan();
    }
    void TearDown() override {
        // The resource settings are static and one test changes the default promotions root, so
        // without this the change would reach the tests after it.
        service::ResourceSettings::reset();
        // The service goes before the context whose models and signals it works with.
        service.reset();
        LobbyContextFixture::TearDown();
    }

    // The reply names no request. The service tells by the action type whether it is meant, and by
    // its counts whether anything is still open, so a test must send a request first or the reply
    // reaches nothing.
    void answer(const std::string& body) { transport->reply(body); }
    // The playerInfo element of the n-th request.
    pugi::xml_node request(std::size_t n, pugi::xml_document& doc) {
        // at() throws when there is no n-th request. The returned node points into doc, which is
        // why the caller passes the document in and has to keep it alive while using the node.
        doc.load_string(transport->sent.at(n).first.c_str());
        return doc.select_node("//playerInfo").node();
    }
    // Looks at the commands run since the last takeRan() and uses them up, so ask once per reply
    // and keep the answer if it is needed twice.
    bool ranEvents() {
        for (const std::string& name : takeRan()) {
            if (name == "ExecuteKeepAliveServiceEventsCommand") {
                return true;
            }
        }
        return false;
    }
    // Goes through the stored value and loadUserData(), the way a login type reaches the user
    // model here. The ASSERT leaves only this helper when it fails; the calling test carries on.
    void setLoginType(const std::string& type) {
        auto store = platform::runtime::LocalStore::get(model::UserModel::kStoreName);
        store->set("RegistrationType", type);
        user->loadUserData();
        ASSERT_EQ(user->loginTypeAction(), type);
    }

    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>();
    // Shared so that a test can drop it early, as the last one does to see a pending step vanish.
    // The reset in TearDown then finds it empty, which does no harm.
    std::shared_ptr<GetPlayerInfoService> service;
    std::shared_ptr<model::UserModel> user;
    std::shared_ptr<model::CreditsModel> creditsModel;
    std::vector<std::shared_ptr<signal::vo::HandleErrorCodeVO>> errors;
    std::vector<double> tweens;
    // The remaining time, then whether it is valid to update, which follows the currentBets
    // attribute: "true" gives true, "TRUE" gives false.
    std::vector<std::pair<int, bool>> freeTimes;
    int freeModelUpdates = 0;
    std::vector<std::string> lastLogins;
    int brokenGameChecks = 0;
    // The amounts of purchases reported as finished while a game was being played.
    std::vector<double> purchases;
};

TEST_F(GetPlayerInfoServiceTest, EachOperationAsksForItsOwnSectionsInTheFixedOrder) {
    // A request names all fourteen sections whatever the operation, and the load attribute tells
    // which of them are wanted. The names are therefore compared with this whole list in all
    // cases, while the loaded ones differ.
    const std::vector<std::string> order = {
        "brokenGame",          "mainAccount", "wheelOfFortune",     "FBFriends",
        "razavuVarPlayerInfo", "promotions",  "playerUI",           "personalSettings",
        "favorites",           "withdraw",    "shopPromotionsInfo", "paymentMethods",
        "termsAcceptance",     "freeCredits"};
    struct Case {
        const char* what;
        std::function<void()> call;
        bool firstCall;
        // The sections expected with load="true", in no particular order, since both sides are
        // sorted before they are compared.
        std::vector<std::string> loaded;
    };
    // Run in sequence on one service: each request must carry nothing of the one before.
    const std::vector<Case> cases = {
        {"full first call", [&] { service->requestAll_GetPlayerInfo_FirstCall(); }, true, order},
        {"credits",
         [&] { service->updateCredits(); },
         false,
         {"mainAccount", "razavuVarPlayerInfo"}},
        {"wheel timer",
         [&] { service->updateWheelOfFortuneRemainingTime(); },
         false,
         {"wheelOfFortune", "FBFriends", "freeCredits"}},
        {"free credits",
         [&] { service->updateFreeCreditsInfo(); },
         false,
         {"mainAccount", "freeCredits"}},
        {"after the wheel",
         [&] { service->updateInfoAfterWheelOfFortune(); },
         false,
         {"mainAccount", "razavuVarPlayerInfo", "wheelOfFortune", "freeCredits", "FBFriends"}},
    };
    service->initialize();
    EXPECT_TRUE(transport->sent.empty()) << "initialize sends nothing";
    // The full first call runs first because it turns everything on: a load flag or firstCall left
    // over from it would show up in the credits request right after. The size check also holds
    // each call to exactly one request.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        cases[i].call();
        ASSERT_EQ(transport->sent.size(), i + 1);
        EXPECT_EQ(transport->sent[i].second, "/ExecuteXML");
        pugi::xml_document doc;
        const pugi::xml_node info = request(i, doc);
        // A missing attribute reads as empty text in pugixml, so this also fails when firstCall is
        // left out instead of being written as "false".
        EXPECT_EQ(std::string(info.attribute("firstCall").value()),
                  cases[i].firstCall ? "true" : "false");
        std::vector<std::string> names, loaded;
        for (const pugi::xml_node& child : info.children()) {
            names.push_back(child.name());
            if (std::string(child.attribute("load").value()) == "true") {
                loaded.push_back(child.name());
            }
        }
        EXPECT_EQ(names, order);
        // The order of the elements was settled by the comparison of names above; here only the
        // set of loaded sections counts.
        std::sort(loaded.begin(), loaded.end());
        std::vector<std::string> expected = cases[i].loaded;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(loaded, expected);
    }
    pugi::xml_document doc;
    doc.load_string(transport->sent[0].first.c_str());
    const pugi::xml_node action = doc.select_node("/ExecuteXml/xmlElement/action").node();
    std::vector<std::string> attributes;
    for (const pugi::xml_attribute& a : action.attributes()) {
        attributes.push_back(a.name());
    }
    // Comparing vectors checks the order of the attributes as well as their presence, and lets no
    // further attribute in.
    EXPECT_EQ(attributes, (std::vector<std::string>{"lang", "actionType", "uToken", "vers"}));
    EXPECT_EQ(std::string(action.attribute("actionType").value()), "GetPlayerInfo");
    EXPECT_TRUE(action.child("clientMessage")) << "trailer T1";
    // A missing creditBalance would read as empty text, so "0" shows both that the element is
    // there and what it holds.
    EXPECT_EQ(std::string(action.child("creditBalance").text().get()), "0");
}

// A reply is read when it has a client message whose hasError is not exactly "true" and whose one
// notice is a Success. Otherwise its sections are left alone and an error is handed on. That holds
// for an Error notice with hasError="false" too, so neither sign is enough alone.
TEST_F(GetPlayerInfoServiceTest, OnlyErrorFreeRepliesOfItsOwnActionAreRead) {
    struct Case {
        const char* what;
        std::string reply;
        bool read;
        // The handed-on error: code and first-call flag; read replies hand on nothing.
        std::string code;
        bool firstCallError;
    };
    const std::string body = credits("500");
    // The codes of all notices are strung together, so two notices with "1" and "2" hand on "12",
    // and a missing client message hands on an empty code. The first-call flag comes from the
    // playerInfo in the reply: updateCredits() sends firstCall="false", yet the case with
    // firstCall="true" in its reply expects true.
    const std::vector<Case> cases = {
        {"one success notice", reply(body), true, "", false},
        {"error notice",
         reply(
             body,
             R"(<clientMessage hasError="false"><message infoType="Error" code="60111"/></clientMessage>)"),
         false, "60111", false},
        {"error of a first call",
         reply(
             R"(<playerInfo firstCall="true">)" + body + "</playerInfo>",
             R"(<clientMessage hasError="true"><message infoType="Critical" code="60112"/></clientMessage>)"),
         false, "60112", true},
        {"no client message", reply(body, ""), false, "", false},
        {"two success notices",
         reply(
             body,
             R"(<clientMessage hasError="false"><message infoType="Success" code="1"/><message infoType="Success" code="2"/></clientMessage>)"),
         false, "12", false},
        {"capital TRUE is no error flag",
         reply(body,
               R"(<clientMessage hasError="TRUE"><message infoType="Success"/></clientMessage>)"),
         true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Any balance other than 500 would do: it has to differ from what the reply carries, so
        // that a reply that was not read is seen by the 1 that stays.
        creditsModel->setCredits(1);
        errors.clear();
        service->updateCredits();
        answer(c.reply);
        EXPECT_EQ(creditsModel->credits(), c.read ? 500 : 1);
        if (c.read) {
            EXPECT_TRUE(errors.empty());
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0]->errorCode(), c.code);
            EXPECT_EQ(errors[0]->sourceName(), "GetPlayerInfoService");
            EXPECT_EQ(errors[0]->firstCallError(), c.firstCallError);
        }
    }
}

TEST_F(GetPlayerInfoServiceTest, ListensWhileRequestsAreUnansweredAndIgnoresOtherReplies) {
    EXPECT_FALSE(service->listening());
    // Two requests, so that one is still open after the first answer and the service must go on
    // listening.
    service->updateCredits();
    service->updateFreeCreditsInfo();
    ASSERT_TRUE(service->listening());

    creditsModel->setCredits(1);
    // The first reply belongs to another action. The second names the right action but breaks off
    // before its elements are closed, so it is not well-formed XML. Neither counts as an answer,
    // and the balance stays at 1.
    answer(reply(credits("9"), kGood, "KeepAlive"));
    answer("<ExecuteXml><action actionType=\"GetPlayerInfo\">");
    EXPECT_EQ(service->receivedRequests(), 0u);
    EXPECT_EQ(creditsModel->credits(), 1);

    // An error reply answers its request too, and its Events are not run.
    answer(reply("", "", "GetPlayerInfo", kEvents));
    EXPECT_FALSE(ranEvents());
    EXPECT_EQ(service->receivedRequests(), 1u);
    EXPECT_TRUE(service->listening());

    answer(reply(credits("9"), kGood, "GetPlayerInfo", kEvents));
    EXPECT_TRUE(ranEvents());
    EXPECT_FALSE(service->listening());
    // Once as many answers as requests have come, both counts start again from zero. They do not
    // keep growing over the life of the service.
    EXPECT_EQ(service->sentRequests(), 0u);
    EXPECT_EQ(creditsModel->credits(), 9);

    // Not listening: a reply now reaches nothing.
    answer(reply(credits("77")));
    EXPECT_EQ(creditsModel->credits(), 9);
}

TEST_F(GetPlayerInfoServiceTest, GameCreditsAreAddedUpFromLoadedMainAccountsOnly) {
    struct Case {
        const char* what;
        std::string body;
        double credits;
    };
    // Only credits of type GameCredits count, so 10 and 20 make 30 and the 5 bonus points are left
    // out. An amount is read as far as it is a number and its fraction is dropped: "1250.75
    // credits" gives 1250. When no number can be read the balance is not touched, rather than set
    // to 0.
    const std::vector<Case> cases = {
        {"two game-credit amounts are added",
         R"(<mainAccount load="true"><credit type="GameCredits" amount="10"/><credit type="BonusPoints" amount="5"/><credit type="GameCredits" amount="20"/></mainAccount>)",
         30},
        {"decimal prefix", credits("1250.75 credits"), 1250},
        {"not loaded",
         R"(<mainAccount load="false"><credit type="GameCredits" amount="10"/></mainAccount>)", -1},
        {"no readable amount leaves the balance", credits("many"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        service->updateCredits();
        // No reply here leads to -1, so finding it afterwards means that the balance was never
        // written.
        creditsModel->setCredits(-1);
        answer(reply(c.body));
        EXPECT_EQ(creditsModel->credits(), c.credits);
    }
}

TEST_F(GetPlayerInfoServiceTest, CreditsAfterTheWheelAreCountedUpOnceInsteadOfSet) {
    creditsModel->setCredits(100);
    service->updateInfoAfterWheelOfFortune();
    // The call itself sets the flag, before any reply has come.
    EXPECT_TRUE(service->tweenWinnings());

    // A reply without credits keeps the flag for the next one that has them.
    service->updateCredits();
    // Two requests are open at this point, the wheel's and the one just sent. This reply uses up
    // one of them and leaves the other for the credits below.
    answer(reply(R"(<wheelOfFortune load="true" remainingTime="5"/>)"));
    EXPECT_TRUE(service->tweenWinnings());

    answer(reply(credits("600")));
    // The signal carries the new balance of 600, not the gain of 500. The model stays at 100, so
    // with the flag set the service leaves it to the listeners of the signal to bring the balance
    // up.
    EXPECT_EQ(tweens, std::vector<double>{600});
    EXPECT_EQ(creditsModel->credits(), 100);
    EXPECT_FALSE(service->tweenWinnings());

    // Both earlier requests have been answered, so a new one is needed before another reply is
    // heard. With the flag used up, the credits go straight into the model.
    service->updateCredits();
    answer(reply(credits("650")));
    EXPECT_EQ(tweens.size(), 1u);
    EXPECT_EQ(creditsModel->credits(), 650);
}

TEST_F(GetPlayerInfoServiceTest, AHeldPurchaseIsReportedOnceWhereverItsCreditsArrive) {
    for (const bool playing : {true, false}) {
        SCOPED_TRACE(playing ? "in a game" : "in the lobby");
        purchases.clear();
        user->setIsUserPlaying(playing);
        auto purchase = std::make_shared<service::vo::CreditPurchaseVO>(2500, "pack2", "receipt");
        // The purchase is held in two places, the user model and the service, and both must let go
        // of it when the credits arrive. If one kept it, the next request for credits could report
        // it again.
        user->setCreditPurchaseVO(purchase);
        service->updateCredits(purchase);
        EXPECT_EQ(service->purchaseVO(), purchase);

        answer(reply(credits("9000")));
        // What is reported is the 2500 of the purchase, not the 9000 of the balance. In the lobby
        // nothing goes out on this signal, but the purchase is cleared all the same.
        EXPECT_EQ(purchases, playing ? std::vector<double>{2500} : std::vector<double>{});
        EXPECT_EQ(service->purchaseVO(), nullptr);
        EXPECT_EQ(user->creditPurchaseVO(), nullptr);

        // The server asks again with what the user model holds: nothing is reported twice.
        service->updateCredits(user->creditPurchaseVO());
        answer(reply(credits("9000")));
        EXPECT_EQ(purchases.size(), playing ? 1u : 0u);
    }
    user->setIsUserPlaying(false);

    auto purchase = std::make_shared<service::vo::CreditPurchaseVO>(100, "pack1", "r");
    service->updateCredits(purchase);
    service->updateCredits();
    EXPECT_EQ(service->purchaseVO(), nullptr) << "a call without a purchase clears the held one";
}

TEST_F(GetPlayerInfoServiceTest, PlayerInfoSetsLevelsBetsBestWinAndGames) {
    user->setFirstCallReceived(false);
    // The attributes cover two ways of reading numbers. Those of the player take the number at the
    // front of the text, so "1.5e3 so far" is 1500 and "7th" is 7. The bet limits of a game are
    // taken as whole texts, so "12x" is no number at all, while an empty text is 0.
    const std::string info =
        R"(<razavuVarPlayerInfo load="true" playerLevelBetFrom="1000" playerLevelBetTo="5000.5" )"
        R"(bestWinEver="1234567" gameId="17" bestWinEverDate="2015-03-21 14:05:33" )"
        R"(totalBets="1.5e3 so far" playerLevel="7th" lastLogin="2015-03-20 09:15:00">)"
        R"(<game id="3" level="4" levelBetFrom="100" levelBetTo="900" maxBet="50" totalBet="321"/>)"
        R"(<game id="5" level="2" levelBetFrom="" levelBetTo="800" maxBet="12x" totalBet="7"/>)"
        R"(<game id="6" level="1" levelBetFrom="-25" levelBetTo="--5" maxBet="+-5" totalBet="0"/>)"
        R"(</razavuVarPlayerInfo>)";
    answer(reply(R"(<playerInfo firstCall="true">)" + info + "</playerInfo>"));
    // Not listening (nothing was sent), so the reply went nowhere: send first.
    EXPECT_EQ(user->playerLevel(), -1);

    service->updateCredits();
    answer(reply(R"(<playerInfo firstCall="true">)" + info + "</playerInfo>"));
    EXPECT_EQ(user->playerLevel(), 7);
    EXPECT_EQ(user->totalBet(), 1500);
    ASSERT_TRUE(user->playerLevelBetSettings());
    EXPECT_EQ(user->playerLevelBetSettings()->playerLevelBetFrom(), 1000);
    EXPECT_EQ(user->playerLevelBetSettings()->playerLevelBetTo(), 5000.5);
    // The amount is kept as text for display, with dots between the thousands: 1234567 becomes
    // "1.234.567".
    EXPECT_EQ(user->biggestWinYet(), "1.234.567");
    // The date is turned round for display: "2015-03-21 14:05:33" loses its seconds, the time
    // moves to the front and slashes replace the dashes.
    EXPECT_EQ(user->biggestWinYetDate(), "14:05, 2015/03/21");
    EXPECT_EQ(user->biggestWinYetGameId(), "17");
    // The last login also loses its seconds but keeps its dashes. It is reported here because the
    // reply says firstCall="true".
    EXPECT_EQ(lastLogins, std::vector<std::string>{"2015-03-20 09:15"});
    ASSERT_TRUE(user->playerInfo());
    EXPECT_EQ(std::string(user->playerInfo()->node().attribute("gameId").value()), "17");

    const auto three = user->getGameLevelBetSettingsByGame("3");
    EXPECT_EQ(three->levelBetFrom(), 100);
    EXPECT_EQ(three->levelBetTo(), 900);
    EXPECT_EQ(three->maxBet(), 50);
    EXPECT_EQ(user->getGameTotalBetById("3"), 321);
    EXPECT_EQ(user->getCurrentLevelForGame("3"), 4);
    const auto five = user->getGameLevelBetSettingsByGame("5");
    EXPECT_EQ(five->levelBetFrom(), 0) << "empty whole text is 0";
    // NaN is unequal even to itself, so it has to be asked for with isnan() and cannot be
    // compared.
    EXPECT_TRUE(std::isnan(five->maxBet())) << "a whole text that is no number";
    const auto six = user->getGameLevelBetSettingsByGame("6");
    // One leading sign belongs to the number; a second one, as in "--5" or "+-5", makes the whole
    // text unreadable.
    EXPECT_EQ(six->levelBetFrom(), -25);
    EXPECT_TRUE(std::isnan(six->levelBetTo())) << "two signs are no number";
    EXPECT_TRUE(std::isnan(six->maxBet())) << "two signs are no number";
    // The games keep the order of the reply, so index 1 is the game with the id 5.
    ASSERT_EQ(user->personalGamesInfo().size(), 3u);
    EXPECT_EQ(std::string(user->personalGamesInfo()[1]->node().attribute("id").value()), "5");
}

TEST_F(GetPlayerInfoServiceTest, BestWinAndLastLoginNeedBothADateAndATime) {
    struct Case {
        const char* what;
        std::string attributes;
        std::string win, date;
        std::size_t lastLogins;
    };
    // What the model holds before any reply, kept so that the cases that must change nothing have
    // something to compare with.
    const std::string win = user->biggestWinYet();
    const std::string date = user->biggestWinYetDate();
    // Date and time are picked out of the text around them, and seconds are not needed: "on
    // 2016-01-02, 23:59" becomes "23:59, 2016/01/02". Win and date go together: when either the
    // date or the time is missing, the win of 99 is not taken over either.
    const std::vector<Case> cases = {
        {"the best win of 21000", R"(bestWinEver="21000" bestWinEverDate="on 2016-01-02, 23:59")",
         "21.000", "23:59, 2016/01/02", 0},
        {"empty date", R"(bestWinEver="99" bestWinEverDate="")", win, date, 0},
        {"date without time", R"(bestWinEver="99" bestWinEverDate="2015-03-21")", win, date, 0},
        {"last login without time", R"(lastLogin="2015-03-21")", win, date, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lastLogins.clear();
        // The first case changes both values, so they are put back before each round; otherwise
        // "unchanged" would mean something different in the later cases.
        user->setBiggestWinYet(win);
        user->setBiggestWinYetDate(date);
        service->updateCredits();
        answer(reply(R"(<playerInfo firstCall="true"><razavuVarPlayerInfo load="true" )" +
                     c.attributes + "/></playerInfo>"));
        EXPECT_EQ(user->biggestWinYet(), c.win);
        EXPECT_EQ(user->biggestWinYetDate(), c.date);
        EXPECT_EQ(lastLogins.size(), c.lastLogins);
    }
    // A last login outside a first call is not reported.
    service->updateCredits();
    answer(reply(R"(<razavuVarPlayerInfo load="true" lastLogin="2015-03-20 09:15:00"/>)"));
    EXPECT_TRUE(lastLogins.empty());
}

TEST_F(GetPlayerInfoServiceTest, CountdownsTakeTheAbsoluteRemainingTime) {
    auto bonus = get<model::BonusTimeModel>();
    auto screens = get<model::LobbyScreenModel>();
    service->updateWheelOfFortuneRemainingTime();
    answer(reply(
        R"(<wheelOfFortune load="true" remainingTime="-30"/><FBFriends load="true" remainingTime="-45s"/>)"));
    // The sign is dropped and the number is read from the front of the text, so "-30" gives 30 and
    // "-45s" gives 45.
    EXPECT_EQ(bonus->wheelOfFortuneDeltaInfo(), 30);
    EXPECT_EQ(bonus->WOFRemainingTime(), 30);
    EXPECT_EQ(bonus->facebookFriendsBonusRemainingTime(), 45);
    EXPECT_TRUE(screens->dailySpinUsed());
    // One second on the manual clock takes one off both countdowns, from 30 to 29 and from 45 to
    // 44.
    time_.advance(1000);
    EXPECT_EQ(bonus->WOFRemainingTime(), 29);
    EXPECT_EQ(bonus->facebookFriendsBonusRemainingTime(), 44);

    service->updateWheelOfFortuneRemainingTime();
    answer(reply(R"(<wheelOfFortune load="true" remainingTime="soon"/>)"));
    // "soon" has no number at its front and counts as 0. No time left to wait means that the daily
    // spin is not used, so the flag set by the first reply is taken back.
    EXPECT_EQ(bonus->WOFRemainingTime(), 0);
    EXPECT_FALSE(screens->dailySpinUsed());
}

TEST_F(GetPlayerInfoServiceTest, PersonalSettingsReadExactOptionNamesWithTrueByDefault) {
    auto game = get<model::GameSettingsModel>();
    auto app = get<model::AppSettingsModel>();
    int gameLoads = 0, appLoads = 0;
    game->settingsValueLoaded().add([&](const auto&) { ++gameLoads; });
    app->settingsValueLoaded().add([&](const auto&) { ++appLoads; });

    // These values are moved away from the defaults on purpose. The empty section below has to
    // bring them back, which shows that a missing option is set to its default and not left as it
    // was.
    game->setSoundFX(false);
    app->setNotificationsEnabled(false);
    app->setCulture("es-ES");
    service->updateCredits();
    answer(reply(R"(<personalSettings load="true"/>)"));
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(appLoads, 1);
    EXPECT_TRUE(game->backgroundMusic() && game->soundFX() && game->gesturesEnabled() &&
                game->followMeEnabled());
    EXPECT_TRUE(app->notificationsEnabled() && app->wofNotificationsEnabled() &&
                app->instructionsEnabled() && app->lobbySoundsEnabled() &&
                app->wofTutorialNotificationsEnabled());
    EXPECT_EQ(app->culture(), "en-GB");

    service->updateCredits();
    // The options each try one rule: a name that does not match, a value in capitals, a name given
    // twice, and game preferences with good JSON, broken JSON and a numeric gameId. One bad option
    // does not keep the ones after it from being read.
    answer(reply(
        R"(<personalSettings load="true">)"
        R"(<option type="soundFX" value="false"/>)"
        R"(<option type="backgroundMusic" value="TRUE"/>)"
        R"(<option type="gesturesEnabled" value="false"/><option type="gesturesEnabled" value="true"/>)"
        R"(<option type="lobbySoundsEnabled" value="false"/>)"
        R"(<option type="culture" value="gr-GR"/>)"
        R"(<option type="userGamePreference_3" value='{"gameId":"3","bet":2,"lines":"20"}'/>)"
        R"(<option type="userGamePreference_4" value='{"gameId":"4",'/>)"
        R"(<option type="userGamePreference_5" value='{"gameId":5,"bet":1}'/>)"
        R"(</personalSettings>)"));
    EXPECT_TRUE(game->soundFX()) << "\"soundFX\" is not the sound-effects option";
    EXPECT_FALSE(game->backgroundMusic()) << "only \"true\" is true";
    EXPECT_FALSE(game->gesturesEnabled()) << "the first option of a name counts";
    EXPECT_FALSE(app->lobbySoundsEnabled());
    // The lobby sounds are handed to the user model as well as to the app settings, so the two
    // must agree after a reply.
    EXPECT_FALSE(user->lobbySounds());
    EXPECT_EQ(app->culture(), "gr-GR");
    EXPECT_EQ(user->getGamePreference("3").value("lines", ""), "20");
    EXPECT_TRUE(user->getGamePreference("4").is_null()) << "invalid JSON is skipped";
    // The gameId is a number here and was a string for game 3, yet both are found under their text
    // form. The value asked for differs from the fallback of 0.0, so a lost preference would not
    // pass unnoticed.
    EXPECT_EQ(user->getGamePreference("5").value("bet", 0.0), 1);
}

TEST_F(GetPlayerInfoServiceTest, FreeCreditsWaitForTheLobbysVisualsAndGoOutOnceWithTheLatest) {
    // While the context counts as not initialized, the free-credits time is held back instead of
    // being sent out with the reply.
    user->setContextInitialized(false);
    service->updateFreeCreditsInfo();
    answer(reply(R"(<freeCredits load="true" remainingTime="100" currentBets="true"/>)"));
    service->updateFreeCreditsInfo();
    answer(reply(R"(<freeCredits load="true" remainingTime="50x" currentBets="TRUE"/>)"));
    EXPECT_TRUE(freeTimes.empty());

    auto visuals = get<signal::VisualContextIntialized>();
    visuals->dispatch();
    // Only the second reply goes out; the 100 of the first has been replaced. "50x" is read as 50,
    // and "TRUE" is not the exact "true", hence false.
    EXPECT_EQ(freeTimes, (std::vector<std::pair<int, bool>>{{50, false}}));
    // The held time is used up by the first dispatch, so a second one must not send it again.
    visuals->dispatch();
    EXPECT_EQ(freeTimes.size(), 1u);

    // With the context initialized the time goes out as soon as the reply is read, and no further
    // dispatch is needed.
    user->setContextInitialized(true);
    service->updateFreeCreditsInfo();
    answer(reply(R"(<freeCredits load="true" remainingTime="20" currentBets="true"/>)"));
    EXPECT_EQ(freeTimes.back(), (std::pair<int, bool>{20, true}));
}

TEST_F(GetPlayerInfoServiceTest, AllowedFreeCreditsSetTheTotalAndTheGameList) {
    auto free = get<model::FreeCreditsModel>();
    user->setContextInitialized(true);
    const std::string allowed =
        R"(<freeCredits load="true" remainingTime="0" allowed="true" totalFreeCredits="300">)"
        R"(<game id="3" amt="100"/><game id="5" amt="200"/></freeCredits>)";
    // Both rounds set the total and the list. UpdateFreeCreditsModel is dispatched only in the
    // round where the model was already marked as updated.
    for (const bool updatedBefore : {false, true}) {
        SCOPED_TRACE(updatedBefore ? "countdown ran out before" : "first time");
        freeModelUpdates = 0;
        free->setHasModelBeenUpdatedFirstTime(updatedBefore);
        service->updateFreeCreditsInfo();
        answer(reply(allowed));
        EXPECT_EQ(user->totalFreeCredits(), 300);
        // Still two after the second round, so the list is replaced by each reply and does not
        // grow.
        ASSERT_EQ(free->freeCreditsList().size(), 2u);
        EXPECT_EQ(std::string(free->freeCreditsList()[1]->node().attribute("amt").value()), "200");
        EXPECT_EQ(freeModelUpdates, updatedBefore ? 1 : 0);
    }
    // Without allowed="true" neither the total of 5 nor game 9 is taken over, and the values of
    // the last allowed reply stay.
    service->updateFreeCreditsInfo();
    answer(reply(
        R"(<freeCredits load="true" allowed="false" totalFreeCredits="5"><game id="9"/></freeCredits>)"));
    EXPECT_EQ(user->totalFreeCredits(), 300);
    EXPECT_EQ(free->freeCreditsList().size(), 2u);
}

TEST_F(GetPlayerInfoServiceTest, ShopPromotionsListSliderImagesFirstThenStyleFiles) {
    auto promotions = get<model::PromotionsModel>();
    auto sources = get<model::GamesSourcesModel>();
    // An items element gives one file, a styles element gives two, its style and its product. Two
    // slides and one styles element therefore make four files.
    const std::string shop =
        R"(<shopPromotionsInfo load="true"><items promo="slide1" duration="5s"/><items promo="slide2" duration="x"/>)"
        R"(<styles style="style1" product="product1"/></shopPromotionsInfo>)";
    sources->setRootResourcesUrl("http://res.test/root");
    service->updateCredits();
    answer(reply(shop));
    const auto slider = promotions->sliderImagesVO();
    const auto all = promotions->networkInformationVO();
    ASSERT_TRUE(slider && all);
    EXPECT_EQ(slider->numObjects(), 2);
    EXPECT_EQ(all->numObjects(), 4);
    EXPECT_EQ(slider->URL(), "http://res.test/root/promotions/");
    std::vector<std::pair<std::string, int>> files;
    for (const auto& item : all->objectsToDowloand()) {
        files.emplace_back(item->file(), item->duration());
    }
    // The duration is the number at the front of the text: "5s" gives 5, "x" gives 0. Style files
    // carry no duration and get 0.
    EXPECT_EQ(files, (std::vector<std::pair<std::string, int>>{
                         {"slide1", 5}, {"slide2", 0}, {"style1", 0}, {"product1", 0}}));
    // Both objects list the same four files, though the slider's numObjects() is 2. Code that
    // walks the slider's images has to stop at that count, and this works only because the images
    // stand before the style files.
    EXPECT_EQ(slider->objectsToDowloand(), all->objectsToDowloand());

    sources->setRootResourcesUrl("");
    service::ResourceSettings::setDefaultPromotionsRoot("http://cdn.test/promo/");
    service->updateCredits();
    answer(reply(shop));
    // The default root is used as it stands, with no promotions folder added, and it is picked up
    // when the next reply is read.
    EXPECT_EQ(promotions->networkInformationVO()->URL(), "http://cdn.test/promo/");
}

// Names the server gives are path segments of the picture addresses, not pieces of a URL.
TEST_F(GetPlayerInfoServiceTest, PromotionPicturesWithOddNamesAreFetchedFromThePromotionsFolder) {
    // A real picture, if a tiny one, because the loader has to turn it into a texture in the end.
    const auto pixels = platform::gpu::encodePng(platform::gpu::Pixels(2, 2));
    const std::string png(pixels.begin(), pixels.end());
    write(server() / "promotions" / "summer sale.png", png);
    write(server() / "promotions" / "odd#name.png", png);
    // A decoy. If the name were cut at the "#", this file could be fetched without any error and
    // the wrong picture would be shown under the right name. The check of the requested paths
    // below would catch that.
    write(server() / "promotions" / "odd.png", png);
    devserver::ResourceHost host;
    host.start(server());
    // Set before the reply is answered, since the address of the pictures is put together while
    // the reply is read.
    get<model::GamesSourcesModel>()->setRootResourcesUrl(host.rootUrl());

    service->updateCredits();
    answer(reply(R"(<shopPromotionsInfo load="true"><items promo="summer sale" duration="3"/>)"
                 R"(<items promo="odd#name" duration="3"/></shopPromotionsInfo>)"));
    auto loader = get<service::ILoaderService>();
    std::vector<std::string> loaded, statuses;
    // Both listeners stand before the load begins, so that neither outcome can be missed.
    get<signal::AssetsLoadedFromNetwork>()->add(
        [&](const std::string& size) { loaded.push_back(size); });
    get<signal::DownloadingAssetsStatus>()->add(
        [&](const std::string& word) { statuses.push_back(word); });
    loader->loadCreditsAssetsFromNetwork(get<model::PromotionsModel>()->networkInformationVO(),
                                         "hd");
    // Waits for either outcome, so a failed download ends the wait at once and shows in the checks
    // below instead of running into the time limit.
    ASSERT_TRUE(pumpUntil([&] { return !loaded.empty() || !statuses.empty(); }));
    host.stop();
    EXPECT_EQ(loaded, std::vector<std::string>{"hd"});
    EXPECT_TRUE(statuses.empty());
    const auto paths = host.requestedPaths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/promotions/odd.png"), 0)
        << "\"#\" does not cut the name short";
    // The textures are kept under the names the server gave, with the blank and the "#", and not
    // under the escaped form an address needs.
    EXPECT_TRUE(loader->assetManagerNetwork()->getTexture("summer sale"));
    EXPECT_TRUE(loader->assetManagerNetwork()->getTexture("odd#name"));
}

// The login's player info: read at once, then the first-call step one second later.
TEST_F(GetPlayerInfoServiceTest, TheLoginsFirstCallFinishesOneSecondLater) {
    struct Case {
        const char* loginType;
        std::string broken;
        bool hasBrokenGame;
        std::string idBrokenGame;
        int checks;
    };
    // The start check depends on the login type and not on whether there is a broken game:
    // "deviceID" gets one check even without a broken game, "facebook" gets none even with one.
    // When hasBrokenGame is "false", the instance id of 42 is ignored and the id in the model is
    // emptied.
    const std::vector<Case> cases = {
        {"deviceID", R"(hasBrokenGame="true" instanceId="42")", true, "42", 1},
        {"facebook", R"(hasBrokenGame="true" instanceId="42")", true, "42", 0},
        {"deviceID", R"(hasBrokenGame="false" instanceId="42")", false, "", 1},
    };
    auto broken = get<model::BrokenGameModel>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loginType) + " " + c.broken);
        setLoginType(c.loginType);
        brokenGameChecks = 0;
        // Starts from the opposite flag and an old id, so that both have to be written by the step
        // for the checks to pass.
        broken->setHasBrokenGame(!c.hasBrokenGame);
        broken->setIdBrokenGame("old");
        pugi::xml_document login;
        login.load_string(
            (R"(<message type="PlayerInfo"><playerInfo firstCall="true"><brokenGame load="true" )" +
             c.broken + "/>" + credits("777") + "</playerInfo>" + kEvents + "</message>")
                .c_str());
        auto element = std::make_shared<model::vo::XmlElement>(login.document_element());
        user->setFirstCallResponse(element);
        int received = 0;
        auto connection = user->firsCallReceivedSignal.add([&] { ++received; });
        takeRan();

        service->handleFirstCallFromLogin(element);
        EXPECT_EQ(creditsModel->credits(), 777);
        EXPECT_TRUE(ranEvents()) << "Events go out at once";
        EXPECT_EQ(service->receivedRequests(), 0u) << "the login's reply is not counted";
        // Stops one millisecond short of the second, to show that the credits were read at once
        // but the broken game and the received signal are still waiting.
        time_.advance(999);
        EXPECT_EQ(received, 0);
        EXPECT_EQ(broken->idBrokenGame(), "old");

        time_.advance(1);
        EXPECT_EQ(received, 1);
        EXPECT_TRUE(user->firstCallReceived());
        EXPECT_EQ(broken->hasBrokenGame(), c.hasBrokenGame);
        EXPECT_EQ(broken->idBrokenGame(), c.idBrokenGame);
        EXPECT_EQ(brokenGameChecks, c.checks);
        EXPECT_EQ(user->firstCallResponse(), nullptr);
        // The listener refers to a counter that ends with this round, while the user model lives
        // on into the next one, so it has to be taken off here.
        connection.disconnect();
    }
}

TEST_F(GetPlayerInfoServiceTest, OnlyAFirstCallHasAFirstCallStep) {
    auto broken = get<model::BrokenGameModel>();
    setLoginType("deviceID");
    // Only a marker: its content does not matter, and the test just checks that the user model
    // still holds this same object. A first-call step would have cleared it.
    auto held = std::make_shared<model::vo::XmlElement>(pugi::xml_document().append_child("x"));
    user->setFirstCallResponse(held);

    // A null element is accepted and sets off nothing, and neither does the ordinary reply below
    // with firstCall="false".
    service->handleFirstCallFromLogin(nullptr);
    service->updateCredits();
    answer(reply(
        R"(<playerInfo firstCall="false"><brokenGame load="true" hasBrokenGame="true" instanceId="8"/></playerInfo>)"));
    // Far beyond the one second after which a first-call step would have run.
    time_.advance(5000);
    // The reply did say hasBrokenGame="true", but the broken game is taken over by the first-call
    // step, and there was none.
    EXPECT_FALSE(broken->hasBrokenGame());
    EXPECT_EQ(brokenGameChecks, 0);
    EXPECT_EQ(user->firstCallResponse(), held);

    // A step still pending when the service goes away does not run.
    pugi::xml_document doc;
    doc.load_string(R"(<message type="PlayerInfo"><playerInfo firstCall="true"/></message>)");
    service->handleFirstCallFromLogin(
        std::make_shared<model::vo::XmlElement>(doc.document_element()));
    // The step was due in a second and would have set the held response to null. That it is still
    // there shows that the step went away with the service.
    service.reset();
    time_.advance(1000);
    EXPECT_EQ(user->firstCallResponse(), held);
}

}  // namespace
