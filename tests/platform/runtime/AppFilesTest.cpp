/*
 * Checks how paths resolve inside the application and storage folders, how storage files are
 * written and read, and where the storage folder comes from. AppFiles holds both folders as static
 * state, so the fixture points them at temporary folders before each test, which also undoes what
 * the previous test set. Refused means the path itself was turned down; IOError means the path was
 * acceptable but the file system failed.
 */
#include "platform/runtime/AppFiles.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/runtime/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using platform::runtime::AppFiles;
using platform::runtime::FileStatus;

class AppFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        AppFiles::setApplicationFolder(app.path() / "assets");
        // One level below the temporary folder, so a write that escaped through ".." would still
        // land inside it, where a test can look for it.
        AppFiles::setStorageFolder(storage.path() / "store");
    }

    runtimetest::TempFolder app;
    runtimetest::TempFolder storage;
};

// Lists folders as well as files, relative to root. Sorted because the order of directory
// iteration is unspecified.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        out.push_back(fs::relative(entry.path(), root).string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(AppFilesTest, ResolvesInsideTheFolderAndRefusesEscapes) {
    using namespace std::string_literals;
    struct Case {
        std::string rel;
        std::optional<std::string> expected;  // relative to the folder; nullopt = refused
    };
    // What counts is where the path ends once its dots are worked out: "a/../b" stays inside and
    // gives b, while "a/../../x" climbs one level too far. Names that merely begin with dots are
    // ordinary. The s suffix keeps the characters after a NUL, which a plain literal would lose.
    const std::vector<Case> cases = {
        {"config.xml", "config.xml"},
        {"games/slot/reel.glb", "games/slot/reel.glb"},
        {"a/./b", "a/b"},
        {"a/../b", "b"},
        {"", ""},
        {".", ""},
        {"...", "..."},
        {"..hidden", "..hidden"},
        {"..", std::nullopt},
        {"../x", std::nullopt},
        {"a/../../x", std::nullopt},
        {"./../x", std::nullopt},
        {"a/b/../../../x", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"//etc", std::nullopt},
        // The OS stops at a NUL: "..\0/x" would open the parent folder.
        {"..\0/x"s, std::nullopt},
        {"a\0b"s, std::nullopt},
    };
    for (const auto& c : cases) {
        for (const bool storageSide : {false, true}) {
            const fs::path folder =
                storageSide ? AppFiles::storageFolder() : AppFiles::applicationFolder();
            const auto got =
                storageSide ? AppFiles::resolveStorage(c.rel) : AppFiles::resolveApp(c.rel);
            if (!c.expected) {
                // The message is built on failure alone, when got does hold a path.
                EXPECT_FALSE(got) << "\"" << c.rel << "\" resolved to " << got->string();
                continue;
            }
            ASSERT_TRUE(got) << "\"" << c.rel << "\" refused";
            // Joining an empty path would add a trailing separator, and the result would not
            // compare equal to the folder.
            const fs::path want = c.expected->empty() ? folder : folder / *c.expected;
            EXPECT_EQ(*got, want) << c.rel;
        }
    }
}

TEST_F(AppFilesTest, StorageWritesAreAtomicAndTellRefusalsFromIOFailures) {
    // The profiles folder does not exist yet; the write has to create it.
    ASSERT_TRUE(AppFiles::writeStorage("profiles/me.json", "{\"a\":1}"));
    const auto read = AppFiles::readStorage("profiles/me.json");
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.data, "{\"a\":1}");
    ASSERT_TRUE(AppFiles::writeStorage("profiles/me.json", "v2"));
    EXPECT_EQ(AppFiles::readStorage("profiles/me.json").data, "v2");
    // Only the target is left behind: no temporary file.
    EXPECT_EQ(filesUnder(AppFiles::storageFolder()),
              (std::vector<std::string>{"profiles", "profiles/me.json"}));

    // The last two resolve to the folder itself, which resolveStorage accepts, but a folder is no
    // target for a write.
    for (const std::string rel : {"../outside.json", "/tmp/x.json", "", "."}) {
        EXPECT_EQ(AppFiles::writeStorage(rel, "x").status, FileStatus::Refused) << rel;
    }
    EXPECT_EQ(AppFiles::readStorage("../outside.json").status, FileStatus::Refused);
    EXPECT_FALSE(fs::exists(storage.path() / "outside.json"));

    const auto missing = AppFiles::readStorage("nothing.json");
    EXPECT_EQ(missing.status, FileStatus::IOError);
    // Tells a file that is not there from other I/O failures, which share the same status.
    EXPECT_TRUE(missing.missing);
    EXPECT_EQ(AppFiles::readStorage("profiles").status, FileStatus::IOError);

    // A parent that is a file cannot become a folder.
    ASSERT_TRUE(AppFiles::writeStorage("plain", "x"));
    const auto blocked = AppFiles::writeStorage("plain/child.json", "x");
    EXPECT_EQ(blocked.status, FileStatus::IOError);
    EXPECT_FALSE(blocked.error.empty());
}

TEST_F(AppFilesTest, WriteSetsTheRequestedMode) {
    ASSERT_TRUE(AppFiles::writeStorage("secret.json", "x", 0600));
    struct stat st {};
    ASSERT_EQ(::stat((AppFiles::storageFolder() / "secret.json").c_str(), &st), 0);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Restores an environment variable when the test ends.
class EnvVar {
  public:
    // Keeps the pointer, not a copy, so the name must outlive this object, as a literal does. The
    // value is copied, because later changes to the environment may overwrite what getenv
    // returned.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name))
            saved_ = v;
    }
    ~EnvVar() {
        // A variable that was unset before is removed again, which differs from setting it to an
        // empty string.
        if (saved_) {
            ::setenv(name_, saved_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    void set(const char* value) {
        if (value) {
            ::setenv(name_, value, 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST_F(AppFilesTest, StorageFolderComesFromArgumentsOrTheEnvironment) {
    // Both are saved before the first change, since the environment is shared by the whole
    // process.
    EnvVar xdg("XDG_DATA_HOME");
    EnvVar home("HOME");
    home.set("/home/player");
    xdg.set("/data/xdg");
    // An absolute XDG_DATA_HOME wins over HOME; the cases after it fall back to HOME.
    EXPECT_EQ(AppFiles::defaultStorageFolder(), fs::path("/data/xdg/mobile-lobby"));
    xdg.set("relative/xdg");  // not absolute: ignored
    EXPECT_EQ(AppFiles::defaultStorageFolder(), fs::path("/home/player/.local/share/mobile-lobby"));
    xdg.set(nullptr);
    EXPECT_EQ(AppFiles::defaultStorageFolder(), fs::path("/home/player/.local/share/mobile-lobby"));

    // Takes the value as a separate argument or after an equals sign, drops the trailing slash and
    // passes over arguments it does not know.
    AppFiles::applyArguments({"mobile-lobby", "--storage", "/srv/lobby/", "--other"});
    EXPECT_EQ(AppFiles::storageFolder(), fs::path("/srv/lobby"));
    AppFiles::applyArguments({"mobile-lobby", "--storage=/srv/b"});
    EXPECT_EQ(AppFiles::storageFolder(), fs::path("/srv/b"));
    AppFiles::applyArguments({"mobile-lobby", "--storage"});  // no value: unchanged
    EXPECT_EQ(AppFiles::storageFolder(), fs::path("/srv/b"));
}

}  // namespace
