// A game's sprite sheets fetched into storage before its start, over real HTTP from a loopback
// resource server: progress, the one answer, what a stored file saves and what a failure or an
// unsafe name leaves behind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/LobbyResources.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/SheetRows.hpp"
#include "kx7/zorvek/lobbyCore/controller/CheckGameAssetsCommand.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using devserver::ResourceFault;
using nlohmann::json;
namespace fs = std::filesystem;

// The folder is relative and serves both under the server root and under storage, so a fetched
// sheet is expected at the same relative path it was served from.
constexpr const char* kFolder = "assets/Binary/game/slotGame/spriteSheet/";

json shippedTable() {
    return lobbytest::sheetRows();
}

// A sheet as the server holds it: a picture, a different size for each file.
std::string sheetBytes(const std::string& file) {
    // One side of the picture is 8 plus the length of the name: 10 for "ui", 15 for "winLine", 14
    // for "fruits". The three sheets therefore differ in bytes, and one stored under another's
    // name would fail the comparison.
    const auto png = platform::gpu::encodePng(platform::gpu::Pixels(8 + int(file.size()), 40));
    return std::string(png.begin(), png.end());
}

// Each test gets its own context, storage and loopback server holding the three sheets of one
// game. A test dispatches a check, and the listeners added in SetUp turn what comes back into two
// plain lists: progress values, and answers such as "ok 14" or "fail 14".
class GameAssetDownloadTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        for (const char* file : {"ui", "winLine", "fruits"}) {
            write(server() / kFolder / "Statuan" / (std::string(file) + ".txt"), sheetBytes(file));
        }
        host.start(server());
        context = platform::inject::Context::create();
        auto& in = context->injector();
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::GamesSourcesModel>();
        in.mapSingleton<service::FileDownloadManager>();
        in.mapSingleton<signal::CheckGameAssets>();
        in.mapSingleton<signal::UpdateDownloadProgressSignal>();
        in.mapSingleton<signal::OnGameAssetsChecked>();
        context->commandMap()
            .map<signal::CheckGameAssets>()
            .toCommand<controller::CheckGameAssetsCommand>();
        context->initialize();
        sources().setRootResourcesUrl(host.rootUrl());
        // Requests and stored paths carry the name, while dispatches, marks and answers carry the
        // id, so the two must be linked before a check can find any file.
        sources().setGamNameById("14", "Statuan");
        sources().setPathBinaryArray(shippedTable());
        in.getInstance<signal::UpdateDownloadProgressSignal>()->add(
            [this](double p) { progress.push_back(p); });
        in.getInstance<signal::OnGameAssetsChecked>()->add(
            [this](const std::shared_ptr<signal::vo::GameAssetsCheckedVO>& vo) {
                answers.push_back(vo->assetsFail() ? "fail " + vo->gameId() : "ok " + vo->gameId());
            });
    }
    void TearDown() override {
        // The context is taken down before the base fixture, the reverse of SetUp, because its
        // commands work with what the base fixture prepared.
        context->destroy();
        LobbyStartFixture::TearDown();
    }
    model::GamesSourcesModel& sources() {
        return *context->injector().getInstance<model::GamesSourcesModel>();
    }
    model::UserModel& user() { return *context->injector().getInstance<model::UserModel>(); }
    // The command runs inside the dispatch. When nothing has to be fetched or waited for, the
    // answer is already in the list when this returns; otherwise the test has to pump or advance
    // the time.
    void check(const std::string& id) {
        context->injector().getInstance<signal::CheckGameAssets>()->dispatch(id);
    }
    fs::path stored(const std::string& file) const {
        return storage() / kFolder / "Statuan" / (file + ".txt");
    }
    // The text "kept" is no picture. Reading it back later proves that a file was not fetched
    // over, and an "ok" answer with it shows that a check goes by a file's presence and not by its
    // content.
    void storeAll() {
        for (const char* file : {"ui", "winLine", "fruits"}) {
            write(stored(file), "kept");
        }
    }

    devserver::ResourceHost host;
    std::shared_ptr<platform::inject::Context> context;
    std::vector<double> progress;
    std::vector<std::string> answers;
};

TEST_F(GameAssetDownloadTest, FirstDownloadFetchesEachFileInOrderAndAnswersOnceAfterTheDelay) {
    check("14");
    // The mark on the user is set once the last file is stored, ahead of the answer. Waiting for
    // the mark instead of the answer lets the test look into the gap between the two.
    ASSERT_TRUE(pumpUntil([&] { return user().isAssetDownloaded("14"); }));
    EXPECT_TRUE(answers.empty()) << "a first download answers 0.6 s after its last file";
    EXPECT_EQ(
        host.requestedPaths(),
        (std::vector<std::string>{"/assets/Binary/game/slotGame/spriteSheet/Statuan/ui.txt",
                                  "/assets/Binary/game/slotGame/spriteSheet/Statuan/winLine.txt",
                                  "/assets/Binary/game/slotGame/spriteSheet/Statuan/fruits.txt"}));
    time_.advance(controller::CheckGameAssetsCommand::kFirstDownloadDelayMs);
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    EXPECT_EQ(read(stored("winLine")), sheetBytes("winLine"));
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    // The loop starts at 1 because each value is compared with the one before it.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i], progress[i - 1]) << "the bar never runs back";
        EXPECT_LE(progress[i], 1.0);
    }
    // A second launch fetches nothing and answers within the dispatch.
    host.clearRequests();
    progress.clear();
    answers.clear();
    check("14");
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    // Files found in storage count towards progress as well: three files give one step of a third
    // each, all reported within the dispatch.
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_TRUE(host.requestedPaths().empty());
}

TEST_F(GameAssetDownloadTest, StoredFilesOfAnUnmarkedGameAreKeptAndAMissingOneIsFetchedAgain) {
    // Stored but not marked (the user store was reset): nothing fetched, the answer delayed.
    storeAll();
    check("14");
    EXPECT_TRUE(answers.empty());
    // With no transfer to wait for, the mark is set within the dispatch, yet the answer still
    // takes the first-download delay because the game was unmarked when the check began.
    EXPECT_TRUE(user().isAssetDownloaded("14"));
    time_.advance(controller::CheckGameAssetsCommand::kFirstDownloadDelayMs);
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    EXPECT_TRUE(host.requestedPaths().empty());

    // Marked, one file gone: only that one is fetched, and the answer does not wait.
    fs::remove(stored("fruits"));
    answers.clear();
    check("14");
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    // The requests were not cleared after the first half, which made none, so this list covers the
    // whole test.
    EXPECT_EQ(
        host.requestedPaths(),
        std::vector<std::string>{"/assets/Binary/game/slotGame/spriteSheet/Statuan/fruits.txt"});
    EXPECT_EQ(read(stored("ui")), "kept");
}

TEST_F(GameAssetDownloadTest, AFailedFileEndsTheCheckAtOnceAndKeepsWhatCameBefore) {
    const struct {
        const char* what;
        ResourceFault fault;
    } cases[] = {{"not found", ResourceFault::NotFound},
                 {"server error", ResourceFault::ServerError},
                 {"cut connection", ResourceFault::CloseMidBody},
                 {"half a sheet without a length", ResourceFault::HalfUnsized}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Storage is emptied for each case. A "ui" sheet left from the case before would not be
        // asked for again, and the count of two requests below would no longer hold.
        fs::remove_all(storage() / "assets");
        host.clearRequests();
        host.clearFaults();
        answers.clear();
        // The fault sits on the second of three files, so each case shows both sides: the first
        // file is stored and stays, the third is never requested.
        host.setFault("/assets/Binary/game/slotGame/spriteSheet/Statuan/winLine.txt", c.fault);
        check("14");
        ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<std::string>{"fail 14"});
        EXPECT_TRUE(fs::is_regular_file(stored("ui")));
        EXPECT_FALSE(fs::exists(stored("winLine"))) << "no half file counts as stored";
        EXPECT_EQ(host.requestedPaths().size(), 2u) << "the third file is not asked for";
        EXPECT_FALSE(user().isAssetDownloaded("14"));
    }
}

TEST_F(GameAssetDownloadTest, StoredSheetsThatFailAStartAreRemovedAndFetchedAgain) {
    const std::string whole = sheetBytes("ui");
    write(stored("ui"), whole);
    // Half a sheet and 600 bytes of plain text are two ways of being broken: one starts like a
    // picture and breaks off, the other never was one. Both count towards the 2 expected below.
    write(stored("winLine"), whole.substr(0, whole.size() / 2));
    write(stored("fruits"), std::string(600, 'x'));
    // The mark makes this a repeat check, so its answer needs no advance of the time.
    user().addDownloadedAsset("14");
    // Removal is a step of its own before the check, since a check keeps whatever file is present,
    // broken or not.
    EXPECT_EQ(controller::CheckGameAssetsCommand::removeBrokenSheets(sources(), "14"), 2);
    EXPECT_EQ(read(stored("ui")), whole) << "a whole sheet stays";
    check("14");
    ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    EXPECT_EQ(
        host.requestedPaths(),
        (std::vector<std::string>{"/assets/Binary/game/slotGame/spriteSheet/Statuan/winLine.txt",
                                  "/assets/Binary/game/slotGame/spriteSheet/Statuan/fruits.txt"}));
    EXPECT_EQ(read(stored("fruits")), sheetBytes("fruits"));
}

TEST_F(GameAssetDownloadTest, UnusableNamesAndTablesFailTheCheckWithoutAnyRequest) {
    const struct {
        const char* what;
        // An absent value means that no name is ever set for the id, which is a different case
        // from setting an empty one.
        std::optional<std::string> name;
        json table;
    } cases[] = {
        {"no name", std::nullopt, shippedTable()},
        {"empty name", "", shippedTable()},
        {"climbs out", "..", shippedTable()},
        {"a folder", "a/../../x", shippedTable()},
        {"absolute", "/etc", shippedTable()},
        {"backslash", "a\\b", shippedTable()},
        {"empty table", "Statuan", json::array()},
        {"no table", "Statuan", json()},
        {"unsupported extension", "Statuan",
         json::array({{{"appPath", std::string(kFolder) + "{gameName}/"},
                       {"file", "ui"},
                       {"ext", ".exe"}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        answers.clear();
        sources().setPathBinaryArray(c.table);
        // The answers were just cleared, so their size adds 0 and the id is the index of the case:
        // g0, g1 and so on. A fresh id keeps a name set by an earlier case from being found, which
        // matters most for the case without a name.
        const std::string id = "g" + std::to_string(answers.size() + (&c - cases));
        if (c.name) {
            sources().setGamNameById(id, *c.name);
        }
        check(id);
        ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<std::string>{"fail " + id});
    }
    // Checked once after the loop, this covers all cases together, as neither requests nor storage
    // are cleared between them.
    EXPECT_TRUE(host.requestedPaths().empty());
    EXPECT_FALSE(fs::exists(storage() / "assets"));
}

TEST_F(GameAssetDownloadTest, ACheckWaitsForTheBackgroundUpdateToGiveWayAndStartsOnce) {
    auto downloader = context->injector().getInstance<service::FileDownloadManager>();
    // The flag alone plays the part of a running background update. Everything is stored and
    // marked, so without the flag the check would answer within its dispatch.
    downloader->setDownloading(true);
    storeAll();
    user().addDownloadedAsset("14");
    check("14");
    EXPECT_TRUE(answers.empty()) << "the background update still runs";
    downloader->setDownloading(false);
    // Lowering the flag starts the waiting check, which answers within that same call.
    EXPECT_EQ(answers, std::vector<std::string>{"ok 14"});
    downloader->setDownloading(false);
    EXPECT_EQ(answers.size(), 1u) << "a later report starts nothing";
}

}  // namespace
