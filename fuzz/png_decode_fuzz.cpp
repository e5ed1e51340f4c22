// Any bytes as a PNG picture: decoded pixels of the stated size or ImageDecodeError.
#include <cstdint>
#include <span>

#include "platform/gpu/Pixels.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::gpu;
    try {
        Pixels p = decodePng(std::span<const std::uint8_t>(data, size));
        if (p.rgba.size() != std::size_t(p.width) * std::size_t(p.height) * 4)
            __builtin_trap();
    } catch (const ImageDecodeError&) {
    }
    return 0;
}
