// The login service between the lobby and the social network: start-up, social login and
// logout requests, and what a logout reported by the social network leads to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookService/mobile/FacebookServiceMobile.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"

namespace {

namespace fb = kx7::zorvek::facebookService;
namespace login = kx7::zorvek::loginService;
using platform::native::SocialEvent;

// Records the steps the service asks of the player's model, in one list with the
// registration checks, so their order shows.
class RecordingUserModel : public login::ILoginUserModel {
  public:
    // Keeps a reference to the caller's list, which has to outlive the model.
    explicit RecordingUserModel(std::vector<std::string>& steps) : steps_(steps) {}
    // Leaves no entry, so a token passed on during a login cannot disturb the exact lists the
    // tests compare.
    void setUserAccessToken(std::string) override {}
    void logOutComplete() override { steps_.emplace_back("logOutComplete"); }
    // The code becomes part of the entry, so a test sees the argument as well as the call: code 0
    // is recorded as "reInitiateLogin 0".
    void reInitiateLogin(const std::string& code) override {
        steps_.push_back("reInitiateLogin " + code);
    }
    std::string deviceID() const override { return "dev-1"; }
    void startRegistrationProcess() override { steps_.emplace_back("startRegistrationProcess"); }
    std::string loginTypeAction() const override { return type; }

    // Set by a test before it reports a logout; the service's reaction depends on it.
    std::string type;

  private:
    std::vector<std::string>& steps_;
};

class LoginServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fake network is installed before the context can make a service that would look for
        // it.
        platform::native::NativeServices::install(native);
        context = platform::inject::Context::create();
        auto& in = context->injector();
        in.mapValue<login::ILoginUserModel>(userModel);
        in.mapSingleton<login::signal::RegisterDevice>();
        in.mapSingleton<kx7::zorvek::lobbyCore::service::signal::LoggedInSignal>();
        in.mapSingleton<fb::mobile::signal::RegistrationStatusMessage>();
        in.mapSingletonOf<fb::core::IFacebookService, fb::mobile::FacebookServiceMobile>();
        in.mapSingletonOf<login::service::ILoginService, login::service::LoginService>();
        context->initialize();
        // The count is read when the signal comes, so the entry tells whether the check ran before
        // or after the extension was initialised. The listener is added before the service is
        // asked for, so no check is missed.
        in.getInstance<login::signal::RegisterDevice>()->add([this] {
            steps.push_back("RegisterDevice (extension initialised " +
                            std::to_string(native->initCalls) + ")");
        });
        service = in.getInstance<login::service::ILoginService>();
    }
    // The service and the context are released while the fake network is still installed, and the
    // network is taken out last.
    void TearDown() override {
        service.reset();
        context->destroy();
        platform::native::NativeServices::reset();
    }

    // Must stay above userModel: members are initialised in the order of declaration, and the
    // model takes a reference to this list.
    std::vector<std::string> steps;
    std::shared_ptr<RecordingUserModel> userModel = std::make_shared<RecordingUserModel>(steps);
    std::shared_ptr<platform::native::FakeSocialNetwork> native =
        std::make_shared<platform::native::FakeSocialNetwork>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<login::service::ILoginService> service;
};

using Steps = std::vector<std::string>;

TEST_F(LoginServiceTest, EachStartChecksTheRegistrationFirstAndListensForLogoutOnce) {
    service->initialize();
    service->initialize();
    // The first start signals at count 0 and initialises the extension afterwards. The second
    // signals at 1, and the logout below still finds 1, so a second start does not initialise it
    // again.
    EXPECT_EQ(steps, (Steps{"RegisterDevice (extension initialised 0)",
                            "RegisterDevice (extension initialised 1)"}));

    // The social network's events are heard once a login has set up its listeners; one
    // logout must then lead to one reaction.
    service->login(std::make_shared<login::vo::LoginVO>(true, "facebook"));
    // Drops the entries of the two starts, so what remains was caused by the logout.
    steps.clear();
    userModel->type = "deviceID";
    native->emit(SocialEvent::LoggedOut);
    // The whole list is compared, so a listener added twice by the two starts would show up as
    // repeated entries.
    EXPECT_EQ(steps,
              (Steps{"RegisterDevice (extension initialised 1)", "startRegistrationProcess"}));
}

TEST_F(LoginServiceTest, ASocialLogoutLogsAnEmailUserInAgainAndSendsOthersToRegistration) {
    // A login type and the complete list of steps a logout must cause under it. An email user gets
    // one step and no registration check; the other types, the empty one included, get the check
    // and then the registration.
    struct Case {
        const char* type;
        Steps expected;
    };
    const Case cases[] = {
        {"UserEmailPwd", {"reInitiateLogin 0"}},
        {"deviceID", {"RegisterDevice (extension initialised 1)", "startRegistrationProcess"}},
        {"facebook", {"RegisterDevice (extension initialised 1)", "startRegistrationProcess"}},
        {"", {"RegisterDevice (extension initialised 1)", "startRegistrationProcess"}},
    };
    service->initialize();
    service->login(std::make_shared<login::vo::LoginVO>(true, "facebook"));
    // One service goes through all the cases after a single login, so its listener must survive
    // each logout, and the type must be asked for afresh each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        userModel->type = c.type;
        steps.clear();
        native->emit(SocialEvent::LoggedOut);
        EXPECT_EQ(steps, c.expected);
    }
}

TEST_F(LoginServiceTest, OnlyASocialLoginReachesTheSocialNetwork) {
    for (const char* type : {"email", "AutoLogin", "LoginCanceled", "LogOut", ""}) {
        service->login(std::make_shared<login::vo::LoginVO>(true, type));
    }
    // A null request is allowed and must pass without reaching the network, like the other types
    // above.
    service->login(nullptr);
    EXPECT_TRUE(native->logins.empty());

    service->login(std::make_shared<login::vo::LoginVO>(true, "facebook"));
    // The count includes the calls before, so it also confirms that none of them was stored late.
    EXPECT_EQ(native->logins.size(), 1u);
}

// The fake counts the call but reports no logout by itself, which is why the list stays empty;
// emit is what brings the reaction in the other tests.
TEST_F(LoginServiceTest, LogOutAsksTheSocialNetworkAndWaitsForItsEvent) {
    service->logOut();
    EXPECT_EQ(native->logoutCalls, 1);
    EXPECT_TRUE(steps.empty()) << "the reaction comes with the network's logout event";
}

TEST_F(LoginServiceTest, GivesTheLobbysLoggedInSignalAndNoUserDataSignal) {
    // Compares the pointers: the service must hand out the very signal the injector holds, or
    // lobby listeners would wait on a different object.
    EXPECT_EQ(
        service->loggedInSignal(),
        context->injector().getInstance<kx7::zorvek::lobbyCore::service::signal::LoggedInSignal>());
    EXPECT_EQ(service->userDataRecieved(), nullptr);
}

}  // namespace
