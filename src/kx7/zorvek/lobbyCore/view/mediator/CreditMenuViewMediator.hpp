#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kx7/zorvek/creditMenuViews/view/CreditMenuView.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::zorvek::lobbyCore::view::mediator {

// The credit store panel on the lobby's stage: keeps it untouchable until the store has
// answered, turns a tapped row into a purchase (readying the store first and buying the pack
// once it is ready), dims the panel while a purchase runs, and feeds it the catalogue, the
// promotion pictures and the player's level.
class CreditMenuViewMediator : public ViewMediator<creditMenuViews::view::CreditMenuView> {
  public:
    explicit CreditMenuViewMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override;

    const std::optional<std::string>& pendingProduct() const { return mPurchaseItemAfterLogin; }

  private:
    void onServiceLoaded(bool ready);
    void onClicked(const std::string& productId);
    void onPurchaseEnded(bool succeeded);
    void onPromotionImages();
    void listenToTaps();

    std::shared_ptr<signal::ClickedToPurchase> mClickedToPurchase;
    std::shared_ptr<signal::InitInAppPurchases> mInitInAppPurchases;
    std::shared_ptr<signal::UpdateCreditMenuViewProducts> mUpdateProducts;
    std::shared_ptr<model::ProductsModel> mProducts;
    std::shared_ptr<model::PromotionsModel> mPromotions;
    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<platform::inject::Logger> mLogger;
    std::optional<std::string> mPurchaseItemAfterLogin;
    platform::core::ScopedConnection mTaps;
    platform::core::ScopedConnection mPurchaseEnd;
};

}  // namespace kx7::zorvek::lobbyCore::view::mediator
