/*
 * Encodes the 16 raw bytes of the MD5 digest as Base64, not the 32 digits of its hex form.
 */
#include "vuvizodizav/utils/Encrypt/PasswordDigest.hpp"

#include "vuvizodizav/utils/Base64.hpp"
#include "vuvizodizav/utils/Encrypt/MD5.hpp"

namespace vuvizodizav::utils::Encrypt {

std::string passwordDigest(std::string_view utf8Password) {
    return Base64::encodeByteArray(MD5::hashToBytes(utf8Password));
}

}  // namespace vuvizodizav::utils::Encrypt
