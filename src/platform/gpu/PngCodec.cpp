#include <cstdio>
#include <limits>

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
}  // namespace

Pixels decodePng(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        throw ImageDecodeError("cannot decode image: no data");
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max()))
        throw ImageDecodeError("cannot decode image: too large");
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
