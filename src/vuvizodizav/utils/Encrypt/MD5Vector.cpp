/*
 * Splits the four state words into the digest's 16 bytes and spells those bytes as hex, so both
 * forms share one byte order.
 */
#include "vuvizodizav/utils/Encrypt/MD5Vector.hpp"

namespace vuvizodizav::utils::Encrypt {

std::vector<std::uint8_t> MD5Vector::GetBytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(16);
    for (std::int32_t word : {a, b, c, d}) {
        auto u = static_cast<std::uint32_t>(word);
        // The lowest byte goes first: the word 0x67452301 gives the bytes 01 23 45 67.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
    }
    return out;
}

std::string MD5Vector::GetHexString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(32);
    for (std::uint8_t byte : GetBytes()) {
        out.push_back(digits[byte >> 4]);
        out.push_back(digits[byte & 0xf]);
    }
    return out;
}

}  // namespace vuvizodizav::utils::Encrypt
