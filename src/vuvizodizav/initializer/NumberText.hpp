#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vuvizodizav::initializer {

// The decimal number a text begins with (after blanks), as a lenient reader of "0.05 EUR" or
// "12abc" takes it; none when the text does not begin with one.
std::optional<double> leadingNumber(std::string_view text);
// Likewise the integer; digits past the 64-bit range saturate.
std::optional<std::int64_t> leadingInteger(std::string_view text);

}  // namespace vuvizodizav::initializer
