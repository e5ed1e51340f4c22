#pragma once

// The whole lobby context against the in-process loopback server, on the manual clock, with a
// guest that can be logged in.
#include <gtest/gtest.h>

#include <memory>

#include "devserver/Actions.hpp"
#include "devserver/Server.hpp"
#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "platform/native/SocialNetwork.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace lobbytest {

class GuestLobbyFixture : public LobbyContextFixture {
  protected:
    void SetUp() override {
        LobbyContextFixture::SetUp();
        devserver::registerDefaultActions(server);
        server.start();
        pump_.watch(server);
        auto url = platform::runtime::LocalStore::get("serverURL");
        url->set("serverURL", server.rootUrl());
        url->flush();
        platform::native::NativeServices::install(
            std::make_shared<platform::native::FakeSocialNetwork>());
    }
    void TearDown() override {
        LobbyContextFixture::TearDown();
        server.stop();
    }
    // Starts the lobby's services and asks for a guest's registration.
    void registerGuest() {
        namespace ls = kx7::zorvek::lobbyCore::signal;
        get<ls::InitializeQuilloServices>()->dispatch();
        get<ls::vo::UserRegistration>()->dispatch(
            std::make_shared<kx7::zorvek::lobbyCore::view::vo::RegistrationVO>(
                "guest_registration"));
    }
    // Starts the lobby and waits for the guest's first player info.
    void logInAsGuest() {
        start();
        registerGuest();
        ASSERT_TRUE(pumpUntil(
            [&] { return get<kx7::zorvek::lobbyCore::model::UserModel>()->firstCallReceived(); }));
    }

    devserver::Server server;
};

}  // namespace lobbytest
