// The versioned download against a loopback resource server, over real HTTP: what a start
// downloads, what it records, and what a failed or refused file leaves behind.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/LobbyResources.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/controller/DownloadCommands.hpp"
#include "kx7/zorvek/lobbyCore/service/FileDownloadManager.hpp"
#include "kx7/zorvek/lobbyCore/service/StoragePaths.hpp"
#include "platform/inject/Context.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using devserver::ResourceFault;
using nlohmann::json;
using platform::inject::Context;
namespace fs = std::filesystem;

// Records what the comparison hands to the loader.
class RecordingLoader : public service::ILoaderService {
  public:
    std::shared_ptr<platform::display::AssetManager> assetManagerNetwork() const override {
        return nullptr;
    }
    std::shared_ptr<platform::display::AssetManager> assetManager() const override {
        return nullptr;
    }
    void loadAssets() override {}
    void resetMobileLoaderService() override {}
    void loadCreditsAssetsFromNetwork(const std::shared_ptr<service::vo::NetworkInformationVO>&,
                                      const std::string&) override {}
    // Addresses are kept in the order they arrive, duplicates included, so tests can compare the
    // whole list with the order of the configuration.
    void addExternalPathsToDownload(const std::string& url) override { addresses.push_back(url); }
    void resetPathsList() override { addresses.clear(); }
    std::vector<std::string> addresses;
};

// One start of the lobby as far as the download goes: the configuration arrives, the lobby's
// assets "load" at once, and the save pass runs.
struct Start {
    // The members' initialisers have run before this body, so the loader already exists when it is
    // mapped. The listener below captures this object, which therefore must stay where it was
    // built until its context is destroyed.
    explicit Start(const std::string& resourceRoot) : context(Context::create()) {
        auto& in = context->injector();
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::GamesSourcesModel>();
        in.mapSingleton<service::FileDownloadManager>();
        // Mapping the value rather than the type makes the commands use the very instance whose
        // addresses the test reads.
        in.mapValue<service::ILoaderService>(loader);
        in.mapSingleton<signal::InitializeGame>();
        in.mapSingleton<signal::CheckGameAssets>();
        auto& commands = context->commandMap();
        commands.map<signal::ConfigLoadedFromService>()
            .toCommand<controller::ConfigLoadedFromServiceCommand>();
        commands.map<signal::LoadFileAssets>().toCommand<controller::LoadFilesAssetsCommand>();
        commands.map<signal::SaveDownloadedFiles>()
            .toCommand<controller::SaveDownloadedFilesCommand>();
        context->initialize();
        in.getInstance<model::GamesSourcesModel>()->setRootResourcesUrl(resourceRoot);
        // This listener stands in for the rest of the lobby: as soon as the game is told to
        // initialise, the save pass is dispatched. A test that wants to time the pass itself has
        // to remove it first.
        in.getInstance<signal::InitializeGame>()->add([this] {
            initialized = true;
            context->injector().getInstance<signal::SaveDownloadedFiles>()->dispatch();
        });
    }
    ~Start() { context->destroy(); }

    void configLoaded(const json& config) {
        context->injector().getInstance<signal::ConfigLoadedFromService>()->dispatch(
            std::make_shared<const json>(config));
    }
    model::UserModel& user() { return *context->injector().getInstance<model::UserModel>(); }
    service::FileDownloadManager& downloader() {
        return *context->injector().getInstance<service::FileDownloadManager>();
    }
    // All three conditions are needed. The queue is also empty before a configuration arrives, so
    // the initialized flag keeps that from passing for an end, and the idle test makes sure no
    // download is still under way.
    bool passEnded() { return initialized && user().filesToDownload().empty() && idle(); }
    bool idle() { return !downloader().downloading(); }

    std::shared_ptr<Context> context;
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    bool initialized = false;
};

// Path, file and extension are joined without a separator between path and file, so the path has
// to bring its own final slash. The file is stored and recorded as "file.extension".
json entry(const std::string& path, const std::string& file, const std::string& ext,
           const std::string& version) {
    return {{"path", path}, {"file", file}, {"extension", ext}, {"version", version}};
}

class VersionedDownloadTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        write(server() / "assets/Binary/lobby/mobileLobby/sprites.png", "PNG-1");
        write(server() / "assets/Binary/lobby/mobileLobby/sprites.xml", "<TextureAtlas/>");
        write(server() / "assets/Text/lobby/mobileLobby/culture.txt", "culture-1");
        host.start(server());
    }
    // The first argument is the version of the whole configuration, the second that of culture.txt
    // alone; both sprites files stay at "1". So config("2", "2") announces a new configuration in
    // which a single file has changed.
    json config(const std::string& version, const std::string& textVersion = "1") {
        return {{"version", version},
                {"files",
                 {entry("assets/Binary/lobby/mobileLobby/", "sprites", "png", "1"),
                  entry("assets/Binary/lobby/mobileLobby/", "sprites", "xml", "1"),
                  entry("assets/Text/lobby/mobileLobby/", "culture", "txt", textVersion)}}};
    }
    // The state is parsed from the file on disk and not taken from the running store, so it shows
    // what a later process would find.
    json storedState() {
        return json::parse(
            read(storage() / platform::runtime::LocalStore::fileNameFor("QuilloFun")));
    }
    // A new process: the store is read from disk again.
    void restart() { platform::runtime::LocalStore::resetCacheForTests(); }

    devserver::ResourceHost host;
};

TEST_F(VersionedDownloadTest, FirstStartDownloadsAndRecordsEveryFileThenNothingWhenUnchanged) {
    {
        // The enclosing block ends this start, and with it its context, before the store's cache
        // is reset and the second start is built.
        Start start(host.rootUrl());
        start.configLoaded(config("1"));
        // The comparison has finished when the dispatch returns, so the addresses can be checked
        // before any pumping.
        EXPECT_EQ(start.loader->addresses,
                  (std::vector<std::string>{
                      host.rootUrl() + "assets/Binary/lobby/mobileLobby/sprites.png",
                      host.rootUrl() + "assets/Binary/lobby/mobileLobby/sprites.xml",
                      host.rootUrl() + "assets/Text/lobby/mobileLobby/culture.txt"}));
        ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));
    }
    EXPECT_EQ(read(storage() / "assets/Binary/lobby/mobileLobby/sprites.png"), "PNG-1");
    EXPECT_EQ(read(storage() / "assets/Text/lobby/mobileLobby/culture.txt"), "culture-1");
    const json stored = storedState();
    EXPECT_EQ(stored["filesVersion"], "1");
    // Versions are recorded under name and extension without the folder, so the two sprites files
    // have separate entries.
    EXPECT_EQ(stored["filesArray"],
              (json{{"sprites.png", "1"}, {"sprites.xml", "1"}, {"culture.txt", "1"}}));

    restart();
    host.clearRequests();
    Start second(host.rootUrl());
    second.configLoaded(config("1"));
    ASSERT_TRUE(pumpUntil([&] { return second.passEnded(); }));
    EXPECT_TRUE(second.loader->addresses.empty());
    EXPECT_TRUE(host.requestedPaths().empty());
    EXPECT_TRUE(second.user().config().is_null()) << "an unchanged version keeps no config";
}

TEST_F(VersionedDownloadTest, NumericVersionsAreComparedAsText) {
    // Both versions are JSON numbers here, while the store is expected to hold them as text.
    const auto numeric = [](int version, int textVersion) {
        return json{{"version", version},
                    {"files",
                     {{{"path", "assets/Text/lobby/mobileLobby/"},
                       {"file", "culture"},
                       {"extension", "txt"},
                       {"version", textVersion}}}}};
    };
    struct Run {
        json config;
        std::size_t downloads;
        const char* storedVersion;
    };
    // The runs share one storage folder and build on each other. The first finds nothing stored
    // and downloads. The second compares the number 3 with the stored "3", finds them equal and
    // downloads nothing. The third brings 4 against "3" and, for the file, 2 against "1", so it
    // downloads again.
    const Run runs[] = {{numeric(3, 1), 1, "3"}, {numeric(3, 1), 0, "3"}, {numeric(4, 2), 1, "4"}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.config.dump());
        // Dropping the cache makes each run read what the one before it wrote to disk.
        restart();
        Start start(host.rootUrl());
        start.configLoaded(run.config);
        EXPECT_EQ(start.loader->addresses.size(), run.downloads);
        ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));
        EXPECT_EQ(storedState()["filesVersion"], run.storedVersion);
    }
    EXPECT_EQ(storedState()["filesArray"], (json{{"culture.txt", "2"}}));
}

TEST_F(VersionedDownloadTest, ARootWithoutItsFinalSlashGetsOneForFileAddressesToo) {
    std::string root = host.rootUrl();
    // This makes sure that the character removed next really is the slash.
    ASSERT_EQ(root.back(), '/');
    root.pop_back();
    Start start(root);
    start.configLoaded(config("1"));
    // The size is asserted, not just expected, because the next check indexes the third address.
    ASSERT_EQ(start.loader->addresses.size(), 3u);
    EXPECT_EQ(start.loader->addresses[2],
              host.rootUrl() + "assets/Text/lobby/mobileLobby/culture.txt");
    ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));
    EXPECT_EQ(read(storage() / "assets/Text/lobby/mobileLobby/culture.txt"), "culture-1");
    EXPECT_EQ(storedState()["filesVersion"], "1");
}

TEST_F(VersionedDownloadTest, OneChangedFileIsTheOnlyDownload) {
    {
        Start start(host.rootUrl());
        start.configLoaded(config("1"));
        ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));
    }
    restart();
    host.clearRequests();
    write(server() / "assets/Text/lobby/mobileLobby/culture.txt", "culture-2");
    Start second(host.rootUrl());
    // The sprites keep version "1", equal to what the first start recorded, so only culture.txt
    // differs, although the version of the whole has changed too.
    second.configLoaded(config("2", "2"));
    ASSERT_TRUE(pumpUntil([&] { return second.passEnded(); }));
    EXPECT_EQ(host.requestedPaths(),
              std::vector<std::string>{"/assets/Text/lobby/mobileLobby/culture.txt"});
    EXPECT_EQ(read(storage() / "assets/Text/lobby/mobileLobby/culture.txt"), "culture-2");
    EXPECT_EQ(storedState()["filesVersion"], "2");
    EXPECT_EQ(storedState()["filesArray"]["culture.txt"], "2");
}

TEST_F(VersionedDownloadTest, FailedAndRefusedFilesLeaveNothingBehindAndTheRestIsSaved) {
    // The file does exist on the server, so its failure comes from the fault set below.
    write(server() / "assets/a/missing.png", "never served");
    // The body is long so that a cut in the middle leaves a real part behind, which must not end
    // up in storage.
    write(server() / "assets/a/broken.xml", std::string(200000, 'x'));
    write(server() / "assets/a/table.json", "{}");
    write(server() / "assets/a/last.txt", "last");
    host.setFault("/assets/a/missing.png", ResourceFault::NotFound);
    host.setFault("/assets/a/broken.xml", ResourceFault::CloseMidBody);
    // Seven entries: two that fail on the server, three whose paths are refused, one of a type
    // that is not kept and one good file. The good one comes last, so saving it shows that the
    // pass goes on after every kind of failure.
    const json faulty = {
        {"version", "7"},
        {"files",
         {entry("assets/a/", "missing", "png", "1"), entry("assets/a/", "broken", "xml", "1"),
          entry("../", "escape", "txt", "1"), entry("/tmp/", "absolute", "txt", "1"),
          entry("assets\\a\\", "backslash", "txt", "1"), entry("assets/a/", "table", "json", "1"),
          entry("assets/a/", "last", "txt", "1")}}};
    Start start(host.rootUrl());
    start.configLoaded(faulty);
    // Seven less the three refused leaves four. The json file is among them: it reaches the loader
    // and is dropped only by the save pass, which is why its request count below is 0.
    EXPECT_EQ(start.loader->addresses.size(), 4u) << "the three unsafe entries are refused";
    ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));

    EXPECT_EQ(read(storage() / "assets/a/last.txt"), "last");
    // The last two names look for the escaping entry both inside the storage folder and one level
    // above it.
    for (const char* absent : {"assets/a/missing.png", "assets/a/broken.xml", "assets/a/table.json",
                               "escape.txt", "../escape.txt"}) {
        EXPECT_FALSE(fs::exists(storage() / absent)) << absent;
    }
    for (const auto& item : fs::recursive_directory_iterator(storage())) {
        EXPECT_EQ(item.path().filename().string().find(".tmp"), std::string::npos)
            << "no temporary file is left: " << item.path();
    }
    const auto requested = host.requestedPaths();
    const auto count = [&](const std::string& path) {
        return std::count(requested.begin(), requested.end(), path);
    };
    // A failing file is requested again until the attempts are used up, and only then does the
    // pass move on.
    EXPECT_EQ(count("/assets/a/missing.png"), controller::SaveDownloadedFilesCommand::kMaxAttempts);
    EXPECT_EQ(count("/assets/a/broken.xml"), controller::SaveDownloadedFilesCommand::kMaxAttempts);
    EXPECT_EQ(count("/assets/a/table.json"), 0) << "a file the saver does not keep is not fetched";
    const json stored = storedState();
    EXPECT_EQ(stored["filesArray"], (json{{"last.txt", "1"}}));
    // Recording the version of the whole would tell the next start that nothing has changed. While
    // it is absent, the failed files still get another chance.
    EXPECT_FALSE(stored.contains("filesVersion")) << "not every file was saved";
}

TEST_F(VersionedDownloadTest, RetriesPauseLongerEachTime) {
    write(server() / "assets/a/missing.txt", "x");
    host.setFault("/assets/a/missing.txt", ResourceFault::ServerError);
    Start start(host.rootUrl());
    std::vector<std::int64_t> attempts;
    // The signal fires after each attempt, failed ones included, so the recorded times mark the
    // ends of the attempts.
    start.downloader().fileSaved.add([&](bool) { attempts.push_back(time_.now()); });
    start.configLoaded({{"version", "1"}, {"files", {entry("assets/a/", "missing", "txt", "1")}}});
    ASSERT_TRUE(pumpUntil([&] { return start.passEnded(); }));
    ASSERT_EQ(attempts.size(), 3u);
    // The gaps are lower bounds, since each also contains the attempt itself. The second pause is
    // at least twice the first.
    EXPECT_GE(attempts[1] - attempts[0], controller::SaveDownloadedFilesCommand::kFirstPauseMs);
    EXPECT_GE(attempts[2] - attempts[1], 2 * controller::SaveDownloadedFilesCommand::kFirstPauseMs);
}

TEST_F(VersionedDownloadTest, ChoosingAGameInterruptsThePassAndKeepsTheCurrentFileFirst) {
    Start start(host.rootUrl());
    // Without the listener the configuration only fills the queue, and the test starts the pass
    // itself on the next lines. The initialized flag then stays false, so passEnded() cannot be
    // used here.
    start.context->injector().getInstance<signal::InitializeGame>()->removeAll();
    start.configLoaded(config("1"));
    start.context->injector().getInstance<signal::SaveDownloadedFiles>()->dispatch();
    ASSERT_TRUE(start.downloader().downloading());
    int completions = 0;
    start.downloader().downloadComplete.add([&] { ++completions; });
    // No command is mapped for this signal in Start, so what follows comes from the running save
    // pass, which gives way within the dispatch.
    start.context->injector().getInstance<signal::CheckGameAssets>()->dispatch("15");
    EXPECT_FALSE(start.downloader().downloading());
    EXPECT_EQ(completions, 1);
    // A file leaves the queue only when it is dealt with, so the interrupted one is still at the
    // front and a later pass would begin with it.
    ASSERT_EQ(start.user().filesToDownload().size(), 3u);
    EXPECT_EQ(start.user().filesToDownload().front()->file(), "sprites");
    EXPECT_EQ(start.user().filesToDownload().front()->extension(), "png");
    // Pumping until no transfer is active gives a late write the chance to happen, so that the
    // absence of the file below means something.
    pumpUntil([] { return platform::net::NetEngine::instance().active() == 0; });
    EXPECT_FALSE(fs::exists(storage() / "assets/Binary/lobby/mobileLobby/sprites.png"));
}

TEST_F(VersionedDownloadTest, ProgressFollowsTheAnnouncedSizeAndNeverPassesOne) {
    // Larger and smaller than the nominal size: neither may report past 1 or stop short of it.
    write(server() / "big.txt", std::string(3060000, 'b'));
    write(server() / "small.txt", std::string(1020000, 's'));
    Start start(host.rootUrl());
    for (const char* name : {"big", "small"}) {
        SCOPED_TRACE(name);
        std::vector<double> progress;
        bool saved = false;
        // The connection ends with each round. It is declared after the list it fills, so it is
        // dropped first and cannot write to a list that is gone.
        platform::signals::ScopedConnection updates =
            start.downloader().onDownloadUpdate.add([&](double p) { progress.push_back(p); });
        start.downloader().fileSaved.addOnce([&](bool ok) { saved = ok; });
        start.downloader().loadImage(
            std::make_shared<model::vo::DownloadVO>(host.rootUrl() + name + ".txt?v=3", "", name));
        ASSERT_TRUE(pumpUntil([&] { return saved; }));
        // At least two values are needed because the last but one is read below: it belongs to the
        // final bytes, and the last one to the finished file.
        ASSERT_GE(progress.size(), 2u);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_LE(*std::max_element(progress.begin(), progress.end()), 1.0);
        EXPECT_DOUBLE_EQ(progress[progress.size() - 2], 1.0) << "all bytes of the announced size";
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
    }
    EXPECT_EQ(fs::file_size(storage() / "big.txt"), 3060000u)
        << "the extension comes from the path, not the query";
    // Without an announced size the nominal one serves, capped likewise.
    using service::FileDownloadManager;
    // A total of 0 means that no size was announced. Then 1020000 / 2040000 gives 0.5, and 3060000
    // / 2040000 gives 1.5, capped to 1. With an announced total of 1000, 500 bytes give 0.5.
    EXPECT_DOUBLE_EQ(FileDownloadManager::progressOf(1020000, 0), 0.5);
    EXPECT_DOUBLE_EQ(FileDownloadManager::progressOf(3060000, 0), 1.0);
    EXPECT_DOUBLE_EQ(FileDownloadManager::progressOf(500, 1000), 0.5);

    // A stored copy without update is reported saved within the call, with no transfer.
    host.clearRequests();
    bool again = false;
    start.downloader().fileSaved.addOnce([&](bool ok) { again = ok; });
    start.downloader().loadImage(
        std::make_shared<model::vo::DownloadVO>(host.rootUrl() + "big.txt", "", "big"));
    // Nothing is pumped between the call and this check, so the report can only have come from
    // within loadImage.
    EXPECT_TRUE(again);
    EXPECT_TRUE(host.requestedPaths().empty());
}

TEST_F(VersionedDownloadTest, ANewRequestAbortsTheRunningTransferAndFreesItsName) {
    using service::FileDownloadManager;
    write(server() / "first.txt", std::string(2000000, 'f'));
    write(server() / "second.txt", "second");
    Start start(host.rootUrl());
    std::vector<bool> answers;
    start.downloader().fileSaved.add([&](bool ok) { answers.push_back(ok); });
    auto request = [&](const std::string& name) {
        start.downloader().loadImage(
            std::make_shared<model::vo::DownloadVO>(host.rootUrl() + name + ".txt", "", name));
    };
    request("first");
    ASSERT_TRUE(FileDownloadManager::isTransferRunning("first"));
    // Nothing has been pumped since the first request, so that transfer cannot have finished and
    // is certain to be running when the second one replaces it.
    request("second");
    EXPECT_FALSE(FileDownloadManager::isTransferRunning("first"));
    EXPECT_TRUE(FileDownloadManager::isTransferRunning("second"));
    // The aborted transfer reports nothing, not even a failure: the single answer is that of the
    // second file, as the final list of two true values confirms.
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(read(storage() / "second.txt"), "second");

    // The aborted name is free again: asking for it later starts a transfer that answers.
    request("first");
    ASSERT_TRUE(pumpUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    // The full size shows that the second try fetched the whole file and that nothing of the
    // aborted one got in its way.
    EXPECT_EQ(fs::file_size(storage() / "first.txt"), 2000000u);
}

TEST(StoragePathsTest, RefusesPathsThatCouldLeaveTheStorageFolder) {
    using service::StoragePaths;
    // A ".." segment is refused even where the path would resolve inside the folder, as
    // "a/../x.txt" does.
    for (const char* bad :
         {"", "/etc/passwd", "../x.txt", "a/../../x.txt", "a/../x.txt", "a\\b.txt", ".."}) {
        EXPECT_FALSE(StoragePaths::checked(bad)) << bad;
    }
    // The length of 7 is given because the text holds a zero character; without it the string
    // would end after "a" and the case would test a harmless name.
    EXPECT_FALSE(StoragePaths::checked(std::string("a\0b.txt", 7)));
    EXPECT_TRUE(StoragePaths::checked("assets/Text/lobby/a.txt"));

    // The query is cut off before the last dot is looked for; otherwise "v=1.2" would yield "2".
    EXPECT_EQ(StoragePaths::extensionOf("http://h/a/b.mp3?v=1.2"), "mp3");
    // Only a dot in the last segment counts, so the one in the folder "a.b" gives no extension.
    EXPECT_EQ(StoragePaths::extensionOf("http://h/a.b/file"), "");
    EXPECT_EQ(StoragePaths::extensionOf("http://h/a/sprites.xml#top"), "xml");
}

}  // namespace
