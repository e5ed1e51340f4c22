// The social sandbox in the built client against the loopback server, on the stepped clock: a
// social session kept in the storage folder logs in by itself, the left promotions banner opens
// the profile, and the friends' photos come from the loopback server.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ClientRig.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"

namespace {

namespace fs = std::filesystem;

// Window pixels of a 1136 x 640 run (two per stage unit): the left promotions banner.
constexpr const char* kBannerTap = "1350:220,588";
constexpr int kLobby = 1340;
constexpr int kProfile = 2100;

class SocialRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("social-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        apptest::serveSampleGames(server, dir / "storage");
        const fs::path sandbox = fs::path(ML_ASSETS_DIR) / "server/social/social-sandbox.json";
        fs::copy_file(sandbox, dir / "storage/social-sandbox.json");
        ASSERT_TRUE(devserver::lobbyState(server).presetSocialSandbox(sandbox));
    }
    void TearDown() override {
        server.stop();
        fs::remove_all(dir);
    }
    fs::path dir;
    devserver::Server server;
};

TEST_F(SocialRoadTest, AKeptSessionLogsInAndTheBannerShowsTheProfileWithPhotosFromTheServer) {
    const std::vector<std::pair<int, std::string>> shots = {{kLobby, "social-lobby.png"},
                                                            {kProfile, "social-profile.png"}};
    std::vector<std::string> args = {"--headless", "--virtual-time",
                                     "--storage",  (dir / "storage").string(),
                                     "--frames",   std::to_string(kProfile + 10),
                                     "--tap",      kBannerTap};
    for (const auto& [frame, name] : shots) {
        fs::remove(apptest::keptShot(name));
        args.insert(args.end(),
                    {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
    }
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;

    const auto profile = apptest::readPng(apptest::keptShot("social-profile.png"));
    ASSERT_GT(profile.width, 0) << client.output;
    // The friends' photos: the sample faces' skin on the list's right half.
    int skin = 0;
    for (int y = 150; y < 640; ++y) {
        for (int x = 568; x < 700; ++x) {
            const std::uint8_t* c = profile.at(x, y);
            skin += c[0] > 220 && c[1] > 190 && c[1] < 225 && c[2] > 160 && c[2] < 200 ? 1 : 0;
        }
    }
    EXPECT_GT(skin, 2000) << client.output;
}

}  // namespace
