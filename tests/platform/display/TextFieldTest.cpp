/*
 * Checks text fields through the glyph quads they draw and the bounds they measure. Fonts are
 * registered by name in a shared registry, which the fixture fills before each test and clears
 * after it. A field looks its font up by name, so the tests cover a bitmap font, a name given to a
 * new font, and a name nobody registered.
 */
#include <gtest/gtest.h>

#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/text/BitmapFont.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "support/ManualTime.hpp"

namespace platform::display {
namespace {

struct TextScene : ::testing::Test {
    support::ManualTime time;
    gpu::RecordingPainter painter;
    Layer layer{painter, {0, 0, 200, 100}};
    // The registry is static, so fonts left in it would reach the next test; TearDown empties it.
    void SetUp() override { Fonts::registerMiniFont(); }
    void TearDown() override { Fonts::clear(); }
    const gpu::RecordingPainter& frame() {
        painter.clear();
        layer.render();
        return painter;
    }
};

TEST_F(TextScene, GlyphsOfSeveralFieldsBatchOnTheFontPageWithTheirColour) {
    auto a =
        layer.stage().addChild(std::make_shared<TextField>(100, 20, "AB C", "mini", 10, 0xFF0000));
    auto b = layer.stage().addChild(std::make_shared<TextField>(100, 20, "12", "mini", 10));
    b->setY(30);
    const auto& calls = frame().calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].quadCount, 5u);  // the space has no quad
    auto quads = painter.quads(calls[0]);
    EXPECT_EQ(quads[0].v[0].r, 255);
    EXPECT_EQ(quads[0].v[0].g, 0);
    // The last quad is the second field's "2", so it must lie below that field's top at 30.
    EXPECT_GE(quads[4].v[0].y, 30);
    EXPECT_NE(calls[0].state.texture, nullptr);
    (void)a;
}

// A text laid out before its font's name got another font (the lobby registers its fonts again
// after a game) draws with the new one; its old glyphs may be gone.
TEST_F(TextScene, ATextFollowsItsFontNameToANewFont) {
    // Builds a font with a single glyph, 65 or "A", whose advance is the parameter. Two tables
    // thus differ in the width of a text and nothing else.
    const auto table = [](int advance) {
        return R"(<font><info face="F" size="20"/><common lineHeight="20" base="16"/>)"
               R"(<pages><page id="0" file="f.png"/></pages><chars>)"
               R"(<char id="65" x="0" y="0" width="8" height="10" xadvance=")" +
               std::to_string(advance) + R"(" page="0"/></chars></font>)";
    };
    Fonts::registerBitmapFont(text::BitmapFont::parse(table(10)), {}, "face");
    auto t = layer.stage().addChild(std::make_shared<TextField>(200, 40, "AAAA", "face", 20));
    const float before = t->textBounds().width;
    frame();
    Fonts::registerBitmapFont(text::BitmapFont::parse(table(20)), {}, "face");
    // The field's size equals the font's 20, so glyphs are not scaled: four of them advance 10
    // more each, about 40 in all.
    EXPECT_GT(t->textBounds().width, before + 30);
    frame();  // draws from the new font's glyphs
}

TEST_F(TextScene, BoundsAreMeasuredRightAfterSettingTheText) {
    // The field is on no stage and no frame is drawn, so measuring cannot depend on rendering.
    auto t = std::make_shared<TextField>(200, 40, "", "mini", 10);
    EXPECT_FLOAT_EQ(t->textBounds().width, 0);
    t->setText("HELLO");
    float one = t->textBounds().width;
    EXPECT_GT(one, 0);
    t->setText("HELLO HELLO");
    EXPECT_GT(t->textBounds().width, one);
    EXPECT_FLOAT_EQ(t->width(), 200);  // the box, not the text
}

TEST_F(TextScene, WidthSetsTheBoxAndAutoSizeMakesTheBoxFollowTheText) {
    auto parent = std::make_shared<Sprite>();
    auto t = parent->addChild(std::make_shared<TextField>(200, 40, "HELLO", "mini", 10));
    t->setWidth(120);
    // Setting the width changes the box and leaves the scale at 1, so the glyphs are not
    // stretched.
    EXPECT_FLOAT_EQ(t->scaleX(), 1);
    EXPECT_FLOAT_EQ(t->width(), 120);
    t->setAutoSize(text::AutoSize::Both);
    EXPECT_NEAR(t->width(), t->textBounds().width, 1.f);
    EXPECT_LT(t->width(), 120);
}

TEST_F(TextScene, UnregisteredNamesFallBackToADeviceFont) {
    auto t =
        layer.stage().addChild(std::make_shared<TextField>(200, 40, "Abc", "Some Device Font", 16));
    EXPECT_GT(t->textBounds().width, 0);
    // One quad for each of the three letters, as with a registered font.
    EXPECT_EQ(frame().totalQuads(), 3u);
}

}  // namespace
}  // namespace platform::display
