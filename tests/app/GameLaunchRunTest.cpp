// The game launch road in the built client, headless against the loopback server: a guest in the
// lobby taps a tile, the game's sprite sheets are downloaded, the tile flies to the middle and
// the game starts over the lobby; a second launch downloads nothing; a game whose download fails
// leaves the lobby usable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSheets = "assets/Binary/game/slotGame/spriteSheet/";
// Window pixels of the first page's first two tiles, tapped once the lobby shows.
constexpr const char* kFirstTile = "700:194,190";
constexpr const char* kSecondTile = "700:570,190";

struct Rgb {
    int r, g, b;
};

class GameLaunchRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("game-launch-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        apptest::serveSampleGames(server, dir / "storage");
        // A returning player: the lobby shows without the registration window.
        const std::string digest = vuvizodizav::utils::Encrypt::passwordDigest("secret1");
        devserver::lobbyState(server).addEmailAccount("ann@example.com", digest, "Ann");
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("QuilloFun"))
            << nlohmann::json{{"RegistrationType", "UserEmailPwd"},
                              {"UserMail", "ann@example.com"},
                              {"UserPassword", digest},
                              {"FirstInstallation", true}}
                   .dump();
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the client for frames with the taps; the screenshot of the last frame is kept beside
    // the build's assets under shotName and decoded.
    platform::gpu::Pixels run(int frames, const std::vector<std::string>& taps,
                              const std::string& shotName) {
        const fs::path shot = apptest::keptShot(shotName);
        std::vector<std::string> args = {
            "--headless", "--virtual-time",       "--storage",    (dir / "storage").string(),
            "--frames",   std::to_string(frames), "--screenshot", shot.string()};
        for (const auto& tap : taps) {
            args.insert(args.end(), {"--tap", tap});
        }
        const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
        output = client.output;
        EXPECT_EQ(client.status, 0) << output;
        return apptest::readPng(shot);
    }
    static Rgb at(const platform::gpu::Pixels& p, int x, int y) {
        const std::uint8_t* c = p.at(x, y);
        return {c[0], c[1], c[2]};
    }
    std::vector<std::string> startedGames() const {
        std::vector<std::string> ids;
        for (const auto& request : server.requests()) {
            const auto at = request.body.find("GameInstanceId=\"");
            if (request.actionType == "StartGame" && at != std::string::npos) {
                const auto from = at + 16;
                ids.push_back(request.body.substr(from, request.body.find('"', from) - from));
            }
        }
        return ids;
    }
    fs::path sheet(const std::string& game, const std::string& file) const {
        return dir / "storage" / kSheets / game / (file + ".txt");
    }

    fs::path dir;
    devserver::Server server;
    std::string output;
};

TEST_F(GameLaunchRunTest, ATappedTileDownloadsItsGameFliesToTheMiddleAndTheGameStarts) {
    // Soon after the tap: the tile on its way to the middle, the others gone.
    const auto launching = run(760, {kFirstTile}, "launch-animation.png");
    ASSERT_EQ(launching.width, 1136);
    // Three of the other tiles, each picture's middle in its game's colour while it stands.
    struct Tile {
        int x, y;
        Rgb colour;
    };
    for (const Tile& tile : {Tile{946, 182, {200, 77, 64}}, Tile{194, 401, {242, 204, 49}},
                             Tile{946, 401, {92, 158, 133}}}) {
        // The backdrop's blues and its drifting stars show where it stood.
        const Rgb shown = at(launching, tile.x, tile.y);
        EXPECT_FALSE(std::abs(shown.r - tile.colour.r) < 40 &&
                     std::abs(shown.g - tile.colour.g) < 40 &&
                     std::abs(shown.b - tile.colour.b) < 40)
            << "the tile at " << tile.x << "," << tile.y << " shows " << shown.r << "," << shown.g
            << "," << shown.b;
    }
    int blue = 0;
    for (int y = 80; y < 520; ++y) {
        for (int x = 0; x < 1136; ++x) {
            const Rgb c = at(launching, x, y);
            blue += c.b > c.r + 60 && c.b > c.g + 30 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 5000) << "the first tile's blue picture is still shown";
    for (const char* file : {"ui", "winLine", "fruits"}) {
        EXPECT_TRUE(fs::is_regular_file(sheet("Statuan", file))) << file;
        EXPECT_EQ(fs::file_size(sheet("Statuan", file)),
                  fs::file_size(fs::path(ML_ASSETS_DIR) / "server/lobbyresources/iOS" / kSheets /
                                "Statuan" / (std::string(file) + ".txt")));
    }

    // The whole launch: the game is started on the server and draws its own frame, in which
    // nothing of the lobby's top bar is left.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* file : {"ui", "winLine", "fruits"}) {
        fs::last_write_time(sheet("Statuan", file), old);
    }
    const auto game = run(1300, {kFirstTile}, "game-over-lobby.png");
    ASSERT_EQ(game.width, 1136);
    EXPECT_EQ(startedGames(), std::vector<std::string>{"14"}) << output;
    const Rgb bar = at(game, 50, 30);
    EXPECT_FALSE(bar.r > 150 && bar.g > 100 && bar.b < 80) << "the lobby is not drawn";
    // The reels show the server's start window: tiles of several symbols, not one symbol
    // everywhere (nor the lobby).
    std::map<int, int> symbolColours;
    for (int y = 0; y < 640; y += 2) {
        for (int x = 0; x < 1136; x += 2) {
            const Rgb c = at(game, x, y);
            const int high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
            if (high - low > 120) {
                ++symbolColours[(c.r > 128) * 4 + (c.g > 128) * 2 + (c.b > 128)];
            }
        }
    }
    int shown = 0;
    for (const auto& [colour, count] : symbolColours) {
        shown += count > 1500 ? 1 : 0;
    }
    EXPECT_GE(shown, 3) << "symbol colours on the reels";
    for (const char* file : {"ui", "winLine", "fruits"}) {
        EXPECT_EQ(fs::last_write_time(sheet("Statuan", file)), old)
            << file << " was downloaded again";
    }
}

// A tap on a game the server's list does not name: the grid stays, nothing covers it 10 s
// later, and a tile still launches.
TEST_F(GameLaunchRunTest, AGameTheListDoesNotNameLeavesTheLobbyUsable) {
    devserver::lobbyState(server).listOnlyGames({"14"});
    run(2200, {kSecondTile, "1500:194,190"}, "unnamed-game.png");
    EXPECT_EQ(startedGames(), std::vector<std::string>{"14"}) << output;
    EXPECT_FALSE(fs::exists(dir / "storage" / kSheets / "Arenox")) << "nothing fetched for it";
}

TEST_F(GameLaunchRunTest, AGameWhoseDownloadFailsLeavesTheLobbyUsable) {
    run(1400, {kSecondTile, "1000:194,190"}, "failed-download.png");
    const auto started = startedGames();
    EXPECT_EQ(started, std::vector<std::string>{"14"})
        << "the failed game never starts, the next tap launches another\n"
        << output;
    EXPECT_FALSE(fs::exists(dir / "storage" / kSheets / "Arenox" / "ui.txt"));
}

}  // namespace
