// A bonus played in the built client: a guest starts the weapons-and-shields game from the
// lobby, a spin the server makes an award starts its bonus, taps pick a weapon and shields to
// the collect, and the slot game gets the win back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientRig.hpp"
#include "devserver/Actions.hpp"
#include "devserver/GameActions.hpp"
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
        // The application pack with the game of the second tile shipped and on the server.
        const fs::path app = dir / "app";
        fs::copy(ML_ASSETS_DIR, app, fs::copy_options::recursive);
        for (const char* type : {"Image", "Sound", "Text", "AWD"})
            fs::copy(app / "game" / type / "Arenox", app / "assets" / type / "Arenox",
                     fs::copy_options::recursive);
        const fs::path korva = "Text/game/slotGame/korva/Arenox.KORVA.txt";
        fs::copy_file(app / "game" / korva, app / "assets" / korva);
        const fs::path sheets =
            app / "server/lobbyresources/iOS/assets/Binary/game/slotGame/spriteSheet";
        fs::copy(sheets / "Statuan", sheets / "Arenox", fs::copy_options::recursive);
        fs::copy_file(app / "game/Arenox.en-GB.xml", app / "server/game/Arenox.en-GB.xml");

        devserver::registerDefaultActions(server);
        server.setResourceRoot(app / "server");
        devserver::GameActionOptions game;
        game.configFolder = app / "server/game";
        devserver::registerGameActions(server, game);
        server.start();
        fs::create_directories(dir / "storage");
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("serverURL"))
            << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();
        devserver::ScriptedSpin award;
        award.trigger = "bonus";
        devserver::findSlotPlayState(server)->script(award);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::vector<std::string> bonusPlays() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.actionType == "PlayGame" && r.body.find("action=\"BONUS\"") != std::string::npos)
                out.push_back(r.body);
        return out;
    }

    fs::path dir;
    devserver::Server server;
};

TEST_F(BonusRoadTest, AnAwardPlaysItsBonusByTapsAndTheGameGetsItsWin) {
    std::vector<std::string> args = {
        "--headless", "--virtual-time",           "--assets", (dir / "app").string(),
        "--storage",  (dir / "storage").string(), "--frames", "6200"};
    std::vector<std::string> taps = {kGuestTap, kSecondTile, kSpinTap};
    // The axe, then shields of the top rows, tapped again and again: taps on what cannot be
    // picked yet, or no more, change nothing.
    const std::vector<std::pair<int, int>> spots = {{568, 320}, {308, 109}, {456, 109}, {605, 109},
                                                    {753, 109}, {382, 250}, {531, 250}, {679, 250}};
    for (int frame = 2600, i = 0; frame < 5800; frame += 25, ++i) {
        const auto [x, y] = spots[std::size_t(i) % spots.size()];
        taps.push_back(std::to_string(frame) + ":" + std::to_string(x) + "," + std::to_string(y));
    }
    for (const auto& tap : taps)
        args.insert(args.end(), {"--tap", tap});
    for (const auto& [frame, name] :
         {std::pair{3200, "bonus-road-1.png"}, std::pair{4200, "bonus-road-2.png"},
          std::pair{6150, "bonus-road-3.png"}}) {
        fs::remove(apptest::keptShot(name));
        args.insert(args.end(),
                    {"--shot", std::to_string(frame) + ":" + apptest::keptShot(name).string()});
    }
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;
    const auto plays = bonusPlays();
    // The first advance, the weapon, the default round's four shields, the collect.
    ASSERT_EQ(7u, plays.size()) << client.output;
    EXPECT_NE(std::string::npos, plays[1].find("objectId=\"1\"")) << "the axe";
    EXPECT_NE(std::string::npos, plays.back().find("objectId=\"0\""));
}

}  // namespace
