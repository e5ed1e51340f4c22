#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// The friends bonus the server granted, or the code of its failure for the bonus popup.
class FacebookFriendsBonusVO {
  public:
    FacebookFriendsBonusVO(std::int32_t facebookFriends, std::int32_t bonusAmountWon,
                           bool error = false, std::string errorCode = "")
        : mFacebookFriends(facebookFriends),
          mBonusAmountWon(bonusAmountWon),
          mError(error),
          mErrorCode(std::move(errorCode)) {}

    std::int32_t facebookFriends() const { return mFacebookFriends; }
    std::int32_t bonusAmountWon() const { return mBonusAmountWon; }
    bool error() const { return mError; }
    void setError(bool value) { mError = value; }
    const std::string& errorCode() const { return mErrorCode; }
    void setErrorCode(std::string value) { mErrorCode = std::move(value); }

  private:
    std::int32_t mFacebookFriends;
    std::int32_t mBonusAmountWon;
    bool mError;
    std::string mErrorCode;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
