#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform::native {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest sha256(std::string_view data);
// HMAC with SHA-256 (keys longer than the block are hashed first).
Sha256Digest hmacSha256(std::string_view key, std::string_view message);

}  // namespace platform::native
