#pragma once

#include "vuvizodizav/utils/Encrypt/MD5.hpp"

namespace kx7::utils::encrypt::md5 {

// The lobby and the game framework share one MD5, so their digests cannot drift apart.
using MD5 = vuvizodizav::utils::Encrypt::MD5;

}  // namespace kx7::utils::encrypt::md5
