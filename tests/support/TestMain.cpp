// Test entry point: headless video and audio unless the caller chose otherwise, the generated
// sample assets of this build, and storage and application folders of each test's own.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;
using platform::runtime::AppFiles;
using platform::runtime::LocalStore;

// The user's real data folders and the client's default application folder: a test that ends
// up in one of them throws instead of writing there.
std::vector<fs::path> realFolders() {
    std::vector<fs::path> real;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        real.emplace_back(xdg);
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        real.push_back(fs::path(home) / ".local" / "share");
    real.push_back(AppFiles::defaultStorageFolder());
    real.push_back(AppFiles::applicationFolder());
    return real;
}

class OwnFolders : public ::testing::EmptyTestEventListener {
  public:
    OwnFolders() {
        std::string pattern = (fs::temp_directory_path() / "ml-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("cannot create the tests' folder");
            std::exit(1);
        }
        root_ = pattern;
    }
    ~OwnFolders() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void OnTestStart(const ::testing::TestInfo&) override {
        current_ = root_ / std::to_string(++count_);
        fs::create_directories(current_ / "storage");
        fs::create_directories(current_ / "application");
        AppFiles::setStorageFolder(current_ / "storage");
        AppFiles::setApplicationFolder(current_ / "application");
        LocalStore::resetCacheForTests();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        LocalStore::resetCacheForTests();
        std::error_code ec;
        fs::remove_all(current_, ec);
    }

  private:
    fs::path root_;
    fs::path current_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ML_ASSETS", ML_ASSETS_DIR, 0);
    ::testing::InitGoogleTest(&argc, argv);
    AppFiles::refuseFolders(realFolders());
    // gtest owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new OwnFolders);
    return RUN_ALL_TESTS();
}
