#pragma once

#include <memory>

#include "kx7/zorvek/mobileMenuCore/signal/MenuCoreSignals.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::mobileMenuCore {

// The side menu's configuration of the lobby context, processed first: the menu's view
// mediators, its two commands and its singletons.
class MenuConfig {
  public:
    explicit MenuConfig(platform::inject::Injector& in);
    void configure();

    std::shared_ptr<signal::CultureChange> getCultureSignal() const;
    std::shared_ptr<signal::EnableMenu> getEnableSignal() const;
    std::shared_ptr<signal::DisableMenu> getDisableSignal() const;

  private:
    platform::inject::Injector& mInjector;
};

}  // namespace kx7::zorvek::mobileMenuCore
