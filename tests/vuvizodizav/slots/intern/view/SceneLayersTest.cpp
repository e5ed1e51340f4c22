// The slot screen's scenery: the background picture's layout and the configuration's image
// layers, on a small atlas.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/view/SceneLayers.hpp"

namespace {

using platform::display::Image;
using platform::display::Texture;
using vuvizodizav::slots::intern::model::SlotsUITextureAtlas;
using vuvizodizav::slots::intern::view::BackgroundContainer;
using vuvizodizav::slots::intern::view::ImageLayer;

// The painter comes before the atlas because the atlas's texture is made with it; in this order it
// is also destroyed after the atlas.
struct Scenery : ::testing::Test {
    platform::gpu::RecordingPainter painter;
    SlotsUITextureAtlas slotsAtlas;

    // Two regions cover both ways of finding a picture: "coin" under its plain name, 20 wide, and
    // "star0000" with a frame suffix, 8 wide. The differing widths tell the tests which one they
    // got.
    Scenery() {
        auto atlas = std::make_shared<platform::display::TextureAtlas>(
            Texture::fromPixels(painter, platform::gpu::Pixels(256, 64)));
        atlas->addRegion("coin", {0, 0, 20, 10});
        atlas->addRegion("star0000", {20, 0, 8, 8});
        slotsAtlas.setAtlas(atlas);
    }
    // Only the width matters to the layout tests. It is cut to a whole number, and the height is
    // always 4.
    std::shared_ptr<Image> picture(float width) {
        return std::make_shared<Image>(
            Texture::fromPixels(painter, platform::gpu::Pixels(int(width), 4)));
    }
    // The returned node is only a handle into the document, so the document must outlive it.
    // Loading another text into the same document invalidates nodes taken from it earlier.
    static pugi::xml_node parse(pugi::xml_document& doc, const char* xml) {
        EXPECT_TRUE(doc.load_string(xml));
        return doc.document_element();
    }
};

TEST_F(Scenery, ImagesComeFromTheAtlasByNameOrWithTheFrameSuffix) {
    EXPECT_EQ(20, slotsAtlas.getImage("coin")->width());
    EXPECT_EQ(8, slotsAtlas.getImage("star")->width()) << "falls back to star0000";
    // The plain name is tried first and the suffixed one second, so the error names the last
    // attempt, bgCenter0000, and not the name asked for.
    try {
        slotsAtlas.getImage("bgCenter");
        FAIL() << "a missing picture throws";
    } catch (const platform::core::Error& e) {
        EXPECT_STREQ("Error caught when trying to create image for bgCenter0000", e.what());
    }
    // Having no atlas is told apart from lacking a picture: the first gives a null pointer, the
    // second throws.
    SlotsUITextureAtlas empty;
    EXPECT_EQ(nullptr, empty.getImage("coin")) << "no atlas yet: none";
}

TEST_F(Scenery, ImageLayerPlacesEveryPictureAtAnyDepth) {
    pugi::xml_document doc;
    // Covers the full set of attributes, none but the id, a picture nested in a group, an element
    // of another kind, and a scale that is no number.
    const auto layer = parse(doc, R"(<imageLayer name="logo">
        <image id="coin" x="10" y="20" scale="0.5"/>
        <image id="coin"/>
        <group><image id="star" x="-3" scale="0"/></group>
        <movieClip id="spark" x="99"/>
        <image id="coin" scale="wide"/>
      </imageLayer>)");
    const ImageLayer images(layer, slotsAtlas);
    EXPECT_EQ("logo", images.name());
    ASSERT_EQ(4, images.numChildren()) << "the movie clip leaves no trace";
    // The rows follow document order. Missing positions become 0, and a scale that is missing,
    // zero or unreadable becomes 1, so only the first coin is shrunk: 20 * 0.5 makes it 10 wide.
    struct Want {
        float x, y, scale, width;
    } const wanted[] = {{10, 20, 0.5f, 20}, {0, 0, 1, 20}, {-3, 0, 1, 8}, {0, 0, 1, 20}};
    for (int i = 0; i < 4; ++i) {
        const auto& child = *images.getChildAt(i);
        EXPECT_EQ(wanted[i].x, child.x()) << i;
        EXPECT_EQ(wanted[i].y, child.y()) << i;
        EXPECT_EQ(wanted[i].scale, child.scaleX()) << i;
        EXPECT_EQ(wanted[i].scale, child.scaleY()) << i;
        EXPECT_EQ(wanted[i].width * wanted[i].scale, child.width()) << i;
    }

    // Reuses the document, which is possible because the first layer has already been built from
    // its nodes. An unknown picture is not skipped: the error leaves the constructor.
    const auto broken = parse(doc, R"(<imageLayer name="x"><image id="nothing"/></imageLayer>)");
    EXPECT_THROW(ImageLayer(broken, slotsAtlas), platform::core::Error);
}

TEST_F(Scenery, BackgroundIsCentredOnTheStageRoundingDown) {
    const struct {
        float picture;
        // The expected x is half of 1136 minus the width, rounded down. For 1135 that is 0.5,
        // giving 0; for 1201 it is -32.5, giving -33, where cutting off the fraction would give
        // -32.
        float x;
    } cases[] = {{1200, -32}, {1135, 0}, {1136, 0}, {1000, 68}, {1201, -33}};
    for (const auto& c : cases) {
        platform::display::Stage stage(1136, 640);
        auto background = std::make_shared<BackgroundContainer>();
        stage.addChild(background);
        background->setImageCenter(picture(c.picture));
        background->position();
        background->init();
        EXPECT_EQ(c.x, background->imageCenter()->x()) << c.picture;
        EXPECT_EQ(1, background->numChildren());
        EXPECT_EQ("background", background->name());
        EXPECT_FALSE(background->touchable());
        EXPECT_EQ(platform::display::BlendMode::None, background->blendMode());
    }
}

TEST_F(Scenery, BackgroundSidePictures) {
    platform::display::Stage stage(1136, 640);
    auto background = std::make_shared<BackgroundContainer>();
    stage.addChild(background);
    // Both calls must cope with a container that has no pictures yet.
    background->init();
    background->position();
    EXPECT_EQ(0, background->numChildren()) << "nothing without a centre picture";

    // A lone left picture: the centre is centred, the mirrored left one stays at 0.
    background->setImageCenter(picture(1000));
    const auto left = picture(50);
    background->setImageLeft(left);
    background->setImageLeft(nullptr);
    EXPECT_EQ(left, background->imageLeft()) << "none keeps the picture set before";
    // Called a second time on the same container, now with pictures, so the earlier empty call
    // must not keep it from laying them out.
    background->init();
    EXPECT_EQ(-1, left->scaleX());
    // (1136 - 1000) / 2 is 68, the same as without a side picture: the left one's width of 50 does
    // not enter into it.
    EXPECT_EQ(68, background->imageCenter()->x());
    EXPECT_EQ(0, left->x());

    // This container is on no stage and is never positioned, so its x values come from the picture
    // widths alone.
    auto row = std::make_shared<BackgroundContainer>();
    row->setImageCenter(picture(300));
    row->setImageLeft(picture(40));
    row->setImageRight(picture(60));
    row->setImageRight(nullptr);
    row->init();
    ASSERT_EQ(3, row->numChildren());
    // The mirrored left picture sits at its own width, 40, and reaches back to 0. The centre
    // starts at that same 40, and the right one at 40 + 300 = 340.
    EXPECT_EQ(40, row->imageLeft()->x());
    EXPECT_EQ(40, row->imageCenter()->x());
    EXPECT_EQ(340, row->imageRight()->x());
}

}  // namespace
