#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "vuvizodizav/utils/Encrypt/MD5Vector.hpp"

namespace vuvizodizav::utils::Encrypt {

// MD5 digests (RFC 1321). Texts are hashed over their bytes as given, which is UTF-8 in this
// program. Hex results are 32 lower-case digits.
class MD5 {
  public:
    MD5() = delete;

    static std::string hash(std::string_view text);
    static std::vector<std::uint8_t> hashToBytes(std::string_view text);
    static std::string hashBytes(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> hashBinaryBytes(std::span<const std::uint8_t> bytes);
    static std::string hashBinaryString(std::span<const std::uint8_t> bytes);

    // The final state words of the digest of bytes.
    static MD5Vector compute(std::span<const std::uint8_t> bytes);
};

}  // namespace vuvizodizav::utils::Encrypt
