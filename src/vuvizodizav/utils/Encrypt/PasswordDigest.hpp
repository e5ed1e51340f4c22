#pragma once

#include <string>
#include <string_view>

namespace vuvizodizav::utils::Encrypt {

// The form in which a password reaches the server: Base64 of the MD5 digest of its UTF-8 bytes.
// Always 24 characters ending in "==".
std::string passwordDigest(std::string_view utf8Password);

}  // namespace vuvizodizav::utils::Encrypt
