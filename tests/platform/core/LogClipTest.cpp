/*
 * Checks how clipForLog shortens text: up to the limit it stays unchanged, beyond it a note gives
 * the full size in bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.hpp"

namespace platform::core {
namespace {

TEST(ClipForLog, KeepsShortTextAndCutsLongTextAtACharacterWithItsLength) {
    const std::string atLimit(LOG_TEXT_LIMIT, 'a');
    EXPECT_EQ(clipForLog(atLimit), atLimit);
    EXPECT_EQ(clipForLog(""), "");

    const std::string big(100u << 20, 'b');
    EXPECT_EQ(clipForLog(big),
              std::string(LOG_TEXT_LIMIT, 'b') + " ... [cut, 104857600 bytes in all]");

    // "é" (two bytes) straddles the limit: it goes whole.
    const std::string straddling = std::string(LOG_TEXT_LIMIT - 1, 'c') + "\xC3\xA9" + "tail";
    // A cut right at the limit would keep half of the two-byte character, so the kept part ends
    // one byte earlier.
    EXPECT_EQ(clipForLog(straddling), std::string(LOG_TEXT_LIMIT - 1, 'c') + " ... [cut, " +
                                          std::to_string(straddling.size()) + " bytes in all]");
}

}  // namespace
}  // namespace platform::core
