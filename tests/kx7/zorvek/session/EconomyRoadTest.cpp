// Free credits counted down, made due and collected, and a promo code activated, in the whole
// lobby context logged in as a guest against the loopback server on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "devserver/LobbyActions.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::CreditsModel;
using kx7::zorvek::lobbyCore::model::FreeCreditsModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using Celebration = std::shared_ptr<vuvizodizav::vo::PromoCodeNotificationVO>;

class EconomyRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    // Logged in with the lobby's visuals up, so the free-credits times reach the model.
    void enterLobby() {
        logInAsGuest();
        get<UserModel>()->setContextInitialized(true);
        get<ls::VisualContextIntialized>()->dispatch();
    }
    std::int64_t serverCredits() {
        auto& state = devserver::lobbyState(server);
        return state.credits(state.userIdOf(get<UserModel>()->uToken()));
    }
};

TEST_F(EconomyRoadTest, FreeCreditsCountDownComeDueAndAreCollectedAndCountedUp) {
    enterLobby();
    auto model = get<FreeCreditsModel>();
    EXPECT_TRUE(model->counting()) << "the server's 1800 s";
    std::vector<std::string> ready;
    get<ls::FreeCreditsReady>()->add(
        [&](const std::shared_ptr<kx7::zorvek::lobbyCore::view::vo::FreeCreditsReadyVO>& vo) {
            ready.push_back(vo->id());
        });
    std::map<std::string, std::string> amounts;
    get<ls::FreeCreditsModelUpdated>()->add(
        [&](const std::map<std::string, std::string>& a) { amounts = a; });

    // Three seconds left: each tick shows what is left, the end asks the server again.
    devserver::lobbyState(server).setFreeCreditsRemainingTime(3);
    get<ls::CheckNewFreeCredits>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return !model->textTime().empty(); }));
    EXPECT_EQ(model->textTime().substr(0, 7), "00:00:0") << "seconds left, not the 1800";
    ASSERT_TRUE(pump_.within(3000, [&] { return model->isReady(); }));
    EXPECT_EQ(model->textTime(), "00:00:00");
    ASSERT_TRUE(pumpUntil([&] { return !ready.empty(); }));
    EXPECT_EQ(ready.front(), "header");
    EXPECT_EQ(ready.size(), 19u) << "the header and the 18 games";
    EXPECT_EQ(amounts.at("14"), "100") << "100 a level; game 14 is at level 1";
    EXPECT_EQ(amounts.at("25"), "1.800");

    // Collected: the server pays 100 x (1 + ... + 18), the countdown starts again and the meter
    // counts up to the server's balance.
    // The server counts in real time, which the manual clock outruns.
    devserver::lobbyState(server).setFreeCreditsRemainingTime(0);
    const std::int64_t before = serverCredits();
    bool closed = false;
    get<ls::CloseButtonsFreeCreditsCollected>()->add([&](bool promo) { closed = !promo; });
    get<ls::CollectFreeCredits>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_EQ(serverCredits(), before + 17100);
    EXPECT_TRUE(model->counting());
    auto credits = get<CreditsModel>();
    ASSERT_TRUE(pump_.within(4000, [&] { return credits->credits() == before + 17100; }));
    EXPECT_EQ(credits->creditsFormatted(),
              kx7::zorvek::lobbyCore::model::groupedCredits(double(before + 17100)));

    // Not due again: the server refuses, the countdown goes on untouched.
    pump_.advance(1000);
    const std::string shown = model->textTime();
    std::vector<std::string> errors;
    get<ls::ServiceErrorCodeSignal>()->add(
        [&](const std::shared_ptr<ls::vo::HandleErrorCodeVO>& e) {
            errors.push_back(e->errorCode() + " " + e->sourceName());
        });
    get<ls::CollectFreeCredits>()->dispatch();
    ASSERT_TRUE(pumpUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors[0], "20010 FreeCreditsUpdateService");
    pump_.advance(1000);
    EXPECT_FALSE(model->isReady());
    EXPECT_NE(model->textTime(), shown) << "still counting";
    EXPECT_EQ(serverCredits(), before + 17100);
}

TEST_F(EconomyRoadTest, APromoCodeIsActivatedOnceCelebratedInTheLobbyOrHandedToTheGame) {
    enterLobby();
    std::vector<Celebration> lobby;
    get<ls::PromoCodeLobbyNotificationReadySignal>()->add(
        [&](const Celebration& c) { lobby.push_back(c); });
    std::vector<std::string> refused;
    get<ls::PromoCodeActivationFailed>()->add([&](const std::string& c) { refused.push_back(c); });
    const std::int64_t before = serverCredits();
    auto activate = [&](const std::string& code) {
        get<ls::ValidatePromoCode>()->dispatch(std::make_shared<ls::vo::PromoCodeVO>(code, 2));
    };

    activate("WELCOME50");
    ASSERT_TRUE(pumpUntil([&] { return !lobby.empty(); }));
    EXPECT_EQ(lobby[0]->amountWon, "10.000");
    EXPECT_EQ(lobby[0]->infoText, "promoCodeInfoValid");
    EXPECT_EQ(get<UserModel>()->activationPromoCodeAmountWon(), "10000");
    EXPECT_EQ(serverCredits(), before + 10000);

    // Twice, and a code the server does not know: refused and told, nothing celebrated.
    activate("WELCOME50");
    activate("NOPE");
    ASSERT_TRUE(pumpUntil([&] { return refused.size() == 2; }));
    // Both were in flight at once: their replies come in either order.
    std::sort(refused.begin(), refused.end());
    EXPECT_EQ(refused, (std::vector<std::string>{"30206", "30210"}));
    EXPECT_EQ(lobby.size(), 1u);
    EXPECT_EQ(serverCredits(), before + 10000);

    // During a game the game gets the celebration and the credits for its meter.
    auto user = get<UserModel>();
    user->setIsUserPlaying(true);
    std::vector<Celebration> inGame;
    user->promoCodeCreditsReceived()->add([&](const Celebration& c) { inGame.push_back(c); });
    std::vector<std::int32_t> meter;
    user->updateCreditMeterBarInsideGame()->add([&](std::int32_t c) { meter.push_back(c); });
    activate("10K");
    ASSERT_TRUE(pumpUntil([&] { return !inGame.empty(); }));
    EXPECT_EQ(inGame[0]->amountWon, "10.000");
    EXPECT_EQ(meter, std::vector<std::int32_t>{10000});
    EXPECT_EQ(lobby.size(), 1u);
}

}  // namespace
