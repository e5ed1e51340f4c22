/*
 * Carries one promo-code result or status text to the listeners of RegistrationStatusMessage. It
 * is filled at construction and has no setters, and the signal passes it by shared pointer, so
 * listeners of one dispatch read the same object.
 */
#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::facebookService::mobile::vo {

// A promo-code result or a status text for the registration window.
class PromoCodeValidationVO {
  public:
    // The strings are taken by value and moved on, so a temporary is not copied.
    PromoCodeValidationVO(std::string promoErrorCode, std::string promoMessageText,
                          std::string promoCode, bool promoCodeValid)
        : mPromoErrorCode(std::move(promoErrorCode)),
          mPromoMessageText(std::move(promoMessageText)),
          mPromoCode(std::move(promoCode)),
          mPromoCodeValid(promoCodeValid) {}

    // The string getters return references into this object; keep the shared pointer while using
    // them.
    const std::string& promoErrorCode() const { return mPromoErrorCode; }
    const std::string& promoMessageText() const { return mPromoMessageText; }
    const std::string& promoCode() const { return mPromoCode; }
    bool promoCodeValid() const { return mPromoCodeValid; }

  private:
    std::string mPromoErrorCode;
    std::string mPromoMessageText;
    std::string mPromoCode;
    bool mPromoCodeValid;
};

}  // namespace kx7::zorvek::facebookService::mobile::vo
