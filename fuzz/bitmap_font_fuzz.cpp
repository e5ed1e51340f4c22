/*
 * Feeds the same bytes down two paths: as a font file, which is laid out if it parses and may fail
 * only with FontFormatError, and as text in the built-in mini font, cut to 2000 bytes to bound
 * each run.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/display/text/BitmapFont.hpp"
#include "platform/display/text/MiniFont.hpp"
#include "platform/display/text/TextLayout.hpp"

using namespace platform::display::text;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    TextFormat format;
    format.width = 120;
    format.height = 40;
    format.autoScale = true;
    format.hAlign = HAlign::Center;
    try {
        auto font = BitmapFont::parse(bytes);
        layoutText(*font, "Spin 1.234,56 \xE2\x82\xAC\nWIN!", format);
    } catch (const FontFormatError&) {
    }
    static auto mini = makeMiniFont();
    format.size = 10;
    layoutText(*mini, bytes.substr(0, 2000), format);
    return 0;
}
