// Runs the built client headless against the loopback server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

using apptest::ClientRun;
using apptest::runClient;

// Reads a store file of the client's storage folder; null when there is none.
nlohmann::json readStore(const fs::path& storage, const std::string& name) {
    std::ifstream in(storage / platform::runtime::LocalStore::fileNameFor(name));
    if (!in) {
        return nullptr;
    }
    return nlohmann::json::parse(in, nullptr, false);
}

class MobileLobbyRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("mobile-lobby-run-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "storage");
    }
    void TearDown() override { fs::remove_all(dir); }

    // The e-mail account an earlier sign-up left behind: known to the server, and in the plain
    // store with its digest, as an older client kept it. Returns the server's user id.
    std::string storeEmailAccount() {
        const std::string digest = vuvizodizav::utils::Encrypt::passwordDigest("secret1");
        const std::string userId =
            devserver::lobbyState(server).addEmailAccount("ann@example.com", digest, "Ann");
        std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("QuilloFun"))
            << nlohmann::json{{"RegistrationType", "UserEmailPwd"},
                              {"UserMail", "ann@example.com"},
                              {"UserPassword", digest},
                              {"FirstInstallation", true}}
                   .dump();
        return userId;
    }

    // The loopback server as scripts/demo runs it, its address in the client's store.
    void startServer() { apptest::serveSampleGames(server, dir / "storage"); }
    ClientRun run(int frames, const fs::path& shot) {
        return runClient(
            {"--headless", "--virtual-time", "--storage", (dir / "storage").string(), "--frames",
             std::to_string(frames), "--screenshot", shot.string(), "promo://code=TEN"},
            dir / "log.txt");
    }

    fs::path dir;
    devserver::Server server;
};

TEST_F(MobileLobbyRunTest, RendersTheStartScreenHeadlessAgainstTheLoopbackServer) {
    startServer();
    const fs::path shot = dir / "shot.png";
    const ClientRun first = run(20, shot);
    ASSERT_EQ(first.status, 0) << first.output;

    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const platform::gpu::Pixels pixels = platform::gpu::decodePng(bytes);
    EXPECT_EQ(pixels.width, 1136);
    EXPECT_EQ(pixels.height, 640);
    std::size_t differing = 0;
    for (std::size_t i = 4; i < pixels.rgba.size(); i += 4) {
        if (std::equal(pixels.rgba.begin() + i, pixels.rgba.begin() + i + 3, pixels.rgba.begin())) {
            continue;
        }
        ++differing;
    }
    EXPECT_GT(differing, pixels.rgba.size() / 4 / 2) << "most of the picture shows the splash";
}

TEST_F(MobileLobbyRunTest, FirstStartDownloadsTheListedFilesAndASecondStartNone) {
    startServer();
    const fs::path storage = dir / "storage";
    const ClientRun first = run(300, dir / "shot.png");
    ASSERT_EQ(first.status, 0) << first.output;

    const nlohmann::json config =
        nlohmann::json::parse(std::ifstream(fs::path(ML_ASSETS_DIR) /
                                            "server/lobbyresources/iOS/assets/Text/lobby/"
                                            "mobileLobby/assetManager/config_from_v_0_0_5.json"));
    const nlohmann::json stored = readStore(storage, "QuilloFun");
    ASSERT_TRUE(stored.is_object()) << first.output;
    EXPECT_EQ(stored.value("filesVersion", ""), config["version"].get<std::string>());
    ASSERT_FALSE(config["files"].empty());
    std::vector<fs::path> downloaded;
    for (const auto& entry : config["files"]) {
        const std::string key =
            entry["file"].get<std::string>() + "." + entry["extension"].get<std::string>();
        SCOPED_TRACE(key);
        EXPECT_EQ(stored["filesArray"].value(key, ""), entry["version"].get<std::string>());
        const fs::path file = storage / (entry["path"].get<std::string>() + key);
        const fs::path served = fs::path(ML_ASSETS_DIR) / "server/lobbyresources/iOS" /
                                (entry["path"].get<std::string>() + key);
        ASSERT_TRUE(fs::is_regular_file(file));
        EXPECT_EQ(fs::file_size(file), fs::file_size(served));
        downloaded.push_back(file);
    }
    // The lobby asked for its configuration with the lobby's own configuration id.
    bool askedConfig = false;
    for (const auto& request : server.requests()) {
        askedConfig =
            askedConfig || (request.actionType == "GetConfig" && request.path == "/PreExecuteXml" &&
                            request.body.find("id=\"0\"") != std::string::npos);
    }
    EXPECT_TRUE(askedConfig);

    // Marked old, so that a rewrite in the second run shows whatever the clock's resolution.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& file : downloaded) {
        fs::last_write_time(file, old);
    }
    const ClientRun second = run(300, dir / "shot.png");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(readStore(storage, "QuilloFun"), stored);
    for (const auto& file : downloaded) {
        EXPECT_EQ(fs::last_write_time(file), old) << file << " was downloaded again";
    }
}

// The e-mail account an earlier sign-up left behind; its digest still in the plain store, as an
// older client kept it.
TEST_F(MobileLobbyRunTest, StoredAccountLogsInOnEveryStartWithoutRegistering) {
    startServer();
    auto& lobby = devserver::lobbyState(server);
    const std::string userId = storeEmailAccount();
    const std::string digest = vuvizodizav::utils::Encrypt::passwordDigest("secret1");
    const fs::path storage = dir / "storage";
    auto logins = [&] {
        std::vector<devserver::Request> found;
        for (const auto& request : server.requests()) {
            EXPECT_NE(request.actionType, "UserRegistration");
            if (request.actionType == "UserLogin") {
                found.push_back(request);
            }
        }
        return found;
    };

    const ClientRun first = run(300, dir / "shot.png");
    ASSERT_EQ(first.status, 0) << first.output;
    ASSERT_EQ(logins().size(), 1u) << first.output;
    EXPECT_NE(logins()[0].body.find("uid=\"ann@example.com\" pwd=\"" + digest + "\""),
              std::string::npos);

    // The secrets moved to the owner-only store; the plain one keeps the rest of the login.
    const fs::path secrets =
        storage / platform::runtime::LocalStore::fileNameFor("QuilloFunProtected");
    const nlohmann::json secret = readStore(storage, "QuilloFunProtected");
    ASSERT_TRUE(secret.is_object()) << first.output;
    EXPECT_EQ(secret.value("UserPassword", ""), digest);
    const std::string firstToken = secret.value("uToken", "");
    EXPECT_EQ(lobby.userIdOf(firstToken), userId);
    EXPECT_EQ(fs::status(secrets).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    const nlohmann::json plain = readStore(storage, "QuilloFun");
    EXPECT_FALSE(plain.contains("UserPassword"));
    EXPECT_FALSE(plain.contains("uToken"));
    EXPECT_EQ(plain.value("RegistrationType", ""), "UserEmailPwd");
    // No log line of the client carries a secret.
    EXPECT_EQ(first.output.find(digest), std::string::npos);
    EXPECT_EQ(first.output.find(firstToken), std::string::npos);

    const ClientRun second = run(300, dir / "shot.png");
    ASSERT_EQ(second.status, 0) << second.output;
    ASSERT_EQ(logins().size(), 2u) << second.output;
    const std::string secondToken = readStore(storage, "QuilloFunProtected").value("uToken", "");
    EXPECT_NE(secondToken, firstToken);
    EXPECT_EQ(lobby.userIdOf(secondToken), userId);
}

// A server that ends every session right after its login: the client logs in again a few times,
// never more than the first login and five re-logins.
TEST_F(MobileLobbyRunTest, RefusedSessionsAreNotLoggedIntoOverAndOver) {
    startServer();
    storeEmailAccount();
    devserver::lobbyState(server).refuseSessions(true);

    const ClientRun first = run(600, dir / "shot.png");
    ASSERT_EQ(first.status, 0) << first.output;
    std::size_t logins = 0, refused = 0;
    for (const auto& request : server.requests()) {
        logins += request.actionType == "UserLogin";
        refused += request.actionType != "UserLogin" && request.actionType != "GetConfig";
    }
    EXPECT_GE(logins, 2u) << "a refused session logs in again";
    EXPECT_LE(logins, 6u) << first.output;
    EXPECT_GE(refused, 1u);
}

// A release run writes no debug lines; the option or the environment turns them on.
TEST_F(MobileLobbyRunTest, LogsAtInfoUnlessTheOptionOrTheEnvironmentAsksForDebug) {
    startServer();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> environment;
        bool debug;
    };
    const Case cases[] = {
        {"default", {}, {}, false},
        {"option", {"--log-level", "debug"}, {}, true},
        {"environment", {}, {"MOBILE_LOBBY_LOG_LEVEL=debug"}, true},
        {"the option wins", {"--log-level", "info"}, {"MOBILE_LOBBY_LOG_LEVEL=debug"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--headless", "--storage", (dir / "storage").string(),
                                         "--frames", "60"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ClientRun run = runClient(args, dir / "log.txt", c.environment);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(run.output.find("DEBUG ") != std::string::npos, c.debug) << run.output;
        // The runtime's own debug trace goes with them.
        EXPECT_EQ(run.output.find("lobby configuration version") != std::string::npos, c.debug)
            << run.output;
    }
    const ClientRun wrong = runClient({"--headless", "--frames", "1"}, dir / "log.txt",
                                      {"MOBILE_LOBBY_LOG_LEVEL=loud"});
    EXPECT_NE(wrong.status, 0);
    EXPECT_NE(wrong.output.find("MOBILE_LOBBY_LOG_LEVEL wants"), std::string::npos) << wrong.output;
}

// The stored e-mail account of a returning player: the lobby opens without the registration.
TEST_F(MobileLobbyRunTest, TheLobbyFollowsTheLoadingScreenWithTopBarTilesAndPageDots) {
    startServer();
    storeEmailAccount();
    const fs::path shot = dir / "lobby.png";
    const ClientRun client = run(600, shot);
    ASSERT_EQ(client.status, 0) << client.output;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const platform::gpu::Pixels pixels = platform::gpu::decodePng(bytes);
    ASSERT_EQ(pixels.width, 1136);
    ASSERT_EQ(pixels.height, 640);
    struct Rgb {
        int r, g, b;
    };
    const auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * pixels.width + std::size_t(x)) * 4;
        return Rgb{pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2]};
    };
    const auto near = [](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) < 24 && std::abs(got.g - want.g) < 24 &&
               std::abs(got.b - want.b) < 24;
    };
    // The splash's gradient and discs are gone: its middle showed a red disc.
    EXPECT_FALSE(near(at(568, 320), {200, 40, 60})) << "still the loading screen";
    // Page one's six tiles, each picture's middle in its game's colour, two rows of three.
    struct Tile {
        const char* id;
        int x, y;
        Rgb colour;
    };
    const Tile tiles[] = {{"14", 194, 182, {88, 129, 232}}, {"42", 570, 182, {39, 174, 96}},
                          {"24", 946, 182, {200, 77, 64}},  {"23", 194, 401, {242, 204, 49}},
                          {"20", 570, 401, {206, 125, 46}}, {"21", 946, 401, {92, 158, 133}}};
    for (const Tile& tile : tiles) {
        const Rgb got = at(tile.x, tile.y);
        EXPECT_TRUE(near(got, tile.colour))
            << "tile " << tile.id << " shows " << got.r << "," << got.g << "," << got.b;
    }
    // The top bar: the logo's gold band in the middle and the home button's gold at the left.
    EXPECT_TRUE(at(568, 10).r > 180 && at(568, 10).g > 100 && at(568, 10).b < 100);
    EXPECT_TRUE(at(30, 30).r > 150 && at(30, 30).b < 100);
    // The logo's lettering, dark red on the gold between its discs.
    int lettering = 0;
    for (int x = 500; x < 636; ++x) {
        for (int y = 15; y < 55; ++y) {
            const Rgb p = at(x, y);
            lettering += (p.r > 80 && p.r < 150 && p.g < 60 && p.b < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(lettering, 200) << "the logo shows no text";
    // The player-level caption's second line, white under "PLAYER".
    int level = 0;
    for (int x = 110; x < 200; ++x) {
        for (int y = 40; y < 58; ++y) {
            const Rgb p = at(x, y);
            level += (p.r > 220 && p.g > 220 && p.b > 220) ? 1 : 0;
        }
    }
    EXPECT_GT(level, 30) << "the caption's second line is missing";
    // Both lines span the content area, at the left, in the middle and at the right: the gold
    // line under the top bar and the promotions bar's dark violet along the bottom.
    for (int x : {40, 568, 1096}) {
        bool gold = false;
        for (int y = 66; y < 86; ++y) {
            const Rgb p = at(x, y);
            gold = gold || (p.r > 150 && p.g > 100 && p.b < 120);
        }
        EXPECT_TRUE(gold) << "no line under the top bar at x " << x;
    }
    for (int x : {20, 568, 1116}) {
        const Rgb p = at(x, 632);
        EXPECT_TRUE(p.b > p.r && p.b > p.g && p.b > 40)
            << "no promotions bar at x " << x << ": " << p.r << "," << p.g << "," << p.b;
    }
    // The page dots under the grid: one lit dot, two dimmed, in the dot colour.
    int lit = 0;
    int dim = 0;
    for (int x = 500; x < 640; ++x) {
        for (int y = 490; y < 540; ++y) {
            const Rgb p = at(x, y);
            lit += near(p, {255, 79, 77}) ? 1 : 0;
            // Dimmed over the backdrop, whose blue shows through.
            dim += (p.r > 30 && p.r < 110 && p.r > p.g + 15 && p.g < 60) ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 20) << "no lit page dot";
    EXPECT_GT(dim, 20) << "no dimmed page dots";
}

// A first start on an empty storage folder: the registration window over the lobby, and a tap on
// its guest button registers the device and logs in.
TEST_F(MobileLobbyRunTest, FirstStartShowsTheRegistrationWindowAndAGuestTapLogsIn) {
    startServer();
    const fs::path shot = dir / "registration.png";
    auto runWith = [&](std::vector<std::string> extra) {
        std::vector<std::string> args = {"--headless",   "--virtual-time",
                                         "--storage",    (dir / "storage").string(),
                                         "--screenshot", shot.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        return runClient(args, dir / "log.txt");
    };
    const ClientRun first = runWith({"--frames", "600"});
    ASSERT_EQ(first.status, 0) << first.output;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const platform::gpu::Pixels pixels = platform::gpu::decodePng(bytes);
    ASSERT_EQ(pixels.width, 1136);
    const auto at = [&](int x, int y) {
        const std::size_t i = (std::size_t(y) * pixels.width + std::size_t(x)) * 4;
        return std::array<int, 3>{pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2]};
    };
    // The window sits in the middle of the 568 x 320 stage, two pixels a unit: the social
    // button's blue, the guest button's green below it at the left, each below its label.
    const auto social = at(568, 270);
    EXPECT_TRUE(social[2] > social[0] + 50 && social[2] > social[1])
        << social[0] << "," << social[1] << "," << social[2];
    const auto guest = at(436, 472);
    EXPECT_TRUE(guest[1] > guest[0] + 50 && guest[1] > guest[2] + 20)
        << guest[0] << "," << guest[1] << "," << guest[2];
    const auto before = server.requests();
    EXPECT_TRUE(std::none_of(before.begin(), before.end(), [](const devserver::Request& r) {
        return r.actionType == "UserRegistration";
    }));

    const ClientRun second = runWith({"--frames", "900", "--tap", "600:440,452"});
    ASSERT_EQ(second.status, 0) << second.output;
    std::size_t registrations = 0;
    std::size_t logins = 0;
    for (const auto& request : server.requests()) {
        registrations += request.actionType == "UserRegistration" ? 1 : 0;
        logins += request.actionType == "UserLogin" ? 1 : 0;
    }
    EXPECT_EQ(registrations, 1u) << second.output;
    EXPECT_EQ(logins, 1u) << second.output;
    const nlohmann::json stored = readStore(dir / "storage", "QuilloFun");
    EXPECT_EQ(stored.value("RegistrationType", ""), "deviceID") << second.output;
    EXPECT_EQ(devserver::lobbyState(server).accountCount(), 1u);
}

// The window's two other screens, reached by taps on the main screen's buttons.
TEST_F(MobileLobbyRunTest, TheRegistrationWindowsLoginAndSignUpScreens) {
    startServer();
    struct Screen {
        const char* name;
        const char* tap;
        int x, y;
        bool (*colour)(int r, int g, int b);
    };
    // Stage units are two pixels; the window lies at (53, 10) of the 568 x 320 stage.
    const auto violet = [](int r, int g, int b) { return r > g + 40 && b > g + 40; };
    const auto green = [](int r, int g, int b) { return g > r + 50 && g > b + 20; };
    const auto orange = [](int r, int g, int b) { return r > b + 80 && g > b; };
    const Screen screens[] = {
        {"login: return button", "600:673,455", 406, 397, violet},
        {"login: send button", "600:673,455", 766, 242, green},
        {"sign-up: return button", "600:568,375", 406, 397, violet},
        {"sign-up: sign-up button", "600:568,375", 846, 242, orange},
    };
    std::string last;
    platform::gpu::Pixels pixels;
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        if (last != screen.tap) {
            fs::remove_all(dir / "storage");
            fs::create_directories(dir / "storage");
            std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("serverURL"))
                << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();
            const fs::path shot = dir / "screen.png";
            const ClientRun run =
                runClient({"--headless", "--virtual-time", "--storage", (dir / "storage").string(),
                           "--frames", "900", "--tap", screen.tap, "--screenshot", shot.string()},
                          dir / "log.txt");
            ASSERT_EQ(run.status, 0) << run.output;
            std::ifstream in(shot, std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
            pixels = platform::gpu::decodePng(bytes);
            ASSERT_EQ(pixels.width, 1136);
            last = screen.tap;
        }
        const std::size_t i = (std::size_t(screen.y) * pixels.width + std::size_t(screen.x)) * 4;
        const int r = pixels.rgba[i], g = pixels.rgba[i + 1], b = pixels.rgba[i + 2];
        EXPECT_TRUE(screen.colour(r, g, b)) << r << "," << g << "," << b;
    }
}

TEST_F(MobileLobbyRunTest, StartErrorsAreOneLineAndNonZero) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {{"--headless", "--assets", (dir / "nowhere").string()}, "cannot read the assets folder"},
        {{"--size", "wide"}, "--size wants WIDTHxHEIGHT"},
        {{"--screenshot", "x.png"}, "--screenshot needs --frames N"},
        {{"--colour"}, "unknown option --colour"},
        {{"--log-level", "loud"}, "--log-level wants error, warning, info or debug, not loud"},
        {{"--tap", "1:2"}, "--tap wants FRAME:X,Y"},
        {{"--shot", "12:"}, "--shot wants FRAME:FILE"},
    };
    for (const Case& c : cases) {
        const ClientRun run = runClient(c.args, dir / "log.txt");
        EXPECT_NE(run.status, 0) << c.says;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

}  // namespace
