#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/creditMenuService/signal/StoreSignals.hpp"

namespace kx7::zorvek::creditMenuService::service {

// The store service.
class IInAppPurchaseService {
  public:
    virtual ~IInAppPurchaseService() = default;
    virtual void initialize() = 0;
    virtual bool connected() const = 0;
    virtual void purchase(const std::string& productId) = 0;
    virtual void consume(const std::string& productId) = 0;
    // One dispatch per finished purchase.
    virtual std::shared_ptr<signal::IOSinAppPurchaseSucceed> iOSinAppPurchaseSucceed() const = 0;
};

}  // namespace kx7::zorvek::creditMenuService::service
