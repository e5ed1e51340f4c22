/*
 * Reads numbers from text in two ways: the leading readers take what a text begins with and ignore
 * the rest, while the whole-text reader rejects anything left over. The leading readers first find
 * where the number ends, using small scanners that return an index, and only then convert. Text
 * without a number gives an empty optional, which the last function turns into NaN.
 */
#include "platform/core/NumberText.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace platform::core {

namespace {

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
    // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

std::size_t digitsFrom(std::string_view text, std::size_t i) {
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i;
    return i;
}

}  // namespace

std::optional<double> leadingNumber(std::string_view text) {
    std::size_t start = skipBlanks(text);
    std::size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t intEnd = digitsFrom(text, i);
    std::size_t end = intEnd;
    bool digits = intEnd > i;
    if (end < text.size() && text[end] == '.') {
        std::size_t fracEnd = digitsFrom(text, end + 1);
        // One side of the point needs a digit: "5." and ".5" pass, a lone "." does not.
        if (fracEnd > end + 1 || digits) {
            digits = digits || fracEnd > end + 1;
            end = fracEnd;
        }
    }
    if (!digits)
        return std::nullopt;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-'))
            ++e;
        std::size_t expEnd = digitsFrom(text, e);
        // An exponent without digits is left out, so "2em" gives 2.
        if (expEnd > e)
            end = expEnd;
    }
    return std::strtod(std::string(text.substr(start, end - start)).c_str(), nullptr);
}

std::optional<std::int64_t> leadingInteger(std::string_view text) {
    std::size_t i = skipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::size_t end = digitsFrom(text, i);
    if (end == i)
        return std::nullopt;
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (; i < end; ++i) {
        int digit = text[i] - '0';
        // Tests before multiplying, so value never overflows. With 922337203685477580 read so far,
        // a 7 still fits and an 8 saturates.
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<double> wholeNumber(std::string_view text) {
    text.remove_prefix(skipBlanks(text));
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // One sign at most: "--5" is no number, not 5.
    if (text.empty() || text.front() == '+' || text.front() == '-')
        return std::nullopt;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' &&
            c != '+' && c != '-')
            return std::nullopt;
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Rejects leftovers such as the "-2" of "1-2". It comes before the range check because
    // from_chars moves end past a number that is out of range too.
    if (end != text.data() + text.size())
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = std::strtod(std::string(text).c_str(), nullptr);  // infinity, or 0 when tiny
    else if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

double numberOrNaN(std::string_view text) {
    // Blank text has to be caught first, since wholeNumber() has no value for it and the result
    // would be NaN.
    if (skipBlanks(text) == text.size())
        return 0;
    return wholeNumber(text).value_or(std::numeric_limits<double>::quiet_NaN());
}

}  // namespace platform::core
