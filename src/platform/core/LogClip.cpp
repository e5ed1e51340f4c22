#include "platform/core/Log.hpp"

#include <string>

namespace platform::core {

std::string clipForLog(std::string_view text) {
    if (text.size() <= LOG_TEXT_LIMIT)
        return std::string(text);
    std::size_t cut = LOG_TEXT_LIMIT;
    // Back to the first byte of a UTF-8 sequence, so the line stays valid text.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    std::string out(text.substr(0, cut));
    out.append(" ... [cut, ").append(std::to_string(text.size())).append(" bytes in all]");
    return out;
}

}  // namespace platform::core
