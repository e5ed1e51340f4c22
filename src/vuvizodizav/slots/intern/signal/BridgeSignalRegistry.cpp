/*
 * Puts twenty signal classes into the class registry, each under a text name.
 * registerBridgeSignals() calls add() once per class, and add() joins the package prefix, the
 * sub-package and the class name into that text. The type and its name are passed separately, so
 * the two have to be kept in step by hand when a class is renamed or moved.
 */
#include "vuvizodizav/slots/intern/signal/BridgeSignalRegistry.hpp"

#include <string>

#include "platform/core/ClassRegistry.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/animation/AnimationSignals.hpp"
#include "vuvizodizav/slots/intern/signal/connection/ConnectionSignals.hpp"
#include "vuvizodizav/slots/intern/signal/credits/CreditsSignals.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"

namespace vuvizodizav::slots::intern::signal {

namespace {

// Shared start of each name; a sub-package follows with its own leading dot, or "" for a class
// directly in this package.
constexpr const char* kPackage = "com.vuvizodizav.slots.intern.signal";

// One registrar per class, made on the first call only.
template <class T>
void add(const char* subPackage, const char* name) {
    // The static belongs to one instantiation of T, so a second add() for the same class ignores
    // its arguments. For LevelUpdated the text becomes
    // "com.vuvizodizav.slots.intern.signal.menu::LevelUpdated".
    static const platform::core::ClassRegistrar<T> registrar(
        std::string(kPackage) + subPackage + "::" + name, true);
}

}  // namespace

void registerBridgeSignals() {
    add<ShowNotificationInsideTheGame>("", "ShowNotificationInsideTheGame");
    add<NotificationInsideTheGameInfo>("", "NotificationInsideTheGameInfo");
    add<MessageFailedInsideGame>("", "MessageFailedInsideGame");
    add<PoorConnectivity>("", "PoorConnectivity");
    add<PromoCodeGameNotificationReadySignal>("", "PromoCodeGameNotificationReadySignal");
    add<MaxBetOfPlayingGameUpdated>("", "MaxBetOfPlayingGameUpdated");
    add<PurchaseProcessInGameFinished>("", "PurchaseProcessInGameFinished");
    add<PurchaseServiceProcessInGameFinished>("", "PurchaseServiceProcessInGameFinished");
    add<UpdateProgressBarQuillo>("", "UpdateProgressBarQuillo");
    add<SaveBetOnChangeSignal>("", "SaveBetOnChangeSignal");
    add<CheckConnectionInsideGame>("", "CheckConnectionInsideGame");
    add<PurchaseProductInsideGame>("", "PurchaseProductInsideGame");
    add<InitPurchaseServiceProductInsideGame>("", "InitPurchaseServiceProductInsideGame");
    // From here on the classes sit in nested namespaces, and the sub-package text repeats that
    // namespace with a dot in front.
    add<connection::ConnectionStatusSignal>(".connection", "ConnectionStatusSignal");
    add<credits::UpdateCreditMeterInsideGameForNewLevel>(".credits",
                                                         "UpdateCreditMeterInsideGameForNewLevel");
    add<animation::UpdateGameUTokenAfterReLogin>(".animation", "UpdateGameUTokenAfterReLogin");
    add<menu::LevelUpdated>(".menu", "LevelUpdated");
    add<menu::NewLevelNotificationReady>(".menu", "NewLevelNotificationReady");
    add<menu::UpdateSettingsInsideGame>(".menu", "UpdateSettingsInsideGame");
    add<spin::ResetLoginAfterSpinFailure>(".spin", "ResetLoginAfterSpinFailure");
}

}  // namespace vuvizodizav::slots::intern::signal
