#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/signal/NetworkStatusVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/signals/Signal.hpp"

// The network state, resends of server messages and server errors.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

class CheckNetwork : public Signal<> {};
class NetworkStatus : public Signal<std::shared_ptr<NetworkStatusVO>> {};
// Connected.
class UpdateIconsState : public Signal<bool> {};
class RestartServiceMessagesAfterNetworkLost : public Signal<> {};
// The message id being resent.
class ServiceRetryAttempt : public Signal<std::string> {};
// The message id given up. Every dispatcher passes it, so it is declared as the payload here.
class ServiceRetryFail : public Signal<std::string> {};
class ServiceErrorCodeSignal : public Signal<std::shared_ptr<vo::HandleErrorCodeVO>> {};

}  // namespace kx7::zorvek::lobbyCore::signal
