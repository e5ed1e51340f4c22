#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kx7::zorvek::lobbyCore::service::vo {

// One file to fetch: its name without extension and, for a slider image, its display time.
class ItemsDownloadVO {
  public:
    explicit ItemsDownloadVO(std::string file, std::int32_t duration = 0)
        : mFile(std::move(file)), mDuration(duration) {}

    const std::string& file() const { return mFile; }
    std::int32_t duration() const { return mDuration; }

  private:
    std::string mFile;
    std::int32_t mDuration;
};

// A batch of files to fetch from one address; users take the first numObjects entries.
class NetworkInformationVO {
  public:
    NetworkInformationVO(double numObjects, std::string URL,
                         std::vector<std::shared_ptr<ItemsDownloadVO>> objectsToDowloand)
        : mNumObjects(static_cast<std::int32_t>(numObjects)),
          mURL(std::move(URL)),
          mObjectsToDowloand(std::move(objectsToDowloand)) {}

    std::int32_t numObjects() const { return mNumObjects; }
    const std::string& URL() const { return mURL; }
    const std::vector<std::shared_ptr<ItemsDownloadVO>>& objectsToDowloand() const {
        return mObjectsToDowloand;
    }

  private:
    std::int32_t mNumObjects;
    std::string mURL;
    std::vector<std::shared_ptr<ItemsDownloadVO>> mObjectsToDowloand;
};

// A store purchase that the server accepted or whose credits are awaited.
class CreditPurchaseVO {
  public:
    CreditPurchaseVO(double creditAmount, std::string productId, std::string receiptData,
                     std::string originalMessage = "", std::string signature = "")
        : mCreditAmount(creditAmount),
          mProductId(std::move(productId)),
          mReceiptData(std::move(receiptData)),
          mOriginalMessage(std::move(originalMessage)),
          mSignature(std::move(signature)) {}

    double creditAmount() const { return mCreditAmount; }
    const std::string& productId() const { return mProductId; }
    const std::string& receiptData() const { return mReceiptData; }
    const std::string& originalMessage() const { return mOriginalMessage; }
    const std::string& signature() const { return mSignature; }

  private:
    double mCreditAmount;
    std::string mProductId;
    std::string mReceiptData;
    std::string mOriginalMessage;
    std::string mSignature;
};

// The store product chosen for a purchase.
class IAPProductVO {
  public:
    explicit IAPProductVO(std::string productID) : mProductID(std::move(productID)) {}

    const std::string& productID() const { return mProductID; }

  private:
    std::string mProductID;
};

// The result of a promo-code activation: the credits, the message code and the code itself.
class ActivationPromoCodeVO {
  public:
    ActivationPromoCodeVO(std::string credits, std::string code, std::string promoCode)
        : mCredits(std::move(credits)), mCode(std::move(code)), mPromoCode(std::move(promoCode)) {}

    const std::string& credits() const { return mCredits; }
    void setCredits(std::string value) { mCredits = std::move(value); }
    const std::string& code() const { return mCode; }
    void setCode(std::string value) { mCode = std::move(value); }
    const std::string& promoCode() const { return mPromoCode; }
    void setPromoCode(std::string value) { mPromoCode = std::move(value); }

  private:
    std::string mCredits;
    std::string mCode;
    std::string mPromoCode;
};

}  // namespace kx7::zorvek::lobbyCore::service::vo
