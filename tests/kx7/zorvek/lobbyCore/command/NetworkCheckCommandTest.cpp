// The network check of the lobby context answers with the device's state of the moment.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"

namespace {

namespace ls = kx7::zorvek::lobbyCore::signal;
using platform::native::NetworkState;

class NetworkCheckTest : public lobbytest::LobbyContextFixture {};

TEST_F(NetworkCheckTest, ACheckCountsAgainAndAnswersOnceWithTheStateOfTheMoment) {
    NetworkState machine{true, false};
    // Polled far apart: a change shows only when the interfaces are read again.
    platform::native::NativeServices::install(
        std::make_shared<platform::native::DesktopNetworkInfo>([&] { return machine; }, 3'600'000));
    start();
    std::vector<bool> answers;
    get<ls::NetworkStatus>()->add([&](const std::shared_ptr<ls::NetworkStatusVO>& s) {
        answers.push_back(s->isConnected());
    });

    machine = {false, false};  // the last interface went down, not yet reported
    get<ls::CheckNetwork>()->dispatch();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "one answer, from a fresh count";

    machine = {true, false};
    get<ls::CheckNetwork>()->dispatch();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
