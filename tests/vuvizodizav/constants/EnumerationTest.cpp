/*
 * Checks the constant classes of the framework: that the enumerations refuse to be constructed,
 * and that game ids and asset types are looked up by exact text, with an empty optional for an
 * unknown one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Errors.hpp"
#include "vuvizodizav/constants/AssetType.hpp"
#include "vuvizodizav/constants/GameName.hpp"
#include "vuvizodizav/constants/GameType.hpp"
#include "vuvizodizav/game/GameAction.hpp"
#include "vuvizodizav/game/GameState.hpp"
#include "vuvizodizav/net/constants/ActionType.hpp"
#include "vuvizodizav/net/constants/GamePlayMode.hpp"
#include "vuvizodizav/net/constants/GetPlayerInfoParams.hpp"
#include "vuvizodizav/net/constants/ServerAction.hpp"

namespace constants = vuvizodizav::constants;
namespace net = vuvizodizav::net::constants;
namespace game = vuvizodizav::game;

TEST(Enumerations, ConstructingOneThrowsWithItsClassName) {
    struct Case {
        const char* name;
        std::function<void()> construct;
    };
    const Case cases[] = {
        {"ActionType", [] { net::ActionType{}; }},
        {"ServerAction", [] { net::ServerAction{}; }},
        {"GamePlayMode", [] { net::GamePlayMode{}; }},
        {"GetPlayerInfoParams", [] { net::GetPlayerInfoParams{}; }},
        {"GameState", [] { game::GameState{}; }},
        {"GameAction", [] { game::GameAction{}; }},
        {"GameName", [] { constants::GameName{}; }},
        {"AssetType", [] { constants::AssetType{}; }},
    };
    for (const auto& c : cases) {
        try {
            c.construct();
            // Does not stop the test, so the remaining classes are still tried.
            ADD_FAILURE() << c.name << " was constructed";
        } catch (const platform::core::IllegalOperationError& e) {
            // The class name leads the message, so for GameName it reads "GameName class is not to
            // be instantiated, but use it as enumeration".
            EXPECT_EQ(e.message(), std::string(c.name) +
                                       " class is not to be instantiated, but use it as "
                                       "enumeration");
        }
    }
    // GameType is the exception: it can be constructed.
    EXPECT_NO_THROW({ [[maybe_unused]] constants::GameType kinds; });
}

TEST(GameName, LookupsBothWays) {
    struct Case {
        const char* id;
        std::optional<std::string> title;
    };
    // Ids are text, not numbers: "15" is known and "015" is not. An entry with no title expects
    // the lookup to find nothing and skips the way back.
    const Case cases[] = {
        {"15", "Agavor7"},    {"44", "FestolinP"}, {"6", "Selkora"},      {"mobile", "MobileSufix"},
        {"27", std::nullopt}, {"", std::nullopt},  {"015", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(constants::GameName::getGameById(c.id), c.title) << c.id;
        if (c.title) {
            EXPECT_EQ(constants::GameName::getIdByGameName(*c.title), c.id);
        }
    }
    // Part of a title is not enough: the full "Agavor7" has an id, "Agavor" has none.
    EXPECT_EQ(constants::GameName::getIdByGameName("Agavor"), std::nullopt);
}

TEST(AssetType, ConstantNameByValue) {
    EXPECT_EQ(constants::AssetType::getAssetTypeByKey("Image"), "IMAGE");
    EXPECT_EQ(constants::AssetType::getAssetTypeByKey("AWD"), "AWD");
    // The key is the constant's value, "Image", and the answer its name, "IMAGE". Neither another
    // case nor the name itself works as a key.
    EXPECT_EQ(constants::AssetType::getAssetTypeByKey("image"), std::nullopt);
    EXPECT_EQ(constants::AssetType::getAssetTypeByKey("IMAGE"), std::nullopt);
}
