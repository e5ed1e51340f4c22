/*
 * Checks which files the server hands out below its resource root and that it answers 404 for
 * everything else. The fixture lays out a folder tree with files inside and outside the root,
 * starts a server and points it at the root; the tests then fetch paths with rawGet, which sends
 * them unchanged. A last test starts and stops a ResourceHost many times over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <thread>

#include "devserver/LobbyResources.hpp"
#include "devserver/Peer.hpp"
#include "devserver/Server.hpp"

namespace devserver::test {
namespace {

namespace fs = std::filesystem;

const std::string kSecret = "content that must stay private";

// root/ holds the served files; secret.txt and outside/ sit next to it, out of reach.
class Resources : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side out of each other's folders.
        base = fs::temp_directory_path() /
               ("devserver-resources-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        fs::create_directories(base / "root" / "lobby");
        fs::create_directories(base / "outside");
        write(base / "root" / "lobby" / "config.xml", "<lobby/>");
        // The length is given because the bytes contain a NUL, at which a plain C string would
        // end.
        write(base / "root" / "promo.PNG", std::string("\x89PNG\r\n\x1a\n\0\x01", 10));
        write(base / "root" / "a.txt", "a");
        write(base / "secret.txt", kSecret);
        write(base / "outside" / "secret.txt", kSecret);
        // A link that lies inside the root but leads out of it, so a check of the path's text
        // alone would let it pass.
        fs::create_directory_symlink(base / "outside", base / "root" / "link-out");
        port = server.start();
        server.setResourceRoot(base / "root");
    }
    void TearDown() override {
        // Stopped first, so that the files do not vanish under a server that is still answering.
        server.stop();
        fs::remove_all(base);
    }
    static void write(const fs::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // write returns.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    fs::path base;
    Server server;
    int port = 0;
};

TEST_F(Resources, ServesFilesWithTypeByExtension) {
    struct Case {
        std::string path, type, body;
    };
    // The extension counts in either case, and a ".." that stays below the root is followed:
    // "/lobby/../a.txt" is a.txt.
    for (const Case& c :
         {Case{"/lobby/config.xml", "text/xml", "<lobby/>"},
          Case{"/promo.PNG", "image/png", std::string("\x89PNG\r\n\x1a\n\0\x01", 10)},
          Case{"/lobby/../a.txt", "text/plain", "a"}}) {
        SCOPED_TRACE(c.path);
        std::string raw = rawGet(port, c.path);
        EXPECT_EQ(statusOf(raw), 200);
        EXPECT_NE(raw.find("Content-Type: " + c.type + "\r\n"), std::string::npos);
        EXPECT_EQ(raw.substr(raw.find("\r\n\r\n") + 4), c.body);
    }
}

TEST_F(Resources, RefusesEverythingButFilesBelowTheRoot) {
    // Ways out of the root: plain and percent-encoded "..", a link and an absolute path. The rest
    // name a folder, nothing at all, or a.txt with a NUL behind it.
    const std::vector<std::string> paths = {"/../secret.txt",
                                            "/%2e%2e/secret.txt",
                                            "/lobby/../../secret.txt",
                                            "/lobby/%2E%2E/%2E%2E/outside/secret.txt",
                                            "/link-out/secret.txt",
                                            "//" + (base / "secret.txt").string(),
                                            "/lobby",
                                            "/",
                                            "/missing.txt",
                                            "/a.txt%00.png"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::string raw = rawGet(port, path);
        // Forbidden and missing paths get the same status, so the reply does not tell whether a
        // file exists.
        EXPECT_EQ(statusOf(raw), 404);
        EXPECT_EQ(raw.find(kSecret), std::string::npos);
    }
}

TEST_F(Resources, NothingIsServedWithoutARoot) {
    // The fixture's root does hold a.txt, but it was set on the other server.
    Server bare;
    int barePort = bare.start();
    EXPECT_EQ(statusOf(rawGet(barePort, "/a.txt")), 404);
}

// Started and gone at once, as in a test that asks it for nothing: its listener need not have
// run yet when it stops.
TEST(ResourceHostLife, AHostStoppedRightAfterItsStartStops) {
    // Shared because the detached thread may outlive this test and must still find the promise.
    auto done = std::make_shared<std::promise<void>>();
    auto stopped = done->get_future();
    // Apart, so that a host that never stops fails the test instead of hanging it.
    std::thread([done] {
        // Repeated to give the race between start and stop more chances to show; each host ends
        // with its pass of the loop.
        for (int i = 0; i < 20; ++i) {
            ResourceHost host;
            host.start(fs::temp_directory_path());
        }
        done->set_value();
    }).detach();
    EXPECT_EQ(std::future_status::ready, stopped.wait_for(std::chrono::seconds(30)));
}

}  // namespace
}  // namespace devserver::test
