#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/GameLaunchSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/core/Lifetime.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
class CreditsModel;
class PromotionsModel;
class BonusTimeModel;
class FreeCreditsModel;
class GameSettingsModel;
class AppSettingsModel;
class BrokenGameModel;
class GamesSourcesModel;
}  // namespace kx7::zorvek::lobbyCore::model

namespace kx7::zorvek::lobbyCore::service {

// Asks the server for sections of the player's information ("GetPlayerInfo") and writes each
// section a reply carries into the lobby's models. A reply is read by what it carries, not by
// the request it answers; the login reply's player info goes through the same reading.
class GetPlayerInfoService final : public IGetPlayerInfoService {
  public:
    static constexpr const char* ACTION_TYPE = "GetPlayerInfo";
    static constexpr const char* PATH = "/ExecuteXML";
    static constexpr const char* SOURCE_NAME = "GetPlayerInfoService";
    // The first-call step runs this long after its reply was read.
    static constexpr std::int64_t FIRST_CALL_DELAY_MS = 1000;

    // The request's sections, in the order they are written.
    enum Section : int {
        BrokenGame,
        MainAccount,
        WheelOfFortune,
        FBFriends,
        RazavuVarPlayerInfo,
        Promotions,
        PlayerUI,
        PersonalSettings,
        Favorites,
        Withdraw,
        ShopPromotionsInfo,
        PaymentMethods,
        TermsAcceptance,
        FreeCredits,
        kSectionCount
    };

    explicit GetPlayerInfoService(platform::inject::Injector& in);
    ~GetPlayerInfoService() override;

    void initialize() override;
    void updateCredits(std::shared_ptr<vo::CreditPurchaseVO> purchase = nullptr) override;
    void updateWheelOfFortuneRemainingTime() override;
    void updateFreeCreditsInfo() override;
    void updateInfoAfterWheelOfFortune() override;
    void requestAll_GetPlayerInfo_FirstCall() override;
    void handleFirstCallFromLogin(std::shared_ptr<model::vo::XmlElement> response) override;

    // The complete request for the flags set now.
    std::shared_ptr<pugi::xml_document> messageDraft() const;

    const std::shared_ptr<vo::CreditPurchaseVO>& purchaseVO() const { return mPurchaseVO; }
    bool tweenWinnings() const { return mTweenWinnings; }
    unsigned sentRequests() const { return mReplies.sent(); }
    unsigned receivedRequests() const { return mReplies.received(); }
    bool listening() const { return mReplies.listening(); }

  private:
    void send();
    void onReply(const std::string& body);
    bool messageHasError(const pugi::xml_document& reply) const;
    void handleError(const std::string& code, bool firstCall);
    // scope: the reply's document, or the document of the login's player-info element.
    void parseResponse(const pugi::xml_node& scope);
    void parseShopPromotions(const pugi::xml_node& section);
    void parseMainAccount(const pugi::xml_node& scope);
    void parsePlayerInfo(const pugi::xml_node& section, bool firstCall);
    void parsePersonalSettings(const pugi::xml_node& section);
    void parseFreeCredits(const pugi::xml_node& section);
    void deliverDeltaValues();

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::CreditsModel> mCreditsModel;
    std::shared_ptr<model::PromotionsModel> mPromotionsModel;
    std::shared_ptr<model::BonusTimeModel> mBonusTimeModel;
    std::shared_ptr<model::FreeCreditsModel> mFreeCreditsModel;
    std::shared_ptr<model::GameSettingsModel> mGameSettingsModel;
    std::shared_ptr<model::AppSettingsModel> mAppSettingsModel;
    std::shared_ptr<model::BrokenGameModel> mBrokenGameModel;
    std::shared_ptr<model::GamesSourcesModel> mGamesSourcesModel;
    std::shared_ptr<signal::CheckRemainingTimeForFreeCredits> mCheckRemainingTimeForFreeCredits;
    std::shared_ptr<signal::UpdateFreeCreditsModel> mUpdateFreeCreditsModel;
    std::shared_ptr<signal::AdjustLastLoginUserTime> mAdjustLastLoginUserTime;
    std::shared_ptr<signal::TweenWinningsSignal> mTweenWinningsSignal;
    std::shared_ptr<signal::CheckStartBrokenGame> mCheckStartBrokenGame;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mServiceErrorCodeSignal;
    std::shared_ptr<signal::VisualContextIntialized> mVisualContextIntialized;
    std::shared_ptr<platform::inject::Logger> mLogger;
    LobbyReplyListener mReplies;
    platform::signals::ScopedConnection mVisualsListener;

    bool mFirstCall = false;
    bool mLoad[kSectionCount] = {};
    bool mTweenWinnings = false;
    std::shared_ptr<vo::CreditPurchaseVO> mPurchaseVO;
    // Free-credits values read before the lobby's visuals were ready: remaining time, validity.
    std::optional<std::pair<std::int32_t, bool>> mDeltaValues;
    platform::core::NumberFormatter mFormatter{"de_DE"};
    // Delayed first-call steps hold it weakly, so none runs after the service is gone.
    platform::core::Lifetime mLife;
};

}  // namespace kx7::zorvek::lobbyCore::service
