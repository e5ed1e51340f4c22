/*
 * Counts the credit meter up, announces an activated promo code, picks the text of an in-game
 * notice and reports the connection to a running game. Each run() works on what its constructor
 * took from the injector and passes the result on to a model or a signal. All but the count-up ask
 * isUserPlaying(), because a running game and the lobby need different answers.
 */
#include "kx7/zorvek/lobbyCore/command/CreditNoticeCommands.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/Property.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/vo/PromoCodeNotificationVO.hpp"

namespace kx7::zorvek::lobbyCore::command {

void TweenWiningsCommand::run() {
    static const auto credits = platform::tween::property("credits", &model::CreditsModel::credits,
                                                          &model::CreditsModel::setCredits);
    // Tested before the kill below, so a refused balance leaves a count-up already under way to
    // finish.
    if (!model::validCredits(mBalance)) {
        logger().warn("TweenWiningsCommand: a balance of {0} is not shown",
                      {std::to_string(mBalance)});
        return;
    }
    // The earlier count-up's target is older than this one.
    platform::tween::killTweensOf(mCredits.get());
    // The new tween has the same target as the killed ones, so the kill has to come before the
    // start. With a 1.5 s delay and a 1 s run, the full balance stands 2.5 s from now.
    auto tween = platform::tween::Tween::create(mCredits, kSeconds, {credits.to(mBalance)});
    tween->ease(&platform::tween::ease::quadOut);
    tween->delay(kDelaySeconds);
    // Local copies let the completion call hold the model and the number itself, without needing
    // this command to exist by then.
    const double target = mBalance;
    auto model = mCredits;
    // The last write is the balance itself, not the ease's last step.
    tween->onComplete([model, target] { model->setCredits(target); });
    platform::tween::TweenEngine::shared().start(tween);
}

void PromotionCodeReceivedCommand::run() {
    if (!mActivation) {
        return;
    }
    const std::string& credits = mActivation->credits();
    const std::optional<double> amount = model::creditsFrom(credits);
    // Stays when the credits cannot be read as an amount. The celebration is still sent then, but
    // no amount won is stored and the meter is left alone.
    std::string text = "Sorry";
    if (amount) {
        // An empty credits text is stored as empty, even where creditsFrom gave an amount for it.
        mUser->setActivationPromoCodeAmountWon(credits.empty() ? "" : model::wholeText(*amount));
        text = model::groupedCredits(*amount);
    }
    auto celebration = std::make_shared<vuvizodizav::vo::PromoCodeNotificationVO>(
        text, "", "promoCodeInfoValid", "promoCode");
    if (mUser->isUserPlaying()) {
        // The game adds the credits when its overlay closes.
        if (amount) {
            if (const auto& meter = mUser->updateCreditMeterBarInsideGame()) {
                // The meter's signal takes 32 bits, and casting a larger double is undefined in
                // C++. An amount of 3,000,000,000 therefore goes out as 2,147,483,647.
                meter->dispatch(static_cast<std::int32_t>(std::min(*amount, double(INT32_MAX))));
            }
        }
        if (const auto& received = mUser->promoCodeCreditsReceived()) {
            received->dispatch(celebration);
        }
        return;
    }
    mLobbyCelebration->dispatch(celebration);
}

void NotificationInsideTheGameCommand::run() {
    const auto texts = mAssets->getObject("notificationMessages");
    if (!texts) {
        return;
    }
    struct Answer {
        const char* key;
        bool showButton;
        bool showCloseButton;
    };
    // Stays empty for an unknown key, for "internetConnectionOk" outside a game, and for a bet
    // hint when neither level is 0; nothing is dispatched then.
    std::optional<Answer> answer;
    if (mKey == "noInternetConnection" || mKey == "internetConnectionOkServerDown") {
        answer = Answer{mKey == "noInternetConnection" ? "noInternetConnection"
                                                       : "internetConnectionOkServerDown",
                        true, false};
    } else if (mKey == "internetConnectionOk") {
        if (mUser->isUserPlaying()) {
            answer = Answer{"internetConnectionOk", true, false};
        }
    } else if (mKey == "betHintOnLevelZero" || mKey == "betHintOnLevelZeroAndPlayerZero") {
        const auto& game = mUser->currentGameLevelVO();
        // The levels choose the hint, not which of the two keys was asked for, and the player's
        // level goes first. A player at level 3 in a game at level 0 gets "betHintOnLevelZero" for
        // either key.
        if (mUser->playerLevel() == 0) {
            answer = Answer{"betHintOnLevelZeroAndPlayerZero", false, true};
        } else if (game && game->currentLevel() == 0) {
            answer = Answer{"betHintOnLevelZero", false, true};
        }
    }
    if (!answer) {
        return;
    }
    mInfo->dispatch(
        std::make_shared<vuvizodizav::slots::intern::signal::vo::InGameNotificationMessageVO>(
            view::settings::cultureText(texts.get(), answer->key, mSettings->culture()),
            answer->showButton, answer->showCloseButton, mNetwork->isConnected(), answer->key));
}

void CheckConnectionInsideGameCommand::run() {
    if (!mUser->isUserPlaying()) {
        return;
    }
    // Has to come before isConnected() is read, or the answer would rest on an earlier count.
    mNetwork->updateInfo();
    if (const auto signal = mNetwork->connectionInformationSignal()) {
        signal->dispatch(mNetwork->isConnected() ? "internetConnectionOk" : "noInternetConnection");
    }
}

}  // namespace kx7::zorvek::lobbyCore::command
