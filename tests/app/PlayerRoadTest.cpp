// The road a new player takes, in the built client against the loopback server, with synthetic
// taps on the stepped clock: the first start shows the registration window, a guest tap logs in,
// the lobby shows its tiles, a tap on a tile downloads and starts its game, whose reels show the
// server's window; a tap on the spin button plays a spin the server makes a win, the won line and
// the win are shown, its big-win overlay opens and closes itself, and the lobby button leads back
// to the lobby with the new balance.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientRig.hpp"
#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

// Frames of the road on the stepped clock, and where the taps land (window pixels).
constexpr int kRegistrationShown = 600;
constexpr const char* kGuestTap = "600:440,452";
constexpr int kLobbyShown = 1300;
constexpr const char* kTileTap = "1350:194,190";
constexpr int kGameShown = 2100;
constexpr const char* kSpinTap = "2150:998,603";
constexpr int kWinShown = 2400;
// The big win's overlay has closed itself, 7.5 s after it opened.
constexpr int kWinClosed = 2950;
constexpr const char* kLobbyButtonTap = "3000:26,18";
constexpr int kBackInLobby = 3300;

class PlayerRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("player-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        apptest::serveSampleGames(server, dir / "storage");
    }
    void TearDown() override { fs::remove_all(dir); }

    static platform::gpu::Pixels decoded(const std::string& name) {
        return apptest::readPng(apptest::keptShot(name));
    }
    static Rgb at(const platform::gpu::Pixels& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return {c[0], c[1], c[2]};
    }
    static bool near(Rgb got, Rgb want) {
        return std::abs(got.r - want.r) < 30 && std::abs(got.g - want.g) < 30 &&
               std::abs(got.b - want.b) < 30;
    }

    // One run of the client: the taps, a shot at each of the frames, then the last frame.
    void run(int frames, const std::vector<std::string>& taps,
             const std::vector<std::pair<int, std::string>>& shots) {
        std::vector<std::string> args = {"--headless", "--virtual-time",
                                         "--storage",  (dir / "storage").string(),
                                         "--frames",   std::to_string(frames)};
        for (const auto& tap : taps) {
            args.insert(args.end(), {"--tap", tap});
        }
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

TEST_F(PlayerRoadTest, FirstStartRegistrationLobbyAGameASpinWonAndBack) {
    devserver::ScriptedSpin win;
    win.trigger = "win";
    devserver::findSlotPlayState(server)->script(win);
    run(kBackInLobby + 10, {kGuestTap, kTileTap, kSpinTap, kLobbyButtonTap},
        {{kRegistrationShown - 1, "road-1-registration.png"},
         {kLobbyShown, "road-2-lobby.png"},
         {kGameShown, "road-3-game.png"},
         {kWinShown, "road-4-win.png"},
         {kWinClosed, "road-4b-win-closed.png"},
         {kBackInLobby, "road-5-back-in-lobby.png"}});

    // The registration window: its guest button's green.
    const auto registration = decoded("road-1-registration.png");
    ASSERT_EQ(registration.width, 1136) << output;
    const Rgb guest = at(registration, 436, 472);  // below its label
    EXPECT_TRUE(guest.g > guest.r + 50 && guest.g > guest.b + 20)
        << guest.r << "," << guest.g << "," << guest.b;

    // The guest is registered and logged in; the lobby shows its first tiles.
    EXPECT_EQ(sent("UserRegistration"), 1u) << output;
    EXPECT_EQ(sent("UserLogin"), 1u) << output;
    const auto lobby = decoded("road-2-lobby.png");
    ASSERT_EQ(lobby.width, 1136) << output;
    EXPECT_TRUE(near(at(lobby, 194, 182), {88, 129, 232})) << "the first tile";
    EXPECT_TRUE(near(at(lobby, 570, 182), {39, 174, 96})) << "the second tile";

    // The tapped tile's game is started on the server and draws its reels: tiles of several
    // symbols in the server's start window.
    EXPECT_EQ(sent("StartGame"), 1u) << output;
    EXPECT_EQ(sent("StartPlayGame"), 1u) << output;
    const auto game = decoded("road-3-game.png");
    ASSERT_EQ(game.width, 1136) << output;
    std::map<int, int> colours;
    for (int y = 0; y < 640; y += 2) {
        for (int x = 0; x < 1136; x += 2) {
            const Rgb c = at(game, x, y);
            if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 120) {
                ++colours[(c.r > 128) * 4 + (c.g > 128) * 2 + (c.b > 128)];
            }
        }
    }
    const auto symbols = std::count_if(colours.begin(), colours.end(),
                                       [](const auto& entry) { return entry.second > 1500; });
    EXPECT_GE(symbols, 3) << "symbol colours on the reels";
    // The spin button's green at the panel's right.
    const Rgb spin = at(game, 985, 603);
    EXPECT_TRUE(spin.g > spin.r + 60 && spin.g > spin.b + 60)
        << spin.r << "," << spin.g << "," << spin.b;

    // The tap on spin played one spin; the won line's frames stand around the middle row.
    EXPECT_EQ(sent("PlayGame"), 1u) << output;
    const auto won = decoded("road-4-win.png");
    ASSERT_EQ(won.width, 1136) << output;
    int frames = 0;
    for (int y = 250; y < 390; ++y) {
        for (int x = 230; x < 910; ++x) {
            const Rgb c = at(won, x, y);
            frames += c.r > 220 && c.g > 170 && c.b < 140 ? 1 : 0;
        }
    }
    EXPECT_GT(frames, 3000) << "the won line's frames";
    // The server's win is a big one: its overlay's gold title stands over the middle of the
    // dimmed game, and once it has closed itself and the win is taken in, the spin button is
    // back.
    int title = 0;
    for (int y = 280; y < 420; ++y) {
        for (int x = 440; x < 700; ++x) {
            const Rgb c = at(won, x, y);
            title += c.r > 150 && c.g > 80 && c.b < 90 && c.r > c.b + 80 ? 1 : 0;
        }
    }
    EXPECT_GT(title, 2000) << "the big win's title";
    const auto closed = decoded("road-4b-win-closed.png");
    ASSERT_EQ(closed.width, 1136) << output;
    const Rgb again = at(closed, 985, 603);
    EXPECT_TRUE(again.g > again.r + 60 && again.g > again.b + 60)
        << again.r << "," << again.g << "," << again.b;

    // The lobby button led back: the tiles again, and the balance box shows another amount
    // than before the game (the win less the bet).
    const auto back = decoded("road-5-back-in-lobby.png");
    ASSERT_EQ(back.width, 1136) << output;
    EXPECT_TRUE(near(at(back, 194, 182), {88, 129, 232})) << "the first tile";
    EXPECT_TRUE(near(at(back, 570, 182), {39, 174, 96})) << "the second tile";
    int changed = 0;
    for (int y = 10; y < 60; ++y) {
        for (int x = 975; x < 1125; ++x) {
            const Rgb a = at(lobby, x, y), b = at(back, x, y);
            changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
        }
    }
    EXPECT_GT(changed, 40) << "the balance's digits";
    // The player-level box keeps its white "PLAYER LEVEL" label.
    const auto label = [](const platform::gpu::Pixels& p) {
        int white = 0;
        for (int y = 10; y < 58; ++y) {
            for (int x = 110; x < 200; ++x) {
                const Rgb c = at(p, x, y);
                white += c.r > 220 && c.g > 220 && c.b > 200 ? 1 : 0;
            }
        }
        return white;
    };
    EXPECT_GT(label(lobby), 60) << "the label before the game";
    EXPECT_GT(label(back), label(lobby) / 2) << "the label after the game";
}

}  // namespace
