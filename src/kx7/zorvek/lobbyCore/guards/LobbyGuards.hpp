/*
 * Guards that answer yes or no through approve(), from an object they take out of the injector
 * when built. One asks the network service; the others compare the name of the injected header
 * button with a name fixed at compile time.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyHeaderButton.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::guards {

// Approves while the device reports a connection.
class CheckConnectionGuard : public platform::inject::Guard {
  public:
    explicit CheckConnectionGuard(platform::inject::Injector& in)
        : mNetwork(in.getInstance<service::INetworkInfoService>()) {}
    // The service is asked on every call and nothing is remembered, so the answer can change
    // between two calls.
    bool approve() override { return mNetwork->isConnected(); }

  private:
    std::shared_ptr<service::INetworkInfoService> mNetwork;
};

// Approves the header button of one name: the three header mediators each take one button.
template <const char* Name>
class HeaderButtonNameGuard : public platform::inject::Guard {
  public:
    explicit HeaderButtonNameGuard(platform::inject::Injector& in)
        : mButton(in.getInstance<view::LobbyHeaderButton>()) {}
    bool approve() override { return mButton->name() == Name; }

  private:
    std::shared_ptr<view::LobbyHeaderButton> mButton;
};

// Named arrays, because a string literal cannot be a template argument of type const char*. Being
// inline, each is one object across all translation units, so the guard types built on them match
// everywhere.
inline constexpr char kCreditsButton[] = "creditsButton";
inline constexpr char kFreeCreditsButton[] = "freeCreditsButton";
inline constexpr char kPlayerLevel[] = "playerLevel";

class CheckForCreditMeterGuard : public HeaderButtonNameGuard<kCreditsButton> {
  public:
    using HeaderButtonNameGuard::HeaderButtonNameGuard;
};
class CheckForFreeCreditsButtonGuard : public HeaderButtonNameGuard<kFreeCreditsButton> {
  public:
    using HeaderButtonNameGuard::HeaderButtonNameGuard;
};
class CheckForPlayerLevelButtonGuard : public HeaderButtonNameGuard<kPlayerLevel> {
  public:
    using HeaderButtonNameGuard::HeaderButtonNameGuard;
};

}  // namespace kx7::zorvek::lobbyCore::guards
