#include "vuvizodizav/initializer/NumberText.hpp"

#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>

namespace vuvizodizav::initializer {

namespace {

std::size_t skipBlanks(std::string_view text) {
    std::size_t i = 0;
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
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<std::int64_t>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace vuvizodizav::initializer
