/*
 * Connects the shops in the lobby and inside a game with the store service, and the store with the
 * server's pay-in. A request to buy ends in makePurchase; a purchase that succeeded goes to the
 * pay-in service, and once the server has accepted it, it is consumed at the store. Each command
 * draws its services and the data it works on from the injector in its constructor, so these must
 * be mapped before it is created; run then does a single step of the chain.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/creditMenuService/service/IInAppPurchaseService.hpp"
#include "kx7/zorvek/lobbyCore/command/LobbyCommand.hpp"
#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"

// The commands between the shops, the store and the pay-in.
namespace kx7::zorvek::mobileLobby::command {

using Store = creditMenuService::service::IInAppPurchaseService;

// Starts the store without asking whether it is connected already and without waiting for the
// answer, unlike InitInAppPurchasesInsideGame, which does both.
class InitInAppPurchasesServiceCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit InitInAppPurchasesServiceCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "InitInAppPurchasesServiceCommand"), mStore(in.getInstance<Store>()) {}

  protected:
    void run() override { mStore->initializeService(); }

  private:
    std::shared_ptr<Store> mStore;
};

// Buys the product clicked in the lobby. A null product ends the command quietly, with no purchase
// started and nothing reported.
class ClickedToPurchaseCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit ClickedToPurchaseCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "ClickedToPurchaseCommand"),
          mStore(in.getInstance<Store>()),
          mProduct(in.getInstance<lobbyCore::service::vo::IAPProductVO>()) {}

  protected:
    void run() override {
        if (mProduct) {
            mStore->makePurchase(mProduct->productID());
        }
    }

  private:
    std::shared_ptr<Store> mStore;
    std::shared_ptr<lobbyCore::service::vo::IAPProductVO> mProduct;
};

// Readies the store for a game and tells the game through purchaseServiceInitialized.
class InitInAppPurchasesInsideGame : public lobbyCore::command::LobbyCommand {
  public:
    explicit InitInAppPurchasesInsideGame(platform::inject::Injector& in)
        : LobbyCommand(in, "InitInAppPurchasesInsideGame"),
          mStore(in.getInstance<Store>()),
          mProducts(in.getInstance<lobbyCore::model::ProductsModel>()),
          mUserModel(in.getInstance<lobbyCore::model::UserModel>()) {}

  protected:
    // With the store connected, the game is told true at once. Otherwise the listener is added
    // before initializeService(), so that an answer arriving during that call is not missed. The
    // listener holds the user model rather than this command, so it does not depend on the command
    // still existing when the answer comes.
    void run() override;

  private:
    std::shared_ptr<Store> mStore;
    std::shared_ptr<lobbyCore::model::ProductsModel> mProducts;
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
};

// Buys from a shop inside a running game. The product arrives as a plain string and goes to
// makePurchase unchanged, where the lobby's command takes productID() from a product object.
class PurchaseProductInsideGameCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit PurchaseProductInsideGameCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "PurchaseProductInsideGameCommand"),
          mStore(in.getInstance<Store>()),
          mUserModel(in.getInstance<lobbyCore::model::UserModel>()),
          mSuffix(*in.getInstance<std::string>()) {}

  protected:
    void run() override {
        if (mStore->connectedToStore()) {
            // No result is reported from here on this path; purchaseProcessInGameFinished is
            // dispatched by this command only when the store is not connected.
            mStore->makePurchase(mSuffix);
        } else if (const auto& finished = mUserModel->purchaseProcessInGameFinished()) {
            // Nothing will come from the store: the game's shop is usable again at once.
            finished->dispatch(0);
        }
    }

  private:
    std::shared_ptr<Store> mStore;
    std::shared_ptr<lobbyCore::model::UserModel> mUserModel;
    // A copy of the injected string, so a std::string has to be mapped when the command is built.
    std::string mSuffix;
};

// A bought or restored purchase goes to the server for its pay-in.
class CreditPurchaseSucceedHandlerCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit CreditPurchaseSucceedHandlerCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "CreditPurchaseSucceedHandlerCommand"),
          mPayIn(in.getInstance<lobbyCore::service::IPayInService>()),
          mPurchase(in.getInstance<lobbyCore::service::vo::CreditPurchaseVO>()) {}

  protected:
    void run() override { mPayIn->saveCreditPurchasePayIn(mPurchase); }

  private:
    std::shared_ptr<lobbyCore::service::IPayInService> mPayIn;
    std::shared_ptr<lobbyCore::service::vo::CreditPurchaseVO> mPurchase;
};

// The server accepted the pay-in: the purchase is consumed at the store.
class PayInSuccededHandlerCommand : public lobbyCore::command::LobbyCommand {
  public:
    explicit PayInSuccededHandlerCommand(platform::inject::Injector& in)
        : LobbyCommand(in, "PayInSuccededHandlerCommand"),
          mStore(in.getInstance<Store>()),
          mPurchase(in.getInstance<lobbyCore::service::vo::CreditPurchaseVO>()) {}

  protected:
    void run() override {
        // Consuming comes last on purpose: a purchase that is not yet consumed can still be
        // restored and sent for its pay-in again.
        if (mPurchase) {
            mStore->consumePurchase(mPurchase->productId());
        }
    }

  private:
    std::shared_ptr<Store> mStore;
    std::shared_ptr<lobbyCore::service::vo::CreditPurchaseVO> mPurchase;
};

}  // namespace kx7::zorvek::mobileLobby::command
