/*
 * Checks PNG encoding, decoding and alpha premultiplication on tiny pictures held in memory. Good
 * input must survive a round trip, while damaged input, mostly made by cutting or patching an
 * encoded picture, must end in an ImageDecodeError whose text names the problem. isWholePng is
 * held to the same damaged inputs as decodePng, so the two must agree on them.
 */
#include <gtest/gtest.h>

#include "platform/gpu/Pixels.hpp"

namespace platform::gpu {
namespace {

TEST(PngCodec, RoundTripKeepsEveryPixel) {
    Pixels p(3, 2);
    // 3x2 pixels are 24 bytes, and 23 * 11 = 253 still fits in a byte, so every value differs and
    // a swapped channel or pixel would show.
    for (std::size_t i = 0; i < p.rgba.size(); ++i)
        p.rgba[i] = std::uint8_t(i * 11);
    Pixels back = decodePng(encodePng(p));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST(PngCodec, BadInputGivesAClearError) {
    auto png = encodePng(Pixels(4, 4));
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // 40 bytes hold the 8-byte signature, the 25-byte IHDR chunk and 7 more, which ends inside the
    // next chunk's length and type.
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        {"cut short", std::vector<std::uint8_t>(png.begin(), png.begin() + 40)},
    };
    // A header claiming a huge picture is refused before decoding.
    auto huge = png;
    // Width follows the signature, the chunk length and the chunk type (8 + 4 + 4 = 16); a width
    // of 4 becomes 0x7F000004, over two billion.
    huge[16] = 0x7F;  // width, most significant byte
    cases.push_back({"huge", huge});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodePng(c.bytes);
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "decoded";
        } catch (const ImageDecodeError& e) {
            // rfind from position 0 can match only at the start, which makes this a prefix check.
            EXPECT_EQ(std::string(e.what()).rfind("cannot decode image", 0), 0u) << e.what();
        }
    }
}

// stb sized its buffer from a chunk's declared length: 77 bytes asked for 2 GB.
TEST(PngCodec, AChunkLongerThanTheInputIsRefusedBeforeDecoding) {
    const std::vector<std::uint8_t> reproducer = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49,
        0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06,
        0x00, 0x00, 0x00, 0x72, 0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x14, 0x49, 0x44,
        0x41, 0x54, 0x78, 0x9c, 0x63, 0x00, 0x00, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
        0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x14, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c,
        0x63, 0x00, 0x00, 0x14, 0x49, 0x44, 0x41, 0x54, 0x18, 0xc0, 0x60, 0x82};
    auto png = encodePng(Pixels(4, 4));
    // The first chunk after the header (IHDR, 25 bytes) is the picture data.
    auto longIdat = png;
    // Offset 33 is 8 + 25, the top byte of the next chunk's length. The length becomes 2130706432
    // plus the real one, so the expected text stops at the digits that the compressed size cannot
    // change.
    longIdat[33] = 0x7F;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // IEND takes 12 bytes: length, type and checksum. Dropping 5 cuts into it, while dropping all
    // 12 leaves only complete chunks and no end marker.
    const std::vector<Case> cases = {
        {"77-byte reproducer", reproducer, "declares"},
        {"IDAT claiming 2 GB", longIdat, "chunk \"IDAT\" at byte 33 declares 2130706"},
        {"IEND cut short", std::vector<std::uint8_t>(png.begin(), png.end() - 5), "cut short"},
        {"cut on a chunk boundary", std::vector<std::uint8_t>(png.begin(), png.end() - 12),
         "before its IEND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodePng(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const ImageDecodeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(decodePng(png).width, 4) << "a sound picture still decodes";
    EXPECT_TRUE(isWholePng(png));
    for (const auto& c : cases) {
        EXPECT_FALSE(isWholePng(c.bytes)) << c.what;
    }
    EXPECT_FALSE(isWholePng(std::vector<std::uint8_t>(100, 'u'))) << "not a PNG at all";
}

TEST(PngCodec, PremultiplyScalesColourByAlpha) {
    Pixels p(2, 1);
    const std::uint8_t px[8] = {200, 100, 50, 128, 10, 20, 30, 255};
    std::copy(px, px + 8, p.rgba.begin());
    premultiplyAlpha(p);
    // 200 * 128 / 255 is about 100.4 and is stored as 100; alpha itself stays, and an opaque pixel
    // is unchanged.
    EXPECT_EQ(p.rgba, (std::vector<std::uint8_t>{100, 50, 25, 128, 10, 20, 30, 255}));
}

}  // namespace
}  // namespace platform::gpu
