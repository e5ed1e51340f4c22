/*
 * Checks fonts rasterised from TrueType files. A TrueTypeFont hands out a glyph set for a pixel
 * size and weight, and the set draws glyphs into its alpha pages when they are asked for. The
 * tests therefore request a glyph first and then read its pixels, the page count or the revision.
 * One test lets layoutText choose the size and checks that the layout refers to the matching set.
 * The faces are read from system font directories, so they have to be installed.
 */
#include "platform/display/text/TrueTypeFont.hpp"

#include <gtest/gtest.h>

#include "platform/display/text/TextLayout.hpp"

namespace {

using namespace platform::display::text;

const char* kOpenSans = "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Sums alpha values rather than counting pixels, so soft edges count in part. The glyph's page
// must exist, as the page pointer is used without a check.
int inkIn(const GlyphSource& src, const Glyph& g) {
    const GlyphPage* page = src.pagePixels(g.page);
    int ink = 0;
    for (int y = 0; y < g.source.height; ++y)
        for (int x = 0; x < g.source.width; ++x)
            ink += page->alpha[(static_cast<int>(g.source.y) + y) * page->width +
                               static_cast<int>(g.source.x) + x];
    return ink;
}

TEST(TrueTypeFontTest, RasterisesGlyphsIntoPages) {
    for (const char* path : {kOpenSans, kDejaVu}) {
        auto font = TrueTypeFont::fromFile(path);
        auto set = font->glyphSet(24, false);
        EXPECT_EQ(set->size(), 24);
        EXPECT_GT(set->lineHeight(), 24);
        EXPECT_GT(set->baseline(), 15);
        EXPECT_EQ(set->pageCount(), 0);  // nothing drawn before it is asked for

        const Glyph* a = set->glyph(U'A');
        ASSERT_NE(a, nullptr) << path;
        EXPECT_GT(a->source.width, 10);
        EXPECT_GT(a->source.height, 14);
        EXPECT_GT(a->xAdvance, 10);
        // yOffset runs from the top of the line, so adding the height gives the glyph's bottom
        // edge. 'A' has no descender, which puts that edge on the baseline to within a pixel of
        // rounding.
        EXPECT_NEAR(a->yOffset + a->source.height, set->baseline(), 1.0);  // sits on the baseline
        // More than the coverage of 20 fully opaque pixels.
        EXPECT_GT(inkIn(*set, *a), 255 * 20);
        EXPECT_EQ(set->pageCount(), 1);

        // Glyphs do not overlap on the page.
        const Glyph* b = set->glyph(U'B');
        ASSERT_NE(b, nullptr);
        // B must lie to the right of A or below it. The check reads a after B was requested, so a
        // glyph pointer has to stay valid while more glyphs are added.
        EXPECT_TRUE(b->source.x >= a->source.x + a->source.width ||
                    b->source.y >= a->source.y + a->source.height);

        const Glyph* space = set->glyph(U' ');
        ASSERT_NE(space, nullptr);
        EXPECT_EQ(space->source.width, 0);
        EXPECT_GT(space->xAdvance, 0);
        EXPECT_EQ(set->glyph(0xE000), nullptr);  // private use: no glyph
    }
}

TEST(TrueTypeFontTest, PagesGrowAndRevisionMoves) {
    // The font handle is a temporary that is gone after this statement, so the set has to keep
    // working without it.
    auto set = TrueTypeFont::fromFile(kDejaVu)->glyphSet(96, false);
    std::uint64_t before = set->revision();
    // Requests 560 code points at 96 pixels to overflow the first page. The results are ignored,
    // since a code point without a glyph doesn't matter here.
    for (char32_t c = 0x20; c < 0x250; ++c)
        set->glyph(c);
    EXPECT_GT(set->revision(), before);
    EXPECT_GT(set->pageCount(), 1);
    for (int p = 0; p < set->pageCount(); ++p) {
        EXPECT_EQ(set->pagePixels(p)->width, set->pageSize());
    }
}

// Sets are shared per size and weight: the same request returns the same object, and bold gets its
// own. A size of 29.6 rounds to 30 and reaches the existing set.
TEST(TrueTypeFontTest, BoldIsWiderAndSetsAreShared) {
    auto font = TrueTypeFont::fromFile(kOpenSans);
    auto regular = font->glyphSet(30, false);
    auto bold = font->glyphSet(30, true);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(font->glyphSet(30, false), regular);
    EXPECT_EQ(font->glyphsFor(29.6f, false), regular);  // whole pixel sizes
    EXPECT_GT(bold->glyph(U'H')->xAdvance, regular->glyph(U'H')->xAdvance);
    EXPECT_GT(inkIn(*bold, *bold->glyph(U'H')), inkIn(*regular, *regular->glyph(U'H')));
}

TEST(TrueTypeFontTest, AutoScaleLaysOutWithGlyphsOfTheFoundSize) {
    auto font = TrueTypeFont::fromFile(kOpenSans);
    TextFormat f;
    f.size = 40;
    f.width = 120;
    f.height = 30;
    f.autoScale = true;
    TextLayout l = layoutText(*font, "Welcome to the lobby", f);
    EXPECT_LT(l.size, 40);
    // The layout must point at the set rasterised for the reduced size, not at the one for 40, or
    // its source rects would belong to differently sized glyphs.
    EXPECT_EQ(l.source->size(), l.size);
    EXPECT_LE(l.textBounds.width, 120);
    EXPECT_LE(l.textBounds.height, 30);
    EXPECT_FALSE(l.truncated);
}

// Three kinds of bad input raise the same exception type: a missing file, no bytes at all, and
// bytes that aren't a font.
TEST(TrueTypeFontTest, UnreadableFontsThrow) {
    EXPECT_THROW(TrueTypeFont::fromFile("/nonexistent/font.ttf"), TrueTypeError);
    EXPECT_THROW(TrueTypeFont::fromBytes({}), TrueTypeError);
    EXPECT_THROW(TrueTypeFont::fromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}),
                 TrueTypeError);
}

}  // namespace
