/*
 * Prepares an injection context around a given transport, so that a test can run the account
 * service without wiring it up itself. The mappings go in first, then the context is initialized
 * and returned, and the caller gets the service, the model and the signals from its injector. They
 * are mapped as singletons, so a listener added by a test sits on the same signal object the
 * service is given.
 */
#pragma once

#include <memory>
#include <utility>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace lobbytest {

// An initialized context (tracing at debug level) with the account service on the given
// transport, the user model and every signal the service is made with.
inline std::shared_ptr<platform::inject::Context> accountServiceContext(
    std::shared_ptr<vuvizodizav::net::IService> transport) {
    namespace lc = kx7::zorvek::lobbyCore;
    namespace ls = lc::signal;
    namespace svs = lc::service::signal;
    auto context = platform::inject::Context::create();
    context->setLogLevel(platform::inject::kLogDebug);
    auto& in = context->injector();
    // The pointer is moved into the injector, so the parameter is empty from here on.
    in.mapValue<vuvizodizav::net::IService>(std::move(transport));
    in.mapSingleton<lc::model::UserModel>();
    in.mapSingleton<svs::LoggedInSignal>();
    in.mapSingleton<svs::RegistrationResponse>();
    in.mapSingleton<svs::MessageReceivedWithId>();
    in.mapSingleton<ls::PromoCodeCheckReceived>();
    in.mapSingleton<ls::FacebookLoginChecked>();
    in.mapSingleton<ls::UserEmailLoginChecked>();
    in.mapSingleton<ls::ServiceRetryAttempt>();
    in.mapSingleton<ls::ServiceRetryFail>();
    in.mapSingleton<ls::UpdateRequestBuffer>();
    in.mapSingleton<ls::RegisterFacebookAccount>();
    in.mapSingleton<kx7::zorvek::mobileLobby::signal::HandleRetryMessageErrorByActionTypeSignal>();
    in.mapSingleton<kx7::zorvek::facebookService::mobile::signal::RegistrationStatusMessage>();
    // Mapped under its interface, which is the type a caller has to ask for.
    in.mapSingletonOf<lc::service::IUserServerService,
                      kx7::zorvek::mobileLobby::service::QuilloServerService>();
    context->initialize();
    return context;
}

}  // namespace lobbytest
