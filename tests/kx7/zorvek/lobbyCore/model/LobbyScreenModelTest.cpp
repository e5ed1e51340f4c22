/*
 * Checks which screen the lobby shows, which one it goes back to, and what is announced on the
 * way. A request passes the inbox test before the screen is announced, and a daily spin already
 * used turns the wheel into the lobby. Outcomes of a social login and changes of culture reach the
 * model once the login service has been handed over; they change the sign-in text, and a failed or
 * ended login also leads back to the previous screen. The tests read all this from logs filled by
 * listeners.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "platform/inject/Injector.hpp"

namespace {

namespace sig = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::AppSettingsModel;
using kx7::zorvek::lobbyCore::model::LobbyScreenModel;
using kx7::zorvek::loginService::vo::LoggedInVO;
using Log = std::vector<std::string>;

// A screen model in an injector of its own, with everything it announces written to one log in
// the order it happened.
class LobbyScreenModelTest : public ::testing::Test {
  protected:
    LobbyScreenModelTest() {
        // The signals are singletons, so that the model announces on the very objects the
        // listeners below are added to.
        injector->mapSingleton<AppSettingsModel>();
        injector->mapSingleton<sig::SetTextByCategory>();
        injector->mapSingleton<sig::EnableMenuCategory>();
        injector->mapSingleton<sig::DisableMenuCategory>();
        injector->mapSingleton<sig::LoginActionComplete>();
        injector->mapSingleton<sig::TestForInboxNotification>();
        settings = injector->getInstance<AppSettingsModel>();
        model = injector->instantiate<LobbyScreenModel>();

        keep.emplace_back(injector->getInstance<sig::TestForInboxNotification>()->add(
            [this] { log.push_back("inbox"); }));
        keep.emplace_back(injector->getInstance<sig::SetTextByCategory>()->add(
            [this](const std::shared_ptr<kx7::zorvek::mobileMenu::MenuCategoryVO>& vo) {
                log.push_back("text " + vo->category() + " " + vo->text().value_or("<none>"));
            }));
        keep.emplace_back(injector->getInstance<sig::EnableMenuCategory>()->add(
            [this](const std::string& id) { log.push_back("enable " + id); }));
        keep.emplace_back(injector->getInstance<sig::DisableMenuCategory>()->add(
            [this](const std::string& id) { log.push_back("disable " + id); }));
        // This signal and the next belong to the model itself, so screens shown by another model
        // instance do not enter this log.
        keep.emplace_back(model->showScreenSignal().add(
            [this](const std::shared_ptr<kx7::zorvek::lobbyCore::model::vo::ShowScreenVO>& vo) {
                log.push_back("show " + vo->screenName() + "|" + vo->screenState());
            }));
        keep.emplace_back(
            model->facebookScreenStatusUpdated().add([this] { log.push_back("loading"); }));
    }

    // The model only keeps the login service; handing it over is what matters here.
    void follow() { model->setLoginToFacebookRequested(nullptr); }
    void loginOutcome(const std::string& type) {
        injector->getInstance<sig::LoginActionComplete>()->dispatch(
            std::make_shared<LoggedInVO>(type));
    }
    // Empties the log while returning it, so that a check covers what happened since the last one.
    Log take() { return std::exchange(log, {}); }

    std::shared_ptr<platform::inject::Injector> injector = platform::inject::Injector::create();
    std::shared_ptr<AppSettingsModel> settings;
    std::shared_ptr<LobbyScreenModel> model;
    Log log;
    // Declared after the log, so the connections are gone before the log they write to.
    std::vector<platform::signals::ScopedConnection> keep;
};

TEST_F(LobbyScreenModelTest, ScreenChangeRunsTheInboxTestFirstAndTheActiveScreenAgainNothing) {
    EXPECT_EQ(model->initialScreen(), "Lobby");
    // The initial screen is just a name until someone asks for it; no screen is active yet.
    EXPECT_EQ(model->screenActive(), "");

    model->showScreen("Lobby");
    model->showScreen("App Settings");
    EXPECT_EQ(take(), (Log{"inbox", "show Lobby|", "inbox", "show App Settings|"}));
    EXPECT_EQ(model->previousScreenActive(), "Lobby");

    // Asking for the active screen must leave the previous one alone. If it were moved along, "App
    // Settings" would become its own way back.
    model->showScreen("App Settings");
    EXPECT_EQ(take(), Log{});
    EXPECT_EQ(model->previousScreenActive(), "Lobby");
}

TEST_F(LobbyScreenModelTest, WithTheDailySpinUsedTheWheelGivesWayToTheLobby) {
    // Asked for from the lobby: the lobby is announced again and stays the previous screen.
    model->showScreen("Lobby");
    // Also logs "disable cat3", which the take() below drops.
    model->setDailySpinUsed(true);
    take();
    // A plain second request for "Lobby" would be ignored, as the lobby is active. The request for
    // the wheel is not: it is turned into the lobby and announced all the same.
    model->showScreen("Wheel Of Fortune");
    EXPECT_EQ(take(), (Log{"inbox", "show Lobby|"}));
    EXPECT_EQ(model->screenActive(), "Lobby");
    EXPECT_EQ(model->previousScreenActive(), "Lobby");

    // Left after the spin was used: the lobby, not the wheel, is the way back.
    model->setDailySpinUsed(false);
    // With the spin unused the wheel really becomes the active screen; the flag changes while it
    // is shown, and the replacement happens on leaving it.
    model->showScreen("Wheel Of Fortune");
    model->setDailySpinUsed(true);
    model->showScreen("App Settings");
    EXPECT_EQ(model->previousScreenActive(), "Lobby");
}

TEST_F(LobbyScreenModelTest, FlagsWithSideEffectsAnnounceThem) {
    // Setting the same value twice announces it twice, so there is no check for a change. The two
    // setFirstTimeLobby calls below, in contrast, give one "inbox" between them.
    model->setDailySpinUsed(true);
    model->setDailySpinUsed(true);
    model->setDailySpinUsed(false);
    model->setFirstTimeLobby(false);
    model->setFirstTimeLobby(true);
    model->setIsLoading(true);
    EXPECT_EQ(take(), (Log{"disable cat3", "disable cat3", "enable cat3", "inbox", "loading"}));
}

TEST_F(LobbyScreenModelTest, FollowsLoginsAndSettingsOnlyOnceTheLoginServiceIsSet) {
    loginOutcome("facebook");
    // Not announced yet, but not lost: after follow() the first sign-in text is already the
    // Spanish one, because the culture is read when the text is needed.
    settings->setCulture("es-ES");
    EXPECT_EQ(take(), Log{});
    EXPECT_FALSE(model->loggedIn());

    follow();
    follow();  // a second hand-over must not double the listeners
    loginOutcome("facebook");
    EXPECT_TRUE(model->loggedIn());
    settings->setCulture("gr-GR");
    // There is no text for this culture, so the category is announced without one instead of
    // keeping the Greek text.
    settings->setCulture("fr-FR");
    EXPECT_EQ(take(), (Log{"text cat2 Mi Perfil", "text cat2 Το προφίλ μου", "text cat2 <none>"}));
}

TEST_F(LobbyScreenModelTest, FailedOrEndedSocialLoginGoesBackToThePreviousScreen) {
    for (const std::string type : {"LogOut", "LoginCanceled", "LoginFailed"}) {
        SCOPED_TRACE(type);
        // A new model for each outcome, so no state carries over. The fixture's own model has not
        // been given the login service here and does not react to the outcomes.
        auto fresh = injector->instantiate<LobbyScreenModel>();
        fresh->setLoginToFacebookRequested(nullptr);
        Log shown;
        platform::signals::ScopedConnection c = fresh->showScreenSignal().add(
            [&](const auto& vo) { shown.push_back(vo->screenName()); });
        fresh->showScreen("App Settings");
        // Makes "App Settings" the previous screen, the one the outcome has to lead back to.
        fresh->showScreen("login");
        // Set by hand, so that the false checked below must come from the outcome and not from the
        // starting value.
        fresh->setLoggedIn(true);
        shown.clear();

        loginOutcome(type);
        EXPECT_FALSE(fresh->loggedIn());
        EXPECT_EQ(shown, Log{"App Settings"});
    }
}

TEST_F(LobbyScreenModelTest, WithNoPreviousScreenTheLobbyIsTheWayBack) {
    follow();
    // The way back is the screen already active, so the request falls under the rule that the
    // active screen is not announced again.
    model->showScreen("Lobby");
    take();
    // The lobby is already shown: nothing is announced but the sign-in text.
    loginOutcome("LogOut");
    EXPECT_EQ(take(), Log{"text cat2 Sign into Facebook"});
    EXPECT_EQ(model->previousScreenActive(), "Lobby");
}

}  // namespace
