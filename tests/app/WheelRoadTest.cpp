// The daily wheel in the built client against the loopback server, on the stepped clock: due at
// start-up, its screen opens after the guest's login, a synthetic drag spins it, it settles, the
// coin game multiplies the prize, the win reaches the server once and the grid comes back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientRig.hpp"
#include "assetgen/WheelArt.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

constexpr const char* kGuestTap = "600:440,452";
// The wheel's tutorial over the wheel closes with a tap.
constexpr const char* kTutorialTap = "1160:568,320";
// Down the wheel's visible right-hand part, fast.
constexpr const char* kSpinDrag = "1210:700,200:700,560:12";
constexpr int kMidSpin = 1250;
// The guest's level plays the coin game: the middle coin.
// The coast's length varies with the spin; the panel waits for its tap.
constexpr int kCoinsShown = 1990;
constexpr const char* kCoinTap = "2000:568,300";
constexpr int kResultShown = 2400;
constexpr int kSettled = 2900;
// Back on the grid the guest is asked to sign in; the popup's close.
constexpr const char* kPopupClose = "3450:816,166";
constexpr int kBackInLobby = 3550;

class WheelRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("wheel-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        // A new account's first wheel is due at once; the next an hour after the win.
        devserver::LobbyActionOptions lobby;
        lobby.firstWheelTime = 0;
        devserver::registerLobbyActions(server, lobby);
        const fs::path root = fs::path(ML_ASSETS_DIR) / "server";
        server.setResourceRoot(root);
        devserver::GameActionOptions game;
        game.configFolder = root / "game";
        devserver::registerGameActions(server, game);
        server.start();
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("serverURL"))
            << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();
    }
    void TearDown() override { fs::remove_all(dir); }
    static platform::gpu::Pixels decoded(const std::string& name) {
        return apptest::readPng(apptest::keptShot(name));
    }
    static Rgb at(const platform::gpu::Pixels& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return {c[0], c[1], c[2]};
    }
    void run(int frames, const std::vector<std::string>& extra,
             const std::vector<std::pair<int, std::string>>& shots) {
        std::vector<std::string> args = {"--headless", "--virtual-time",
                                         "--storage",  (dir / "storage").string(),
                                         "--frames",   std::to_string(frames)};
        args.insert(args.end(), extra.begin(), extra.end());
        for (const auto& [frame, name] : shots) {
            fs::remove(apptest::keptShot(name));
            args.insert(args.end(),
                        {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
        }
        const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
        output = client.output;
        ASSERT_EQ(client.status, 0) << output;
    }
    std::size_t sent(const std::string& actionType) const {
        const auto requests = server.requests();
        return std::size_t(std::count_if(requests.begin(), requests.end(), [&](const auto& r) {
            return r.actionType == actionType;
        }));
    }

    fs::path dir;
    devserver::Server server;
    std::string output;
};

bool sectorColoured(Rgb c) {
    const int k = assetgen::wheel::sectorOfColour(c.r, c.g, c.b);
    const auto want = assetgen::wheel::sectorColour(k);
    return std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 30;
}
bool coinGold(Rgb c) {
    return c.r > 200 && c.g > 150 && c.g < 220 && c.b < 80;
}

TEST_F(WheelRoadTest, DueAtStartTheWheelIsSpunByADragSettlesAndTheGridComesBack) {
    run(kBackInLobby + 10,
        {"--tap", kGuestTap, "--tap", kTutorialTap, "--drag", kSpinDrag, "--tap", kCoinTap, "--tap",
         kPopupClose},
        {{kMidSpin, "wheel-road-1-spin.png"},
         {kCoinsShown, "wheel-road-2-coins.png"},
         {kResultShown, "wheel-road-3-result.png"},
         {kSettled, "wheel-road-4-settled.png"},
         {kBackInLobby, "wheel-road-5-back-in-lobby.png"}});

    // The wheel is on show, turning, its sectors' colours across the screen's left.
    const auto spinning = decoded("wheel-road-1-spin.png");
    ASSERT_EQ(spinning.width, 1136) << output;
    int wheel = 0;
    for (int y = 100; y < 600; y += 4) {
        for (int x = 340; x < 800; x += 4) {
            wheel += sectorColoured(at(spinning, x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(wheel, 8000) << "the wheel's sectors";

    // It stopped; the coin panel came over the dimmed wheel, and the chosen coin's line shows.
    const auto coins = decoded("wheel-road-2-coins.png");
    EXPECT_TRUE(coinGold(at(coins, 568, 300))) << "the middle coin";
    EXPECT_TRUE(coinGold(at(coins, 346, 300))) << "the first coin";
    const auto result = decoded("wheel-road-3-result.png");
    int changed = 0;
    for (int y = 400; y < 470; ++y) {
        for (int x = 250; x < 900; ++x) {
            const Rgb a = at(coins, x, y), b = at(result, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    }
    EXPECT_GT(changed, 200) << "the result line replaced the request for a coin";

    // The win is sent once, and the grid is back with the new balance.
    EXPECT_EQ(sent("WheelOfFortune"), 1u) << output;
    // A table prize, times the chosen coin's multiplier of the guest's level (2 or 3).
    for (const auto& r : server.requests()) {
        if (r.actionType != "WheelOfFortune") {
            continue;
        }
        const auto at = r.body.find("amountWon=\"");
        ASSERT_NE(at, std::string::npos) << r.body;
        const long won = std::atol(r.body.c_str() + at + 11);
        EXPECT_TRUE(won % 2000 == 0 || won % 3000 == 0) << won;
        EXPECT_GE(won, 2000);
        EXPECT_LE(won, 108000);
    }
    const auto settled = decoded("wheel-road-4-settled.png");
    EXPECT_FALSE(coinGold(at(settled, 568, 300))) << "the panel is gone";
    const auto back = decoded("wheel-road-5-back-in-lobby.png");
    EXPECT_TRUE(std::abs(at(back, 194, 182).r - 88) < 30 &&
                std::abs(at(back, 194, 182).b - 232) < 30)
        << "the first tile";
}

}  // namespace
