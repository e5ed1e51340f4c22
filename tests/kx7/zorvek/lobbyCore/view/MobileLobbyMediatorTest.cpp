/*
 * Checks how the lobby gets a promo code out of the link it was opened with. The first test feeds
 * argument lists straight to the parsing function. The second runs a whole context: a link sent
 * through root's invoked signal waits in the user model until the first server reply, and later
 * links go straight to validation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/MobileLobbyMediator.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::UserModel;
using kx7::zorvek::lobbyCore::view::mediator::MobileLobbyMediator;
namespace ls = kx7::zorvek::lobbyCore::signal;
using Args = std::vector<std::string>;

TEST(MobileLobbyMediatorLinks, PromoCodeOfTheLobbysOwnLinkOnly) {
    struct Case {
        Args arguments;
        std::string code;
    };
    const Case cases[] = {
        {{"brenvolt://promo?code=TEN"}, "TEN"},
        {{"brenvolt://promo?from=mail&code=W50&x=1"}, "W50"},
        {{"other://promo?code=TEN"}, ""},
        {{"brenvolt://promo"}, ""},
        {{"brenvolt://promo?codes=TEN"}, ""},
        {{"--flag", "brenvolt://p?code=B"}, "B"},
        // Form-encoded values are decoded; broken escapes and outsized links give nothing.
        {{"brenvolt://promo?code=TEN%2D5+X"}, "TEN-5 X"},
        {{"brenvolt://promo?code=TEN%2"}, ""},
        {{"brenvolt://promo?code=%ZZ"}, ""},
        {{"brenvolt://promo?code=" + std::string(65, 'A')}, ""},
        {{"brenvolt://promo?code=" + std::string(64, 'A')}, std::string(64, 'A')},
        {{"brenvolt://promo?x=" + std::string(2100, 'x') + "&code=TEN"}, ""},
        {{}, ""},
    };
    // The 64 and 65 letter cases pin the longest code accepted. In the 2100 letter case the code
    // itself is good, but the link around it is too long. "codes" shows that the parameter name
    // must match in full.
    for (const auto& c : cases) {
        EXPECT_EQ(MobileLobbyMediator::promoCodeOf(c.arguments), c.code)
            << (c.arguments.empty() ? "" : c.arguments.back());
    }
}

class MobileLobbyMediatorTest : public lobbytest::LobbyContextFixture {};

TEST_F(MobileLobbyMediatorTest, ALinkWaitsForTheFirstPlayerInfoThenValidatesAtOnce) {
    start();
    std::vector<std::pair<std::string, int>> validated;
    auto connection = get<ls::ValidatePromoCode>()->add(
        [&](const auto& vo) { validated.emplace_back(vo->promoCode(), vo->promoCodeType()); });
    auto user = get<UserModel>();

    root->invoked.dispatch(Args{"brenvolt://promo?code=TEN"});
    EXPECT_TRUE(validated.empty());
    EXPECT_EQ(user->invokeArguments(), Args{"brenvolt://promo?code=TEN"});

    // A foreign link neither replaces nor clears the one that waits.
    root->invoked.dispatch(Args{"other://promo?code=NO"});
    EXPECT_EQ(user->invokeArguments(), Args{"brenvolt://promo?code=TEN"});

    // The first login reply of a returning player validates the waiting link, once.
    user->setContextInitialized(true);
    user->setFirstCallReceived(true);
    EXPECT_EQ(validated, (std::vector<std::pair<std::string, int>>{{"TEN", 2}}));
    EXPECT_TRUE(user->invokeArguments().empty());
    // The waiting arguments were emptied by the first reply, so raising the flag again finds
    // nothing to validate.
    user->setFirstCallReceived(true);
    EXPECT_EQ(validated.size(), 1u);
    // With the first reply in, the link is validated during the dispatch itself and no flag has to
    // change.
    root->invoked.dispatch(Args{"brenvolt://promo?code=W50"});
    EXPECT_EQ(validated, (std::vector<std::pair<std::string, int>>{{"TEN", 2}, {"W50", 2}}));
}

}  // namespace
