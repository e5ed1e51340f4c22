// The social sandbox in the built client against the loopback server, with synthetic touches on
// the stepped clock: a social session kept in the storage folder logs in by itself, the left
// promotions banner opens the profile, and the friends' photos come from the loopback server;
// the friends list filters and loads more, the nickname is edited and saved, and the side
// menu leads back to the lobby; signing out shows the registration window, whose guest login
// leads to the lobby; a refused social login goes back to the lobby by itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ClientRig.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"

#include <pugixml.hpp>

namespace {

namespace fs = std::filesystem;

// Window pixels of a 1136 x 640 run (two per stage unit): the left promotions banner.
constexpr const char* kBannerTap = "1350:220,588";
constexpr int kLobby = 1340;
constexpr int kProfile = 2100;

// The profile's road, frames and window pixels.
constexpr const char* kBiggestWinTap = "2110:850,110";
constexpr int kBiggestWinShown = 2150;
constexpr const char* kMyFriendsTap = "2160:660,110";
// Flicks to the list's end, then a slow pull past it.
constexpr const char* kFlicks[] = {"2170:850,600:850,160:6", "2185:850,600:850,160:6",
                                   "2200:850,600:850,160:6", "2215:850,600:850,160:6",
                                   "2230:850,600:850,160:6"};
constexpr const char* kPullPastTheEnd = "2330:850,600:850,250:30";
constexpr int kMoreShown = 2500;
constexpr const char* kEditTap = "2520:541,207";
constexpr int kEditorOpen = 2560;
constexpr const char* kEditTapAgain = "2580:541,207";
constexpr const char* kMenuButtonTap = "2650:40,24";
constexpr const char* kMenuLobbyTap = "2720:150,40";
constexpr int kBackOnGrid = 2950;

// The share of pixels of the region below the top bar that differ clearly between two shots.
double changed(const platform::gpu::Pixels& a, const platform::gpu::Pixels& b) {
    int differ = 0;
    int all = 0;
    for (int y = 80; y < 640; y += 2) {
        for (int x = 0; x < 1136; x += 2) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            const int d = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
            differ += d > 90 ? 1 : 0;
            ++all;
        }
    }
    return double(differ) / all;
}

// Window pixels of x0..x1 by y0..y1: how many are near white, and the share that differ clearly
// between two shots.
int whites(const platform::gpu::Pixels& a, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = a.at(x, y);
            n += p[0] > 220 && p[1] > 220 && p[2] > 220 ? 1 : 0;
        }
    }
    return n;
}
double changedIn(const platform::gpu::Pixels& a, const platform::gpu::Pixels& b, int x0, int y0,
                 int x1, int y1) {
    int differ = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = a.at(x, y);
            const std::uint8_t* q = b.at(x, y);
            differ += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 90;
        }
    }
    return double(differ) / ((x1 - x0) * (y1 - y0));
}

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
    // Adds a shot of frame, kept as name, to args.
    static void shoot(std::vector<std::string>& args, int frame, const std::string& name) {
        fs::remove(apptest::keptShot(name));
        args.insert(args.end(),
                    {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
    }
    // The requests of the server of one action type, in order.
    std::vector<devserver::Request> requestsOf(const std::string& actionType) const {
        std::vector<devserver::Request> out;
        for (const auto& request : server.requests()) {
            if (request.actionType == actionType) {
                out.push_back(request);
            }
        }
        return out;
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

TEST_F(SocialRoadTest, TheProfileFiltersLoadsMoreFriendsSavesTheNicknameAndTheMenuLeadsOut) {
    std::vector<std::string> args = {"--headless", "--virtual-time",
                                     "--storage",  (dir / "storage").string(),
                                     "--frames",   std::to_string(kBackOnGrid + 10),
                                     "--tap",      kBannerTap,
                                     "--tap",      kBiggestWinTap,
                                     "--tap",      kMyFriendsTap,
                                     "--drag",     kPullPastTheEnd,
                                     "--tap",      kEditTap,
                                     "--tap",      kEditTapAgain,
                                     "--tap",      kMenuButtonTap,
                                     "--tap",      kMenuLobbyTap};
    for (const char* flick : kFlicks) {
        args.insert(args.end(), {"--drag", flick});
    }
    shoot(args, kLobby, "friends-lobby.png");
    shoot(args, kProfile, "friends-profile.png");
    shoot(args, kBiggestWinShown, "friends-biggest-win.png");
    shoot(args, kMoreShown, "friends-more.png");
    shoot(args, kEditorOpen, "friends-nickname-editor.png");
    shoot(args, kBackOnGrid, "friends-back-on-grid.png");
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;

    const auto lobby = apptest::readPng(apptest::keptShot("friends-lobby.png"));
    const auto profile = apptest::readPng(apptest::keptShot("friends-profile.png"));
    const auto biggest = apptest::readPng(apptest::keptShot("friends-biggest-win.png"));
    const auto more = apptest::readPng(apptest::keptShot("friends-more.png"));
    const auto editor = apptest::readPng(apptest::keptShot("friends-nickname-editor.png"));
    const auto back = apptest::readPng(apptest::keptShot("friends-back-on-grid.png"));
    for (const auto* shot : {&lobby, &profile, &biggest, &more, &editor, &back}) {
        ASSERT_GT(shot->width, 0) << client.output;
    }
    EXPECT_GT(changed(lobby, profile), 0.3) << "the profile is shown";

    // "BIGGEST WIN" takes its orange; "MY FRIENDS" goes white.
    const std::uint8_t* orange = biggest.at(850, 86);
    EXPECT_TRUE(orange[0] > 190 && orange[1] > 120 && orange[1] < 180 && orange[2] < 90)
        << int(orange[0]) << "," << int(orange[1]) << "," << int(orange[2]);
    const std::uint8_t* white = biggest.at(660, 86);
    EXPECT_TRUE(white[0] > 220 && white[1] > 220 && white[2] > 220)
        << int(white[0]) << "," << int(white[1]) << "," << int(white[2]);

    // Pulled past the end: the statistics of the five new friends only are asked for.
    const auto statistics = requestsOf("GetFacebookFriendsStatistics");
    ASSERT_GE(statistics.size(), 2u) << client.output;
    pugi::xml_document last;
    ASSERT_TRUE(last.load_string(statistics.back().body.c_str()));
    const std::string friends =
        last.select_node("//request[@listOfFriends]").node().attribute("listOfFriends").value();
    EXPECT_NE(friends.find("sf-30"), std::string::npos) << friends;
    EXPECT_EQ(friends.find("sf-25"), std::string::npos) << friends;

    // The edit icon opens the editor over the nickname; the next tap saves what it holds.
    EXPECT_GT(changed(more, editor), 0.0005) << "the editor shows";
    // The nickname shows once, typed in the editor bar (the card's own line hides), and
    // nothing lands on the "Last login" line below it.
    EXPECT_GT(whites(editor, 190, 188, 510, 232), 800) << "the typed text is in the bar";
    EXPECT_LT(changedIn(more, editor, 188, 238, 568, 300), 0.03) << "the last login line";
    EXPECT_LT(changedIn(more, editor, 160, 100, 568, 170), 0.01) << "the name above";
    const auto saves = requestsOf("UserDataManipulation");
    bool saved = false;
    for (const auto& request : saves) {
        saved = saved || request.body.find("UpdateNickName") != std::string::npos;
    }
    EXPECT_TRUE(saved) << client.output;

    // The side menu's "Lobby" leads back to the grid.
    EXPECT_LT(changed(lobby, back), 0.1);
}

TEST_F(SocialRoadTest, ARefusedSocialLoginFromTheBannerGoesBackToTheLobby) {
    // The registration window, then the guest's lobby.
    constexpr const char* kGuestTap = "600:440,452";
    constexpr int kGuestLobby = 1340;
    // The tiles close for the profile; the refusal comes before they have.
    constexpr int kLeaving = 1365;
    constexpr int kRefusedBack = 1700;
    for (const char* answer : {"cancel", "fail"}) {
        SCOPED_TRACE(answer);
        // A first start of its own, with the sandbox set to refuse.
        const fs::path storage = dir / answer;
        fs::create_directories(storage);
        const std::string urlStore = platform::runtime::LocalStore::fileNameFor("serverURL");
        fs::copy_file(dir / "storage" / urlStore, storage / urlStore);
        nlohmann::json account;
        std::ifstream(dir / "storage/social-sandbox.json") >> account;
        account["loginAnswer"] = answer;
        std::ofstream(storage / "social-sandbox.json") << account.dump();
        std::vector<std::string> args = {"--headless", "--virtual-time",
                                         "--storage",  storage.string(),
                                         "--frames",   std::to_string(kRefusedBack + 10),
                                         "--tap",      kGuestTap,
                                         "--tap",      kBannerTap};
        const std::string stem = std::string("refused-") + answer;
        shoot(args, kGuestLobby, stem + "-lobby.png");
        shoot(args, kLeaving, stem + "-leaving.png");
        shoot(args, kRefusedBack, stem + "-back.png");
        const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
        ASSERT_EQ(client.status, 0) << client.output;
        const auto lobby = apptest::readPng(apptest::keptShot(stem + "-lobby.png"));
        const auto leaving = apptest::readPng(apptest::keptShot(stem + "-leaving.png"));
        const auto back = apptest::readPng(apptest::keptShot(stem + "-back.png"));
        for (const auto* shot : {&lobby, &leaving, &back}) {
            ASSERT_GT(shot->width, 0) << client.output;
        }
        EXPECT_GT(changed(lobby, leaving), 0.05) << "the banner's tap took the grid away";
        EXPECT_LT(changed(lobby, back), 0.1) << "the lobby is shown again";
    }
}

TEST_F(SocialRoadTest, SigningOutShowsTheRegistrationWindowWhoseGuestLoginLeadsToTheLobby) {
    constexpr const char* kSignOutTap = "2110:86,258";
    constexpr int kRegistrationShown = 2390;
    constexpr const char* kGuestTap = "2400:440,452";
    constexpr int kGuestLobby = 3150;
    std::vector<std::string> args = {"--headless", "--virtual-time",
                                     "--storage",  (dir / "storage").string(),
                                     "--frames",   std::to_string(kGuestLobby + 10),
                                     "--tap",      kBannerTap,
                                     "--tap",      kSignOutTap,
                                     "--tap",      kGuestTap};
    shoot(args, kLobby, "signout-lobby.png");
    shoot(args, kProfile, "signout-profile.png");
    shoot(args, kRegistrationShown, "signout-registration.png");
    shoot(args, kGuestLobby, "signout-guest-lobby.png");
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;
    const auto lobby = apptest::readPng(apptest::keptShot("signout-lobby.png"));
    const auto profile = apptest::readPng(apptest::keptShot("signout-profile.png"));
    const auto registration = apptest::readPng(apptest::keptShot("signout-registration.png"));
    const auto guest = apptest::readPng(apptest::keptShot("signout-guest-lobby.png"));
    for (const auto* shot : {&lobby, &profile, &registration, &guest}) {
        ASSERT_GT(shot->width, 0) << client.output;
    }
    EXPECT_GT(changed(profile, registration), 0.3) << "the registration window is shown";
    EXPECT_FALSE(requestsOf("UserRegistration").empty()) << "the guest registered";
    EXPECT_LT(changed(lobby, guest), 0.1) << "the lobby is shown again";
}

}  // namespace
