// Checks the bitmap fonts the asset generator wrote into the build tree.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/display/text/BitmapFont.hpp"
#include "platform/display/text/TextLayout.hpp"
#include "platform/display/text/TrueTypeFont.hpp"

namespace {

using namespace platform::display::text;
namespace fs = std::filesystem;

// Reads in binary mode so that PNG bytes arrive unchanged. A file that can't be opened gives an
// empty string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& png) {
    // Joins four bytes, highest first: 00 00 02 00 gives 512. The casts to unsigned char matter
    // because a plain char may be signed, and a byte of 0x80 or more would then set the higher
    // bits too.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    // Width and height end at byte 24: 8 bytes of signature, 8 of chunk length and type, then 4
    // for each. The comparison starts at 1 because the signature's first byte isn't a letter.
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0)
        return {0, 0};
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// Needs ML_ASSETS to point at the generated assets, and is skipped otherwise. The Open Sans faces
// must also be installed under the path used below.
TEST(GeneratedFontsTest, OpenSansFontsMatchTheTrueTypeFace) {
    const char* assets = std::getenv("ML_ASSETS");
    if (!assets)
        GTEST_SKIP() << "ML_ASSETS not set";
    for (const char* name : {"OpenSans-Regular", "OpenSans-Bold"}) {
        const fs::path dir = fs::path(assets) / "fonts";
        auto font = BitmapFont::parse(readFile(dir / (std::string(name) + ".xml")));
        EXPECT_EQ(font->face(), name);
        ASSERT_EQ(font->pageFiles().size(), 1u);
        auto size = pngSize(readFile(dir / font->pageFiles()[0].file));
        EXPECT_EQ(size.first, font->pageWidth());
        EXPECT_EQ(size.second, font->pageHeight());
        for (char32_t c : std::u32string(U"AZaz09.,€ÄÖÜß")) {
            EXPECT_NE(font->glyph(c), nullptr) << name << " " << static_cast<int>(c);
        }

        // The same text measures about the same in the bitmap font and in its source face.
        auto ttf = TrueTypeFont::fromFile(std::string("/usr/share/fonts/truetype/open-sans/") +
                                          name + ".ttf");
        TextFormat f;
        f.size = font->size();
        // With both directions sized to the text, no box wraps or cuts it, so the two widths cover
        // the same single line.
        f.autoSize = AutoSize::Both;
        const char* text = "Welcome back! 1.234.567";
        float fromBitmap = layoutText(*font, text, f).textBounds.width;
        float fromFace = layoutText(*ttf, text, f).textBounds.width;
        EXPECT_NEAR(fromBitmap, fromFace, 0.03 * fromFace) << name;
    }
}

}  // namespace
