/*
 * Keeps the free-credits model in step with the server's times and amounts, and settles a
 * collected bonus by updating the timer, then the player info, then the view.
 */
#include "kx7/zorvek/lobbyCore/command/FreeCreditsCommands.hpp"

#include <map>
#include <string>

namespace kx7::zorvek::lobbyCore::command {

void CheckRemainingTimeForFreeCreditsCommand::run() {
    // A time is taken until the model has had its first update and is ready; after that, it is
    // ignored here.
    if (mTime && mTime->isTimeValidToUpdate() &&
        (!mModel->hasModelBeenUpdatedFirstTime() || !mModel->isReady())) {
        mModel->setRemainingTime(mTime->remainingTime());
    }
}

void UpdateFreeCreditsViewCommand::run() {
    // Built afresh and swapped in whole, so ids gone from the list disappear. Of two shown rows
    // with the same id, the later one wins.
    std::map<std::string, std::string> dict;
    for (const auto& row : mModel->freeCreditsList()) {
        const pugi::xml_node game = row->node();
        // An amount below 0 or no number at all is not shown.
        if (const auto amount = model::creditsFrom(game.attribute("amt").value())) {
            dict[game.attribute("id").value()] = model::groupedCredits(*amount);
        }
    }
    mModel->setFreeCreditsDict(std::move(dict));
}

void FreeCreditsCollectedCommand::run() {
    if (!mCollected) {
        return;
    }
    // A promo-code reply leaves the free-credits timer untouched.
    if (!mCollected->promoCodeResponse()) {
        if (mCollected->remainingTime() == signal::vo::FreeCreditsCollectedVO::NO_REMAINING_TIME) {
            // The refresh below brings the next time.
            mModel->awaitRemainingTime();
        } else {
            mModel->setRemainingTime(mCollected->remainingTime());
        }
    }
    mPlayerInfo->updateInfoAfterWheelOfFortune();
    mClose->dispatch(mCollected->promoCodeResponse());
}

}  // namespace kx7::zorvek::lobbyCore::command
