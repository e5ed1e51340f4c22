// The lobby's asset loading chain: where assets come from, the retry passes, and the hand-over
// of the loaded assets (including the road that stops at a missing lobby atlas).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/LobbyResources.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/controller/AssetChainCommands.hpp"
#include "kx7/zorvek/lobbyCore/service/MobileLoaderService.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/WavBytes.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore;
using devserver::ResourceFault;
using nlohmann::json;
using platform::inject::Context;
namespace fs = std::filesystem;

// The bytes come back as a string because write() is given strings for file contents throughout
// these tests. What the picture shows doesn't matter here, only that it decodes at a known size.
std::string png(int w, int h) {
    const auto bytes = platform::gpu::encodePng(platform::gpu::Pixels(w, h));
    return std::string(bytes.begin(), bytes.end());
}

// The one region starts at 0,0 and is 8 by 8, so it covers exactly the png(8, 8) picture the tests
// put beside it. HomeButtonLeft.png doubles as a marker: finding it in the loaded atlas proves
// that this table was used and not another one of the same name.
const char* kAtlasXml =
    "<TextureAtlas imagePath=\"sprites.png\">"
    "<SubTexture name=\"HomeButtonLeft.png\" x=\"0\" y=\"0\" width=\"8\" height=\"8\"/>"
    "</TextureAtlas>";

// Runs the real loader and the real chain commands in a context of their own, with files on disk
// and an optional local host as sources. A test writes its files, calls host.start() if it wants
// downloads, queues URLs on loader(), then calls start() and pumps until finished(). What the
// chain reports is collected in statuses, percents and loaded.
class MobileLoaderServiceTest : public lobbytest::LobbyStartFixture {
  protected:
    // The base set-up goes first because the clock, the scheduler and the folders used below come
    // from it. Everything is then mapped before initialize(), and the listeners go on last, still
    // ahead of start(), so that no report of the chain is missed.
    void SetUp() override {
        LobbyStartFixture::SetUp();
        context = Context::create();
        auto& in = context->injector();
        // store() hands out this same instance, so a test looks straight into what the loader has
        // put there.
        in.mapValue(std::make_shared<platform::display::AssetManager>(painter));
        auto backend = std::make_unique<platform::audio::RecordingBackend>(time_.clock());
        // The raw pointer has to be taken before the move on the next line, after which backend is
        // empty and the audio engine owns the object. It is usable as long as that engine lives.
        recording = backend.get();
        in.mapValue(platform::audio::AudioEngine::create(std::move(backend), time_.scheduler()));
        in.mapSingleton<model::UserModel>();
        in.mapSingleton<model::GamesSourcesModel>();
        in.mapSingleton<model::LobbyCoreModel>();
        in.mapSingleton<model::AppSettingsModel>();
        in.mapSingleton<model::LobbySoundModel>();
        // Mapped under the interface, as the commands ask for it, but with a known concrete class.
        // loader() casts on the strength of this line, so changing the class here means changing
        // the cast as well.
        in.mapSingletonOf<service::ILoaderService, service::MobileLoaderService>();
        in.mapSingleton<signal::DownloadingAssetsProgressSignal>();
        in.mapSingleton<signal::DownloadingAssetsStatus>();
        in.mapSingleton<signal::AssetsLoadedFromNetwork>();
        in.mapSingleton<signal::SaveDownloadedFiles>();
        in.mapSingleton<signal::TextureAtlasCreated>();
        in.mapSingleton<signal::VisualContextIntialized>();
        in.mapSingleton<signal::AssetsLoaded>();
        auto& commands = context->commandMap();
        // AssetsLoaded gets no command here. In this fixture the chain therefore ends with that
        // signal being counted, and the hand-over behind it runs only in AssetsLoadedTest, which
        // adds the mapping.
        commands.map<signal::InitializeGame>().toCommand<controller::InitializeGameCommand>();
        commands.map<signal::LoadAssets>().toCommand<controller::LoadAssetsCommand>();
        commands.map<signal::CheckVisualContextIntialized>()
            .toCommand<controller::CheckVisualContextInitializedCommand>();
        context->initialize();
        in.getInstance<signal::DownloadingAssetsStatus>()->add(
            [this](const std::string& word) { statuses.push_back(word); });
        in.getInstance<signal::DownloadingAssetsProgressSignal>()->add(
            [this](std::int32_t percent) { percents.push_back(percent); });
        // A counter and not a flag, so that a test can tell a second run of the chain from the
        // first and can check that a run reports its end exactly once.
        in.getInstance<signal::AssetsLoaded>()->add([this] { ++loaded; });
    }
    void TearDown() override {
        // The context is taken down first, while the host, the painter and the vectors its
        // listeners write to still exist. Fonts is cleared through a static call, so its contents
        // don't go away with this fixture and would otherwise be carried into the next test.
        context->destroy();
        host.stop();
        platform::display::Fonts::clear();
        LobbyStartFixture::TearDown();
    }

    // Tests need the concrete class for addExternalPathsToDownload() and lobbyAssetsLoaded(). The
    // cast is unchecked and is correct because SetUp maps ILoaderService to MobileLoaderService.
    std::shared_ptr<service::MobileLoaderService> loader() {
        return std::static_pointer_cast<service::MobileLoaderService>(
            context->injector().getInstance<service::ILoaderService>());
    }
    // The reference points into an object held by the context's injector, so it must not be kept
    // beyond TearDown.
    platform::display::AssetManager& store() {
        return *context->injector().getInstance<platform::display::AssetManager>();
    }
    // Sets off InitializeGameCommand through the command map. The loading goes on after this
    // returns, which is why each caller pumps until the end has been reported.
    void start() { context->injector().getInstance<signal::InitializeGame>()->dispatch(); }
    // The chain has two ends: AssetsLoaded, or the status errorDownloadingAssets. The whole word
    // is compared, so errorDownloadingAssetsRetry, which announces another pass, does not count as
    // an end. Since loaded is not reset, this is true at once in a second run; a test that starts
    // the chain twice has to wait on the counter itself.
    bool finished() {
        return loaded > 0 || (!statuses.empty() && statuses.back() == "errorDownloadingAssets");
    }
    // The path is compared whole, with its leading slash, for example "/sprites.png". A path that
    // was not requested gives 0.
    long requests(const std::string& path) {
        const auto all = host.requestedPaths();
        return std::count(all.begin(), all.end(), path);
    }

    // Declared ahead of context and so destroyed after it, because the asset manager mapped there
    // was built on this painter.
    platform::gpu::RecordingPainter painter;
    // Not owned: the audio engine holds the backend. Null until SetUp has run.
    platform::audio::RecordingBackend* recording = nullptr;
    std::shared_ptr<Context> context;
    devserver::ResourceHost host;
    // The status words in the order they came. It stays empty when loading goes through without a
    // failure, which several tests rely on.
    std::vector<std::string> statuses;
    // Every percent reported, over all passes. The retry test also pushes a -1 of its own in here
    // as a divider, so the values are not purely the loader's.
    std::vector<std::int32_t> percents;
    int loaded = 0;
};

// The host isn't started and no URL is queued, so only the two folders on disk can supply assets.
// tips.json lies in both and must come from storage, onlyStored.json lies in storage alone, and
// nested.json shows that subfolders are searched. Objects are looked up by file name without
// folder or extension, hence getObject("nested") for sub/nested.json.
TEST_F(MobileLoaderServiceTest, WithoutNetworkFilesStoredCopiesWinOverTheShippedOnes) {
    write(storage() / "assets/Text/lobby/mobileLobby/tips.json", R"({"from":"storage"})");
    write(storage() / "assets/Text/lobby/mobileLobby/onlyStored.json", R"({"from":"storage"})");
    write(application() / "assets/Text/lobby/mobileLobby/tips.json", R"({"from":"app"})");
    write(application() / "assets/Text/lobby/mobileLobby/.hidden/secret.json", "{}");
    write(application() / "assets/Text/lobby/mobileLobby/sub/nested.json", "{}");
    start();
    ASSERT_TRUE(pumpUntil([&] { return finished(); }));
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(statuses.empty());
    EXPECT_EQ((*store().getObject("tips"))["from"], "storage") << "the stored copy wins";
    EXPECT_EQ((*store().getObject("onlyStored"))["from"], "storage");
    EXPECT_NE(store().getObject("nested"), nullptr);
    EXPECT_EQ(store().getObject("secret"), nullptr) << "hidden folders are skipped";
}

// Three sources compete under the same names. changed.json exists on the server, in storage and in
// the application folder, same.json in the latter two. Each copy says where it came from, so the
// "from" value tells which one won.
TEST_F(MobileLoaderServiceTest, ChangedFilesComeFromTheNetworkAndUnchangedOnesFromStorage) {
    write(server() / "assets/t/changed.json", R"({"from":"network"})");
    write(storage() / "assets/t/changed.json", R"({"from":"old storage"})");
    write(storage() / "assets/t/same.json", R"({"from":"storage"})");
    // Both names also get a shipped copy. Without these the expectations below would hold simply
    // because nothing else was there, and would say nothing about precedence.
    for (const char* shipped : {"changed.json", "same.json"}) {
        write(application() / "assets/Text/lobby/mobileLobby" / shipped, R"({"from":"app"})");
    }
    host.start(server());
    auto user = context->injector().getInstance<model::UserModel>();
    // The versions the user already has are 1 and 1, while the new configuration lists same.json
    // at 1 and changed.json at 2. The configuration's last row names same.json again under the
    // path "../", and the stored copy must still be the one that is loaded.
    user->setFiles({{"same.json", "1"}, {"changed.json", "1"}});
    user->setConfig(std::make_shared<const nlohmann::json>(nlohmann::json{
        {"version", "2"},
        {"files",
         {{{"path", "assets/t/"}, {"file", "same"}, {"extension", "json"}, {"version", "1"}},
          {{"path", "assets/t/"}, {"file", "changed"}, {"extension", "json"}, {"version", "2"}},
          {{"path", "../"}, {"file", "same"}, {"extension", "json"}, {"version", "1"}}}}}));
    // Only changed.json is queued for download. The request list at the end, compared whole, shows
    // that same.json was not fetched as well.
    loader()->addExternalPathsToDownload(host.rootUrl() + "assets/t/changed.json");
    start();
    ASSERT_TRUE(pumpUntil([&] { return finished(); }));
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ((*store().getObject("changed"))["from"], "network") << "over the shipped copy";
    EXPECT_EQ((*store().getObject("same"))["from"], "storage") << "over the shipped copy";
    EXPECT_EQ(host.requestedPaths(), std::vector<std::string>{"/assets/t/changed.json"});
}

// sprites.png fails in the first pass and is served in the second. The retry has to fetch the
// picture together with sprites.xml, its own table, and leave the bigsprites pair alone.
TEST_F(MobileLoaderServiceTest, APictureThatFailsOnceIsLoadedAgainWithItsOwnAtlasTable) {
    // The name is chosen because "bigsprites.xml" ends in "sprites.xml". Matching a picture to its
    // table by the end of the URL would pick the wrong file, and the request list below would show
    // it.
    write(server() / "bigsprites.xml", "<TextureAtlas imagePath=\"bigsprites.png\"/>");
    write(server() / "bigsprites.png", png(8, 8));
    write(server() / "sprites.png", png(8, 8));
    write(server() / "sprites.xml", kAtlasXml);
    // The shipped atlas, which the downloaded one replaces.
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.png", png(8, 8));
    // The shipped table has the region Shipped.png and no HomeButtonLeft.png, so the two
    // getTexture() checks further down can tell which table the final atlas was built from.
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.xml",
          "<TextureAtlas imagePath=\"sprites.png\"><SubTexture name=\"Shipped.png\" x=\"0\" "
          "y=\"0\" width=\"4\" height=\"4\"/></TextureAtlas>");
    host.start(server());
    host.setFault("/sprites.png", ResourceFault::NotFound);
    for (const char* file : {"bigsprites.xml", "bigsprites.png", "sprites.png", "sprites.xml"}) {
        loader()->addExternalPathsToDownload(host.rootUrl() + file);
    }
    // Runs when the retry is announced, before its requests go out. Clearing the fault lets the
    // second pass succeed, clearing the request list leaves only the retry's requests to compare,
    // and the -1 splits the percents into two passes.
    context->injector().getInstance<signal::DownloadingAssetsStatus>()->add(
        [&](const std::string&) {
            host.clearFaults();
            host.clearRequests();
            percents.push_back(-1);  // marks the start of the retry pass
        });
    start();
    ASSERT_TRUE(pumpUntil([&] { return finished(); }));
    EXPECT_EQ(statuses, std::vector<std::string>{"errorDownloadingAssetsRetry"});
    EXPECT_EQ(loaded, 1);
    // Both files are listed although only the picture failed: a table is fetched again with its
    // picture. The comparison is also strict about order, picture first.
    EXPECT_EQ(host.requestedPaths(), (std::vector<std::string>{"/sprites.png", "/sprites.xml"}))
        << "the downloaded table goes again with its picture, not the shipped one";
    ASSERT_NE(store().getTextureAtlas("sprites"), nullptr);
    EXPECT_NE(store().getTextureAtlas("sprites")->getTexture("HomeButtonLeft.png"), nullptr);
    EXPECT_EQ(store().getTextureAtlas("sprites")->getTexture("Shipped.png"), nullptr);

    // Each pass counts its own percents, each whole percent once, upwards, ending at 100.
    const auto retry = std::find(percents.begin(), percents.end(), -1);
    // Without the marker the ranges below would run past the end, since retry + 1 is formed from
    // it.
    ASSERT_NE(retry, percents.end());
    // The first range stops short of the -1 and the second starts just after it, so the marker
    // itself is in neither.
    for (auto pass : {std::vector<std::int32_t>(percents.begin(), retry),
                      std::vector<std::int32_t>(retry + 1, percents.end())}) {
        ASSERT_FALSE(pass.empty());
        EXPECT_TRUE(std::is_sorted(pass.begin(), pass.end()));
        // No two neighbours may be equal. Together with the sort check this makes the percents
        // strictly rising: 10, 20, 20, 100 is sorted but would fail here.
        EXPECT_EQ(std::adjacent_find(pass.begin(), pass.end()), pass.end());
        EXPECT_EQ(pass.back(), 100);
    }
}

// The fault stays on for the whole test, so sprites.png fails in each pass while its table is
// served. Failures one to three each announce a retry, the fourth gives up with the final status,
// and AssetsLoaded is not dispatched.
TEST_F(MobileLoaderServiceTest, TheFourthFailureOfOneAssetAbandonsLoading) {
    write(server() / "sprites.xml", kAtlasXml);
    host.start(server());
    host.setFault("/sprites.png", ResourceFault::ServerError);
    loader()->addExternalPathsToDownload(host.rootUrl() + "sprites.png");
    loader()->addExternalPathsToDownload(host.rootUrl() + "sprites.xml");
    start();
    ASSERT_TRUE(pumpUntil([&] { return finished(); }));
    EXPECT_EQ(statuses, (std::vector<std::string>{
                            "errorDownloadingAssetsRetry", "errorDownloadingAssetsRetry",
                            "errorDownloadingAssetsRetry", "errorDownloadingAssets"}));
    EXPECT_EQ(loaded, 0);
    // One first attempt and three retries, matching the three retry words and the single final one
    // above.
    EXPECT_EQ(requests("/sprites.png"), 4);
    EXPECT_FALSE(loader()->lobbyAssetsLoaded());
}

// Adds the step that follows loading: AssetsLoadedCommand passes the lobby atlas and the game
// paths on. The signals it leads to are written into one list, so that their order can be checked
// and not merely that they came.
class AssetsLoadedTest : public MobileLoaderServiceTest {
  protected:
    void SetUp() override {
        MobileLoaderServiceTest::SetUp();
        // Mapped after the base SetUp, on a context that is already initialized, because the base
        // tests must run without this command.
        context->commandMap()
            .map<signal::AssetsLoaded>()
            .toCommand<controller::AssetsLoadedCommand>();
        auto& in = context->injector();
        in.getInstance<signal::SaveDownloadedFiles>()->add([this] { order.push_back("save"); });
        in.getInstance<signal::TextureAtlasCreated>()->add(
            [this](const std::shared_ptr<platform::display::TextureAtlas>& atlas) {
                order.push_back("atlas");
                announced = atlas;
            });
        // One entry under atfPath, which the hand-over is expected to put into GamesSourcesModel.
        // The first test below reads it back as a single element whose file is "ui".
        write(
            application() / "assets/Text/lobby/mobileLobby/gameAssetsMisc/gameATFAssetsPath.json",
            R"({"atfPath":[{"appPath":"assets/Binary/game/slotGame/spriteSheet/{gameName}/","file":"ui","ext":".txt"}]})");
    }
    std::vector<std::string> order;
    // The atlas the signal carried, kept so that it can be compared with the one in
    // LobbyCoreModel. It stays null when no atlas was announced.
    std::shared_ptr<platform::display::TextureAtlas> announced;
};

// With a usable atlas shipped, saving must be triggered before the atlas is announced. The model
// has to hold the very object that was announced, as the shared pointers are compared and not
// their contents.
TEST_F(AssetsLoadedTest, HandsTheAtlasAndTheGamePathsOnAfterStartingTheSavePass) {
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.png", png(8, 8));
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.xml", kAtlasXml);
    start();
    ASSERT_TRUE(pumpUntil([&] { return finished(); }));
    EXPECT_EQ(order, (std::vector<std::string>{"save", "atlas"}));
    ASSERT_NE(announced, nullptr);
    EXPECT_NE(announced->getTexture("HomeButtonLeft.png"), nullptr);
    EXPECT_EQ(context->injector().getInstance<model::LobbyCoreModel>()->mobileLobbyTextureAtlas(),
              announced);
    const auto sources = context->injector().getInstance<model::GamesSourcesModel>();
    // Fatal on purpose, since the next line indexes element 0.
    ASSERT_EQ(sources->pathBinaryArray().size(), 1u);
    EXPECT_EQ(sources->pathBinaryArray()[0]["file"], "ui");
    EXPECT_TRUE(statuses.empty());
}

// No picture is written, so loading itself ends normally and AssetsLoaded is dispatched; the error
// comes from the command behind it. Hence the wait on loaded and a count above zero next to an
// error status. The save pass has already been triggered by then and is still expected in the
// list.
TEST_F(AssetsLoadedTest, AMissingLobbyAtlasStopsTheStartWithTheAssetsError) {
    start();
    ASSERT_TRUE(pumpUntil([&] { return loaded > 0; }));
    EXPECT_EQ(order, std::vector<std::string>{"save"}) << "no atlas is announced";
    EXPECT_EQ(statuses, std::vector<std::string>{"errorDownloadingAssets"});
    EXPECT_EQ(context->injector().getInstance<model::LobbyCoreModel>()->mobileLobbyTextureAtlas(),
              nullptr);
}

// Clips are told apart by their length, so a sound bound to the wrong file shows up as a wrong
// number of milliseconds. The first run has one file that cannot be decoded, the second runs the
// chain again in the same context with other clips under the same names.
TEST_F(AssetsLoadedTest, EachLobbySoundPlaysItsOwnClipAlsoAfterTheChainRunsAgain) {
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.png", png(8, 8));
    write(application() / "assets/Binary/lobby/mobileLobby/sprites.xml", kAtlasXml);
    const fs::path sounds = application() / "assets/Sound/lobby/mobileLobby";
    const auto wav = [](int ms) {
        const auto bytes = audiotest::wavBytes(ms);
        return std::string(bytes.begin(), bytes.end());
    };
    auto& in = context->injector();
    auto soundModel = in.getInstance<model::LobbySoundModel>();
    in.getInstance<model::AppSettingsModel>()->loadValues(
        model::vo::AppSettingsVO(false, false, false, true, "en-GB", false));
    // The clip length each play started, or -1 for none.
    const auto played = [&](void (model::LobbySoundModel::*play)()) {
        // Remembers how many calls the backend had, triggers one play, and looks only at what was
        // added. The channel of the first new Play call gives the clip's length; calls of other
        // kinds are passed over. If the play led to no such call the result is -1, which no real
        // clip can have.
        const std::size_t before = recording->calls().size();
        ((*soundModel).*play)();
        for (std::size_t i = before; i < recording->calls().size(); ++i) {
            if (recording->calls()[i].kind == platform::audio::RecordingBackend::Call::Kind::Play) {
                return recording->channel(recording->calls()[i].channel).lengthMs;
            }
        }
        return -1.0;
    };
    // What differs between the two runs. collect.wav is 150 ms in both and therefore isn't listed.
    struct Run {
        const char* what;
        std::string background;  // sorted before the others, so a failure would shift them
        int openLobbyMs;
        double backgroundMs;
    };
    // First run: background.wav is plain text, so playing it must give -1, while collect still
    // gives 150 and openLobby 700. If the clips were matched by position, the dropped first file
    // would make collect answer with 700. Second run: background is now a real 50 ms clip and
    // openLobby has shrunk to 300, so a clip left over from the first run would be noticed.
    const Run runs[] = {{"a sound that does not decode", "not a sound", 700, -1},
                        {"the chain again with a changed set", wav(50), 300, 50}};
    int run = 0;
    for (const Run& r : runs) {
        SCOPED_TRACE(r.what);
        write(sounds / "background.wav", r.background);
        write(sounds / "collect.wav", wav(150));
        write(sounds / "openLobby.wav", wav(r.openLobbyMs));
        start();
        // loaded keeps counting across runs: the first waits for 1, the second for 2. finished()
        // would already be true in the second run and let the checks see the old clips.
        ASSERT_TRUE(pumpUntil([&] { return loaded > run; }));
        ++run;
        EXPECT_DOUBLE_EQ(played(&model::LobbySoundModel::playCollect), 150);
        EXPECT_DOUBLE_EQ(played(&model::LobbySoundModel::playOpenLobby), r.openLobbyMs);
        EXPECT_DOUBLE_EQ(played(&model::LobbySoundModel::init), r.backgroundMs);
    }
}

// The value true is dispatched twice and false once in between, so 2 announcements are expected:
// false announces nothing, and a repeated true is announced again. No pumping is needed because
// the command runs within dispatch().
TEST_F(MobileLoaderServiceTest, AnInitialisedVisualContextIsAnnouncedOncePerDispatch) {
    int announced = 0;
    context->injector().getInstance<signal::VisualContextIntialized>()->add([&] { ++announced; });
    auto check = context->injector().getInstance<signal::CheckVisualContextIntialized>();
    check->dispatch(std::make_shared<signal::vo::VisualContextVO>(true));
    check->dispatch(std::make_shared<signal::vo::VisualContextVO>(false));
    check->dispatch(std::make_shared<signal::vo::VisualContextVO>(true));
    EXPECT_EQ(announced, 2);
}

}  // namespace
