// The test entry point's own folders: no test reads or writes the user's real ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Errors.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace {

namespace fs = std::filesystem;
using platform::runtime::AppFiles;
using platform::runtime::LocalStore;

// No fixture sets anything up here, so the folders seen were in place before the test body ran.
// Both have to be empty and away from the default storage folder.
TEST(TestFolders, EveryTestHasFreshFoldersOfItsOwn) {
    const fs::path storage = AppFiles::storageFolder();
    EXPECT_NE(storage, AppFiles::defaultStorageFolder());
    EXPECT_TRUE(fs::is_empty(storage));
    EXPECT_TRUE(fs::is_empty(AppFiles::applicationFolder()));

    // What a lobby model does without any fixture of its own.
    auto store = LocalStore::get("QuilloFun");
    store->set("uToken", "ut-1");
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(store->path().parent_path(), storage);
}

TEST(TestFolders, TheUsersRealFoldersAreRefused) {
    const fs::path before = AppFiles::storageFolder();
    // The default folder itself and one below it. Both setters must refuse each entry by throwing.
    std::vector<fs::path> real = {AppFiles::defaultStorageFolder(),
                                  AppFiles::defaultStorageFolder() / "sub"};
    // HOME may be unset or relative; only an absolute one names a real place for this case.
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        real.push_back(fs::path(home) / ".local/share/other");
    for (const auto& folder : real) {
        EXPECT_THROW(AppFiles::setStorageFolder(folder), platform::core::IllegalOperationError)
            << folder;
        EXPECT_THROW(AppFiles::setApplicationFolder(folder), platform::core::IllegalOperationError)
            << folder;
    }
    // A refused folder must leave the current setting as it was.
    EXPECT_EQ(AppFiles::storageFolder(), before);
}

}  // namespace
