/*
 * Gives a test private storage, application and server folders under the system's temporary
 * directory, and points the process-wide AppFiles settings at the first two. The earlier settings
 * are saved in SetUp and restored in TearDown, which then deletes the folders. Derived fixtures
 * drive asynchronous work through pumpUntil(), on the same manual clock they hand to other
 * components.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/net/UrlLoader.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/ManualTime.hpp"
#include "support/NetPump.hpp"

namespace lobbytest {

namespace fs = std::filesystem;

// A fresh storage folder and application folder per test, a manual clock, and a pump that
// serves real sockets and moves the clock only while no reply is on its way.
class LobbyStartFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep tests apart, even when several processes
        // run the same test at once.
        base_ = fs::temp_directory_path() / ("lobby-" + std::string(info->test_suite_name()) + "-" +
                                             info->name() + "-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder left by a run that died may still be here.
        fs::remove_all(base_);
        fs::create_directories(storage());
        fs::create_directories(application());
        fs::create_directories(server());
        previousStorage_ = platform::runtime::AppFiles::storageFolder();
        previousApp_ = platform::runtime::AppFiles::applicationFolder();
        platform::runtime::AppFiles::setStorageFolder(storage());
        platform::runtime::AppFiles::setApplicationFolder(application());
        // The cache belongs to the process, so entries from an earlier test would otherwise show
        // up in this one's empty storage.
        platform::runtime::LocalStore::resetCacheForTests();
    }
    void TearDown() override {
        platform::runtime::LocalStore::resetCacheForTests();
        platform::runtime::AppFiles::setStorageFolder(previousStorage_);
        platform::runtime::AppFiles::setApplicationFolder(previousApp_);
        std::error_code ec;
        // The error_code overload does not throw on a file system error, so a failed clean-up does
        // not fail the test.
        fs::remove_all(base_, ec);
    }

    fs::path storage() const { return base_ / "storage"; }
    fs::path application() const { return base_ / "app"; }
    fs::path server() const { return base_ / "server"; }

    static void write(const fs::path& file, const std::string& bytes) {
        // An ofstream does not create missing folders, so they are made first.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // A file that is missing or cannot be opened reads as an empty string, the same as an
        // empty file.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Serves the network on the manual clock until done() holds (see support::NetPump).
    bool pumpUntil(const std::function<bool()>& done) { return pump_.until(done); }

    support::ManualTime time_;
    // Must stay declared after time_, which it is constructed from.
    support::NetPump pump_{time_};

  private:
    fs::path base_;
    fs::path previousStorage_;
    fs::path previousApp_;
};

}  // namespace lobbytest
