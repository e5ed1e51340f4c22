#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::view::vo {

// One request of the first-run registration window. password holds the digest once the
// account service has hashed it.
class RegistrationVO {
  public:
    explicit RegistrationVO(std::string buttonName, std::string promoCode = "",
                            std::string email = "", std::string password = "",
                            std::string passwordConfirm = "", std::string username = "",
                            std::string registrationType = "")
        : mButtonName(std::move(buttonName)),
          mPromoCode(std::move(promoCode)),
          mEmail(std::move(email)),
          mPassword(std::move(password)),
          mPasswordConfirm(std::move(passwordConfirm)),
          mUsername(std::move(username)),
          mRegistrationType(std::move(registrationType)) {}

    const std::string& buttonName() const { return mButtonName; }
    const std::string& promoCode() const { return mPromoCode; }
    void setPromoCode(std::string value) { mPromoCode = std::move(value); }
    const std::string& email() const { return mEmail; }
    void setEmail(std::string value) { mEmail = std::move(value); }
    const std::string& password() const { return mPassword; }
    void setPassword(std::string value) { mPassword = std::move(value); }
    const std::string& passwordConfirm() const { return mPasswordConfirm; }
    void setPasswordConfirm(std::string value) { mPasswordConfirm = std::move(value); }
    const std::string& username() const { return mUsername; }
    void setUsername(std::string value) { mUsername = std::move(value); }
    const std::string& registrationType() const { return mRegistrationType; }
    void setRegistrationType(std::string value) { mRegistrationType = std::move(value); }

  private:
    std::string mButtonName;
    std::string mPromoCode;
    std::string mEmail;
    std::string mPassword;
    std::string mPasswordConfirm;
    std::string mUsername;
    std::string mRegistrationType;
};

// Free credits are ready for the game with this id, or for the whole lobby ("header").
class FreeCreditsReadyVO {
  public:
    explicit FreeCreditsReadyVO(std::string id) : mId(std::move(id)) {}

    const std::string& id() const { return mId; }

  private:
    std::string mId;
};

// A game's level badge: the player's level in the game and how much of it is played (0..1).
class GameLevelBarInfoVO {
  public:
    explicit GameLevelBarInfoVO(std::string id, std::string currentLevel = "50",
                                double percentage = 0)
        : mId(std::move(id)), mCurrentLevel(std::move(currentLevel)), mPercentage(percentage) {}

    const std::string& id() const { return mId; }
    const std::string& currentLevel() const { return mCurrentLevel; }
    double percentage() const { return mPercentage; }

  private:
    std::string mId;
    std::string mCurrentLevel;
    double mPercentage;
};

}  // namespace kx7::zorvek::lobbyCore::view::vo
