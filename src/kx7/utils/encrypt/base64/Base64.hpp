#pragma once

#include "vuvizodizav/utils/Base64.hpp"

namespace kx7::utils::encrypt::base64 {

// Shared with the game framework; decoding of unclean input throws ArgumentError.
using Base64 = vuvizodizav::utils::Base64;

}  // namespace kx7::utils::encrypt::base64
