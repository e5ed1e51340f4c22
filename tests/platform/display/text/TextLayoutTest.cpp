/*
 * Checks layoutText with a synthetic font whose round metrics let expected positions be worked out
 * by hand, and checks decodeUtf8 on its own. The layout tests take a font from gridFont, describe
 * the box in a TextFormat and inspect the returned glyph quads, line count and bounds. They cover
 * scaling, alignment, wrapping, automatic sizing and shrinking, kerning and missing glyphs. Spaces
 * advance the pen but produce no quad, which affects the glyph indices and line strings used here.
 */
#include "platform/display/text/TextLayout.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/text/BitmapFont.hpp"
#include "platform/display/text/Utf8.hpp"

namespace {

using namespace platform::display::text;

// Size 20: every glyph advances 10, is 8x16 with a 2 px drop from the line top; lines are 20 high.
std::shared_ptr<BitmapFont> gridFont() {
    // The arguments after the name are size 20, line height 20 and baseline 16. No pixels are
    // attached, since layout needs metrics only.
    auto font = std::make_shared<BitmapFont>("grid", 20.0f, 20.0f, 16.0f);
    auto add = [&](char32_t c, float w) {
        Glyph g;
        g.id = c;
        // Source cells repeat every 16 code points ('a' and 'q' both start at 10), which is
        // harmless as nothing is drawn. A zero width also zeroes the height, and that makes the
        // space an empty glyph.
        g.source = {static_cast<float>(c % 16) * 10, 0, w, w > 0 ? 16.0f : 0.0f};
        g.yOffset = 2;
        g.xAdvance = 10;
        font->addGlyph(g);
    };
    for (char32_t c = U'a'; c <= U'z'; ++c)
        add(c, 8);
    add(U'A', 8);
    add(U'V', 8);
    add(U'é', 8);
    add(U' ', 0);
    font->addKerning(U'A', U'V', -3);
    return font;
}

// Leaves the other fields at their defaults, which the tests rely on: top left alignment, word
// wrap and kerning on, no automatic sizing or scaling.
TextFormat box(float w, float h) {
    TextFormat f;
    f.size = 20;
    f.width = w;
    f.height = h;
    return f;
}

// Collects a line's characters from its quads, so spaces are missing: "aaa bbb" comes back as
// "aaabbb". The cast to char limits it to ASCII text.
std::string lineText(const TextLayout& layout, int line) {
    std::string s;
    for (const auto& g : layout.glyphs)
        if (g.line == line)
            s += static_cast<char>(g.id);
    return s;
}

TEST(TextLayoutTest, PlacesGlyphsAndMeasuresTheLines) {
    auto font = gridFont();
    TextLayout l = layoutText(*font, "ab c", box(200, 50));
    ASSERT_EQ(l.glyphs.size(), 3u);  // the space takes room but has no quad
    EXPECT_EQ(l.glyphs[0].dest.x, 0);
    EXPECT_EQ(l.glyphs[0].dest.y, 2);
    EXPECT_EQ(l.glyphs[0].dest.width, 8);
    EXPECT_EQ(l.glyphs[2].dest.x, 30);
    EXPECT_EQ(l.glyphs[1].source.x, font->glyph(U'b')->source.x);
    // The width is the sum of four advances, 4 * 10, not the 38 at which the last glyph's ink
    // ends.
    EXPECT_EQ(l.textBounds.width, 40);
    EXPECT_EQ(l.textBounds.height, 20);
    EXPECT_EQ(l.width, 200);
    EXPECT_EQ(l.height, 50);
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_EQ(l.source.get(), font.get());
}

// Size 10 with a font of size 20 halves the metrics: the advance becomes 5, the drop 1 and the
// glyph height 8.
TEST(TextLayoutTest, ScalesMetricsToTheAskedSize) {
    auto font = gridFont();
    TextFormat f = box(200, 50);
    f.size = 10;
    TextLayout l = layoutText(*font, "ab", f);
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.glyphs[1].dest.x, 5);
    EXPECT_EQ(l.glyphs[1].dest.y, 1);
    EXPECT_EQ(l.glyphs[1].dest.height, 8);
    EXPECT_EQ(l.textBounds.width, 10);
    EXPECT_EQ(l.textBounds.height, 10);
}

TEST(TextLayoutTest, AlignsLinesAndBlock) {
    auto font = gridFont();
    struct Case {
        HAlign h;
        VAlign v;
        float x, y;  // text bounds origin for "abcd" (40x20) in 100x60
    };
    // The free space is 60 by 40, so centring starts the text at 30, 20 and right with bottom
    // alignment at 60, 40. Glyphs sit 2 lower because of their own offset.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Center, 30, 20},
        {HAlign::Right, VAlign::Bottom, 60, 40},
        {HAlign::Right, VAlign::Top, 60, 0},
    };
    for (const auto& c : cases) {
        TextFormat f = box(100, 60);
        f.hAlign = c.h;
        f.vAlign = c.v;
        TextLayout l = layoutText(*font, "abcd", f);
        EXPECT_EQ(l.textBounds.x, c.x);
        EXPECT_EQ(l.textBounds.y, c.y);
        EXPECT_EQ(l.glyphs[0].dest.x, c.x);
        EXPECT_EQ(l.glyphs[0].dest.y, c.y + 2);
    }
    // Each line is aligned on its own.
    TextFormat f = box(100, 60);
    f.hAlign = HAlign::Center;
    TextLayout l = layoutText(*font, "abcd\nab", f);
    // Glyph 4 is the first of the second line. "ab" is 20 wide, so it starts at (100 - 20) / 2 =
    // 40, and its y is 20 for the first line plus the drop of 2.
    EXPECT_EQ(l.glyphs[4].dest.x, 40);
    EXPECT_EQ(l.glyphs[4].dest.y, 22);
}

TEST(TextLayoutTest, BreaksLinesAndWrapsWords) {
    auto font = gridFont();
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // "\r\n" counts as one break, and a lone "\r" breaks too. In a width of 75, "aaa bbb" takes 70
    // and fits, while adding " ccc" would need 110. In a width of 35, three letters take 30 and a
    // fourth would need 40.
    const Case cases[] = {
        {"ab\ncd\r\nef\rgh", 500, true, {"ab", "cd", "ef", "gh"}},
        {"aaa bbb ccc", 75, true, {"aaabbb", "ccc"}},
        {"aaa bbb ccc", 70, true, {"aaabbb", "ccc"}},  // exactly fits
        {"aaa   bbb", 50, true, {"aaa", "bbb"}},       // spaces at the break vanish
        {"abcdefgh", 35, true, {"abc", "def", "gh"}},  // a long word breaks between letters
        {"aaa bbb ccc", 75, false, {"aaabbbccc"}},
    };
    for (const auto& c : cases) {
        TextFormat f = box(c.width, 500);
        f.wordWrap = c.wrap;
        TextLayout l = layoutText(*font, c.text, f);
        // Stops the test on a wrong count, because the loop below indexes c.lines by line number.
        ASSERT_EQ(l.lineCount, static_cast<int>(c.lines.size())) << c.text << " @" << c.width;
        for (int i = 0; i < l.lineCount; ++i)
            EXPECT_EQ(lineText(l, i), c.lines[i]) << c.text;
    }
    // A wrapped line starts again at the left edge; trailing spaces are not measured.
    TextLayout l = layoutText(*font, "aaa bbb ccc", box(75, 500));
    // Glyph 6 is the first 'c', as the two spaces have no quads.
    EXPECT_EQ(l.glyphs[6].dest.x, 0);
    EXPECT_EQ(l.glyphs[6].dest.y, 22);
    EXPECT_EQ(l.textBounds.width, 70);
    EXPECT_EQ(l.textBounds.height, 40);
}

TEST(TextLayoutTest, AutoSizeFollowsTheText) {
    auto font = gridFont();
    struct Case {
        AutoSize mode;
        float width, height;
        int lines;
    };
    // The text is 110 wide on one line. At width 50 each word gets its own line, since two words
    // need 70, and three lines are 60 high. Sizing horizontally removes the width limit and so the
    // wrapping; sizing vertically keeps the width and grows the height.
    const Case cases[] = {
        {AutoSize::None, 50, 30, 1},  // 3 lines wrap but only the first fits
        {AutoSize::Horizontal, 110, 30, 1},
        {AutoSize::Vertical, 50, 60, 3},
        {AutoSize::Both, 110, 20, 1},
    };
    for (const auto& c : cases) {
        TextFormat f = box(50, 30);
        f.autoSize = c.mode;
        TextLayout l = layoutText(*font, "abc def ghi", f);
        EXPECT_EQ(l.width, c.width) << static_cast<int>(c.mode);
        EXPECT_EQ(l.height, c.height) << static_cast<int>(c.mode);
        EXPECT_EQ(l.lineCount, c.lines) << static_cast<int>(c.mode);
    }
}

// Two lines need 40 of the 45 available and a third would need 60, so it is dropped and truncated
// is set. The first line stays even in a box 5 high, so text that isn't empty still shows
// something.
TEST(TextLayoutTest, FixedHeightDropsLinesThatDoNotFitButKeepsTheFirst) {
    auto font = gridFont();
    TextLayout l = layoutText(*font, "a\nb\nc", box(100, 45));
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_TRUE(l.truncated);
    EXPECT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.textBounds.height, 40);

    l = layoutText(*font, "a\nb", box(100, 5));
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_EQ(l.glyphs.size(), 1u);
}

TEST(TextLayoutTest, AutoScaleShrinksUntilTheTextFits) {
    auto font = gridFont();
    TextFormat f = box(50, 20);
    f.autoScale = true;
    // One line of 9 characters at size s is 4.5 s wide: the largest whole size is 11.
    TextLayout l = layoutText(*font, "aaaa bbbb", f);
    // Size 11 gives 49.5, and 12 would give 54. Splitting into two lines doesn't help, as at size
    // 11 they would be 22 high in a box of 20.
    EXPECT_EQ(l.size, 11);
    EXPECT_EQ(l.lineCount, 1);
    EXPECT_LE(l.textBounds.width, 50);
    EXPECT_FALSE(l.truncated);

    // Text that already fits keeps its size; a word never breaks to fit.
    EXPECT_EQ(layoutText(*font, "ab", f).size, 20);
    // The extra height would let the word fit at size 20 as two lines of five letters. The result
    // must still be size 10, where ten advances of 5 fill the 50 exactly.
    f.height = 200;
    l = layoutText(*font, "abcdefghij", f);  // 10 letters must fit in 50 on one line
    EXPECT_EQ(l.size, 10);
    EXPECT_EQ(l.lineCount, 1);

    // Auto-size wins over auto-scale.
    f.autoSize = AutoSize::Horizontal;
    EXPECT_EQ(layoutText(*font, "abcdefghij", f).size, 20);
}

TEST(TextLayoutTest, KerningMissingGlyphsAndUnicode) {
    auto font = gridFont();
    TextLayout l = layoutText(*font, "AV", box(200, 50));
    // The kerning of -3 pulls the second glyph from 10 to 7.
    EXPECT_EQ(l.glyphs[1].dest.x, 7);
    TextFormat noKern = box(200, 50);
    noKern.kerning = false;
    EXPECT_EQ(layoutText(*font, "AV", noKern).glyphs[1].dest.x, 10);

    // The literal is split because a hex escape takes in as many hex digits as follow, and 'b' is
    // one. The missing characters take no room, so 'b' lands at 10, right after 'a'.
    l = layoutText(*font,
                   "a#\xE2\x82\xAC"
                   "b",
                   box(200, 50));  // '#' and '€' are not in the font
    ASSERT_EQ(l.glyphs.size(), 2u);
    EXPECT_EQ(l.glyphs[1].dest.x, 10);
    l = layoutText(*font, "\xC3\xA9", box(200, 50));
    ASSERT_EQ(l.glyphs.size(), 1u);
    EXPECT_EQ(l.glyphs[0].id, U'é');
}

// Empty text has no line at all, so a vertically sized box shrinks to 0. The bounds still follow
// the alignment: a width of zero centred in 100 starts at 50.
TEST(TextLayoutTest, EmptyTextHasNoLines) {
    auto font = gridFont();
    TextFormat f = box(100, 40);
    f.hAlign = HAlign::Center;
    f.autoSize = AutoSize::Vertical;
    TextLayout l = layoutText(*font, "", f);
    EXPECT_EQ(l.lineCount, 0);
    EXPECT_EQ(l.height, 0);
    EXPECT_EQ(l.textBounds.width, 0);
    EXPECT_EQ(l.textBounds.x, 50);
}

TEST(Utf8Test, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // The first case covers sequences of one to four bytes. A malformed sequence yields a single
    // U+FFFD even when it spans several bytes, and decoding resumes at the first byte that doesn't
    // belong to it.
    const Case cases[] = {
        {"a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xB0", U"aé€🎰"},
        {"\xC3", U"\uFFFD"},          // cut short
        {"\xC0\xAF", U"\uFFFD"},      // overlong
        {"\xED\xA0\x80", U"\uFFFD"},  // surrogate
        {"\xE2\x82z", U"\uFFFDz"},    // bad continuation keeps the next character
        {"\xFFx", U"\uFFFDx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8(c.in), c.out);
}

}  // namespace
