#include <gtest/gtest.h>

#include "platform/gpu/Pixels.hpp"

namespace platform::gpu {
namespace {

TEST(PngCodec, RoundTripKeepsEveryPixel) {
    Pixels p(3, 2);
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
    std::vector<Case> cases = {
        {"empty", {}},
        {"not a picture", {'h', 'e', 'l', 'l', 'o'}},
        {"cut short", std::vector<std::uint8_t>(png.begin(), png.begin() + 40)},
    };
    // A header claiming a huge picture is refused before decoding.
    auto huge = png;
    huge[16] = 0x7F;  // width, most significant byte
    cases.push_back({"huge", huge});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodePng(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const ImageDecodeError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("cannot decode image", 0), 0u) << e.what();
        }
    }
}

TEST(PngCodec, PremultiplyScalesColourByAlpha) {
    Pixels p(2, 1);
    const std::uint8_t px[8] = {200, 100, 50, 128, 10, 20, 30, 255};
    std::copy(px, px + 8, p.rgba.begin());
    premultiplyAlpha(p);
    EXPECT_EQ(p.rgba, (std::vector<std::uint8_t>{100, 50, 25, 128, 10, 20, 30, 255}));
}

}  // namespace
}  // namespace platform::gpu
