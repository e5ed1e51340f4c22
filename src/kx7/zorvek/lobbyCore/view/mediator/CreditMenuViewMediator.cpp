/*
 * Connects the credit shop panel to the product, promotion and user models and carries a tapped
 * product through to a purchase. A tap goes straight to the store when it is ready; otherwise its
 * id is parked, the store is started, and the store's answer replays or drops it. Taps are
 * disconnected from the moment one is accepted until the purchase ends or the store answers, so
 * one purchase runs at a time. Promotion images load once the panel reports its views ready.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/CreditMenuViewMediator.hpp"

#include <algorithm>

namespace kx7::zorvek::lobbyCore::view::mediator {

CreditMenuViewMediator::CreditMenuViewMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mClickedToPurchase(in.getInstance<signal::ClickedToPurchase>()),
      mInitInAppPurchases(in.getInstance<signal::InitInAppPurchases>()),
      mUpdateProducts(in.getInstance<signal::UpdateCreditMenuViewProducts>()),
      mProducts(in.getInstance<model::ProductsModel>()),
      mPromotions(in.getInstance<model::PromotionsModel>()),
      mUser(in.getInstance<model::UserModel>()),
      mLogger(in.getInstance<platform::inject::Logger>()) {}

void CreditMenuViewMediator::initialize() {
    const auto& panel = view();
    panel->setTouchable(panel->serviceReadyToPurchase());
    panel->setScaleFactor(mUser->scaleFactor());
    panel->resizeToLobbySize();
    panel->centerOnStage();
    // The listeners are attached before the panel gets its products, so a signal raised while it
    // builds its rows is not missed.
    addListener(*mUpdateProducts, [this] { view()->updatePlayerLevel(mUser->playerLevel()); });
    listenToTaps();
    addListener(mPromotions->assetLoaded(), [this] { onPromotionImages(); });
    addListener(mProducts->serviceLoaded(), [this](bool ready) { onServiceLoaded(ready); });
    addListener(panel->viewsInitialized, [this] { mPromotions->loadPromotionImages(); });
    panel->setProductsObjects(mProducts->products());
    panel->updatePlayerLevel(mUser->playerLevel());
    // A store connected earlier may not announce itself again, so its answer is supplied here.
    if (mProducts->connectedToStore()) {
        onServiceLoaded(true);
    }
}

void CreditMenuViewMediator::destroy() {
    mTaps.disconnect();
    mPurchaseEnd.disconnect();
    // A game borrows the panel next: it must not get rows still held for a lobby purchase.
    view()->list()->setTouchable(true);
}

void CreditMenuViewMediator::listenToTaps() {
    mTaps = view()->clickedToPurchase.add([this](const std::string& id) { onClicked(id); });
}

void CreditMenuViewMediator::onServiceLoaded(bool ready) {
    const auto& panel = view();
    // Has to precede the replay below: onClicked reads this flag and would park the id again if it
    // were still false.
    panel->setServiceReadyToPurchase(ready);
    panel->loaded();
    if (ready && mPurchaseItemAfterLogin && !mPurchaseItemAfterLogin->empty()) {
        const std::string id = *mPurchaseItemAfterLogin;
        // Emptied before the replay, so another answer arriving meanwhile can't buy the same
        // product twice.
        mPurchaseItemAfterLogin = "";
        onClicked(id);
    } else {
        if (!ready && mPurchaseItemAfterLogin) {
            // The store refused the tap's purchase: say so, and buy nothing behind the
            // player's back later.
            mPurchaseItemAfterLogin.reset();
            panel->showStoreUnavailable();
        }
        // Any answer ends the wait of a tap, so the rows take taps again.
        if (!mTaps.connected() && !mPurchaseEnd.connected()) {
            listenToTaps();
        }
    }
    panel->setTouchable(true);
    panel->list()->setTouchable(true);
    panel->setAlpha(1);
}

void CreditMenuViewMediator::onClicked(const std::string& productId) {
    auto product = std::make_shared<service::vo::IAPProductVO>(productId);
    mTaps.disconnect();
    const auto& panel = view();
    panel->setAlpha(0.7f);
    // Only the rows wait for the store: one that never answers must not keep the player in the
    // shop, so its close stays usable.
    panel->list()->setTouchable(false);
    if (panel->serviceReadyToPurchase()) {
        // Connected before the dispatch, so a purchase that ends at once is still noticed.
        mPurchaseEnd = mProducts->purchasedCompletedProcess().add(
            [this](bool succeeded) { onPurchaseEnded(succeeded); });
        mClickedToPurchase->dispatch(product);
    } else {
        // Parked before the store is started, because its answer may come during the dispatch and
        // looks for the id.
        mPurchaseItemAfterLogin = productId;
        mInitInAppPurchases->dispatch();
    }
}

void CreditMenuViewMediator::onPurchaseEnded(bool succeeded) {
    // Success and failure restore the panel alike. Each purchase connects anew, so this connection
    // must go first.
    mPurchaseEnd.disconnect();
    view()->setAlpha(1);
    view()->setTouchable(true);
    view()->list()->setTouchable(true);
    mLogger->debug("CreditMenuViewMediator: purchase ended: {0}", {succeeded ? "true" : "false"});
    listenToTaps();
}

void CreditMenuViewMediator::onPromotionImages() {
    const auto& panel = view();
    panel->resetPromoImages();
    const auto& slider = mPromotions->sliderImagesVO();
    const auto& assets = mPromotions->promotionsAssetManager();
    if (slider && assets) {
        const auto& files = slider->objectsToDowloand();
        // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
        // number. The list's size caps it too: 5 announced with 3 files gives 3.
        const std::size_t count =
            std::min<std::size_t>(std::size_t(std::max(0, slider->numObjects())), files.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (files[i]) {
                panel->bigPromoImage(assets->getTexture(files[i]->file()), files[i]->duration());
            }
        }
    }
    // Runs even when there is no slider or asset manager, after the old images have been reset.
    panel->showImages();
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
