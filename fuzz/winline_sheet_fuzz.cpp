// Any bytes as the win-line sheet's JSON frame table.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The last argument turns exceptions off, so malformed JSON comes back as a discarded value.
    auto table = nlohmann::json::parse(data, data + size, nullptr, false);
    if (table.is_discarded())
        return 0;
    // Only an argument error is an accepted refusal; another exception type leaves the target and
    // ends the run.
    try {
        kx7::zorvek::winLines3D::api::vo::SpriteSheetJSON sheet(table);
        // A name may find no frame. For a found one the quotient is thrown away: the point is to
        // read through the returned pointer.
        for (const char* name : {"symbol-1.png", "connect11-1.png", "line22-1.png", ""})
            if (const auto* frame = sheet.getFrameByName(name))
                (void)(frame->frame().x / sheet.size().width);
    } catch (const platform::core::ArgumentError&) {
    }
    return 0;
}
