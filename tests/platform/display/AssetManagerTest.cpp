/*
 * Runs the asset queue against real files in a temporary folder: folders, paths or URLs are
 * enqueued, the queue is loaded, and the results are looked up by name. The fixture gathers
 * progress values and failure texts from the callbacks, so tests can check what was reported as
 * well as what was loaded. Local files are ready when loading returns, whereas a URL keeps the
 * manager loading until the fetcher's completion callback is called. Loaded fonts go to a registry
 * shared by the whole process, which teardown empties.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/display/AssetManager.hpp"
#include "platform/display/Fonts.hpp"
#include "platform/gpu/RecordingPainter.hpp"

namespace platform::display {
namespace {

namespace fs = std::filesystem;

struct AssetFolder : ::testing::Test {
    fs::path dir;
    // Declared before the manager, which is built from it: members are initialised in this order
    // and destroyed in reverse.
    gpu::RecordingPainter painter;
    AssetManager assets{painter};
    std::vector<double> progress;
    std::vector<std::string> failures;

    void SetUp() override {
        // The random number and the test's name keep runs at the same time, or tests in parallel,
        // from sharing a folder.
        dir = fs::temp_directory_path() /
              ("assets-" + std::to_string(std::random_device{}()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir / "sub");
    }
    void TearDown() override {
        // The registry outlives the fixture, so a font left in it would still be found by the next
        // test.
        Fonts::clear();
        fs::remove_all(dir);
    }
    void write(const std::string& rel, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before anything loads it. Binary mode keeps line ends as given.
        std::ofstream(dir / rel, std::ios::binary) << text;
    }
    void writePng(const std::string& rel, int w, int h) {
        // The tests use the picture's size and name, so its pixels are left as constructed.
        auto bytes = gpu::encodePng(gpu::Pixels(w, h));
        std::ofstream(dir / rel, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    void load() {
        // Both callbacks capture the fixture and may run after this method has returned, as they
        // do for a URL that completes later.
        assets.loadQueue([this](double r) { progress.push_back(r); },
                         [this](const std::string& where, const std::string& why) {
                             // Cutting the location down to its file name keeps the random folder
                             // out of the text, so tests can compare whole messages.
                             failures.push_back(fs::path(where).filename().string() + ": " + why);
                         });
    }
};

TEST_F(AssetFolder, LoadsAFolderPairsTablesWithPicturesAndReportsProgress) {
    writePng("sprites.png", 32, 32);
    write("sprites.xml",
          R"(<TextureAtlas><SubTexture name="icon_a" x="0" y="0" width="8" height="8"/>
             <SubTexture name="icon_b" x="8" y="0" width="8" height="8"/></TextureAtlas>)");
    writePng("sub/logo.png", 4, 4);
    write("sub/config.json", R"({"version": 3})");
    write("sub/settings.xml", "<settings a='1'/>");
    write("sub/click.wav", "RIFF....");
    write("sub/model.glb", "glTF");

    assets.enqueue(dir.string());
    // The folder is walked with its subfolders: two files at the top and five in sub.
    EXPECT_EQ(assets.numQueuedAssets(), 7u);
    load();

    EXPECT_TRUE(failures.empty());
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // Being sorted would still allow a repeated 1.0, so this makes sure that completion is
    // reported once.
    EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.0), 1);

    EXPECT_NE(assets.getTextureAtlas("sprites"), nullptr);
    EXPECT_EQ(assets.getXml("sprites"), nullptr);  // the table is not kept by default
    EXPECT_NE(assets.getTexture("logo"), nullptr);
    EXPECT_NE(assets.getTexture("icon_b"), nullptr);  // atlas entries by name
    // The argument is a prefix, which leaves out names such as "logo".
    EXPECT_EQ(assets.getTextureNames("icon_"), (std::vector<std::string>{"icon_a", "icon_b"}));
    ASSERT_NE(assets.getObject("config"), nullptr);
    EXPECT_EQ((*assets.getObject("config"))["version"], 3);
    ASSERT_NE(assets.getXml("settings"), nullptr);
    EXPECT_EQ(assets.getXml("settings")->document_element().attribute("a").as_int(), 1);
    EXPECT_NE(assets.getSound("click"), nullptr);
    EXPECT_NE(assets.getByteArray("model"), nullptr);
}

TEST_F(AssetFolder, AFailedFileIsReportedByLocationAndTheRestGoesOn) {
    writePng("good.png", 2, 2);
    write("broken.png", "not a picture");
    write("bad.json", "{");
    write("bad.xml", "<a>");
    write("lonely.xml", "<TextureAtlas/>");  // no picture of its name
    assets.enqueue((dir / "missing.png").string());
    assets.enqueue((dir / "broken.png").string());
    assets.enqueue((dir / "bad.json").string());
    assets.enqueue((dir / "bad.xml").string());
    assets.enqueue((dir / "lonely.xml").string());
    // No fetcher is set in this test, so the URL must fail by itself without stopping the entries
    // after it.
    assets.enqueue("https://example.invalid/remote.png");
    assets.enqueue("file://" + (dir / "good.png").string());
    load();

    EXPECT_NE(assets.getTexture("good"), nullptr);
    // Failed entries count as done, so progress still reaches the end.
    EXPECT_EQ(progress.back(), 1.0);
    ASSERT_EQ(failures.size(), 6u);
    EXPECT_EQ(failures[0], "missing.png: cannot read the file");
    EXPECT_NE(failures[1].find("broken.png: cannot decode image"), std::string::npos);
    // A result of 0 from rfind with position 0 means "starts with". What follows is the parser's
    // own wording and is left unchecked.
    EXPECT_EQ(failures[2].rfind("bad.json: JSON does not parse: ", 0), 0u) << failures[2];
    EXPECT_NE(failures[3].find("bad.xml: XML does not parse"), std::string::npos);
    EXPECT_EQ(failures[4], "remote.png: no loader for URLs is set");
    // The lonely table was queued before the remote picture but is reported after it: whether its
    // picture is absent is settled after the queued files have been gone through.
    EXPECT_NE(failures[5].find("no picture named \"lonely\""), std::string::npos);
}

TEST_F(AssetFolder, UrlsGoThroughTheFetcherAsynchronously) {
    AssetManager::FetchDone pending;
    std::string asked;
    // The fetcher stores the callback and returns without calling it, so loading is still open
    // when load() returns.
    assets.setUrlFetcher([&](const std::string& url, AssetManager::FetchDone done) {
        asked = url;
        pending = std::move(done);
    });
    assets.enqueue("https://cdn.example/promo/banner.json?v=2");
    load();
    EXPECT_TRUE(assets.isLoading());
    // The fetcher gets the URL whole, with its query, while the asset's name comes from the path
    // alone: banner.json?v=2 becomes "banner".
    EXPECT_EQ(asked, "https://cdn.example/promo/banner.json?v=2");
    std::string body = "[1,2]";
    // Completion is handled inside this call, so the checks below need no waiting.
    pending(AssetManager::Bytes(body.begin(), body.end()), {});
    EXPECT_FALSE(assets.isLoading());
    EXPECT_NE(assets.getObject("banner"), nullptr);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(AssetFolder, GlyphTablesBecomeFontsAndCanBeKeptForLaterRegistration) {
    writePng("Digits.png", 16, 16);
    write("Digits.xml", R"(<font><info face="Digits" size="10"/>
        <common lineHeight="12" base="10" scaleW="16" scaleH="16" pages="1"/>
        <pages><page id="0" file="Digits.png"/></pages>
        <chars count="1"><char id="49" x="0" y="0" width="5" height="8" xoffset="0" yoffset="2" xadvance="6" page="0"/></chars>
        </font>)");
    // Must be set before loading, as it decides whether the glyph table is still there afterwards.
    assets.setKeepFontXml(true);
    assets.enqueue(dir.string());
    load();
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_TRUE(Fonts::isRegistered("Digits"));
    EXPECT_NE(assets.getXml("Digits"), nullptr);
    // The folders and just the last extension are cut off.
    EXPECT_EQ(AssetManager::nameOf("/a/b/c.atlas.png"), "c.atlas");
}

// A glyph table listed before the atlas that holds its page (the folder's sorted order): the
// font draws from the atlas's own texture, so its text batches with the atlas's pictures.
TEST_F(AssetFolder, AFontsPageMayBeAFrameOfAnAtlasLoadedAfterIt) {
    // The folder name sorts before "sprites", which puts the glyph table ahead of the atlas. No
    // Digits.png is written, so the page can come from nowhere but the atlas frame of that name.
    fs::create_directories(dir / "a_fonts");
    write("a_fonts/Digits.xml", R"(<font><info face="Digits" size="10"/>
        <common lineHeight="12" base="10" scaleW="16" scaleH="16" pages="1"/>
        <pages><page id="0" file="Digits.png"/></pages>
        <chars count="1"><char id="49" x="0" y="0" width="5" height="8" xoffset="0" yoffset="2" xadvance="6" page="0"/></chars>
        </font>)");
    writePng("sprites.png", 32, 32);
    // The Digits frame starts at x 16 of a sheet 32 wide, so the page's left edge lies at u = 16 /
    // 32 = 0.5, the value checked at the end.
    write("sprites.xml",
          R"(<TextureAtlas><SubTexture name="Digits" x="16" y="16" width="16" height="16"/>
             <SubTexture name="icon" x="0" y="0" width="8" height="8"/></TextureAtlas>)");
    assets.enqueue(dir.string());
    load();
    ASSERT_TRUE(failures.empty()) << failures.front();
    ASSERT_TRUE(Fonts::isRegistered("Digits"));
    auto glyphs = Fonts::find("Digits")->glyphsFor(10, false);
    auto page = Fonts::pageTexture(*glyphs, 0, painter);
    ASSERT_NE(page, nullptr);
    // The two textures are different parts of one sheet, so their shared source is compared, not
    // the textures themselves.
    EXPECT_EQ(page->source(), assets.getTexture("icon")->source());
    // The glyph's corner maps into the frame's part of the sheet.
    EXPECT_FLOAT_EQ(page->rootUv(0, 0).x, 0.5f);
}

}  // namespace
}  // namespace platform::display
