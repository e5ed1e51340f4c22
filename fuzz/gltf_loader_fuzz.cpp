// Loading outside bytes as a glTF binary either gives a consistent tree of meshes or throws one of
// the runtime's errors; anything else (a crash, another exception) is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/core/Errors.hpp"
#include "platform/scene3d/GlbLoader.hpp"
#include "platform/scene3d/Mesh.hpp"

using namespace platform::scene3d;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Tighter than the defaults so that each run stays fast.
    static const GlbLoader loader(
        GlbLimits{.maxBytes = 1u << 20, .maxVertices = 1u << 16, .maxIndices = 1u << 18});
    try {
        auto model = loader.load(std::span<const std::uint8_t>(data, size));
        (void)model->bounds();
        for (const auto& child : model->children()) {
            auto mesh = std::dynamic_pointer_cast<Mesh>(child);
            if (!mesh || !mesh->geometry())
                std::abort();
            for (const auto& sub : mesh->geometry()->subGeometries())
                for (std::uint32_t i : sub.indices)
                    if (i >= sub.positions.size())
                        std::abort();
        }
    } catch (const platform::core::Error&) {
    }
    return 0;
}
