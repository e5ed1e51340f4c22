#pragma once

#include <string>
#include <string_view>

namespace platform::core {

// Writes and reads numbers by the conventions of a locale: "de_DE" groups thousands with "." and
// marks decimals with ","; "en-US" uses "," and ".". Decimals are rounded half away from zero to
// the set number of fraction digits, and trailing zeros of the decimals are dropped.
class NumberFormatter {
  public:
    // Accepts "de_DE" and "en-US" (also written "de-DE", "en_US"); any other locale throws
    // ArgumentError.
    explicit NumberFormatter(std::string_view locale);

    const std::string& locale() const { return locale_; }
    char groupingSeparator() const { return grouping_; }
    char decimalSeparator() const { return decimal_; }

    int fractionalDigits() const { return fractionalDigits_; }
    // 0..15; anything else throws ArgumentError.
    void setFractionalDigits(int digits);

    std::string formatNumber(double value) const;

    // Reads the first number in the text ("1.234,5K" gives 1234.5 in "de_DE"): an optional sign,
    // digits with grouping separators between them, then the decimal separator and digits.
    // Text before and after the number is ignored. NaN when the text holds no number.
    double parseNumber(std::string_view text) const;

  private:
    std::string locale_;
    char grouping_;
    char decimal_;
    int fractionalDigits_ = 2;
};

}  // namespace platform::core
