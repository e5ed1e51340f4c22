/*
 * Converts between RGBA bytes and ARGB numbers, and builds on that a search for a colour's box, a
 * parser for configured colours and a blend of two pixels. The functions keep no state, and pixel
 * access outside the bitmap is harmlessly ignored or read as 0.
 */
#include "vuvizodizav/utils/mapping/Pixels32.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vuvizodizav::utils::mapping {

using platform::gpu::Pixels;

std::uint32_t getPixel32(const Pixels& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        return 0;
    const std::uint8_t* p = bitmap.at(x, y);
    // The bytes 11 22 33 FF (hexadecimal) become 0xFF112233; setPixel32 does the reverse.
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 |
           std::uint32_t(p[2]);
}

void setPixel32(Pixels& bitmap, int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
        return;
    std::uint8_t* p = bitmap.at(x, y);
    p[0] = std::uint8_t(argb >> 16);
    p[1] = std::uint8_t(argb >> 8);
    p[2] = std::uint8_t(argb);
    p[3] = std::uint8_t(argb >> 24);
}

void clearPixels(Pixels& bitmap) {
    std::fill(bitmap.rgba.begin(), bitmap.rgba.end(), std::uint8_t(0));
}

PixelRect colorBounds(const Pixels& bitmap, std::uint32_t color, bool equal) {
    // The edges start inside out, so the first match sets all four, and right stays -1 if nothing
    // matches.
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if ((getPixel32(bitmap, x, y) == color) != equal)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    // Both edges are inclusive, hence the + 1: matches from column 3 to column 7 give a width of
    // 5.
    return {left, top, right - left + 1, bottom - top + 1};
}

std::optional<std::uint32_t> parseColor(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" is not taken as hexadecimal; it is read as decimal, stops at the "x" and is
    // refused below.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // Text left after the digits, as in "12px", and values beyond 64 bits give no colour.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (negative)
        value = ~value + 1;
    return std::uint32_t(value);
}

std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src) {
    double sa = double(src >> 24) / 255.0;
    double da = double(dst >> 24) / 255.0;
    double oa = sa + da * (1 - sa);
    // Two fully transparent pixels would otherwise divide by zero in channel.
    if (oa <= 0)
        return 0;
    auto channel = [&](int shift) {
        double s = double((src >> shift) & 0xFF), d = double((dst >> shift) & 0xFF);
        // Colours are weighted by alpha and divided by the result's alpha: 0x80FFFFFF over
        // 0xFF000000 gives 0xFF808080.
        double v = (s * sa + d * da * (1 - sa)) / oa;
        return std::uint32_t(std::lround(std::clamp(v, 0.0, 255.0)));
    };
    std::uint32_t a = std::uint32_t(std::lround(oa * 255.0));
    return a << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

}  // namespace vuvizodizav::utils::mapping
