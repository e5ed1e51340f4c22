// Push registration after login: the desktop's token reaches the server with the platform, once,
// and no log line shows it.
#include <gtest/gtest.h>

#include <string>

#include "devserver/LobbyActions.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"

namespace {

using PushRoadTest = lobbytest::GuestLobbyFixture;

TEST_F(PushRoadTest, TheTokenReachesTheServerAfterLoginAndIsMaskedInTheLog) {
    logInAsGuest();
    auto user = get<kx7::zorvek::lobbyCore::model::UserModel>();
    auto& lobby = devserver::lobbyState(server);
    ASSERT_TRUE(pumpUntil([&] { return !lobby.pushToken(user->serverUserId()).empty(); }));
    const std::string token = lobby.pushToken(user->serverUserId());
    EXPECT_EQ(token.rfind("desktop-", 0), 0u) << token;
    ASSERT_TRUE(pump_.settle());
    std::size_t sent = 0;
    for (const auto& request : server.requests()) {
        sent += request.actionType == "SendPushData";
    }
    EXPECT_EQ(sent, 1u);
    for (const std::string& line : logLines) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
}

}  // namespace
