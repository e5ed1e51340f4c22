// Decoding outside text either succeeds and round-trips, or throws ArgumentError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kx7/utils/encrypt/base64/Base64.hpp"
#include "platform/core/Errors.hpp"

using kx7::utils::encrypt::base64::Base64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto bytes = Base64::decodeToByteArray(text);
        if (bytes.size() > size / 4 * 3)
            std::abort();
        // Non-canonical pad bits decode but re-encode differently, so compare bytes, not text.
        if (Base64::decodeToByteArray(Base64::encodeByteArray(bytes)) != bytes)
            std::abort();
    } catch (const platform::core::ArgumentError&) {
    }
    return 0;
}
