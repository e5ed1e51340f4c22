/*
 * Exercises the named JSON stores through real files in a temporary storage folder. Most tests
 * follow one path: get a store, set values, flush, reset the cache so that the next get has to
 * read the disk, then compare. Around that path they check damaged and unreadable files, odd store
 * names, file modes, text that is not UTF-8 and leftovers of interrupted writes. Log lines are
 * collected during each test, so a test can require either silence or exactly one report. The last
 * test forks a writer and kills it over and over.
 */
#include "platform/runtime/LocalStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <thread>

#include "platform/core/Log.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::runtime::AppFiles;
using platform::runtime::LocalStore;

// Points the stores at a folder of its own and empties the cache before and after each test.
// Instances are shared by name, so without the reset a store loaded by one test would be handed to
// the next.
class LocalStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Only named here, not created: a test that puts files there first creates it, otherwise
        // the store has to do so when it flushes.
        folder = temp.path() / "storage";
        AppFiles::setStorageFolder(folder);
        LocalStore::resetCacheForTests();
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is.
        platform::core::setLogSink({});
        LocalStore::resetCacheForTests();
    }

    std::vector<std::string> filesIn(const fs::path& dir) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename());
        // Directory iteration has no fixed order; sorting lets the tests compare whole lists.
        std::sort(out.begin(), out.end());
        return out;
    }

    // A file that is missing or cannot be opened reads as an empty string, not as an error.
    static std::string readAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The mask drops the file type bits, so a regular file of mode 0100644 gives 0644. A failed
    // stat gives 0.
    static unsigned modeOf(const fs::path& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 0;
    }

    runtimetest::TempFolder temp;
    fs::path folder;
    std::vector<std::string> traces;
};

TEST_F(LocalStoreTest, ValuesSurviveAReload) {
    auto store = LocalStore::get("clientIdGUID");
    EXPECT_EQ(store, LocalStore::get("clientIdGUID")) << "one shared instance per name";
    EXPECT_TRUE(store->data().is_object());
    EXPECT_TRUE(store->value("missing").is_null());

    const json nested = {{"list", {1, 2.5, "three", nullptr}}, {"flag", true}};
    store->set("guid", "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    store->set("count", 42);
    store->set("nested", nested);
    store->set("gone", 1);
    store->remove("gone");
    ASSERT_TRUE(store->flush());
    // Set after the flush and never flushed, so it has to be missing after the reload: set alone
    // does not write the file.
    store->set("unflushed", 1);

    LocalStore::resetCacheForTests();
    auto reloaded = LocalStore::get("clientIdGUID");
    // The old instance is still held by store, so the new one cannot have landed at the same
    // address by chance.
    EXPECT_NE(reloaded, store);
    EXPECT_EQ(reloaded->value("guid"), "6F9619FF-8B86-D011-B42D-00C04FC964FF");
    EXPECT_EQ(reloaded->value("count"), 42);
    EXPECT_EQ(reloaded->value("nested"), nested);
    EXPECT_FALSE(reloaded->data().contains("gone"));
    EXPECT_FALSE(reloaded->data().contains("unflushed"));

    reloaded->clear();
    ASSERT_TRUE(reloaded->flush());
    LocalStore::resetCacheForTests();
    EXPECT_EQ(LocalStore::get("clientIdGUID")->data(), json::object());
    // The atomic write leaves only the store file.
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"clientIdGUID.json"});
    EXPECT_TRUE(traces.empty());
}

TEST_F(LocalStoreTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // In order: an object cut short, two valid JSON texts that are not objects, an empty file and
    // bytes that are not UTF-8. A store needs an object at the top, so each of them counts as
    // corrupt.
    const std::vector<std::string> contents = {"{\"a\": 1", "[1, 2]", "\"text\"", "", "\xff\xfe"};
    fs::create_directories(folder);
    for (const auto& content : contents) {
        LocalStore::resetCacheForTests();
        traces.clear();
        std::ofstream(folder / "serverURL.json", std::ios::binary) << content;

        auto store = LocalStore::get("serverURL");
        EXPECT_EQ(store->data(), json::object()) << content;
        // The second get comes from the cache; it must not load the file again and report it
        // twice.
        LocalStore::get("serverURL");
        ASSERT_EQ(traces.size(), 1u) << content;
        EXPECT_NE(traces[0].find("serverURL"), std::string::npos) << traces[0];

        // Writing again repairs the file; the corrupt one is still there to look at.
        store->set("url", "http://127.0.0.1:8080/");
        ASSERT_TRUE(store->flush());
        LocalStore::resetCacheForTests();
        EXPECT_EQ(LocalStore::get("serverURL")->value("url"), "http://127.0.0.1:8080/");
        EXPECT_EQ(readAll(folder / "serverURL.json.corrupt"), content);
        // Frees the name for the next round, whose corrupt file would otherwise be kept under a
        // numbered one.
        fs::remove(folder / "serverURL.json.corrupt");
    }
    // A second corrupt file does not replace the first one kept aside.
    for (const char* content : {"first", "second"}) {
        // The reset makes each round load from disk. Round one moves "first" to .corrupt and the
        // flush writes a new store file; round two overwrites that with "second", finds .corrupt
        // taken and must move it to .corrupt-2.
        LocalStore::resetCacheForTests();
        std::ofstream(folder / "serverURL.json", std::ios::binary) << content;
        LocalStore::get("serverURL")->flush();
    }
    EXPECT_EQ(readAll(folder / "serverURL.json.corrupt"), "first");
    EXPECT_EQ(readAll(folder / "serverURL.json.corrupt-2"), "second");
}

// Unlike a corrupt file, one that cannot be read may hold good data that nobody has seen. The
// store then works in memory only: flush has to return false and leave the file's type, mode and
// contents as they were.
TEST_F(LocalStoreTest, FileThatCannotBeReadIsNeverWrittenOver) {
    fs::create_directories(folder);
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"no read permission",
         [](const fs::path& p) {
             std::ofstream(p) << R"({"uToken":"kept"})";
             fs::permissions(p, fs::perms::none);
         }},
        {"a link to itself", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "no read permission" && ::geteuid() == 0)
            continue;  // root reads it anyway
        LocalStore::resetCacheForTests();
        const fs::path file = folder / "QuilloFunProtected.json";
        // Removes what the case before left; for a link this deletes the link itself and does not
        // follow it.
        fs::remove(file);
        c.make(file);
        // symlink_status looks at the link itself. Following a link that points to itself would
        // fail.
        const auto before = fs::symlink_status(file);

        auto store = LocalStore::getProtected("QuilloFunProtected");
        store->set("uToken", "new");
        EXPECT_FALSE(store->flush()) << c.what;
        EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << c.what;
        EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions()) << c.what;
        EXPECT_EQ(store->value("uToken"), "new") << "kept in memory for this run";
        if (fs::is_regular_file(fs::symlink_status(file))) {
            // The file has no permissions at this point, so reading it back needs one. This has to
            // come after the permission comparison above.
            fs::permissions(file, fs::perms::owner_read);
            EXPECT_EQ(readAll(file), R"({"uToken":"kept"})") << c.what;
        }
    }
}

TEST_F(LocalStoreTest, HostileNamesStayInTheFolderAndApart) {
    using namespace std::string_literals;
    // Path separators, the empty name, the two dot names, a ready-made percent escape, names with
    // the extension already in them, an embedded NUL, a pair that differs only in case and a
    // non-ASCII letter. The s suffix keeps the text after the NUL, which a plain literal would
    // lose.
    const std::vector<std::string> names = {
        "../x", "a/b", "", ".", "..", "%2E", ".json", "a\0b"s, "a", "A", "\xc3\xbc", "x.json",
    };
    for (const auto& name : names) {
        auto store = LocalStore::get(name);
        EXPECT_EQ(store->path().parent_path(), folder) << name;
        // Each store holds its own name, so two names that end up in one file show when the values
        // are read back below.
        store->set("name", name);
        ASSERT_TRUE(store->flush()) << name;
    }
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{"storage"}) << "nothing outside";
    // Twelve names must give twelve files; a smaller number means that two names were mapped to
    // the same one.
    EXPECT_EQ(filesIn(folder).size(), names.size()) << "one file per name";

    LocalStore::resetCacheForTests();
    for (const auto& name : names) {
        EXPECT_EQ(LocalStore::get(name)->value("name"), name);
    }
}

TEST_F(LocalStoreTest, ProtectedStoreFileIsOwnerOnly) {
    auto plain = LocalStore::get("settings");
    plain->set("volume", 0.5);
    ASSERT_TRUE(plain->flush());
    EXPECT_EQ(modeOf(plain->path()), 0644u);

    auto secret = LocalStore::getProtected("credentials");
    secret->set("user", "player");
    ASSERT_TRUE(secret->flush());
    EXPECT_EQ(modeOf(secret->path()), 0600u);

    // Asking for protection later still protects the shared instance, for good.
    EXPECT_EQ(LocalStore::getProtected("settings"), plain);
    EXPECT_TRUE(LocalStore::get("settings")->isProtected());
    // Nothing was set since the last flush, yet the file on disk still has mode 0644, so this
    // flush has to tighten it.
    ASSERT_TRUE(plain->flush());
    EXPECT_EQ(modeOf(plain->path()), 0600u);
}

TEST_F(LocalStoreTest, FailedFlushIsReportedNotThrown) {
    // The storage folder cannot be created: a file holds its place.
    std::ofstream(temp.path() / "blocked") << "x";
    // A path below a regular file can be neither read nor created, so both loading and flushing
    // fail here, whichever user runs the test.
    AppFiles::setStorageFolder(temp.path() / "blocked");
    auto store = LocalStore::get("any");
    traces.clear();  // reading it already failed and said so
    store->set("k", "v");
    EXPECT_FALSE(store->flush());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("any"), std::string::npos) << traces[0];
}

TEST_F(LocalStoreTest, TextThatIsNotUtf8IsRepairedWhenSetAndLaterValuesAreWritten) {
    using namespace std::string_literals;
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    // Pairs of input and expected text. A broken sequence collapses to one U+FFFD, so the four
    // bytes f4 90 80 80 give one, while ff and fe can never start a sequence and give one each.
    // The literal with "a" is split because the hex escape would otherwise take the letter in as a
    // digit.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"Jos\xe9", "Jos" + r},      // Latin-1 from the server
        {"caf\xc3", "caf" + r},      // cut short
        {"\xc0\xaf", r},             // overlong
        {"\xed\xa0\x80x", r + "x"},  // surrogate
        {"\xf4\x90\x80\x80", r},     // past U+10FFFF
        {"\xff\xfe"
         "a",
         r + r + "a"},
        {"\xc3\xbc\xe2\x82\xac\xf0\x9f\x8e\xb0",
         "\xc3\xbc\xe2\x82\xac\xf0\x9f\x8e\xb0"},  // valid stays
        {"a\0b"s, "a\0b"s},
    };
    auto store = LocalStore::get("QuilloFun");
    for (const auto& [in, out] : texts) {
        store->set("nickname", in);
        // Read before any flush: the repair happens in set, so memory and file hold the same text.
        EXPECT_EQ(store->value("nickname"), out) << in;
    }
    store->set("nickname", "Jos\xe9");
    // Strings inside arrays and nested objects need the repair as well, and so do the keys.
    store->set("player", {{"name", "Jos\xe9"}, {"tags", {"\xff", 1}}, {"k\xe9y", "v"}});
    store->set("k\xe9y", true);
    // The JSON library throws by default when it writes out a string that is not UTF-8. One bad
    // text left in the store would therefore keep these later values from being saved too.
    store->set("downloads", {{"lobby.xml", "3"}});
    store->set("firstInstallation", false);
    ASSERT_TRUE(store->flush());

    LocalStore::resetCacheForTests();
    const json& saved = LocalStore::get("QuilloFun")->data();
    EXPECT_EQ(saved.value("nickname", ""), "Jos" + r);
    EXPECT_EQ(saved["player"], json({{"name", "Jos" + r}, {"tags", {r, 1}}, {"k" + r + "y", "v"}}));
    EXPECT_EQ(saved.value("k" + r + "y", false), true);
    EXPECT_EQ(saved["downloads"], json({{"lobby.xml", "3"}}));
    // The fallback is the opposite of the stored value, so a missing key fails the check instead
    // of passing unnoticed.
    EXPECT_EQ(saved.value("firstInstallation", true), false);
    EXPECT_TRUE(traces.empty());
}

TEST_F(LocalStoreTest, LoadingRemovesOnlyItsOwnStaleTemporaryFiles) {
    fs::create_directories(folder);
    // The store's own pattern: a dot, the store's file name, ".tmp-" and six characters.
    const std::vector<std::string> stale = {".QuilloFun.json.tmp-a1B2c3",
                                            ".QuilloFun.json.tmp-zzzzzz"};
    // Near misses that must stay: a suffix of three characters, no leading dot, another store's
    // name, and the store file itself.
    const std::vector<std::string> others = {".QuilloFun.json.tmp-abc", "QuilloFun.json.tmp-abcdef",
                                             ".serverURL.json.tmp-abcdef", "QuilloFun.json"};
    for (const auto& name : stale)
        std::ofstream(folder / name) << "{\"half";
    for (const auto& name : others)
        std::ofstream(folder / name) << "{}";
    // Loading alone does the cleaning; nothing is set or flushed here.
    LocalStore::get("QuilloFun");
    std::vector<std::string> expected = others;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesIn(folder), expected);
}

// A flushing process killed at random moments, as a player closing the app would.
TEST_F(LocalStoreTest, KilledFlushesLeaveAWholeFileAndLoadingClearsTheirLeftovers) {
    constexpr int kKills = 250;
    // A payload of 256 KiB makes each flush long enough for kills to land in the middle of a
    // write.
    const std::string payload(256 * 1024, 'x');
    // The fixed seed repeats the same series of delays on every run, though where a kill lands
    // still depends on the machine.
    std::mt19937 random(7);
    fs::create_directories(folder);
    auto temporaries = [&] {
        int n = 0;
        for (const auto& name : filesIn(folder))
            n += name.starts_with(".QuilloFun.json.tmp-") ? 1 : 0;
        return n;
    };
    int partial = 0;
    int leftBehind = 0;  // kills that caught a flush before its rename
    for (int kill = 0; kill < kKills; ++kill) {
        // The child sends one byte through this pipe after its first flush.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child inherits the parent's cache, so the parent must not get this store before
            // the loop ends; otherwise the child would not load it and the leftovers would pile
            // up. The loop below has no way out, so the child never returns into the test
            // framework or runs the fixture's destructor.
            auto store = LocalStore::get("QuilloFun");
            bool told = false;
            for (int n = 0;; ++n) {
                store->set("n", n);
                store->set("payload", payload);
                store->flush();
                // Killed only once a whole file exists, so that every kill hits a flush.
                if (!told) {
                    told = ::write(ready[1], "r", 1) == 1;
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // Blocks until the child has flushed once. With the parent's own write end closed, a child
        // that dies early makes this return 0 and fail the test instead of hanging.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        // Waits 0 to 3999 microseconds, so the kills are spread over the stages of a flush.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const std::string text = readAll(folder / "QuilloFun.json");
        if (!text.empty() && !json::accept(text))
            ++partial;
        // Each start of the child loaded the store and so removed what the kill before left.
        leftBehind += temporaries();
    }
    // The parent's first load of this store, which has to clear what the last kill left.
    auto store = LocalStore::get("QuilloFun");
    std::printf(
        "[ figures  ] %d kills: %d partial store files, %d left a temporary file, %d "
        "temporary files after the next load\n",
        kKills, partial, leftBehind, temporaries());

    EXPECT_EQ(partial, 0);
    // A plain comparison keeps a failure from printing the whole payload.
    EXPECT_TRUE(store->value("payload") == payload);
    EXPECT_EQ(filesIn(folder), std::vector<std::string>{"QuilloFun.json"});
}

}  // namespace
