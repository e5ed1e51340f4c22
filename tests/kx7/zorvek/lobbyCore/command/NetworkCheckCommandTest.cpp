// The network check of the lobby context answers with the device's state of the moment.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"
#include "platform/native/SocialNetwork.hpp"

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

TEST_F(NetworkCheckTest, AKeptSocialSessionLogsInBeforeTheAnswerUntilThePlayerInfoHasCome) {
    auto social = std::make_shared<platform::native::FakeSocialNetwork>();
    social->authenticated = true;
    platform::native::NativeServices::install(social);
    start();
    std::vector<std::string> heard;
    platform::signals::ScopedConnection logins = get<ls::LoginAction>()->add(
        [&](const auto& vo) { heard.push_back("login " + vo->loginType()); });
    platform::signals::ScopedConnection answers =
        get<ls::NetworkStatus>()->add([&](const auto&) { heard.push_back("status"); });
    const auto check = [&] {
        heard.clear();
        get<ls::CheckNetwork>()->dispatch();
        return heard;
    };
    using Heard = std::vector<std::string>;
    EXPECT_EQ(check(), (Heard{"login facebook", "status"}));

    // Offline as last counted, or without a session: only the answer.
    network->setState({false, false});
    EXPECT_EQ(check(), Heard{"status"});
    network->setState({true, true});
    social->authenticated = false;
    EXPECT_EQ(check(), Heard{"status"});

    // Once the first player info is in, never again.
    social->authenticated = true;
    get<kx7::zorvek::lobbyCore::model::UserModel>()->setFirstCallReceived(true);
    EXPECT_EQ(check(), Heard{"status"});
}

}  // namespace
