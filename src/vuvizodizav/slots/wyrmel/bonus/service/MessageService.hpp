#pragma once

#include "vuvizodizav/slots/bonus/service/MessageService.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::service {

// The same advance and pick requests as the pick bonus's; a pick is the tile's cell number.
using slots::bonus::service::MessageService;

}  // namespace vuvizodizav::slots::wyrmel::bonus::service
