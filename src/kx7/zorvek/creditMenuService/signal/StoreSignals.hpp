#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::creditMenuService::signal {

// One finished store purchase.
class IOSinAppPurchaseSucceed
    : public platform::signals::Signal<std::shared_ptr<lobbyCore::service::vo::CreditPurchaseVO>> {
};

}  // namespace kx7::zorvek::creditMenuService::signal
