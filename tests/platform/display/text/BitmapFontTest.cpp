/*
 * Checks two bitmap fonts: one parsed from an XML glyph table, and the built-in one from
 * makeMiniFont. The first test reads a good table and looks up its metrics, pages, glyphs and
 * kerning. The second feeds broken tables and looks for a matching reason in the FontFormatError.
 * The mini font test goes from glyph rects to the alpha page behind them, so it verifies the drawn
 * pixels as well as the metrics.
 */
#include "platform/display/text/BitmapFont.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/text/MiniFont.hpp"

namespace {

using platform::display::text::BitmapFont;
using platform::display::text::FontFormatError;

// Page 1 is listed before page 0 so that the order of pageFiles can be checked. Glyph 8364 ends
// exactly on the page's edges (100 + 28 = 128, 40 + 24 = 64), so a rect that touches the border
// must still be accepted.
const char* kTable = R"(<?xml version="1.0"?>
<font>
  <info face="Sample" size="-32"/>
  <common lineHeight="40" base="31" scaleW="128" scaleH="64" pages="2"/>
  <pages><page id="1" file="sample_1.png"/><page id="0" file="sample_0.png"/></pages>
  <chars count="2">
    <char id="65" x="2" y="3" width="20" height="24" xoffset="-1" yoffset="7" xadvance="19" page="0"/>
    <char id="8364" x="100" y="40" width="28" height="24" xoffset="0" yoffset="7" xadvance="22" page="1"/>
  </chars>
  <kernings count="1"><kerning first="65" second="8364" amount="-2"/></kernings>
</font>)";

// Follows the table's values through to the accessors. A code point without an entry yields a null
// glyph, and an unlisted kerning pair yields 0. Kerning depends on order: 'A' then '€' is -2, the
// reverse is 0.
TEST(BitmapFontTest, ParsesGlyphTable) {
    auto font = BitmapFont::parse(kTable);
    EXPECT_EQ(font->face(), "Sample");
    EXPECT_EQ(font->size(), 32);  // negative size in the table means the same size
    EXPECT_EQ(font->lineHeight(), 40);
    EXPECT_EQ(font->baseline(), 31);
    ASSERT_EQ(font->pageFiles().size(), 2u);
    EXPECT_EQ(font->pageFiles()[0].file, "sample_0.png");  // in id order
    EXPECT_EQ(font->pageCount(), 2);

    const auto* a = font->glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->source.x, 2);
    EXPECT_EQ(a->source.height, 24);
    EXPECT_EQ(a->xOffset, -1);
    EXPECT_EQ(a->yOffset, 7);
    EXPECT_EQ(a->xAdvance, 19);
    ASSERT_NE(font->glyph(U'€'), nullptr);
    EXPECT_EQ(font->glyph(U'€')->page, 1);
    EXPECT_EQ(font->glyph(U'B'), nullptr);
    EXPECT_EQ(font->kerning(U'A', U'€'), -2);
    EXPECT_EQ(font->kerning(U'€', U'A'), 0);
}

TEST(BitmapFontTest, RejectsBrokenTablesWithTheReason) {
    const std::string common = R"(<common lineHeight="10" scaleW="64" scaleH="64"/>)";
    const std::string pages = R"(<pages><page id="0" file="p.png"/></pages>)";
    // Builds a table around the given chars. An empty c or p selects the valid default, so a case
    // without pages has to pass "<pages/>" rather than an empty string.
    auto table = [&](const std::string& chars, const std::string& c = "",
                     const std::string& p = "") {
        return "<font><info size=\"10\"/>" + (c.empty() ? common : c) + (p.empty() ? pages : p) +
               "<chars>" + chars + "</chars></font>";
    };
    struct Case {
        std::string xml;
        const char* reason;
    };
    // Each case breaks one thing, and the reason is a fragment of the expected message. The rect
    // case runs from x 60 to 68 on a page 64 wide, and 1114112 is 0x110000, one past the last
    // Unicode code point.
    const Case cases[] = {
        {"<font><info", "not well-formed"},
        {"<glyphs/>", "no <font>"},
        {"<font><common lineHeight=\"10\"/></font>", "no <info>"},
        {table("", R"(<common base="3"/>)"), "lineHeight"},
        {table("", R"(<common lineHeight="0"/>)"), "positive"},
        {table("", "", "<pages/>"), "no <page>"},
        {table("", "", R"(<pages><page id="1" file="p.png"/></pages>)"), "without gaps"},
        {table("", "", R"(<pages><page id="0"/></pages>)"), "no file"},
        {table(R"(<char x="1"/>)"), "missing attribute \"id\""},
        {table(R"(<char id="65" x="ten"/>)"), "not an integer"},
        {table(R"(<char id="65" x="1e3"/>)"), "not an integer"},
        {table(R"(<char id="65" width="-4"/>)"), "negative"},
        {table(R"(<char id="65" page="3"/>)"), "unknown page 3"},
        {table(R"(<char id="65" x="60" width="8"/>)"), "outside the page"},
        {table(R"(<char id="1114112"/>)"), "code point"},
    };
    for (const auto& c : cases) {
        try {
            BitmapFont::parse(c.xml);
            // This failure isn't fatal, so the remaining cases still run after one table is
            // wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.xml;
        } catch (const FontFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << e.what() << " for " << c.xml;
        }
    }
}

TEST(MiniFontTest, CoversPrintableAsciiWithInkInsideEachRect) {
    auto mini = platform::display::text::makeMiniFont();
    EXPECT_EQ(mini->face(), "mini");
    const auto* page = mini->pagePixels(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(mini->pageCount(), 1);
    // Covers 33 to 126; the space at 32 has no ink to count and is checked separately below.
    for (char32_t c = 33; c < 127; ++c) {
        const auto* g = mini->glyph(c);
        ASSERT_NE(g, nullptr) << static_cast<int>(c);
        int ink = 0;
        for (int y = 0; y < g->source.height; ++y) {
            for (int x = 0; x < g->source.width; ++x) {
                // The alpha page is row-major, so a pixel sits at y * width + x. The comparison
                // adds 1 for a pixel with any coverage, which makes ink a pixel count and not a
                // sum of alpha.
                ink += page->alpha[(g->source.y + y) * page->width + g->source.x + x] > 0;
            }
        }
        EXPECT_GT(ink, 0) << static_cast<int>(c);
    }
    ASSERT_NE(mini->glyph(U' '), nullptr);
    EXPECT_GT(mini->glyph(U' ')->xAdvance, 0);
    EXPECT_EQ(mini->glyph(U'a')->source.x, mini->glyph(U'A')->source.x);
    // Distinct shapes for characters that are easy to mix up.
    auto shape = [&](char32_t c) {
        const auto* g = mini->glyph(c);
        std::string bits;
        // Samples a fixed block of 3 by 5 pixels from the rect's top left corner, giving a
        // 15-character string that can be compared between glyphs.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                bits += page->alpha[(g->source.y + y) * page->width + g->source.x + x] ? '#' : '.';
        return bits;
    };
    EXPECT_NE(shape(U'0'), shape(U'O'));
    EXPECT_NE(shape(U'8'), shape(U'B'));
    EXPECT_NE(shape(U'1'), shape(U'I'));
}

}  // namespace
