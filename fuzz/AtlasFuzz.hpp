#pragma once

// Any bytes as a frame table: a clear error or a usable atlas, never a crash.
#include <cstdint>
#include <string_view>

#include "platform/core/Errors.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"

// parse(sheet, text) is one of TextureAtlas's readers.
template <class Parse>
int fuzzAtlas(const std::uint8_t* data, std::size_t size, Parse parse) {
    using namespace platform;
    static gpu::RecordingPainter painter;
    static auto sheet = display::Texture::fromPixels(painter, gpu::Pixels(256, 256));
    try {
        auto atlas = parse(sheet, std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& t : atlas->getTextures()) {
            auto uv = t->rootUv(1, 1);
            if (uv.x < -0.01f || uv.x > 1.01f || uv.y < -0.01f || uv.y > 1.01f)
                __builtin_trap();
        }
    } catch (const core::ArgumentError&) {
    }
    return 0;
}
