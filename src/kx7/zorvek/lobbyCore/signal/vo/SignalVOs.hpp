#pragma once

// Payloads of the lobby's signals: plain records, read by the commands and listeners of each
// signal. A read-only field has a getter only; a read-write field also has a setter.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::view::vo {
class InboxNotificationVO;
}

namespace kx7::zorvek::lobbyCore::signal::vo {

// An unfinished game the server wants resumed, and whether the lobby is ready to launch it.
class BrokenGameVO {
  public:
    BrokenGameVO(bool isContainerInitialized, bool hasBrokenGame, std::string idBrokenGame = "0")
        : mIsContainerInitialized(isContainerInitialized),
          mHasBrokenGame(hasBrokenGame),
          mIdBrokenGame(std::move(idBrokenGame)) {}

    bool isContainerInitialized() const { return mIsContainerInitialized; }
    bool hasBrokenGame() const { return mHasBrokenGame; }
    const std::string& idBrokenGame() const { return mIdBrokenGame; }

  private:
    bool mIsContainerInitialized;
    bool mHasBrokenGame;
    std::string mIdBrokenGame;
};

// One request sent ("SEND") or one reply received ("RECEIVED"), by message id.
class BufferRequestInfoVO {
  public:
    BufferRequestInfoVO(std::string requestType, std::string msgId)
        : mRequestType(std::move(requestType)), mMsgId(std::move(msgId)) {}

    const std::string& requestType() const { return mRequestType; }
    void setRequestType(std::string requestType) { mRequestType = std::move(requestType); }
    const std::string& msgId() const { return mMsgId; }
    void setMsgId(std::string msgId) { mMsgId = std::move(msgId); }

  private:
    std::string mRequestType;
    std::string mMsgId;
};

// Credits granted as free credits, or from a promo code when promoCodeResponse is true.
class FreeCreditsCollectedVO {
  public:
    // The reply told no time until the next free credits.
    static constexpr std::int32_t NO_REMAINING_TIME = -1;

    FreeCreditsCollectedVO(std::int32_t remainingTime, std::int32_t amountWon,
                           bool promoCodeResponse)
        : mRemainingTime(remainingTime),
          mAmountWon(amountWon),
          mPromoCodeResponse(promoCodeResponse) {}

    // Seconds until free credits can be collected again.
    std::int32_t remainingTime() const { return mRemainingTime; }
    std::int32_t amountWon() const { return mAmountWon; }
    bool promoCodeResponse() const { return mPromoCodeResponse; }

  private:
    std::int32_t mRemainingTime;
    std::int32_t mAmountWon;
    bool mPromoCodeResponse;
};

class FreeCreditsRemainingTimeVO {
  public:
    FreeCreditsRemainingTimeVO(std::int32_t remainingTime, bool isTimeValidToUpdate)
        : mRemainingTime(remainingTime), mIsTimeValidToUpdate(isTimeValidToUpdate) {}

    // Seconds until free credits can be collected.
    std::int32_t remainingTime() const { return mRemainingTime; }
    // Whether the countdown may be set from remainingTime.
    bool isTimeValidToUpdate() const { return mIsTimeValidToUpdate; }

  private:
    std::int32_t mRemainingTime;
    bool mIsTimeValidToUpdate;
};

// The outcome of fetching a game's files; the game may start only when nothing failed.
class GameAssetsCheckedVO {
  public:
    GameAssetsCheckedVO(std::string gameId, bool assetsFail)
        : mGameId(std::move(gameId)), mAssetsFail(assetsFail) {}

    const std::string& gameId() const { return mGameId; }
    bool assetsFail() const { return mAssetsFail; }

  private:
    std::string mGameId;
    bool mAssetsFail;
};

class GameLevelCollectedVO {
  public:
    GameLevelCollectedVO(std::int32_t amountWon, std::int32_t gameLevel)
        : mAmountWon(amountWon), mGameLevel(gameLevel) {}

    std::int32_t amountWon() const { return mAmountWon; }
    std::int32_t gameLevel() const { return mGameLevel; }

  private:
    std::int32_t mAmountWon;
    std::int32_t mGameLevel;
};

class PlayerLevelCollectedVO {
  public:
    PlayerLevelCollectedVO(std::int32_t amountWon, std::int32_t levelReached)
        : mAmountWon(amountWon), mLevelReached(levelReached) {}

    std::int32_t amountWon() const { return mAmountWon; }
    std::int32_t levelReached() const { return mLevelReached; }

  private:
    std::int32_t mAmountWon;
    std::int32_t mLevelReached;
};

// A server error code and the class name of the lobby service that met it.
class HandleErrorCodeVO {
  public:
    HandleErrorCodeVO(std::string errorCode, std::string sourceName, bool firstCallError = false)
        : mErrorCode(std::move(errorCode)),
          mSourceName(std::move(sourceName)),
          mFirstCallError(firstCallError) {}

    const std::string& errorCode() const { return mErrorCode; }
    void setErrorCode(std::string errorCode) { mErrorCode = std::move(errorCode); }
    const std::string& sourceName() const { return mSourceName; }
    void setSourceName(std::string sourceName) { mSourceName = std::move(sourceName); }
    // The error came with the first player-info reply after a login.
    bool firstCallError() const { return mFirstCallError; }
    void setFirstCallError(bool firstCallError) { mFirstCallError = firstCallError; }

  private:
    std::string mErrorCode;
    std::string mSourceName;
    bool mFirstCallError;
};

// The last login as the server reports it: date "yyyy-mm-dd", time "hh:mm" in server time.
class LastLoginVO {
  public:
    LastLoginVO(std::string date, std::string time)
        : mDate(std::move(date)), mTime(std::move(time)) {}

    const std::string& date() const { return mDate; }
    const std::string& time() const { return mTime; }

  private:
    std::string mDate;
    std::string mTime;
};

// The header button pressed: "lobbyButton" or "creditsButton".
class MenuButtonClickedVO {
  public:
    explicit MenuButtonClickedVO(std::string buttonID) : mButtonID(std::move(buttonID)) {}

    const std::string& buttonID() const { return mButtonID; }

  private:
    std::string mButtonID;
};

// A promo code to validate (type 1, registration) or to activate for credits (type 2, deep link).
class PromoCodeVO {
  public:
    PromoCodeVO(std::string promoCode, std::int32_t promoCodeType)
        : mPromoCode(std::move(promoCode)), mPromoCodeType(promoCodeType) {}

    const std::string& promoCode() const { return mPromoCode; }
    void setPromoCode(std::string promoCode) { mPromoCode = std::move(promoCode); }
    std::int32_t promoCodeType() const { return mPromoCodeType; }
    void setPromoCodeType(std::int32_t promoCodeType) { mPromoCodeType = promoCodeType; }

  private:
    std::string mPromoCode;
    std::int32_t mPromoCodeType;
};

class VisualContextVO {
  public:
    explicit VisualContextVO(bool contextInitialized = false, bool assetsFromInternetLoaded = false)
        : mContextIntialized(contextInitialized),
          mAssetsFromInternetLoaded(assetsFromInternetLoaded) {}

    // The lobby's visual content is ready.
    bool contextIntialized() const { return mContextIntialized; }
    bool assetsFromInternetLoaded() const { return mAssetsFromInternetLoaded; }

  private:
    bool mContextIntialized;
    bool mAssetsFromInternetLoaded;
};

// The end of a wheel spin, or a request to refresh the wheel's remaining time.
class WheelOfFortuneVO {
  public:
    WheelOfFortuneVO(bool requestUpdate, bool dailySpinUsed, double amountWon = 0)
        : mRequestUpdate(requestUpdate), mDailySpinUsed(dailySpinUsed), mAmountWon(amountWon) {}

    // Ask the server for the wheel's remaining time.
    bool requestUpdate() const { return mRequestUpdate; }
    // The daily spin is used: amountWon is to be kept as the wheel win.
    bool dailySpinUsed() const { return mDailySpinUsed; }
    double amountWon() const { return mAmountWon; }

  private:
    bool mRequestUpdate;
    bool mDailySpinUsed;
    double mAmountWon;
};

// What one lobby notice shows. The counts are -1 where they do not apply; the texts are "" where
// they do not apply. Only inbox notices carry an InboxNotificationVO.
class NotificationSetupVO {
  public:
    using InboxNotificationPtr = std::shared_ptr<view::vo::InboxNotificationVO>;

    NotificationSetupVO(std::string changeNotificationText, std::string updateErrorMessage,
                        std::int32_t updateFacebookTextOfNotificationFacebookFriends,
                        std::int32_t updateFacebookTextOfNotificationBonusAmountWon,
                        std::string updateWelcomeRegistrationText)
        : mChangeNotificationText(std::move(changeNotificationText)),
          mUpdateErrorMessage(std::move(updateErrorMessage)),
          mUpdateFacebookTextOfNotificationFacebookFriends(
              updateFacebookTextOfNotificationFacebookFriends),
          mUpdateFacebookTextOfNotificationBonusAmountWon(
              updateFacebookTextOfNotificationBonusAmountWon),
          mUpdateWelcomeRegistrationText(std::move(updateWelcomeRegistrationText)) {}

    // The notice's kind; "" leaves the texts as they are.
    const std::string& changeNotificationText() const { return mChangeNotificationText; }
    void setChangeNotificationText(std::string text) { mChangeNotificationText = std::move(text); }

    // A server error code whose culture message becomes the header.
    const std::string& updateErrorMessage() const { return mUpdateErrorMessage; }
    void setUpdateErrorMessage(std::string code) { mUpdateErrorMessage = std::move(code); }

    // Friend count written in place of "{x}".
    std::int32_t updateFacebookTextOfNotificationFacebookFriends() const {
        return mUpdateFacebookTextOfNotificationFacebookFriends;
    }
    void setUpdateFacebookTextOfNotificationFacebookFriends(std::int32_t count) {
        mUpdateFacebookTextOfNotificationFacebookFriends = count;
    }

    // Friends-bonus credits written in place of "{b}".
    std::int32_t updateFacebookTextOfNotificationBonusAmountWon() const {
        return mUpdateFacebookTextOfNotificationBonusAmountWon;
    }
    void setUpdateFacebookTextOfNotificationBonusAmountWon(std::int32_t amount) {
        mUpdateFacebookTextOfNotificationBonusAmountWon = amount;
    }

    // Formatted credits written in place of "{x}" in the welcome header.
    const std::string& updateWelcomeRegistrationText() const {
        return mUpdateWelcomeRegistrationText;
    }
    void setUpdateWelcomeRegistrationText(std::string text) {
        mUpdateWelcomeRegistrationText = std::move(text);
    }

    const InboxNotificationPtr& inboxNotificationVO() const { return mInboxNotificationVO; }
    void setInboxNotificationVO(InboxNotificationPtr inbox) {
        mInboxNotificationVO = std::move(inbox);
    }

  private:
    std::string mChangeNotificationText;
    std::string mUpdateErrorMessage;
    std::int32_t mUpdateFacebookTextOfNotificationFacebookFriends;
    std::int32_t mUpdateFacebookTextOfNotificationBonusAmountWon;
    std::string mUpdateWelcomeRegistrationText;
    InboxNotificationPtr mInboxNotificationVO;
};

}  // namespace kx7::zorvek::lobbyCore::signal::vo
