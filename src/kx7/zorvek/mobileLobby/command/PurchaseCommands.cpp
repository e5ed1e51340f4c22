#include "kx7/zorvek/mobileLobby/command/PurchaseCommands.hpp"

namespace kx7::zorvek::mobileLobby::command {

void InitInAppPurchasesInsideGame::run() {
    auto report = [user = mUserModel](bool ready) {
        if (const auto& told = user->purchaseServiceInitialized()) {
            told->dispatch(ready);
        }
    };
    if (mStore->connectedToStore()) {
        report(true);
        return;
    }
    // The first answer of the store ends the wait, ready or not.
    mProducts->serviceLoaded().addOnce(report);
    mStore->initializeService();
}

}  // namespace kx7::zorvek::mobileLobby::command
