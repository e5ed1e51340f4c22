// Social data arriving from the network: where each kind goes in the user model, and when the
// friends' statistics are asked for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/command/SocialCommands.hpp"
#include "kx7/zorvek/lobbyCore/command/UserModelContextFixture.hpp"
#include "platform/inject/Context.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
namespace fb = kx7::zorvek::facebookService;
using nlohmann::json;

// Stands in for the statistics service and keeps the friend strings in the order they were asked
// for, so a test can check the exact text as well as that nothing was asked.
class RecordingStatistics : public service::IGetFacebookFriendStatisticsService {
  public:
    void initialize() override {}
    void requestUserFriendsStatistics(const std::string& friends) override {
        requests.push_back(friends);
    }
    std::vector<std::string> requests;
};

class UserDataRecievedCommandTest : public lobbytest::UserModelContextFixture {
  protected:
    void SetUp() override {
        UserModelContextFixture::SetUp();
        // The command is handed this same object, so its requests show up in statistics->requests.
        context->injector().mapValue<service::IGetFacebookFriendStatisticsService>(statistics);
        context->commandMap()
            .map<fb::mobile::signal::UserDataRecieved>()
            .toCommand<command::UserDataRecievedCommand>();
        startContext();
    }
    // Sends the data through the injector's own instance of the signal, the one the command is
    // mapped to. The command has finished when dispatch returns, so tests check the model straight
    // after.
    void receive(json data, const char* type) {
        context->injector().getInstance<fb::mobile::signal::UserDataRecieved>()->dispatch(
            std::make_shared<fb::mobile::vo::UserDataVO>(std::move(data), type, "tok"));
    }
    // Two friends under "data", whose ids the command joins with a comma to "7,8".
    static json friends() {
        return {{"data",
                 {{{"id", "7"}, {"name", "Bo"}, {"username", "bo"}, {"scores", 3}},
                  {{"id", "8"}, {"name", "Cy"}, {"username", "cy"}, {"scores", 0}}}}};
    }

    std::shared_ptr<RecordingStatistics> statistics = std::make_shared<RecordingStatistics>();
};

TEST_F(UserDataRecievedCommandTest, AnyArrivalConfirmsTheSocialLoginAndAProfileGoesToTheModel) {
    userModel->setFacebookLogInToBeConfirmed(true);
    int updates = 0;
    userModel->userDataUpdated.add([&] { ++updates; });
    receive({{"id", "42"}, {"name", "Ann"}, {"email", "a@b.c"}}, "user");
    EXPECT_FALSE(userModel->facebookLogInToBeConfirmed());
    EXPECT_EQ(userModel->facebookID(), "42");
    EXPECT_EQ(updates, 1);

    // The flag is raised again because the profile above has cleared it. An unknown type with an
    // empty object must clear it too, so clearing does not depend on the type.
    userModel->setFacebookLogInToBeConfirmed(true);
    receive(json::object(), "unknown");
    EXPECT_FALSE(userModel->facebookLogInToBeConfirmed());
}

TEST_F(UserDataRecievedCommandTest, FirstFriendsOfANewInstallationAskForTheirStatistics) {
    userModel->setFirstInstallation(true);
    receive(friends(), "friends");
    EXPECT_EQ(userModel->friendsList(), "7,8");
    EXPECT_EQ(statistics->requests, std::vector<std::string>{"7,8"});
    ASSERT_TRUE(userModel->userFriendsDataVO());
    EXPECT_EQ(userModel->userFriendsDataVO()->data(), friends());
    EXPECT_EQ(userModel->userFacebookFriends(), 0u) << "not in the model until the statistics";
}

// The same friends arrive twice. With neither flag set, the first arrival leaves no request, no
// list and no friends; once setHasFacebookUserDataUpdated(true) is called, the second one puts
// both into the model, still without a request.
TEST_F(UserDataRecievedCommandTest, FriendsGoToTheModelOnlyOnceTheirStatisticsAreThere) {
    userModel->setFirstInstallation(false);
    receive(friends(), "friends");
    EXPECT_TRUE(statistics->requests.empty());
    EXPECT_EQ(userModel->userFacebookFriends(), 0u);
    EXPECT_EQ(userModel->friendsList(), "");

    userModel->setHasFacebookUserDataUpdated(true);
    receive(friends(), "friends");
    EXPECT_TRUE(statistics->requests.empty());
    EXPECT_EQ(userModel->userFacebookFriends(), 2u);
}

}  // namespace
