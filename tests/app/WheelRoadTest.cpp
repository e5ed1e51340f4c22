// The daily wheel in the built client against the loopback server, on the stepped clock: due at
// start-up, its screen opens after the guest's login, a synthetic drag spins it, it settles, the
// coin game multiplies the prize, the win reaches the server once and the grid comes back with
// the new balance.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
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
// How long the wheel coasts varies with the spin, so the middle coin is tapped over and over
// through every moment its panel may come up. Until then the counted spin ignores touches off
// its logo; once a coin is chosen the coins take none; the grid is back only well after the
// last of these.
constexpr int kCoinTapsFrom = 1300;
constexpr int kCoinTapsTo = 2200;
constexpr int kCoinTapEvery = 8;
// Shots through the same stretch find the panel and its result line.
constexpr int kShotEvery = 60;
// Back on the grid the guest is asked to sign in; the popup's close, late enough for any coast.
constexpr const char* kPopupClose = "3500:816,166";
constexpr int kBackInLobby = 3600;
// The right-hand counter of the top bar: the balance.
constexpr int kBalanceX0 = 980, kBalanceX1 = 1125, kBalanceY0 = 12, kBalanceY1 = 58;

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
    static std::string shotName(const std::string& prefix, int frame) {
        return prefix + "-at-" + std::to_string(frame) + ".png";
    }

    // The whole road, the coin tapped and shots taken through the stretch it may come in.
    void spinTheWheel(const std::string& prefix) {
        std::vector<std::string> args = {"--headless", "--virtual-time",
                                         "--storage",  (dir / "storage").string(),
                                         "--frames",   std::to_string(kBackInLobby + 10),
                                         "--tap",      kGuestTap,
                                         "--tap",      kTutorialTap,
                                         "--drag",     kSpinDrag,
                                         "--tap",      kPopupClose};
        for (int f = kCoinTapsFrom; f <= kCoinTapsTo; f += kCoinTapEvery) {
            args.insert(args.end(), {"--tap", std::to_string(f) + ":568,300"});
        }
        std::vector<int> frames = {kMidSpin, kBackInLobby};
        for (int f = kCoinTapsFrom; f <= kCoinTapsTo + 6 * kShotEvery; f += kShotEvery) {
            frames.push_back(f);
        }
        for (int frame : frames) {
            const std::string name = shotName(prefix, frame);
            fs::remove(apptest::keptShot(name));
            args.insert(args.end(),
                        {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
        }
        const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
        output = client.output;
        ASSERT_EQ(client.status, 0) << output;
    }
    std::vector<std::string> winRequests() const {
        std::vector<std::string> bodies;
        for (const auto& r : server.requests()) {
            if (r.actionType == "WheelOfFortune") {
                bodies.push_back(r.body);
            }
        }
        return bodies;
    }
    std::int64_t serverCredits() const {
        const auto& state = devserver::lobbyState(server);
        return state.credits("100001");  // the run's one guest
    }
    // The first shot of the stretch showing the coin panel, if any.
    std::optional<int> panelShown(const std::string& prefix) const;
    // Pixels of the balance counter that differ between two shots.
    static int balanceChanged(const platform::gpu::Pixels& a, const platform::gpu::Pixels& b) {
        int changed = 0;
        for (int y = kBalanceY0; y < kBalanceY1; ++y) {
            for (int x = kBalanceX0; x < kBalanceX1; ++x) {
                const Rgb p = at(a, x, y), q = at(b, x, y);
                changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 90;
            }
        }
        return changed;
    }
    void expectBackOnTheGrid(const platform::gpu::Pixels& back) const {
        EXPECT_TRUE(std::abs(at(back, 194, 182).r - 88) < 30 &&
                    std::abs(at(back, 194, 182).b - 232) < 30)
            << "the first tile\n"
            << output;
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

std::optional<int> WheelRoadTest::panelShown(const std::string& prefix) const {
    for (int f = kCoinTapsFrom; f <= kCoinTapsTo; f += kShotEvery) {
        const auto shot = decoded(shotName(prefix, f));
        if (shot.width == 1136 && coinGold(at(shot, 346, 300)) && coinGold(at(shot, 790, 300))) {
            return f;
        }
    }
    return std::nullopt;
}

TEST_F(WheelRoadTest, DueAtStartTheWheelIsSpunTheCoinMultipliesAndTheBalanceShowsTheWin) {
    const std::int64_t before = 250000;
    spinTheWheel("wheel-road");

    // The wheel is on show, turning, its sectors' colours across the screen's left.
    const auto spinning = decoded(shotName("wheel-road", kMidSpin));
    ASSERT_EQ(spinning.width, 1136) << output;
    int wheel = 0;
    for (int y = 100; y < 600; y += 4) {
        for (int x = 340; x < 800; x += 4) {
            wheel += sectorColoured(at(spinning, x, y)) ? 1 : 0;
        }
    }
    EXPECT_GT(wheel, 8000) << "the wheel's sectors";

    // It stopped; the coin panel came over the dimmed wheel; once a coin was chosen the result
    // line replaced the request for one.
    const std::optional<int> panel = panelShown("wheel-road");
    ASSERT_TRUE(panel) << "no shot shows the coin panel\n" << output;
    const auto coins = decoded(shotName("wheel-road", *panel));
    const auto result = decoded(shotName("wheel-road", *panel + 6 * kShotEvery));
    ASSERT_EQ(result.width, 1136);
    int changed = 0;
    for (int y = 400; y < 470; ++y) {
        for (int x = 250; x < 900; ++x) {
            const Rgb a = at(coins, x, y), b = at(result, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    }
    EXPECT_GT(changed, 200) << "the result line, shot " << *panel + 6 * kShotEvery;

    // The win is sent once: a table prize times the chosen coin's multiplier of the guest's
    // level (2 or 3), and the server keeps it.
    const auto wins = winRequests();
    ASSERT_EQ(wins.size(), 1u) << output;
    const auto amount = wins[0].find("amountWon=\"");
    ASSERT_NE(amount, std::string::npos) << wins[0];
    const long won = std::atol(wins[0].c_str() + amount + 11);
    EXPECT_TRUE(won % 2000 == 0 || won % 3000 == 0) << won;
    EXPECT_GE(won, 2000);
    EXPECT_LE(won, 108000);
    EXPECT_EQ(serverCredits(), before + won);

    // The grid is back, and its top bar shows the new balance.
    const auto back = decoded(shotName("wheel-road", kBackInLobby));
    ASSERT_EQ(back.width, 1136);
    expectBackOnTheGrid(back);
    EXPECT_GT(balanceChanged(spinning, back), 40) << "the balance counter's digits";
}

}  // namespace
