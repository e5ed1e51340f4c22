#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vuvizodizav::utils::Encrypt {

// SHA-1 digests (FIPS 180-1). Used for identifiers, not for security.
class SHA1 {
  public:
    SHA1() = delete;

    static std::array<std::uint8_t, 20> digest(std::span<const std::uint8_t> bytes);
    // 40 lower-case hex digits of the digest of the text's bytes.
    static std::string hexDigest(std::string_view text);
};

}  // namespace vuvizodizav::utils::Encrypt
