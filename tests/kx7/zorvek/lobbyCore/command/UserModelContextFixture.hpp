#pragma once

#include <memory>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/inject/Context.hpp"

namespace lobbytest {

// A context with the user model for command tests. SetUp maps the model; the test maps its own
// parts and commands and then calls startContext().
class UserModelContextFixture : public LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        context = platform::inject::Context::create();
        context->injector().mapSingleton<kx7::zorvek::lobbyCore::model::UserModel>();
    }
    void TearDown() override {
        userModel.reset();
        context->destroy();
        LobbyStartFixture::TearDown();
    }

    void startContext() {
        context->initialize();
        userModel = get<kx7::zorvek::lobbyCore::model::UserModel>();
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }

    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<kx7::zorvek::lobbyCore::model::UserModel> userModel;
};

}  // namespace lobbytest
