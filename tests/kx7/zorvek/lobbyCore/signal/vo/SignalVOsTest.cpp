/*
 * Builds lobby signal records directly and reads them back through their getters, with no signal,
 * context or clock involved. The constructor sets the starting values; the error and network
 * records are then changed through their setters and read again.
 */
#include <gtest/gtest.h>

#include "kx7/zorvek/lobbyCore/signal/NetworkStatusVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"

namespace {

using namespace kx7::zorvek::lobbyCore::signal::vo;
using kx7::zorvek::lobbyCore::signal::NetworkStatusVO;

// Records whose makers leave trailing arguments out, and records with fields of one type side by
// side, where a swapped constructor argument would go unnoticed by the compiler.
TEST(LobbySignalVOs, ConstructorsKeepTheirOrderAndDefaults) {
    // The two flags take opposite values here and again in the full form below, so neither a
    // swapped pair nor a getter stuck on one value can pass. An id left out reads back as the text
    // "0", not as an empty string.
    BrokenGameVO twoArgs(true, false);
    EXPECT_TRUE(twoArgs.isContainerInitialized());
    EXPECT_FALSE(twoArgs.hasBrokenGame());
    EXPECT_EQ(twoArgs.idBrokenGame(), "0");
    BrokenGameVO full(false, true, "17");
    EXPECT_FALSE(full.isContainerInitialized());
    EXPECT_TRUE(full.hasBrokenGame());
    EXPECT_EQ(full.idBrokenGame(), "17");

    WheelOfFortuneVO refresh(true, false);
    EXPECT_TRUE(refresh.requestUpdate());
    EXPECT_FALSE(refresh.dailySpinUsed());
    EXPECT_EQ(refresh.amountWon(), 0.0);
    // 2500.5 has an exact binary form, so comparing the doubles with EXPECT_EQ is reliable.
    WheelOfFortuneVO spin(false, true, 2500.5);
    EXPECT_FALSE(spin.requestUpdate());
    EXPECT_TRUE(spin.dailySpinUsed());
    EXPECT_EQ(spin.amountWon(), 2500.5);

    HandleErrorCodeVO error("", "");
    EXPECT_FALSE(error.firstCallError());
    error.setErrorCode("110");
    error.setSourceName("GetPlayerInfoService");
    error.setFirstCallError(true);
    EXPECT_EQ(error.errorCode(), "110");
    EXPECT_EQ(error.sourceName(), "GetPlayerInfoService");
    EXPECT_TRUE(error.firstCallError());

    VisualContextVO none;
    EXPECT_FALSE(none.contextIntialized());
    EXPECT_FALSE(none.assetsFromInternetLoaded());
    EXPECT_TRUE(VisualContextVO(true).contextIntialized());

    NetworkStatusVO status;
    EXPECT_FALSE(status.isConnected());
    status.setIsConnected(true);
    EXPECT_TRUE(status.isConnected());

    FreeCreditsCollectedVO promo(0, 5000, true);
    EXPECT_EQ(promo.remainingTime(), 0);
    EXPECT_EQ(promo.amountWon(), 5000);
    EXPECT_TRUE(promo.promoCodeResponse());

    // The friend count 3 and the bonus 1500 are neighbouring numbers, so different values are
    // needed to show their order. With no inbox record passed, its getter returns null.
    NotificationSetupVO friends("FBF", "", 3, 1500, "");
    EXPECT_EQ(friends.changeNotificationText(), "FBF");
    EXPECT_EQ(friends.updateFacebookTextOfNotificationFacebookFriends(), 3);
    EXPECT_EQ(friends.updateFacebookTextOfNotificationBonusAmountWon(), 1500);
    EXPECT_EQ(friends.inboxNotificationVO(), nullptr);
}

}  // namespace
