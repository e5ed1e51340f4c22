// Runs the built client headless against the loopback server.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;

struct ClientRun {
    int status = -1;
    std::string output;
};

// Runs the client with args, its stderr and stdout captured.
ClientRun runClient(const std::vector<std::string>& args, const fs::path& log) {
    // Started from this test binary, the sanitizer build's leak checker fails to suspend the
    // client's threads at exit and aborts; the lobby's own leak checks are in its unit tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") + ":detect_leaks=0' ";
    command += ML_MOBILE_LOBBY;
    for (const auto& arg : args) {
        command += " '" + arg + "'";
    }
    command += " > '" + log.string() + "' 2>&1";
    ClientRun run;
    const int raw = std::system(command.c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    run.output.assign(std::istreambuf_iterator<char>(in), {});
    return run;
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
    fs::path dir;
};

TEST_F(MobileLobbyRunTest, RendersTheStartScreenHeadlessAgainstTheLoopbackServer) {
    devserver::Server server;
    devserver::registerDefaultActions(server);
    server.setResourceRoot(fs::path(ML_ASSETS_DIR) / "server");
    server.start();
    // The store file as the client's local store writes it.
    std::ofstream(dir / "storage" / platform::runtime::LocalStore::fileNameFor("serverURL"))
        << nlohmann::json{{"serverURL", server.rootUrl()}}.dump();

    const fs::path shot = dir / "shot.png";
    const ClientRun run =
        runClient({"--headless", "--storage", (dir / "storage").string(), "--frames", "20",
                   "--screenshot", shot.string(), "promo://code=TEN"},
                  dir / "log.txt");
    ASSERT_EQ(run.status, 0) << run.output;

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
    };
    for (const Case& c : cases) {
        const ClientRun run = runClient(c.args, dir / "log.txt");
        EXPECT_NE(run.status, 0) << c.says;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    }
}

}  // namespace
