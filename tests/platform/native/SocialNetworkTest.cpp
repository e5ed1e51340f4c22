// The desktop social-network sandbox: the account file decides who the network pretends the
// user is, and every answer comes on the scheduler, after the asking call.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/native/DesktopSocialNetwork.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/ManualTime.hpp"

namespace {

namespace fs = std::filesystem;
using namespace platform::native;
using platform::runtime::AppFiles;

class SocialSandboxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("social-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        previous_ = AppFiles::storageFolder();
        AppFiles::setStorageFolder(folder_);
    }
    void TearDown() override {
        AppFiles::setStorageFolder(previous_);
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    void writeAccount(const std::string& json) {
        std::ofstream(folder_ / DesktopSocialNetwork::kDefaultFile) << json;
    }
    void listen(ISocialNetwork& network) {
        network.onEvent.add([this](SocialEvent e) { events.push_back(e); });
        network.onData.add([this](const SocialData& d) { data.push_back(d); });
    }

    support::ManualTime time_;
    std::vector<SocialEvent> events;
    std::vector<SocialData> data;

  private:
    fs::path folder_;
    fs::path previous_;
};

const char* kAccount = R"({"id":"42","name":"Ann","email":"ann@example.org","accessToken":"tok",
    "friends":[{"id":"7","name":"Bo","username":"bo","scores":3}],"score":1500})";

TEST_F(SocialSandboxTest, WithoutAUsableAccountNothingIsAuthenticatedAndLoginFails) {
    const char* files[] = {nullptr, "not json", R"(["array"])", R"({"id":"42","name":"Ann"})"};
    for (const char* file : files) {
        SCOPED_TRACE(file ? file : "no file");
        if (file) {
            writeAccount(file);
        }
        events.clear();
        data.clear();
        DesktopSocialNetwork network;
        listen(network);
        EXPECT_TRUE(network.isSupported());
        EXPECT_FALSE(network.isAuthenticated());
        network.login({"email", "user_friends"});
        network.requestUserData();
        network.requestFriends(25);
        EXPECT_TRUE(events.empty()) << "answered inside the call";
        time_.advance(1);
        EXPECT_EQ(events, std::vector<SocialEvent>{SocialEvent::LoginFailed});
        EXPECT_TRUE(data.empty());
    }
}

TEST_F(SocialSandboxTest, TheAccountLogsInAndAnswersEachRequestInItsForm) {
    writeAccount(kAccount);
    DesktopSocialNetwork network;
    listen(network);
    EXPECT_TRUE(network.isAuthenticated()) << "a remembered session";
    network.login({"email", "user_friends"});
    time_.advance(1);
    ASSERT_EQ(events, std::vector<SocialEvent>{SocialEvent::LoggedIn});

    network.requestUserData();
    network.requestFriends(25);
    network.requestScores();
    time_.advance(1);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].kind, "user");
    EXPECT_EQ(
        data[0].data,
        nlohmann::json(
            {{"id", "42"}, {"name", "Ann"}, {"email", "ann@example.org"}, {"accessToken", "tok"}}));
    EXPECT_EQ(data[0].accessToken, "tok");
    EXPECT_EQ(data[1].kind, "friends");
    EXPECT_EQ(data[1].data["data"][0]["id"], "7");
    EXPECT_EQ(data[2].kind, "scores");
    EXPECT_EQ(data[2].data["data"][0]["score"], 1500);
}

TEST_F(SocialSandboxTest, LogoutEndsTheSessionAtOnceAndReportsItLater) {
    writeAccount(kAccount);
    DesktopSocialNetwork network;
    listen(network);
    network.logout();
    EXPECT_FALSE(network.isAuthenticated());
    EXPECT_TRUE(events.empty());
    time_.advance(1);
    EXPECT_EQ(events, std::vector<SocialEvent>{SocialEvent::LoggedOut});

    network.requestUserData();
    time_.advance(1);
    EXPECT_TRUE(data.empty()) << "no session, no data";

    network.login({});
    time_.advance(1);
    EXPECT_TRUE(network.isAuthenticated());
    EXPECT_EQ(events.back(), SocialEvent::LoggedIn);
}

TEST_F(SocialSandboxTest, TheAccountCanBeSetToCancelOrFailLogins) {
    const std::pair<const char*, SocialEvent> cases[] = {
        {"cancel", SocialEvent::LoginCancelled},
        {"fail", SocialEvent::LoginFailed},
    };
    for (const auto& [answer, expected] : cases) {
        SCOPED_TRACE(answer);
        writeAccount(std::string(R"({"id":"42","accessToken":"tok","loginAnswer":")") + answer +
                     "\"}");
        events.clear();
        DesktopSocialNetwork network;
        listen(network);
        EXPECT_FALSE(network.isAuthenticated());
        network.login({});
        time_.advance(1);
        EXPECT_EQ(events, std::vector<SocialEvent>{expected});
    }
}

TEST_F(SocialSandboxTest, AnAnswerDueAfterTheNetworkIsGoneIsDropped) {
    writeAccount(kAccount);
    auto network = std::make_unique<DesktopSocialNetwork>();
    network->login({});
    network->requestUserData();
    network.reset();
    time_.advance(1);  // would touch the destroyed object
    SUCCEED();
}

TEST_F(SocialSandboxTest, FriendsComeAPageAtATimeAndInvitesAreSentOnlyInASession) {
    nlohmann::json account = nlohmann::json::parse(kAccount);
    account["friends"] = nlohmann::json::array();
    for (int i = 0; i < 60; ++i) {
        account["friends"].push_back({{"id", std::to_string(i)}, {"name", "F"}});
    }
    writeAccount(account.dump());
    DesktopSocialNetwork network;
    listen(network);
    for (const int limit : {25, 30, 100}) {
        data.clear();
        network.requestFriends(limit);
        time_.advance(1);
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0].data["data"].size(), std::size_t(std::min(limit, 60)));
        EXPECT_EQ(data[0].errorCode, 0);
    }
    network.inviteFriends("https://invite.test/");
    time_.advance(1);
    EXPECT_EQ(events.back(), SocialEvent::InviteCompleted);
    EXPECT_EQ(network.invitesSent(), 1);

    network.logout();
    network.inviteFriends("https://invite.test/");
    time_.advance(1);
    EXPECT_EQ(events.back(), SocialEvent::InviteCancelled);
    EXPECT_EQ(network.invitesSent(), 1);
}

}  // namespace
