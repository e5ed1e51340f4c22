#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform::core {

// The decimal number a text begins with (after blanks), as a lenient reader of "0.05 EUR" or
// "12abc" takes it; none when the text does not begin with one.
std::optional<double> leadingNumber(std::string_view text);
// Likewise the integer; digits past the 64-bit range saturate.
std::optional<std::int64_t> leadingInteger(std::string_view text);

// The whole text, blanks around it aside, as one plain decimal: an optional sign, digits, a
// fraction and an exponent; beyond the range of double, infinity of its sign. None for an
// empty text, a second sign, "inf", "nan", hexadecimal or anything left over.
std::optional<double> wholeNumber(std::string_view text);
// As the game's forms read a field: blank is 0, anything not a number not-a-number.
double numberOrNaN(std::string_view text);

}  // namespace platform::core
