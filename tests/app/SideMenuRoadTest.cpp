// The side menu in the built client against the loopback server, with synthetic touches on the
// stepped clock: a tap on the top bar's menu button slides the menu in, a finger drags its list
// and lets it go, the settings group shuts and opens, "App settings" opens its screen and closes
// the menu, the reopened menu marks that entry, and "Lobby" brings the grid back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ClientRig.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// Window pixels of a 1136 x 640 run (two per stage unit): the menu's entries are 80 high and
// 390 wide; the settings group's entries are the last four.
constexpr const char* kGuestTap = "600:440,452";
constexpr const char* kMenuButtonTap = "1350:40,24";
constexpr int kMenuOpen = 1400;
constexpr const char* kListDrag = "1450:150,300:150,380:10";
constexpr int kMidDrag = 1458;
constexpr int kSettled = 1540;
constexpr const char* kGroupTap = "1550:150,360";
constexpr int kGroupShut = 1600;
constexpr const char* kGroupTapAgain = "1650:150,360";
constexpr int kGroupOpen = 1700;
constexpr const char* kAppSettingsTap = "1750:150,520";
constexpr int kAppSettingsShown = 1900;
constexpr const char* kMenuButtonTapAgain = "1950:40,24";
constexpr int kMarked = 2000;
constexpr const char* kLobbyTap = "2050:150,40";
constexpr int kBackOnGrid = 2300;

class SideMenuRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("side-menu-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        apptest::serveSampleGames(server, dir / "storage");
    }
    void TearDown() override {
        server.stop();
        fs::remove_all(dir);
    }

    static Rgb at(const platform::gpu::Pixels& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return {c[0], c[1], c[2]};
    }
    static int count(const platform::gpu::Pixels& p, int x, int y, int w, int h,
                     const std::function<bool(Rgb)>& test) {
        int n = 0;
        for (int j = y; j < y + h; ++j) {
            for (int i = x; i < x + w; ++i) {
                n += test(at(p, i, j)) ? 1 : 0;
            }
        }
        return n;
    }
    static bool near(Rgb got, Rgb want, int by = 30) {
        return std::abs(got.r - want.r) < by && std::abs(got.g - want.g) < by &&
               std::abs(got.b - want.b) < by;
    }
    // The menu's blue separator between its entries.
    static bool separator(Rgb c) { return near(c, {0x02, 0x98, 0xC6}, 24); }
    // A marked entry's red label.
    static bool red(Rgb c) { return c.r > 200 && c.g < 110 && c.b < 110; }
    // The first separator row from the top, in a column of the menu; -1 without one.
    static int firstSeparator(const platform::gpu::Pixels& p) {
        for (int y = 40; y < 200; ++y) {
            if (count(p, 300, y, 60, 1, separator) == 60) {
                return y;
            }
        }
        return -1;
    }

    fs::path dir;
    devserver::Server server;
};

TEST_F(SideMenuRoadTest, TheMenuButtonOpensTheMenuWhoseEntriesLeadToTheirScreensAndBack) {
    const std::vector<std::pair<int, std::string>> shots = {
        {1340, "menu-closed.png"},
        {kMenuOpen, "menu-open.png"},
        {kMidDrag, "menu-dragged.png"},
        {kSettled, "menu-settled.png"},
        {kGroupShut, "menu-group-shut.png"},
        {kGroupOpen, "menu-group-open.png"},
        {kAppSettingsShown, "menu-app-settings.png"},
        {kMarked, "menu-marked.png"},
        {kBackOnGrid, "menu-back-on-grid.png"}};
    std::vector<std::string> args = {"--headless", "--virtual-time",
                                     "--storage",  (dir / "storage").string(),
                                     "--frames",   std::to_string(kBackOnGrid + 10)};
    for (const char* tap : {kGuestTap, kMenuButtonTap, kGroupTap, kGroupTapAgain, kAppSettingsTap,
                            kMenuButtonTapAgain, kLobbyTap}) {
        args.insert(args.end(), {"--tap", tap});
    }
    args.insert(args.end(), {"--drag", kListDrag});
    for (const auto& [frame, name] : shots) {
        fs::remove(apptest::keptShot(name));
        args.insert(args.end(),
                    {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
    }
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;
    const auto shot = [](const char* name) { return apptest::readPng(apptest::keptShot(name)); };

    const auto closed = shot("menu-closed.png");
    const auto open = shot("menu-open.png");
    ASSERT_TRUE(closed.width > 0 && open.width > 0) << client.output;
    // Closed, the lobby fills the window; open, the menu's entries lie along the left edge,
    // the first marked red for the grid on show.
    EXPECT_EQ(firstSeparator(closed), -1);
    EXPECT_NEAR(firstSeparator(open), 79, 2);
    EXPECT_EQ(count(closed, 70, 20, 110, 40, red), 0);
    EXPECT_GT(count(open, 70, 20, 110, 40, red), 150);
    // The group's entries show their dark background.
    EXPECT_TRUE(near(at(open, 300, 440), {0x20, 0x20, 0x20}, 8));

    // The finger pulls the list down at half its distance; let go, the list goes back up.
    const int dragged = firstSeparator(shot("menu-dragged.png"));
    EXPECT_GT(dragged, 79 + 10);
    EXPECT_LT(dragged, 79 + 45);
    EXPECT_NEAR(firstSeparator(shot("menu-settled.png")), 79, 2);

    // The settings group shuts (its entries gone from the window) and opens again.
    EXPECT_TRUE(near(at(shot("menu-group-shut.png"), 300, 440), {0, 0, 0}, 8));
    EXPECT_TRUE(near(at(shot("menu-group-open.png"), 300, 440), {0x20, 0x20, 0x20}, 8));

    // "App settings" shows its screen (its green switches) and the menu has slid away.
    const auto settings = shot("menu-app-settings.png");
    EXPECT_EQ(firstSeparator(settings), -1);
    EXPECT_GT(count(settings, 560, 200, 200, 300,
                    [](Rgb c) { return c.g > 120 && c.g > c.r + 60 && c.g > c.b + 40; }),
              2000);

    // Open again, the menu marks "App settings" and no longer the lobby's entry.
    const auto marked = shot("menu-marked.png");
    EXPECT_GT(count(marked, 70, 500, 150, 40, red), 150);
    EXPECT_EQ(count(marked, 70, 20, 110, 40, red), 0);

    // "Lobby" brings the grid back, the menu closed.
    const auto grid = shot("menu-back-on-grid.png");
    EXPECT_EQ(firstSeparator(grid), -1);
    EXPECT_NEAR(count(grid, 0, 0, 1136, 640, [](Rgb c) { return c.b > c.r + 80 && c.b > 150; }),
                count(closed, 0, 0, 1136, 640, [](Rgb c) { return c.b > c.r + 80 && c.b > 150; }),
                60000);
}

}  // namespace
