#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vuvizodizav::utils::Encrypt {

// The four state words of one MD5 computation; after a computation, the final words.
class MD5Vector {
  public:
    std::int32_t a = 0x67452301;
    std::int32_t b = static_cast<std::int32_t>(0xefcdab89u);
    std::int32_t c = static_cast<std::int32_t>(0x98badcfeu);
    std::int32_t d = 0x10325476;

    // 32 lower-case hex digits: each word least significant byte first, a to d.
    std::string GetHexString() const;
    // The same 16 bytes in the same order.
    std::vector<std::uint8_t> GetBytes() const;
};

}  // namespace vuvizodizav::utils::Encrypt
