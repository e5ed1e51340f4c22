#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gpu/Pixels.hpp"

namespace vuvizodizav::utils::mapping {

// Key colours are 32-bit ARGB (alpha in the top byte); the bitmaps they are read from are
// straight-alpha RGBA rows. These helpers move between the two without any tolerance.

// A pixel rectangle; empty when w or h is 0.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// 0 (transparent) outside the bitmap.
std::uint32_t getPixel32(const platform::gpu::Pixels& bitmap, int x, int y);
// Ignored outside the bitmap.
void setPixel32(platform::gpu::Pixels& bitmap, int x, int y, std::uint32_t argb);
// Every pixel becomes transparent black.
void clearPixels(platform::gpu::Pixels& bitmap);
// The bounding box of the pixels equal to color (equal true) or different from it (false);
// empty when there is none.
PixelRect colorBounds(const platform::gpu::Pixels& bitmap, std::uint32_t color, bool equal);
// A colour as the configuration writes it: decimal, or hexadecimal after "0x", taken as its low
// 32 bits (so "-1" is 0xFFFFFFFF); none for text that is no number.
std::optional<std::uint32_t> parseColor(std::string_view text);

// Straight-alpha "over" of one ARGB pixel onto another.
std::uint32_t blendOver(std::uint32_t dst, std::uint32_t src);

}  // namespace vuvizodizav::utils::mapping
