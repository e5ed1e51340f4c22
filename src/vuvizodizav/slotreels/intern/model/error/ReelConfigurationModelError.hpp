/*
 * Carries the error raised when reels cannot be built or drawn from what was configured, with
 * ready message texts for the illegal counts. A caller may pass one of these texts or its own, as
 * the sprite sheet lookup does, and both reach the base error unchanged.
 */
#pragma once

#include <string>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::slotreels::intern::model::error {

// A configuration the reels cannot be built or drawn from.
class ReelConfigurationModelError : public platform::core::Error {
  public:
    static constexpr const char* ILLEGAL_NUM_ITEMS_ON_REEL =
        "Illegal number of items on reel defined";
    static constexpr const char* ILLEGAL_NUM_ITEMS_DISPLAYED =
        "Illegal number of items displayed defined; there must be at least 7 symbols (2 before, "
        "3 to show and 2 after)";
    static constexpr const char* ILLEGAL_NUM_REELS = "Illegal number of reels defined";
    static constexpr const char* ILLEGAL_NUM_ROWS = "Illegal number of rows defined";

    explicit ReelConfigurationModelError(const std::string& message = "", int id = 0)
        : Error(message, id) {}
    std::string name() const override { return "ReelConfigurationModelError"; }
};

}  // namespace vuvizodizav::slotreels::intern::model::error
