#pragma once

#include <string>

namespace vuvizodizav::vo {

// The currency of a game; fixed once built.
class CurrencyVO {
  public:
    explicit CurrencyVO(std::string code = "EUR", std::string sign = "€",
                        std::string string = "euro", double currXcred = 100,
                        std::string culture = "de-DE")
        : code_(std::move(code)),
          sign_(std::move(sign)),
          string_(std::move(string)),
          currXcred_(currXcred),
          culture_(std::move(culture)) {}

    const std::string& code() const { return code_; }
    const std::string& sign() const { return sign_; }
    // The currency's name as a word.
    const std::string& string() const { return string_; }
    // Server credit amounts divided by this give currency amounts.
    double currXcred() const { return currXcred_; }
    // The culture money values are formatted in.
    const std::string& culture() const { return culture_; }

  private:
    std::string code_;
    std::string sign_;
    std::string string_;
    double currXcred_;
    std::string culture_;
};

}  // namespace vuvizodizav::vo
