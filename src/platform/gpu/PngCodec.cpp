#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/gpu/Pixels.hpp"

// Static linkage keeps these copies of stb private to this library.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
// stb copies zero bytes from a null pointer for empty chunks; that is harmless, so the check for
// it is off inside stb only.
#ifdef __clang__
#pragma clang attribute push(__attribute__((no_sanitize("nonnull-attribute"))), apply_to = function)
#endif
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#ifdef __clang__
#pragma clang attribute pop
#endif
#pragma GCC diagnostic pop

namespace platform::gpu {

namespace {
// Beyond this a picture is refused before decoding (64 MB of RGBA).
constexpr long kMaxPixels = 4096L * 4096L;

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool hasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

// Walks the chunks of a PNG to its IEND; the reason it is not whole, or "" when it is.
std::string chunkFault(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;
    while (at < bytes.size()) {
        const std::size_t left = bytes.size() - at;
        if (left < 12)
            return "the chunk at byte " + std::to_string(at) + " is cut short";
        const std::uint32_t length = bigEndian32(&bytes[at]);
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        if (length > left - 12)
            return "chunk \"" + type + "\" at byte " + std::to_string(at) + " declares " +
                   std::to_string(length) + " bytes, more than the " + std::to_string(left - 12) +
                   " left";
        if (type == "IEND")
            return {};
        at += 12 + std::size_t(length);
    }
    // Ended on a chunk boundary: a transfer cut there would otherwise decode as a partial image.
    return "the image is cut short before its IEND chunk";
}

// stb sizes its buffers from each chunk's declared length before it reads the chunk, so a
// length larger than the input would make it allocate up to 4 GB for a few bytes.
void checkChunkLengths(std::span<const std::uint8_t> bytes) {
    if (!hasSignature(bytes))
        return;  // not a PNG: stb says so
    if (const std::string fault = chunkFault(bytes); !fault.empty())
        throw ImageDecodeError("cannot decode image: " + fault);
}

}  // namespace

bool startsAsPng(std::span<const std::uint8_t> bytes) {
    return hasSignature(bytes);
}

bool isWholePng(std::span<const std::uint8_t> bytes) {
    return hasSignature(bytes) && chunkFault(bytes).empty();
}

Pixels decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        throw ImageDecodeError("cannot decode image: no data");
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw ImageDecodeError("cannot decode image: too large");
    checkChunkLengths(bytes);
    int w = 0, h = 0, n = 0;
    const int len = int(bytes.size());
    if (!stbi_info_from_memory(bytes.data(), len, &w, &h, &n))
        throw ImageDecodeError(std::string("cannot decode image: ") + stbi_failure_reason());
    if (w <= 0 || h <= 0 || long(w) * long(h) > kMaxPixels)
        throw ImageDecodeError("cannot decode image: " + std::to_string(w) + "x" +
                               std::to_string(h) + " is too large");
    unsigned char* data = stbi_load_from_memory(bytes.data(), len, &w, &h, &n, 4);
    if (!data)
        throw ImageDecodeError(std::string("cannot decode image: ") + stbi_failure_reason());
    Pixels out;
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + std::size_t(w) * std::size_t(h) * 4);
    stbi_image_free(data);
    return out;
}

std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    std::vector<std::uint8_t> out;
    auto sink = [](void* ctx, void* data, int size) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
        auto* p = static_cast<std::uint8_t*>(data);
        v->insert(v->end(), p, p + size);
    };
    if (!stbi_write_png_to_func(sink, &out, pixels.width, pixels.height, 4, pixels.rgba.data(),
                                pixels.width * 4))
        throw std::runtime_error("cannot encode PNG");
    return out;
}

void writePng(const std::string& path, const Pixels& pixels) {
    auto bytes = encodePng(pixels);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot write " + path);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok)
        throw std::runtime_error("cannot write " + path);
}

void premultiplyAlpha(Pixels& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.rgba.size(); i += 4) {
        unsigned a = pixels.rgba[i + 3];
        if (a == 255)
            continue;
        for (int k = 0; k < 3; ++k)
            pixels.rgba[i + k] = std::uint8_t((pixels.rgba[i + k] * a + 127) / 255);
    }
}

}  // namespace platform::gpu
