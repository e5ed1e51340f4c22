// A bonus played in the built client: a guest starts a pick game's slot game from the lobby, a
// spin the server makes an award starts its bonus, taps pick weapons and shields, or stones, to
// the collect, and the slot game gets the win back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientRig.hpp"
#include "devserver/Controls.hpp"
#include "devserver/GameActions.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGuestTap = "600:440,452";
constexpr const char* kSecondTile = "1350:570,190";
constexpr const char* kSpinTap = "2150:998,603";

class BonusRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bonus-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy(ML_ASSETS_DIR, dir / "app", fs::copy_options::recursive);
        fs::create_directories(dir / "storage");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The application pack with the game of the given title shipped and on the server, and the
    // server controlled as by its --controls file.
    void serve(const std::string& title, const std::string& controls) {
        const fs::path app = dir / "app";
        for (const char* type : {"Image", "Sound", "Text", "AWD"})
            fs::copy(app / "game" / type / title, app / "assets" / type / title,
                     fs::copy_options::recursive);
        const fs::path korva = "Text/game/slotGame/korva/" + title + ".KORVA.txt";
        fs::copy_file(app / "game" / korva, app / "assets" / korva);
        const fs::path sheets =
            app / "server/lobbyresources/iOS/assets/Binary/game/slotGame/spriteSheet";
        fs::copy(sheets / "Statuan", sheets / title, fs::copy_options::recursive);
        fs::copy_file(app / "game" / (title + ".en-GB.xml"),
                      app / "server/game" / (title + ".en-GB.xml"));

        devserver::registerLobbyActions(server);
        server.setResourceRoot(app / "server");
        devserver::GameActionOptions game;
        game.configFolder = app / "server/game";
        devserver::registerGameActions(server, game);
        devserver::applyControls(server, devserver::parseControls(controls));
        server.start();
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("serverURL"))
            << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();
    }
    std::vector<std::string> bonusPlays() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.actionType == "PlayGame" && r.body.find("action=\"BONUS\"") != std::string::npos)
                out.push_back(r.body);
        return out;
    }
    // The client run for so many frames with these taps, a shot at each frame named.
    apptest::ClientRun play(int frames, const std::vector<std::string>& taps,
                            const std::vector<std::pair<int, std::string>>& shots,
                            const std::vector<std::string>& drags = {}) {
        std::vector<std::string> args = {
            "--headless", "--virtual-time",           "--assets", (dir / "app").string(),
            "--storage",  (dir / "storage").string(), "--frames", std::to_string(frames)};
        for (const auto& tap : taps)
            args.insert(args.end(), {"--tap", tap});
        for (const auto& drag : drags)
            args.insert(args.end(), {"--drag", drag});
        for (const auto& [frame, name] : shots) {
            fs::remove(apptest::keptShot(name));
            args.insert(args.end(),
                        {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
        }
        return apptest::runClient(args, dir / "log.txt");
    }

    fs::path dir;
    devserver::Server server;
};

TEST_F(BonusRoadTest, AnAwardPlaysItsBonusByTapsAndTheGameGetsItsWin) {
    serve("Arenox", R"({"game": {"spins": [{"trigger": "bonus"}]}})");
    std::vector<std::string> taps = {kGuestTap, kSecondTile, kSpinTap};
    // The axe, then shields of the top rows, tapped again and again: taps on what cannot be
    // picked yet, or no more, change nothing.
    const std::vector<std::pair<int, int>> spots = {{568, 320}, {308, 109}, {456, 109}, {605, 109},
                                                    {753, 109}, {382, 250}, {531, 250}, {679, 250}};
    for (int frame = 2600, i = 0; frame < 5800; frame += 25, ++i) {
        const auto [x, y] = spots[std::size_t(i) % spots.size()];
        taps.push_back(std::to_string(frame) + ":" + std::to_string(x) + "," + std::to_string(y));
    }
    const apptest::ClientRun client =
        play(6200, taps,
             {{3200, "bonus-road-1.png"}, {4200, "bonus-road-2.png"}, {6150, "bonus-road-3.png"}});
    ASSERT_EQ(client.status, 0) << client.output;
    const auto plays = bonusPlays();
    // The first advance, the weapon, the default round's four shields, the collect.
    ASSERT_EQ(7u, plays.size()) << client.output;
    EXPECT_NE(std::string::npos, plays[1].find("objectId=\"1\"")) << "the axe";
    EXPECT_NE(std::string::npos, plays.back().find("objectId=\"0\""));
}

TEST_F(BonusRoadTest, TheStonesBonusIsPlayedByTapsToItsEndAndTheGameGetsItsWin) {
    // A pair of 1.500 tripled, then the collect: the bonus wins 9.000.
    serve("Nilomar", R"({"game": {"spins": [{"trigger": "bonus"}], "bonus": {"picks": [
        {"subGame": "BONUS", "win": 1500}, {"subGame": "BONUS", "win": 1500},
        {"subGame": "MULTIPLIER", "value": 3}, {"subGame": "COLLECT", "ends": true}]}}})");
    // The game's tile is on the lobby's second page.
    std::vector<std::string> taps = {kGuestTap, "1500:946,190", kSpinTap};
    // The stones of the top row, left to right, again and again until the collect: a tap on a
    // stone opened already, or while a pick is on its way, changes nothing.
    for (int frame = 2600, i = 0; frame < 2960; frame += 25, ++i)
        taps.push_back(std::to_string(frame) + ":" + std::to_string(200 + 147 * (i % 6)) + ",68");
    // A shot every 40 frames from before the bonus until after it: each step of the road is
    // looked for in them, in order, whatever frame it falls on.
    std::vector<std::pair<int, std::string>> shots;
    for (int frame = 2400; frame <= 3400; frame += 40)
        shots.push_back({frame, "nilomar-road-" + std::to_string(frame) + ".png"});
    const apptest::ClientRun client = play(3420, taps, shots, {"1300:900,300:200,300:20"});
    ASSERT_EQ(client.status, 0) << client.output;

    const auto plays = bonusPlays();
    // The first advance, four stones, the collect.
    ASSERT_EQ(6u, plays.size()) << client.output;
    EXPECT_NE(std::string::npos, plays.front().find("objectId=\"0\""));
    for (std::size_t i = 1; i < 5; ++i)
        EXPECT_EQ(std::string::npos, plays[i].find("objectId=\"0\"")) << "a stone: " << plays[i];
    EXPECT_NE(std::string::npos, plays.back().find("objectId=\"0\""));
    // The spin's bet of 5 paid, the bonus's 9.000 won, once.
    const std::string& body = plays.back();
    const auto at = body.find("uToken=\"") + 8;
    EXPECT_EQ(250000 - 5 + 9000, devserver::findSlotPlayState(server)->balance(
                                     server, body.substr(at, body.find('"', at) - at)));

    struct Rgb {
        int r, g, b;
    };
    // The pixels of a colour in a box, every other row and column.
    auto count = [](const platform::gpu::Pixels& p, int x0, int y0, int x1, int y1, Rgb want) {
        int n = 0;
        for (int y = y0; y < y1 && y < p.height; y += 2)
            for (int x = x0; x < x1 && x < p.width; x += 2) {
                const std::uint8_t* c = p.at(x, y);
                n += std::abs(c[0] - want.r) < 30 && std::abs(c[1] - want.g) < 30 &&
                     std::abs(c[2] - want.b) < 30;
            }
        return n;
    };
    const Rgb closed{65, 77, 69}, fire{255, 255, 97}, opened{90, 110, 180}, orange{255, 153, 0};
    auto isBoard = [&](const platform::gpu::Pixels& p) {
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 6; ++column) {
                const int x = 200 + 147 * column, y = 68 + 96 * row;
                if (count(p, x - 40, y - 30, x + 40, y + 30, closed) < 100)
                    return false;
            }
        return count(p, 0, 200, 140, 450, fire) > 300 && count(p, 1000, 200, 1136, 450, fire) > 300;
    };
    // The end message over the board, the opened stones of the top row with their pair lit.
    auto isEnd = [&](const platform::gpu::Pixels& p) {
        return count(p, 370, 290, 770, 350, {255, 255, 255}) > 150 &&
               count(p, 130, 20, 1010, 110, opened) > 1000 &&
               count(p, 130, 20, 1010, 110, orange) > 200;
    };
    // Back in the slot game: its win's gold panel over the reels.
    auto isWin = [&](const platform::gpu::Pixels& p) {
        return count(p, 370, 290, 760, 400, {190, 128, 20}) > 1000 &&
               count(p, 130, 20, 1010, 110, opened) == 0;
    };
    const std::vector<std::pair<const char*, std::function<bool(const platform::gpu::Pixels&)>>>
        road = {{"board", isBoard}, {"end", isEnd}, {"win", isWin}};
    std::size_t step = 0;
    for (const auto& [frame, name] : shots) {
        const auto p = apptest::readPng(apptest::keptShot(name));
        ASSERT_EQ(1136, p.width) << name;
        if (step < road.size() && road[step].second(p)) {
            fs::copy_file(
                apptest::keptShot(name),
                apptest::keptShot(std::string("nilomar-road-") + road[step].first + ".png"),
                fs::copy_options::overwrite_existing);
            ++step;
        }
    }
    EXPECT_EQ(road.size(), step) << "no shot shows the "
                                 << (step < road.size() ? road[step].first : "");
    // At last the reels at rest.
    const auto back = apptest::readPng(apptest::keptShot(shots.back().second));
    EXPECT_GT(count(back, 240, 135, 900, 505, {220, 40, 40}), 1000) << "the reels";
    EXPECT_EQ(0, count(back, 130, 20, 1010, 110, opened)) << "no stone left over";
    for (const auto& shot : shots)
        fs::remove(apptest::keptShot(shot.second));
}

}  // namespace
