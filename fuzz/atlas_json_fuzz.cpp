// Any bytes as a JSON frame table: a clear error or a usable atlas, never a crash.
#include <cstdint>
#include <string_view>

#include "platform/core/Errors.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/gpu/RecordingPainter.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    static gpu::RecordingPainter painter;
    static auto sheet = display::Texture::fromPixels(painter, gpu::Pixels(256, 256));
    try {
        auto atlas = display::TextureAtlas::fromJson(
            sheet, std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& t : atlas->getTextures()) {
            auto uv = t->rootUv(1, 1);
            if (uv.x < -0.01f || uv.x > 1.01f || uv.y < -0.01f || uv.y > 1.01f)
                __builtin_trap();
        }
    } catch (const core::ArgumentError&) {
    }
    return 0;
}
