#pragma once

#include <memory>
#include <string>
#include <utility>

#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"

namespace kx7::zorvek::lobbyCore::service::vo {

// The result of one registration reply. Read-only.
class RegistrationResponseVO {
  public:
    RegistrationResponseVO(std::string registrationInfoType, std::string vendorID,
                           std::string registrationMessage = "", bool promoValidation = false,
                           std::string promoValidationText = "", std::string promoCode = "",
                           std::shared_ptr<view::vo::RegistrationVO> registrationVO = nullptr)
        : mRegistrationInfoType(std::move(registrationInfoType)),
          mDeviceID(std::move(vendorID)),
          mRegistrationMessage(std::move(registrationMessage)),
          mPromoValidation(promoValidation),
          mPromoValidationText(std::move(promoValidationText)),
          mPromoCode(std::move(promoCode)),
          mRegistrationVO(std::move(registrationVO)) {}

    // "Success", "Critical", "Error", or "" for any other reply.
    const std::string& registrationInfoType() const { return mRegistrationInfoType; }
    // The device id the registration was made for.
    const std::string& deviceID() const { return mDeviceID; }
    // The server's code; only for a "Critical" reply.
    const std::string& registrationMessage() const { return mRegistrationMessage; }
    // The registration was a promo-code check.
    bool promoValidation() const { return mPromoValidation; }
    const std::string& promoValidationText() const { return mPromoValidationText; }
    const std::string& promoCode() const { return mPromoCode; }
    // The pending e-mail registration, or null.
    const std::shared_ptr<view::vo::RegistrationVO>& registrationVO() const {
        return mRegistrationVO;
    }

  private:
    std::string mRegistrationInfoType;
    std::string mDeviceID;
    std::string mRegistrationMessage;
    bool mPromoValidation;
    std::string mPromoValidationText;
    std::string mPromoCode;
    std::shared_ptr<view::vo::RegistrationVO> mRegistrationVO;
};

}  // namespace kx7::zorvek::lobbyCore::service::vo
