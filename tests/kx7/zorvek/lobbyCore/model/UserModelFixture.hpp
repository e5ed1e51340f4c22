/*
 * Gives tests a user model in its own lobby context and turns the signals around it into lines of
 * text. SetUp maps the signals and the model, the first call of model() builds the model and
 * attaches the listeners, and a test then compares log with the lines it expects. Values that the
 * model should find at its start must be written with store() before that first call. onDisk()
 * goes the other way and reads what was saved.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "platform/inject/Context.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace usermodeltest {

namespace model = kx7::zorvek::lobbyCore::model;
namespace sig = kx7::zorvek::lobbyCore::signal;
using platform::runtime::LocalStore;

// A user model in a lobby context of its own, on a fresh storage folder, with every signal it
// dispatches written into log (with the login type in force for "InitiateLogin").
class UserModelFixture : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        // The base is set up first and torn down last, so the context lives entirely within it.
        LobbyStartFixture::SetUp();
        context = platform::inject::Context::create();
        auto& in = context->injector();
        // Mapped as singletons so that the listeners added in model() sit on the same signal
        // objects that the user model dispatches.
        in.mapSingleton<sig::InitiateLogin>();
        in.mapSingleton<sig::vo::SaveUserPreferences>();
        in.mapSingleton<sig::RegisterFacebookAccount>();
        in.mapSingleton<sig::ExecuteKeepAliveServiceEvents>();
        in.mapSingleton<sig::TestForInboxNotification>();
        in.mapSingleton<sig::UserGamesInfoUpdated>();
        in.mapSingleton<sig::LoginAction>();
        in.mapSingleton<sig::UpdateProgressBarWhenNewLevel>();
        in.mapSingleton<sig::UpdateProgressBarWhenNewPlayerLevel>();
        in.mapSingleton<sig::UpdateCreditMenuViewProducts>();
        in.mapSingleton<model::UserModel>();
        context->initialize();
    }
    void TearDown() override {
        // The model is let go before its context is destroyed.
        user.reset();
        context->destroy();
        LobbyStartFixture::TearDown();
    }

    // Built on first use, so that a test can fill the store first.
    model::UserModel& model() {
        // The listeners are attached once, together with the build; a second round would write
        // each line twice. Whatever the model dispatches while being constructed comes too early
        // for the log.
        if (!user) {
            auto& in = context->injector();
            user = in.getInstance<model::UserModel>();
            in.getInstance<sig::InitiateLogin>()->add(
                [this] { log.push_back("InitiateLogin:" + user->loginTypeAction()); });
            in.getInstance<sig::vo::SaveUserPreferences>()->add(
                [this](const std::string& id) { log.push_back("SaveUserPreferences:" + id); });
            in.getInstance<sig::RegisterFacebookAccount>()->add(
                [this] { log.push_back("RegisterFacebookAccount"); });
            in.getInstance<sig::ExecuteKeepAliveServiceEvents>()->add([this] {
                // Names are joined with a leading comma: two names a and b give
                // "ExecuteEvents,a,b", and an empty list gives "ExecuteEvents".
                std::string names;
                for (const auto& name : user->actionToProcess()) {
                    names += "," + name;
                }
                log.push_back("ExecuteEvents" + names);
            });
            in.getInstance<sig::TestForInboxNotification>()->add(
                [this] { log.push_back("TestForInbox"); });
            in.getInstance<sig::UserGamesInfoUpdated>()->add(
                [this] { log.push_back("UserGamesInfoUpdated"); });
            in.getInstance<sig::LoginAction>()->add(
                [this](const std::shared_ptr<kx7::zorvek::loginService::vo::LoggedInVO>& vo) {
                    log.push_back("LoginAction:" + vo->loginType());
                });
            in.getInstance<sig::UpdateProgressBarWhenNewLevel>()->add([this] {
                // Reads the level held at the moment of the dispatch, so the line shows whether
                // the model had already replaced it. Level 4 gives "NewLevelBar:4", no level gives
                // "NewLevelBar:".
                const auto& level = user->currentGameLevelVO();
                log.push_back("NewLevelBar:" +
                              (level ? std::to_string(level->currentLevel()) : std::string()));
            });
            in.getInstance<sig::UpdateProgressBarWhenNewPlayerLevel>()->add(
                [this] { log.push_back("NewPlayerLevelBar"); });
            in.getInstance<sig::UpdateCreditMenuViewProducts>()->add(
                [this] { log.push_back("UpdateCreditMenuViewProducts"); });
            // From here on the signals are members of the user model itself, not objects from the
            // injector.
            user->exitGameEmergency.add(
                [this](const std::string& code) { log.push_back("exitGameEmergency:" + code); });
            user->resetVariablesAfterLogin.add(
                [this] { log.push_back("resetVariablesAfterLogin"); });
            user->openRegistrationWindow.add([this](const std::string& screen) {
                log.push_back("openRegistrationWindow:" + screen);
            });
            user->userDataUpdated.add([this] { log.push_back("userDataUpdated"); });
            user->facebookFriendsUpdated.add([this] { log.push_back("facebookFriendsUpdated"); });
            // The cast drops the fraction, so 300.0 is logged as "300" and not "300.000000".
            user->maxBetLoaded.add(
                [this](double bet) { log.push_back("maxBetLoaded:" + std::to_string(int(bet))); });
        }
        return *user;
    }

    static std::shared_ptr<LocalStore> plain() { return LocalStore::get("QuilloFun"); }
    static std::shared_ptr<LocalStore> secret() {
        return LocalStore::getProtected("QuilloFunProtected");
    }
    // Writes the user store as an earlier run left it.
    static void store(const nlohmann::json& values) {
        auto s = plain();
        for (const auto& [key, value] : values.items()) {
            s->set(key, value);
        }
        // Written out at once, so that the values are still found after the cached stores are
        // dropped.
        s->flush();
    }
    // What a new run finds on disk.
    static nlohmann::json onDisk(const std::string& key) {
        // Without dropping the cache, plain() could return the store still held in memory, and a
        // value that was set but not written would pass for a saved one.
        LocalStore::resetCacheForTests();
        return plain()->value(key);
    }

    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<model::UserModel> user;
    // Lines in order of dispatch. Tests clear it after their preparations when those dispatch
    // signals too.
    std::vector<std::string> log;
};

}  // namespace usermodeltest
