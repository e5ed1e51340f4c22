#pragma once

#include "vuvizodizav/utils/Encrypt/MD5Vector.hpp"

namespace kx7::utils::encrypt::md5 {

using MD5Vector = vuvizodizav::utils::Encrypt::MD5Vector;

}  // namespace kx7::utils::encrypt::md5
