// Any bytes as a JSON frame table.
#include "AtlasFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzzAtlas(data, size, [](const auto& sheet, std::string_view text) {
        return platform::display::TextureAtlas::fromJson(sheet, text);
    });
}
