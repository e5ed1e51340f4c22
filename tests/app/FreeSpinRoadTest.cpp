// Free spins played in the built client: a returning player starts the sample game from the
// lobby, a spin the server makes an award starts a series that plays by itself to its end on the
// free spins' reels, and a tap afterwards is a normal, paid spin.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientRig.hpp"
#include "devserver/LobbyActions.hpp"
#include "devserver/Server.hpp"
#include "devserver/SlotPlay.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kFirstTile = "700:194,190";
constexpr int kAwardSpin = 1500;
constexpr int kNormalSpin = 4600;
constexpr int kFrames = 5200;

class FreeSpinRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("free-spin-road-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
        apptest::serveSampleGames(server, dir / "storage");
        const std::string digest = vuvizodizav::utils::Encrypt::passwordDigest("secret1");
        devserver::lobbyState(server).addEmailAccount("ann@example.com", digest, "Ann");
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("QuilloFun"))
            << nlohmann::json{{"RegistrationType", "UserEmailPwd"},
                              {"UserMail", "ann@example.com"},
                              {"UserPassword", digest},
                              {"FirstInstallation", true}}
                   .dump();
        // The award, then free spins that win nothing more, so that the series is five long.
        devserver::ScriptedSpin award;
        award.trigger = "freeSpins";
        devserver::findSlotPlayState(server)->script(award);
        for (int i = 0; i < 6; ++i) {
            devserver::ScriptedSpin lose;
            lose.trigger = "lose";
            devserver::findSlotPlayState(server)->script(lose);
        }
    }
    void TearDown() override { fs::remove_all(dir); }
    // The action of each play sent, in order.
    std::vector<std::string> plays() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.actionType == "PlayGame") {
                const auto at = r.body.find(" action=\"");
                out.push_back(at == std::string::npos
                                  ? "?"
                                  : r.body.substr(at + 9, r.body.find('"', at + 9) - at - 9));
            }
        return out;
    }

    fs::path dir;
    devserver::Server server;
};

TEST_F(FreeSpinRoadTest, AnAwardedSeriesPlaysByItselfToItsEndAndTheNextTapIsANormalSpin) {
    std::vector<std::string> args = {"--headless", "--virtual-time",
                                     "--storage",  (dir / "storage").string(),
                                     "--frames",   std::to_string(kFrames)};
    for (const std::string& tap : {std::string(kFirstTile), std::to_string(kAwardSpin) + ":998,603",
                                   std::to_string(kNormalSpin) + ":998,603"})
        args.insert(args.end(), {"--tap", tap});
    const fs::path during = apptest::keptShot("free-spins-road.png");
    const fs::path after = apptest::keptShot("free-spins-road-after.png");
    fs::remove(during);
    fs::remove(after);
    args.insert(args.end(), {"--shot", std::to_string(kAwardSpin + 500) + ":" + during.string()});
    args.insert(args.end(), {"--shot", std::to_string(kNormalSpin - 50) + ":" + after.string()});
    const apptest::ClientRun client = apptest::runClient(args, dir / "log.txt");
    ASSERT_EQ(client.status, 0) << client.output;
    // The award, its five free spins by themselves, then the tap's spin: one tap, one play.
    EXPECT_EQ(std::vector<std::string>(7, "SPIN"), plays()) << client.output;

    // The free spins' purple drums while the series plays, the blue ones once it is over.
    auto purple = [](const platform::gpu::Pixels& px) {
        int n = 0;
        for (int y = 0; y < px.height; y += 2)
            for (int x = 0; x < px.width; x += 2) {
                const std::uint8_t* c = px.at(x, y);
                n += c[0] > 90 && c[0] < 150 && c[1] > 20 && c[1] < 60 && c[2] > 110 && c[2] < 170;
            }
        return n;
    };
    const auto series = apptest::readPng(during);
    const auto normal = apptest::readPng(after);
    ASSERT_GT(series.width, 0);
    ASSERT_GT(normal.width, 0);
    EXPECT_GT(purple(series), 500);
    EXPECT_LT(purple(normal), purple(series) / 10);
}

}  // namespace
