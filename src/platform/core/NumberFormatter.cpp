/*
 * Turns doubles into locale text and back, for two locales that differ only in their separators.
 * The constructor fixes the separators, and both directions then use them. Formatting works on
 * decimal text, not on the binary value: it cuts the digits, carries the rounding by hand and then
 * inserts separators. Parsing reduces the input to bare digits and a point before converting it.
 */
#include "platform/core/NumberFormatter.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include "platform/core/Errors.hpp"

namespace platform::core {

NumberFormatter::NumberFormatter(std::string_view locale) {
    if (locale == "de_DE" || locale == "de-DE") {
        locale_ = "de_DE";
        grouping_ = '.';
        decimal_ = ',';
    } else if (locale == "en-US" || locale == "en_US") {
        locale_ = "en-US";
        grouping_ = ',';
        decimal_ = '.';
    } else {
        throw ArgumentError("NumberFormatter: unsupported locale \"" + std::string(locale) +
                            "\" (expected \"de_DE\" or \"en-US\")");
    }
}

void NumberFormatter::setFractionalDigits(int digits) {
    if (digits < 0 || digits > 15) {
        throw ArgumentError("NumberFormatter: fractional digits must be 0..15, got " +
                            std::to_string(digits));
    }
    fractionalDigits_ = digits;
}

std::string NumberFormatter::formatNumber(double value) const {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";

    // Round on the shortest decimal text of the value, so that 1.005 rounds like it reads.
    char buf[400];
    // Without a precision, to_chars writes the shortest digits that read back as the same double.
    // For 1.005 and two digits the fraction is "005", whose third digit rounds "100" up to "101",
    // giving 1.01. The sign is left out here and added later.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    std::string text(buf, res.ptr);
    std::string digits;  // integer and kept fraction digits, no point
    std::size_t point = text.find('.');
    std::string intPart = point == std::string::npos ? text : text.substr(0, point);
    std::string fracPart = point == std::string::npos ? "" : text.substr(point + 1);
    bool roundUp = fracPart.size() > static_cast<std::size_t>(fractionalDigits_) &&
                   fracPart[fractionalDigits_] >= '5';
    if (fracPart.size() > static_cast<std::size_t>(fractionalDigits_)) {
        fracPart.resize(fractionalDigits_);
    }
    digits = intPart + fracPart;
    if (roundUp) {
        // Carries from the right through fraction and integer digits alike. 9.999 with two digits
        // starts as "999", becomes "000" and gets a leading 1, so "1000" splits into "10" and
        // "00".
        int i = static_cast<int>(digits.size()) - 1;
        for (; i >= 0; --i) {
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
        }
        if (i < 0) {
            digits.insert(digits.begin(), '1');
        }
    }
    std::size_t intLen = digits.size() - fracPart.size();
    intPart = digits.substr(0, intLen);
    fracPart = digits.substr(intLen);
    while (!fracPart.empty() && fracPart.back() == '0')
        fracPart.pop_back();

    // A value that rounds to nothing gets no minus sign: -0.001 with two digits gives "0".
    bool zero = intPart.find_first_not_of('0') == std::string::npos && fracPart.empty();
    std::string out;
    if (value < 0 && !zero)
        out += '-';
    for (std::size_t i = 0; i < intPart.size(); ++i) {
        if (i > 0 && (intPart.size() - i) % 3 == 0)
            out += grouping_;
        out += intPart[i];
    }
    if (!fracPart.empty()) {
        out += decimal_;
        out += fracPart;
    }
    return out;
}

double NumberFormatter::parseNumber(std::string_view text) const {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && !isDigit(text[i]))
        ++i;
    if (i == text.size())
        return std::numeric_limits<double>::quiet_NaN();
    bool negative = i > 0 && text[i - 1] == '-';

    std::string plain;
    // A grouping separator is skipped only when a digit follows it. Group lengths are not checked,
    // so "1.5" gives 15 in "de_DE".
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c)) {
            plain += c;
        } else if (c == grouping_ && i + 1 < text.size() && isDigit(text[i + 1])) {
            continue;
        } else {
            break;
        }
    }
    if (i + 1 < text.size() && text[i] == decimal_ && isDigit(text[i + 1])) {
        plain += '.';
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            plain += text[i];
    }
    double value = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A number out of the range of double gives NaN here, not infinity.
    if (res.ec != std::errc())
        return std::numeric_limits<double>::quiet_NaN();
    return negative ? -value : value;
}

}  // namespace platform::core
