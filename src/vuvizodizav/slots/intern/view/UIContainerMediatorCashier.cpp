// The credit store half of the UI root's mediator: the lobby's store shown over the game, a pack
// chosen there bought through the lobby, and the credits it brought added to the game.
#include <cmath>
#include <utility>

#include "platform/inject/Injector.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "vuvizodizav/slots/intern/model/ScreenModel.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/vo/ScreenNameVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/ICreditsMenu.hpp"
#include "vuvizodizav/slots/intern/view/UIContainer.hpp"
#include "vuvizodizav/slots/intern/view/UIContainerMediator.hpp"

namespace vuvizodizav::slots::intern::view {

namespace {
using model::enums::ScreenName;
constexpr double kCreditsDelay = 0.7;
constexpr float kWaitingAlpha = 0.7f;
}  // namespace

void UIContainerMediator::onScreenChanged(const std::string& screen) {
    const auto& cashier = view_->creditsContainer();
    if (!cashier)
        return;
    if (screen == ScreenName::CREDITS_MENU) {
        cashier->setTouchable(true);
        if (auto menu = std::dynamic_pointer_cast<ICreditsMenu>(cashier)) {
            productAction_ = menu->productChosenSignal().add(
                [this](const std::string& product) { onProductChosen(product); });
            closeAction_ = menu->closeClickedSignal().add([this] { onCashierClose(); });
        }
    } else if (screen == ScreenName::GAME) {
        productAction_.disconnect();
        closeAction_.disconnect();
        cashier->setTouchable(false);
    }
}

void UIContainerMediator::onCashierClose() {
    screenActive_->dispatch(std::make_shared<model::vo::ScreenNameVO>(ScreenName::GAME));
}

// Only while the store shows: one left by the back key meanwhile stays hidden and untouched.
void UIContainerMediator::setCashierUsable(bool usable, float alpha) {
    const auto& cashier = view_->creditsContainer();
    if (!cashier)
        return;
    const bool shown = screen_->activeScreen() == std::string(ScreenName::CREDITS_MENU);
    if (view_->creditsMenuActive())
        cashier->setAlpha(alpha);
    cashier->setTouchable(usable && shown);
}

void UIContainerMediator::onProductChosen(const std::string& product) {
    setCashierUsable(false, kWaitingAlpha);
    if (!serviceInit_) {
        // Remembered first: a store already connected answers within the dispatch.
        purchaseItemAfterLogin_ = product;
        if (!storeReadyHandler_.connected())
            storeReadyHandler_ = storeReady_->add([this](bool ready) { onStoreReady(ready); });
        initPurchaseService_->dispatch();
        return;
    }
    purchaseItemAfterLogin_.clear();
    purchaseProduct_->dispatch(product);
}

void UIContainerMediator::onStoreReady(bool ready) {
    storeReadyHandler_.disconnect();
    setCashierUsable(true, 1.f);
    serviceInit_ = ready;
    if (ready && !purchaseItemAfterLogin_.empty())
        onProductChosen(std::exchange(purchaseItemAfterLogin_, ""));
}

void UIContainerMediator::onPurchaseFinished(double credits) {
    setCashierUsable(true, 1.f);
    // A failed purchase, or an amount that is no money, keeps the store open for another choice.
    if (!std::isfinite(credits) || credits <= 0)
        return;
    screenActive_->dispatch(std::make_shared<model::vo::ScreenNameVO>(ScreenName::GAME));
    if (creditsCall_)
        creditsCall_->kill();
    creditsCall_ = platform::tween::delayedCall(
        platform::tween::Delay::seconds(kCreditsDelay), [this, credits] {
            credits_->setCredits(credits_->credits() + credits);
            updateBetWhenCreditsIncrease();
            readyToSpin_->dispatch();
        });
}

}  // namespace vuvizodizav::slots::intern::view
