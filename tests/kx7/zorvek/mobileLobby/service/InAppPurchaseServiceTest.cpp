// The store service over a store the test drives: its set-up road and each way it can stall,
// and every purchase of an event handled, paid in only when it is a pack of the catalogue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/creditMenuService/service/IInAppPurchaseService.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/ProductsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"

namespace {

namespace native = platform::native;
using kx7::zorvek::creditMenuService::service::IInAppPurchaseService;
using kx7::zorvek::lobbyCore::model::ProductsModel;
using kx7::zorvek::lobbyCore::model::UserModel;
using native::StoreEventType;
using Type = StoreEventType;

class InAppPurchaseServiceTest : public lobbytest::LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        native::NativeServices::install(std::static_pointer_cast<native::IStoreBilling>(store));
        start();
        service = get<IInAppPurchaseService>();
        conns.push_back(get<ProductsModel>()->serviceLoaded().add(
            [this](bool ready) { loaded.push_back(ready); }));
        conns.push_back(get<ProductsModel>()->purchasedCompletedProcess().add(
            [this](bool ok) { completed.push_back(ok); }));
        conns.push_back(service->iOSinAppPurchaseSucceed()->add(
            [this](
                const std::shared_ptr<kx7::zorvek::lobbyCore::service::vo::CreditPurchaseVO>& p) {
                paidIn.push_back(p->productId());
            }));
        conns.push_back(
            get<vuvizodizav::slots::intern::signal::PurchaseProcessInGameFinished>()->add(
                [this](double c) { inGame.push_back(c); }));
    }
    void connect() {
        service->initializeService();
        store->send(Type::SetupSucceeded);
        store->send(Type::ProductsLoaded);
        store->send(Type::RestoreSucceeded);
    }
    static native::StorePurchase bought(const std::string& pack) {
        return {std::string(ProductsModel::PRODUCT_STEM) + pack, "receipt", "{}", "sig", "", ""};
    }

    std::shared_ptr<native::FakeStoreBilling> store = std::make_shared<native::FakeStoreBilling>();
    std::shared_ptr<IInAppPurchaseService> service;
    std::vector<bool> loaded, completed;
    std::vector<std::string> paidIn;
    std::vector<double> inGame;
    std::vector<platform::signals::ScopedConnection> conns;
};

TEST_F(InAppPurchaseServiceTest, TheSetUpAsksForEveryPackThenRestoresAndReportsReady) {
    connect();
    ASSERT_EQ(store->setUps.size(), 1u);
    ASSERT_EQ(store->queries.size(), 1u);
    EXPECT_EQ(store->queries[0].size(), 9u);
    EXPECT_EQ(store->queries[0].front(), std::string(ProductsModel::PRODUCT_STEM) + "1");
    EXPECT_EQ(store->restores, 1);
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_TRUE(get<ProductsModel>()->connectedToStore());

    service->makePurchase("consumable.3");
    EXPECT_EQ(store->purchases,
              std::vector<std::string>{std::string(ProductsModel::PRODUCT_STEM) + "3"});
}

TEST_F(InAppPurchaseServiceTest, AStoreThatStallsSaysSoAndARefusedRestoreIsTriedAgain) {
    const struct {
        const char* what;
        std::vector<Type> events;
    } cases[] = {
        {"set-up failed", {Type::SetupFailed}},
        {"products failed", {Type::SetupSucceeded, Type::ProductsFailed}},
        {"restore failed", {Type::SetupSucceeded, Type::ProductsLoaded, Type::RestoreFailed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        loaded.clear();
        store->restores = 0;
        store->setUps.clear();
        // A fresh service for each: the context's one lives for the run.
        context->destroy();
        start();
        service = get<IInAppPurchaseService>();
        auto l = get<ProductsModel>()->serviceLoaded().add([this](bool r) { loaded.push_back(r); });
        service->initializeService();
        for (Type t : c.events) {
            store->send(t);
        }
        EXPECT_EQ(loaded, std::vector<bool>{false});
        EXPECT_FALSE(get<ProductsModel>()->connectedToStore());
        const int restores = store->restores;
        service->initializeService();
        EXPECT_EQ(store->setUps.size(), 1u) << "set up once";
        if (c.events.back() == Type::RestoreFailed) {
            EXPECT_EQ(store->restores, restores + 1);
        } else {
            EXPECT_EQ(loaded, (std::vector<bool>{false, false})) << "told again at once";
        }
    }
}

TEST_F(InAppPurchaseServiceTest, EachPurchaseOfAnEventIsHandledAndOnlyCataloguePacksArePaidIn) {
    connect();
    get<UserModel>()->setIsUserPlaying(true);
    store->send({Type::PurchaseSucceeded, {bought("2"), bought("99"), bought("5")}, {}, {}});
    EXPECT_EQ(paidIn, (std::vector<std::string>{std::string(ProductsModel::PRODUCT_STEM) + "2",
                                                std::string(ProductsModel::PRODUCT_STEM) + "5"}));
    EXPECT_EQ(store->finished.size(), 2u) << "the unknown one stays for the next restore";
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(inGame, std::vector<double>{0}) << "the game's shop is usable again";
    EXPECT_TRUE(store->consumed.empty()) << "consumed only once the server pays it in";

    completed.clear();
    inGame.clear();
    store->send({Type::PurchaseCancelled, {bought("1")}, {}, {}});
    EXPECT_EQ(completed, std::vector<bool>{false});
    EXPECT_EQ(inGame, std::vector<double>{0});
    EXPECT_EQ(store->finished.size(), 3u);
}

}  // namespace
