// Outside bytes as a sprite sheet's frame table either give frames inside the sheet's stated
// numbers or throw one of the runtime's errors; anything else is a fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/SpriteSheet.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        auto table = platform::scene3d::SpriteSheetTable::parse(
            std::string_view(reinterpret_cast<const char*>(data), size));
        if (!(table.width() > 0) || !(table.height() > 0))
            std::abort();
        for (const auto& [name, frame] : table.frames()) {
            glm::vec2 uv = table.offsetOf(frame);
            if (!std::isfinite(uv.x) || !std::isfinite(uv.y) || frame.width < 0)
                std::abort();
        }
    } catch (const platform::core::Error&) {
    }
    return 0;
}
