#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "platform/inject/Context.hpp"
#include "vuvizodizav/net/WebService.hpp"

namespace lobbytest {

// A lobby service on the real transport against the loopback server. SetUp maps the transport,
// the user model and the error signal; the test maps the rest and then calls startContext().
class LoopbackServiceFixture : public LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        server.start(0);
        pump_.watch(server);
        transport = std::make_shared<vuvizodizav::net::WebService>(server.rootUrl());
        context = platform::inject::Context::create();
        auto& in = context->injector();
        in.mapValue<vuvizodizav::net::IService>(transport);
        in.mapSingleton<kx7::zorvek::lobbyCore::model::UserModel>();
        in.mapSingleton<kx7::zorvek::lobbyCore::signal::ServiceErrorCodeSignal>();
    }
    void TearDown() override {
        context->destroy();
        server.stop();
        LobbyStartFixture::TearDown();
    }

    // Initializes the context and keeps each error reported as "source:code".
    void startContext() {
        namespace lc = kx7::zorvek::lobbyCore;
        context->initialize();
        context->injector().getInstance<lc::signal::ServiceErrorCodeSignal>()->add(
            [this](const std::shared_ptr<lc::signal::vo::HandleErrorCodeVO>& vo) {
                errors.push_back(vo->sourceName() + ":" + vo->errorCode());
            });
    }
    std::shared_ptr<kx7::zorvek::lobbyCore::model::UserModel> user() {
        return context->injector().getInstance<kx7::zorvek::lobbyCore::model::UserModel>();
    }

    devserver::Server server;
    std::shared_ptr<vuvizodizav::net::WebService> transport;
    std::shared_ptr<platform::inject::Context> context;
    std::vector<std::string> errors;
};

}  // namespace lobbytest
