#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vuvizodizav::utils {

// Base64 with the standard alphabet, "=" padding and no line breaks (RFC 4648).
//
// Decoding accepts clean Base64 only: a length that is a multiple of four, alphabet characters,
// and "=" only as the last one or two characters. Anything else (line breaks, blanks, the URL
// alphabet, misplaced padding) throws platform::core::ArgumentError; nothing is skipped and no
// partial result is returned.
class Base64 {
  public:
    static constexpr const char* version = "1.1.0";

    // Throws IllegalOperationError: every operation is static.
    Base64();

    static std::string encode(std::string_view text);
    static std::string encodeByteArray(std::span<const std::uint8_t> bytes);
    // The decoded bytes as text (passed through unchanged, so not necessarily valid UTF-8).
    static std::string decode(std::string_view base64);
    static std::vector<std::uint8_t> decodeToByteArray(std::string_view base64);
};

}  // namespace vuvizodizav::utils
