/*
 * Checks how a texture atlas is read from XML and JSON tables and how its regions map onto the
 * sheet. A table and a sheet go into fromXml or fromJson; the atlas then hands out textures by
 * exact name or by prefix. Expected coordinates are pixels divided by the sheet's size, 128 by 64.
 * Malformed tables must throw an ArgumentError whose text names the problem.
 */
#include <gtest/gtest.h>

#include "platform/core/Errors.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"

namespace platform::display {
namespace {

struct AtlasFixture : ::testing::Test {
    // Declared before the sheet, whose initializer uses it.
    gpu::RecordingPainter painter;
    std::shared_ptr<Texture> sheet = Texture::fromPixels(painter, gpu::Pixels(128, 64));
};

// The coins are listed out of order, so a sorted result cannot come from the table's own order,
// and "coinX" shares just part of the prefix "coin0". The last two entries are turned and trimmed.
const char* kXml = R"(<?xml version="1.0"?>
<TextureAtlas imagePath="sprites.png">
  <SubTexture name="coin0002" x="20" y="0" width="10" height="10"/>
  <SubTexture name="coin0001" x="10" y="0" width="10" height="10"/>
  <SubTexture name="coin0010" x="30" y="0" width="10" height="10"/>
  <SubTexture name="coinX" x="0" y="0" width="10" height="10"/>
  <SubTexture name="button" x="64" y="0" width="20" height="40" rotated="true"/>
  <SubTexture name="trimmed" x="0" y="20" width="8" height="6" frameX="-2" frameY="-3" frameWidth="12" frameHeight="10"/>
</TextureAtlas>)";

TEST_F(AtlasFixture, XmlLookupsByNameAndByPrefixInNameOrder) {
    auto atlas = TextureAtlas::fromXml(sheet, kXml);
    EXPECT_NE(atlas->getTexture("coin0001"), nullptr);
    EXPECT_EQ(atlas->getTexture("coin"), nullptr);  // exact names only
    EXPECT_EQ(atlas->getNames("coin0"),
              (std::vector<std::string>{"coin0001", "coin0002", "coin0010"}));
    auto frames = atlas->getTextures("coin0");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0], atlas->getTexture("coin0001"));
    EXPECT_EQ(atlas->getNames().size(), 6u);
    EXPECT_TRUE(atlas->getTextures("zzz").empty());
}

TEST_F(AtlasFixture, RotatedAndTrimmedRegionsMapToTheRightPixels) {
    auto atlas = TextureAtlas::fromXml(sheet, kXml);
    auto rotated = atlas->getTexture("button");
    // Stored 20 wide and 40 high, turned a quarter: shown 40 wide and 20 high.
    EXPECT_FLOAT_EQ(rotated->width(), 40);
    EXPECT_FLOAT_EQ(rotated->height(), 20);
    // The shown top-left corner lies at the stored area's top-right corner.
    Point tl = rotated->rootUv(0, 0);
    EXPECT_FLOAT_EQ(tl.x, 84.f / 128);
    EXPECT_FLOAT_EQ(tl.y, 0);
    // The shown bottom-right corner is the stored bottom-left one: x 64 and y 40 on the sheet.
    Point br = rotated->rootUv(1, 1);
    EXPECT_FLOAT_EQ(br.x, 64.f / 128);
    EXPECT_FLOAT_EQ(br.y, 40.f / 64);

    // The stored 8 by 6 pixels sit in a frame of 12 by 10; negative frame offsets put them 2 from
    // its left and 3 from its top. The frame gives the size, so an image keeps the untrimmed
    // layout.
    auto trimmed = atlas->getTexture("trimmed");
    EXPECT_FLOAT_EQ(trimmed->width(), 12);
    EXPECT_FLOAT_EQ(trimmed->height(), 10);
    auto image = std::make_shared<Image>(trimmed);
    EXPECT_FLOAT_EQ(image->width(), 12);
    // Drawn at 24 by 20 the frame is doubled, so the offset (2, 3) becomes (4, 6) and the 8 by 6
    // content 16 by 12.
    EXPECT_EQ(trimmed->contentBox(24, 20), (Rect{4, 6, 16, 12}));
}

TEST_F(AtlasFixture, JsonTableWithObjectOrListOfFramesAndScaledMetaSize) {
    const char* json = R"({
      "frames": {
        "b.png": {"frame": {"x": 32, "y": 0, "w": 32, "h": 16}},
        "a.png": {"frame": {"x": 0, "y": 0, "w": 32, "h": 16}, "rotated": false,
                  "trimmed": true, "spriteSourceSize": {"x": 2, "y": 4, "w": 32, "h": 16},
                  "sourceSize": {"w": 40, "h": 24}}
      },
      "meta": {"size": {"w": 256, "h": 128}}
    })";
    auto atlas = TextureAtlas::fromJson(sheet, json);
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"a.png", "b.png"}));
    // The sheet is half the size the table was made for.
    EXPECT_EQ(*atlas->getRegion("b.png"), (Rect{16, 0, 16, 8}));
    // The frame is halved as well: offsets 2 and 4 become -1 and -2, and the source size 40 by 24
    // becomes 20 by 12.
    EXPECT_EQ(*atlas->getFrame("a.png"), (Rect{-1, -2, 20, 12}));

    const char* list = R"({"frames": [{"filename": "x", "frame": {"x": 0, "y": 0, "w": 8, "h": 4},
                                       "rotated": true}]})";
    // In this JSON form w and h are the shown size even for a turned frame, so 8 by 4 stays 8 by
    // 4, whereas the XML table gives the stored size. The atlas is a temporary here; the texture
    // outlives it.
    auto rotated = TextureAtlas::fromJson(sheet, list)->getTexture("x");
    EXPECT_FLOAT_EQ(rotated->width(), 8);
    EXPECT_FLOAT_EQ(rotated->height(), 4);
}

TEST_F(AtlasFixture, BadTablesSayWhatIsWrong) {
    struct Case {
        const char* text;
        bool json;
        // A part of the error text, not the whole of it, so the wording around it may change.
        const char* message;
    };
    // The region "big" would end at 100 + 50 = 150, past the sheet's 128. The "w" given as a
    // string counts as missing, because a number is required.
    const Case cases[] = {
        {"<TextureAtlas><SubTexture", false, "does not parse"},
        {"<Other/>", false, "no TextureAtlas"},
        {"<TextureAtlas><SubTexture x='0' y='0' width='1' height='1'/></TextureAtlas>", false,
         "without a name"},
        {"<TextureAtlas><SubTexture name='a' x='0' y='0' width='1'/></TextureAtlas>", false,
         "\"a\" lacks the attribute height"},
        {"<TextureAtlas><SubTexture name='big' x='100' y='0' width='50' "
         "height='1'/></TextureAtlas>",
         false, "\"big\": region"},
        {"<TextureAtlas><SubTexture name='nan' x='nan' y='0' width='5' height='1'/></TextureAtlas>",
         false, "\"nan\": region"},
        {"{", true, "does not parse"},
        {"[]", true, "no frames"},
        {R"({"frames": 3})", true, "neither an object nor a list"},
        {R"({"frames": {"a": {"frame": {"x": 0, "y": 0, "w": "1", "h": 1}}}})", true,
         "\"a\" lacks the number w"},
        {R"({"frames": {}, "meta": {"size": {"w": 0, "h": 1}}})", true, "not positive"},
        {R"({"frames": [{"frame": {}}]})", true, "without a filename"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            if (c.json)
                TextureAtlas::fromJson(sheet, c.text);
            else
                TextureAtlas::fromXml(sheet, c.text);
            // Reports the missing error without throwing, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const core::ArgumentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(AtlasFixture, NestedSubTexturesCompose) {
    auto outer = Texture::fromTexture(sheet, {64, 32, 32, 32});
    auto inner = Texture::fromTexture(outer, {8, 8, 16, 16});
    Point p = inner->rootUv(0, 0);
    // Offsets add up through the levels: 64 + 8 = 72 across and 32 + 8 = 40 down, both measured on
    // the sheet.
    EXPECT_FLOAT_EQ(p.x, 72.f / 128);
    EXPECT_FLOAT_EQ(p.y, 40.f / 64);
    // 20 + 16 = 36 exceeds the outer texture's 32, so the region is refused.
    EXPECT_THROW(Texture::fromTexture(outer, {20, 20, 16, 16}), core::ArgumentError);
}

}  // namespace
}  // namespace platform::display
