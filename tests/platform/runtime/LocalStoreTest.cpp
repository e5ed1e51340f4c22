#include "platform/runtime/LocalStore.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <set>

#include "platform/core/Log.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::runtime::AppFiles;
using platform::runtime::LocalStore;

class LocalStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = temp.path() / "storage";
        AppFiles::setStorageFolder(folder);
        LocalStore::resetCacheForTests();
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { traces.emplace_back(line); });
    }
    void TearDown() override {
        platform::core::setLogSink({});
        LocalStore::resetCacheForTests();
    }

    std::vector<std::string> filesIn(const fs::path& dir) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename());
        std::sort(out.begin(), out.end());
        return out;
    }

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
    store->set("unflushed", 1);

    LocalStore::resetCacheForTests();
    auto reloaded = LocalStore::get("clientIdGUID");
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

TEST_F(LocalStoreTest, CorruptFileIsReportedOnceAndTreatedAsEmpty) {
    const std::vector<std::string> contents = {"{\"a\": 1", "[1, 2]", "\"text\"", "", "\xff\xfe"};
    fs::create_directories(folder);
    for (const auto& content : contents) {
        LocalStore::resetCacheForTests();
        traces.clear();
        std::ofstream(folder / "serverURL.json", std::ios::binary) << content;

        auto store = LocalStore::get("serverURL");
        EXPECT_EQ(store->data(), json::object()) << content;
        LocalStore::get("serverURL");
        ASSERT_EQ(traces.size(), 1u) << content;
        EXPECT_NE(traces[0].find("serverURL"), std::string::npos) << traces[0];

        // Writing again repairs the file.
        store->set("url", "http://127.0.0.1:8080/");
        ASSERT_TRUE(store->flush());
        LocalStore::resetCacheForTests();
        EXPECT_EQ(LocalStore::get("serverURL")->value("url"), "http://127.0.0.1:8080/");
    }
}

TEST_F(LocalStoreTest, HostileNamesStayInTheFolderAndApart) {
    using namespace std::string_literals;
    const std::vector<std::string> names = {
        "../x", "a/b", "", ".", "..", "%2E", ".json", "a\0b"s, "a", "A", "\xc3\xbc", "x.json",
    };
    for (const auto& name : names) {
        auto store = LocalStore::get(name);
        EXPECT_EQ(store->path().parent_path(), folder) << name;
        store->set("name", name);
        ASSERT_TRUE(store->flush()) << name;
    }
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{"storage"}) << "nothing outside";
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
    ASSERT_TRUE(plain->flush());
    EXPECT_EQ(modeOf(plain->path()), 0600u);
}

TEST_F(LocalStoreTest, FailedFlushIsReportedNotThrown) {
    // The storage folder cannot be created: a file holds its place.
    std::ofstream(temp.path() / "blocked") << "x";
    AppFiles::setStorageFolder(temp.path() / "blocked");
    auto store = LocalStore::get("any");
    traces.clear();  // reading it already failed and said so
    store->set("k", "v");
    EXPECT_FALSE(store->flush());
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_NE(traces[0].find("any"), std::string::npos) << traces[0];

    // A string that is not UTF-8 cannot be written as JSON.
    AppFiles::setStorageFolder(folder);
    auto other = LocalStore::get("other");
    other->set("bad", "\xff");
    EXPECT_FALSE(other->flush());
    EXPECT_EQ(traces.size(), 2u);
}

}  // namespace
