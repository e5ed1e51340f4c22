/*
 * Checks the lookup from action ids to the names used on the wire, and the fixed parameter list of
 * the player info request. Both are plain constant data, so the tests guard against gaps,
 * duplicates and changes of order.
 */
#include "vuvizodizav/net/constants/ActionType.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "vuvizodizav/net/constants/GetPlayerInfoParams.hpp"

using vuvizodizav::net::constants::ActionType;
using vuvizodizav::net::constants::GetPlayerInfoParams;

// An unknown id gives an empty optional, not an empty string or an exception. The -105 case shows
// that the sign counts, since 105 itself is in use.
TEST(ActionType, ResolveNameOfKnownAndUnknownIds) {
    struct Case {
        std::int32_t id;
        std::optional<std::string> name;
    };
    const Case cases[] = {
        {ActionType::Login, "UserLogin"},
        {ActionType::Logout, "UserLogout"},
        {ActionType::GetConfig, "GetConfig"},
        {ActionType::PlayGame, "PlayGame"},
        {ActionType::TicketLogin, "TicketLogin"},
        {ActionType::NonExist, std::nullopt},
        {999, std::nullopt},
        {-1, std::nullopt},
        {-105, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionType::ResolveName(c.id), c.name) << c.id;
}

// A set drops duplicates, so two ids sharing a name would leave it smaller than the list. A new id
// has to be added here by hand to be covered.
TEST(ActionType, EveryIdHasItsOwnName) {
    const std::int32_t ids[] = {
        ActionType::Register,
        ActionType::Login,
        ActionType::LoadProfile,
        ActionType::UpdateProfile,
        ActionType::GetTable,
        ActionType::GetPlayerInfo,
        ActionType::ListOfGames,
        ActionType::GetConfig,
        ActionType::StartGame,
        ActionType::StartPlayGame,
        ActionType::GameResumed,
        ActionType::PlayGame,
        ActionType::PayPalDP,
        ActionType::ExitGame,
        ActionType::Logout,
        ActionType::PreviewGame,
        ActionType::PinRequest,
        ActionType::InitPayOut,
        ActionType::InitPayIn,
        ActionType::InitAndExecutePayIn,
        ActionType::ProcessPromotion,
        ActionType::PaymentTransactionList,
        ActionType::ForgottenPassword,
        ActionType::TicketLogin,
    };
    std::set<std::string> names;
    for (auto id : ids) {
        auto name = ActionType::ResolveName(id);
        // Stops the test before the dereference below, which is undefined on an empty optional.
        ASSERT_TRUE(name) << id;
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), std::size(ids));
}

TEST(GetPlayerInfoParams, AllParamsInRequestOrderAndStable) {
    const auto& params = GetPlayerInfoParams::allParams();
    ASSERT_EQ(params.size(), 5u);
    const char* order[] = {"brokenGame", "mainAccount", "playerUI", "personalSettings",
                           "favorites"};
    for (std::size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i].name, order[i]);
        EXPECT_TRUE(params[i].load);
    }
    // An empty optional does not equal false, so this tells a flag explicitly set to false from
    // one that is absent, as in the next entry.
    EXPECT_EQ(params[0].hasBrokenGame, false);
    EXPECT_FALSE(params[1].hasBrokenGame.has_value());
    // The same address on a second call shows one shared list, so references to its entries stay
    // good.
    EXPECT_EQ(&GetPlayerInfoParams::allParams(), &params);
}
