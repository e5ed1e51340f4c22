#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform::gpu {

// RGBA8 pixels, rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Pixels() = default;
    Pixels(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

class ImageDecodeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes PNG (or any format stb_image reads) to straight-alpha RGBA. Throws ImageDecodeError
// with the decoder's reason on bad or oversized input.
Pixels decodePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> encodePng(const Pixels& pixels);
// Whether bytes open with the PNG signature, and whether their chunks run whole to the IEND
// chunk (a cheap check, no decoding: a transfer cut short fails it).
bool startsAsPng(std::span<const std::uint8_t> bytes);
bool isWholePng(std::span<const std::uint8_t> bytes);
// Throws std::runtime_error when the file cannot be written.
void writePng(const std::string& path, const Pixels& pixels);

// Multiplies colour by alpha in place (textures are kept premultiplied).
void premultiplyAlpha(Pixels& pixels);

}  // namespace platform::gpu
