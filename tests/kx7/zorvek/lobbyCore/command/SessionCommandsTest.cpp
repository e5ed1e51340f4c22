// From start-up to a logged-in user: the session start, the registration window's buttons, the
// registration results and the post-login sequence, with the real user and keep-alive models and
// recording stand-ins for every service.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/command/InitializeQuilloServicesCommand.hpp"
#include "kx7/zorvek/lobbyCore/command/SessionStartCommands.hpp"
#include "kx7/zorvek/lobbyCore/guards/LobbyGuards.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/INetworkInfoService.hpp"
#include "kx7/zorvek/lobbyCore/service/ServerServices.hpp"
#include "kx7/zorvek/lobbyCore/service/signal/ServiceSignals.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/RegistrationResponseVO.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/LoginSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/PurchaseSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/RegistrationSignals.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/ViewVOs.hpp"
#include "kx7/zorvek/loginService/service/LoginService.hpp"
#include "kx7/zorvek/loginService/signal/LoginServiceSignals.hpp"
#include "kx7/zorvek/mobileLobby/command/RegistrationCommands.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "kx7/zorvek/mobileLobby/signal/MobileSignals.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace {

namespace inject = platform::inject;
namespace lc = kx7::zorvek::lobbyCore;
namespace ls = lc::signal;
using kx7::zorvek::facebookService::mobile::vo::PromoCodeValidationVO;
using kx7::zorvek::loginService::vo::LoggedInVO;
using lc::model::KeepAliveModel;
using lc::model::UserModel;
using lc::service::vo::RegistrationResponseVO;
using lc::view::vo::RegistrationVO;
using platform::runtime::LocalStore;
using Calls = std::vector<std::string>;

// Every call of the stand-ins below lands in one list, so tests can check the order across
// services.
struct CallLog {
    Calls calls;
    void add(std::string call) { calls.push_back(std::move(call)); }
    // Hands out the calls so far and leaves the list empty, so the next take() shows just what
    // happened in between. Tests also use it to throw away calls caused by their own preparation.
    Calls take() { return std::exchange(calls, {}); }
};

// Writes down the account requests with their arguments and answers none of them. A test that
// needs an answer dispatches the response signal itself.
class FakeAccount : public lc::service::IUserServerService {
  public:
    explicit FakeAccount(CallLog& log) : log_(log) {}
    // Without a device id the entry reads "registerUserWithDevice()", which is how a first run is
    // told from a returning guest.
    void registerUserWithDevice(const std::string& deviceId = "") override {
        log_.add("registerUserWithDevice(" + deviceId + ")");
    }
    std::shared_ptr<lc::service::signal::RegistrationResponse> registrationResponse()
        const override {
        return nullptr;
    }
    std::string deviceID() override { return "unique-id"; }
    void loginUserWithDeviceID(const std::string& id) override {
        log_.add("loginUserWithDeviceID(" + id + ")");
    }
    void loginUserWithFacebook(const std::string& token) override {
        log_.add("loginUserWithFacebook(" + token + ")");
    }
    void registerWithPromoCode(const std::string& code) override {
        log_.add("registerWithPromoCode(" + code + ")");
    }
    // The promo code is logged as it stands in the record at the time of the call, so a default
    // filled in beforehand shows up here.
    void registerUserWithEmailAndPassword(std::shared_ptr<RegistrationVO> vo) override {
        log_.add("registerUserWithEmailAndPassword(" + vo->email() + "," + vo->promoCode() + ")");
    }
    // The last value tells whether the password still has to be digested: true for one typed into
    // the form, false for one that is already stored as a digest.
    void loginUserWithEmailAndPWD(const std::string& email, const std::string& password,
                                  bool digestNeeded = false) override {
        log_.add("loginUserWithEmailAndPWD(" + email + "," + password + "," +
                 (digestNeeded ? "true" : "false") + ")");
    }
    void checkPromoCode(const std::string& code) override {
        log_.add("checkPromoCode(" + code + ")");
    }
    void addMessageRetryListeners() override {}
    void removeaMessageRetryListeners() override {}

  private:
    CallLog& log_;
};

class FakePlayerInfo : public lc::service::IGetPlayerInfoService {
  public:
    explicit FakePlayerInfo(CallLog& log) : log_(log) {}
    void initialize() override { log_.add("playerInfo.initialize"); }
    void updateCredits(std::shared_ptr<lc::service::vo::CreditPurchaseVO> = nullptr) override {}
    void updateWheelOfFortuneRemainingTime() override {}
    void updateFreeCreditsInfo() override {}
    void updateInfoAfterWheelOfFortune() override {}
    void requestAll_GetPlayerInfo_FirstCall() override {}
    // Logs the id attribute of the reply, which lets a test see which of two replies was handled;
    // a null reply is logged as "none".
    void handleFirstCallFromLogin(std::shared_ptr<lc::model::vo::XmlElement> reply) override {
        log_.add("handleFirstCallFromLogin(" +
                 std::string(reply ? reply->node().attribute("id").value() : "none") + ")");
    }

  private:
    CallLog& log_;
};

class FakeGameList : public lc::service::ILobbyGameListService {
  public:
    explicit FakeGameList(CallLog& log) : log_(log) {}
    void initialize() override {}
    void requestLobbyList() override { log_.add("requestLobbyList"); }

  private:
    CallLog& log_;
};

class FakeFriendsStatistics : public lc::service::IGetFacebookFriendStatisticsService {
  public:
    explicit FakeFriendsStatistics(CallLog& log) : log_(log) {}
    void initialize() override {}
    // An empty friends list gives "requestUserFriendsStatistics()", the text one of the tests
    // below counts.
    void requestUserFriendsStatistics(const std::string& friends = "") override {
        log_.add("requestUserFriendsStatistics(" + friends + ")");
    }

  private:
    CallLog& log_;
};

class FakePush : public kx7::zorvek::mobileLobby::service::IPushNotificationService {
  public:
    explicit FakePush(CallLog& log) : log_(log) {}
    void initializeService() override {}
    void registerPushNotificationInService() override {
        log_.add("registerPushNotificationInService");
    }

  private:
    CallLog& log_;
};

// Like the real one, its initialize runs the stored-registration check.
class FakeLoginService : public kx7::zorvek::loginService::service::ILoginService {
  public:
    // The signal is passed in from outside, because it has to be the instance that the command map
    // binds to the registration check.
    FakeLoginService(CallLog& log,
                     std::shared_ptr<kx7::zorvek::loginService::signal::RegisterDevice> check)
        : log_(log), check_(std::move(check)) {}
    // The entry is added before the dispatch, so a login sent by the check stands after
    // "loginService.initialize" in the list.
    void initialize() override {
        log_.add("loginService.initialize");
        check_->dispatch();
    }
    void login(std::shared_ptr<kx7::zorvek::loginService::vo::LoginVO> vo) override {
        log_.add("loginService.login(" + vo->loginType() + "," +
                 (vo->rememberMe() ? "true" : "false") + ")");
    }
    void logOut() override {}
    std::shared_ptr<lc::service::signal::LoggedInSignal> loggedInSignal() const override {
        return nullptr;
    }
    std::shared_ptr<kx7::zorvek::facebookService::mobile::signal::UserDataRecieved>
    userDataRecieved() const override {
        return nullptr;
    }

  private:
    CallLog& log_;
    std::shared_ptr<kx7::zorvek::loginService::signal::RegisterDevice> check_;
};

// The connection is a plain switch that tests flip between dispatches. Nothing is announced when
// it changes, so code under test sees the new state when it asks.
class FakeNetwork : public lc::service::INetworkInfoService {
  public:
    bool connected = true;
    bool isConnected() const override { return connected; }
    void setIsConnected(bool value) override { connected = value; }
    bool isConnectedWifi() const override { return false; }
    void updateInfo() override {}
    void setCheckNetwork(std::shared_ptr<ls::CheckNetwork>) override {}
    std::shared_ptr<ConnectionSignal> connectionInformationSignal() const override {
        return nullptr;
    }
    void setConnectionInformationSignal(std::shared_ptr<ConnectionSignal>) override {}
};

// Sends nothing. Of all the transport's calls, the handing over of the client id is the one that
// is logged, since its place among the service starts matters.
class FakeTransport : public vuvizodizav::net::IService {
  public:
    explicit FakeTransport(CallLog& log) : log_(log) {}
    void send(std::shared_ptr<vuvizodizav::net::Message>, const std::string&, int) override {}
    const std::string& rootURL() const override { return root_; }
    void setRootURL(const std::string& value) override { root_ = value; }
    const vuvizodizav::net::Header& defaultHeader() const override { return header_; }
    const std::string& requestMethod() const override { return root_; }
    void retryMessage(const std::string&) override {}
    void requestResendPendingMessages() override {}
    void cancelMessage(const std::string&) override {}
    void setGUID(const std::string& value) override { log_.add("setGUID(" + value + ")"); }

  private:
    CallLog& log_;
    std::string root_;
    vuvizodizav::net::Header header_;
};

// Logs the start of the service alone. When the keep-alive is armed and started is decided by the
// real KeepAliveModel, whose state and signal the tests read directly.
class FakeKeepAlive : public lc::service::IKeepAliveService {
  public:
    explicit FakeKeepAlive(CallLog& log) : log_(log) {}
    void requestKeepAlive() override {}
    void initialize() override { log_.add("keepAlive.initialize"); }
    void startRequestingKeepAlive() override {}
    void stopKeepAliveTimer() override {}

  private:
    CallLog& log_;
};

class FakeUserData : public lc::service::IUserDataManipulationService {
  public:
    explicit FakeUserData(CallLog& log) : log_(log) {}
    void initialize() override { log_.add("userData.initialize"); }
    void saveGameSettings(const lc::model::vo::GameSettingsVO&) override {}
    void saveAppSettings(const lc::model::vo::AppSettingsVO&) override {}
    void connectToFacebook(const std::string&, const std::string&) override {}
    void saveUserPreference(const nlohmann::json&) override {}
    void saveNickName() override {}

  private:
    CallLog& log_;
};

class FakeLobbyConfig : public lc::service::IGetLobbyConfigService {
  public:
    explicit FakeLobbyConfig(CallLog& log) : log_(log) {}
    void initialize() override {}
    void getLobbyConfigXML() override { log_.add("getLobbyConfigXML"); }

  private:
    CallLog& log_;
};

// Any signal or model nobody mapped becomes one instance of the context, as in the lobby.
class SingletonFallback : public inject::FallbackProvider {
  public:
    bool prepareNextRequest(const std::string&) override { return true; }
    // Maps the type first and then asks the same injector for it, so later requests find the
    // mapping and get the same instance. Were a new object returned each time, a listener added by
    // a test would sit on a different signal from the one a command dispatches.
    std::shared_ptr<void> apply(const inject::TypeInfo& type, inject::Injector& active,
                                const inject::InjectionRequest& request) override {
        // A type that cannot be constructed, such as an interface nobody mapped, yields null.
        if (!type.make) {
            return nullptr;
        }
        active.mapSingleton(type, request.name);
        return active.getInstance(type, request.name);
    }
};

// Runs the real commands, guards and models in a context of their own, with recorders in place of
// the services. A test prepares the store and the model, empties the log, dispatches one signal
// and compares the calls that follow.
class SessionCommandsTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        platform::native::NativeServices::install(device);
        device->id = "unique-id";
        // The sink holds a pointer to this fixture and must be taken out again before the fixture
        // ends, which TearDown does.
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { logLines.emplace_back(line); });

        context = inject::Context::create();
        context->setLogLevel(inject::kLogDebug);
        auto& in = context->injector();
        // Has to come before the first request for an unmapped type, which is the RegisterDevice
        // signal fetched for the login service below.
        in.setFallbackProvider(std::make_shared<SingletonFallback>());
        in.mapValue<lc::service::IUserServerService>(std::make_shared<FakeAccount>(log));
        in.mapValue<lc::service::IGetPlayerInfoService>(std::make_shared<FakePlayerInfo>(log));
        in.mapValue<lc::service::ILobbyGameListService>(std::make_shared<FakeGameList>(log));
        in.mapValue<lc::service::IGetFacebookFriendStatisticsService>(
            std::make_shared<FakeFriendsStatistics>(log));
        in.mapValue<kx7::zorvek::mobileLobby::service::IPushNotificationService>(
            std::make_shared<FakePush>(log));
        // RegisterDevice is not mapped at this point, so the fallback makes it a singleton of the
        // context. The command map later binds its command to this signal, which is how the fake's
        // initialize reaches the real check.
        in.mapValue<kx7::zorvek::loginService::service::ILoginService>(
            std::make_shared<FakeLoginService>(
                log, in.getInstance<kx7::zorvek::loginService::signal::RegisterDevice>()));
        in.mapValue<lc::service::INetworkInfoService>(network);
        in.mapValue<vuvizodizav::net::IService>(std::make_shared<FakeTransport>(log));
        in.mapValue<lc::service::IKeepAliveService>(std::make_shared<FakeKeepAlive>(log));
        in.mapValue<lc::service::IUserDataManipulationService>(std::make_shared<FakeUserData>(log));
        in.mapValue<lc::service::IGetLobbyConfigService>(std::make_shared<FakeLobbyConfig>(log));

        auto& m = context->commandMap();
        m.map<ls::InitializeQuilloServices>()
            .toCommand<lc::command::InitializeQuilloServicesCommand>();
        m.map<kx7::zorvek::loginService::signal::RegisterDevice>()
            .toCommand<kx7::zorvek::mobileLobby::command::CheckForUserRegistrationCommand>();
        // The guard stops the whole command while offline, so neither a request nor any change to
        // the keep-alive takes place then.
        m.map<ls::InitiateLogin>()
            .toCommand<lc::command::InitiateLoginCommand>()
            .withGuards<lc::guards::CheckConnectionGuard>();
        m.map<ls::vo::UserRegistration>().toCommand<lc::command::UserRegistrationCommand>();
        m.map<lc::service::signal::RegistrationResponse>()
            .toCommand<lc::command::RegistrationResponseCommand>();
        m.map<lc::service::signal::LoggedInSignal>().toCommand<lc::command::UserLoggedInCommand>();
        m.map<kx7::zorvek::mobileLobby::signal::LoginDeviceID>()
            .toCommand<kx7::zorvek::mobileLobby::command::LoginDeviceIDCommand>();
        context->initialize();
        // Made after the command map, so that it dispatches the mapped signal instances.
        in.mapSingleton<UserModel>();
        // The login side asks for the user model under another interface. Mapping the existing
        // instance keeps both sides on one state, where a second model would not see the other's
        // changes.
        in.mapValue<kx7::zorvek::loginService::ILoginUserModel>(in.getInstance<UserModel>());

        // The signals the commands raise, as calls in the same list.
        get<ls::ValidatePromoCode>()->add([this](std::shared_ptr<ls::vo::PromoCodeVO> vo) {
            log.add("ValidatePromoCode(" + vo->promoCode() + "," +
                    std::to_string(vo->promoCodeType()) + ")");
        });
        get<ls::LoginAction>()->add([this](std::shared_ptr<LoggedInVO> vo) {
            log.add("LoginAction(" + vo->loginType() + ")");
        });
        get<ls::PromoCodeCheckReceived>()->add([this](std::shared_ptr<PromoCodeValidationVO> vo) {
            log.add("PromoCodeCheckReceived(" + vo->promoErrorCode() + "," +
                    vo->promoMessageText() + "," + vo->promoCode() + "," +
                    (vo->promoCodeValid() ? "true" : "false") + ")");
        });
        get<ls::CheckNetwork>()->add([this] { log.add("CheckNetwork"); });
        get<ls::CloseButtonsFreeCreditsCollected>()->add([this](bool value) {
            log.add(std::string("CloseButtons(") + (value ? "true" : "false") + ")");
        });
        get<ls::UpdateKeepAliveStatus>()->add([this](bool value) {
            log.add(std::string("UpdateKeepAliveStatus(") + (value ? "true" : "false") + ")");
        });
    }
    // The context goes first, while the log sink and the fake device are still in place for
    // anything its destruction may call. The sink and the device are then removed before the base
    // class cleans up.
    void TearDown() override {
        context->destroy();
        platform::core::setLogSink({});
        platform::native::NativeServices::reset();
        LobbyStartFixture::TearDown();
    }

    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    std::shared_ptr<UserModel> user() { return get<UserModel>(); }

    // Writes plain values into the user store as an earlier run left them.
    static void storeUser(const nlohmann::json& values) {
        auto store = LocalStore::get(UserModel::kStoreName);
        for (const auto& [key, value] : values.items()) {
            store->set(key, value);
        }
        store->flush();
    }
    // The record is shared and not copied, so a caller that keeps its pointer can see what the
    // command wrote into it.
    void register_(std::shared_ptr<RegistrationVO> vo) {
        get<ls::vo::UserRegistration>()->dispatch(std::move(vo));
    }
    // Stands for a finished login. The type "AutoLogin" is what the model reports as its login
    // type afterwards, whatever registration type is stored.
    void loggedIn() {
        get<lc::service::signal::LoggedInSignal>()->dispatch(
            std::make_shared<LoggedInVO>("AutoLogin"));
    }
    bool logged(const std::string& text) const {
        for (const auto& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The document ends on return, so the element is used after the document it was made from is
    // gone.
    static std::shared_ptr<lc::model::vo::XmlElement> element(const char* id) {
        pugi::xml_document doc;
        auto node = doc.append_child("message");
        node.append_attribute("id") = id;
        return std::make_shared<lc::model::vo::XmlElement>(node);
    }

    // The fakes keep references to this log. It is declared before the context, and members are
    // destroyed in reverse order, so it outlives the context that holds them.
    CallLog log;
    std::vector<std::string> logLines;
    std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
    std::shared_ptr<platform::native::FakeDeviceInfo> device =
        std::make_shared<platform::native::FakeDeviceInfo>();
    std::shared_ptr<inject::Context> context;
};

// --- Session start ---------------------------------------------------------------------------

TEST_F(SessionCommandsTest, StartRunsTheCheckThenHandsOverTheClientIdThenStartsServicesOnline) {
    struct Case {
        const char* what;
        bool online;
        Calls expected;
    };
    // Offline, the start still runs the registration check and hands over the client id; just the
    // services that need the server are left out. The online order is part of the expectation.
    const Case cases[] = {
        {"online",
         true,
         {"loginService.initialize", "setGUID(unique-id)", "playerInfo.initialize",
          "keepAlive.initialize", "userData.initialize", "getLobbyConfigXML"}},
        {"offline", false, {"loginService.initialize", "setGUID(unique-id)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both rows use one context and one store. The second start therefore finds the client id
        // that the first one stored.
        network->connected = c.online;
        get<ls::InitializeQuilloServices>()->dispatch();
        EXPECT_EQ(log.take(), c.expected);
    }
    // Stored on the first start only.
    int clientIdLines = 0;
    for (const auto& line : logLines) {
        clientIdLines += line.find("Client ID set") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(clientIdLines, 1);
}

TEST_F(SessionCommandsTest, StoredEmailAccountLogsInBeforeTheClientIdIsHandedOver) {
    // The password is given in its stored, digested form, which is why the login expected below
    // asks for no further digest.
    auto account = std::make_shared<RegistrationVO>("", "", "ann@example.com", "DIGEST==");
    account->setUsername("ann");
    user()->registerUserWithEmailPassword(account, true);
    user()->setFirstInstallation(true);
    // Drops whatever the preparation logged, so that index 0 is the first call of the start
    // itself.
    log.take();

    get<ls::InitializeQuilloServices>()->dispatch();
    const Calls calls = log.take();
    // Guards the indexing below. Further calls may follow, because the network is up and the
    // services start too, but they are of no interest here.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "loginService.initialize");
    EXPECT_EQ(calls[1], "loginUserWithEmailAndPWD(ann@example.com,DIGEST==,false)");
    EXPECT_EQ(calls[2], "setGUID(unique-id)");
    EXPECT_TRUE(user()->firstInstallation());  // an e-mail user's window stays closed
}

TEST_F(SessionCommandsTest, StartupCheckDecidesTheRegistrationWindowByStoredLoginType) {
    struct Case {
        const char* loginType;  // nullptr: nothing stored
        bool firstInstallation;
        bool facebookLogInToBeConfirmed;
    };
    // Without a login type, with an empty one or with a device account, the flag falls back to
    // false. Social and e-mail accounts keep it at true, and the social one also has its login
    // marked as still to be confirmed.
    const Case cases[] = {
        {nullptr, false, false},       {"", false, false},
        {"deviceID", false, false},    {"facebook", true, true},
        {"UserEmailPwd", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loginType ? c.loginType : "none");
        LocalStore::get(UserModel::kStoreName)->clear();
        // The flag starts as true in every row, so a false afterwards is the work of the check and
        // not a leftover or a default.
        storeUser({{"FirstInstallation", true}});
        if (c.loginType) {
            storeUser({{"RegistrationType", c.loginType}});
        }
        // The model outlives the row, and the social row would otherwise pass its true on to the
        // e-mail row.
        user()->setFacebookLogInToBeConfirmed(false);
        get<kx7::zorvek::loginService::signal::RegisterDevice>()->dispatch();
        EXPECT_EQ(user()->firstInstallation(), c.firstInstallation);
        EXPECT_EQ(user()->facebookLogInToBeConfirmed(), c.facebookLogInToBeConfirmed);
        // Stored, so the next start sees it too.
        EXPECT_EQ(LocalStore::get(UserModel::kStoreName)->value("FirstInstallation"),
                  c.firstInstallation);
    }
    EXPECT_TRUE(log.take().empty());  // no account here to log in with
}

// --- Login by stored login type ------------------------------------------------------------

TEST_F(SessionCommandsTest, InitiateLoginSendsByLoginTypeOnlyWhileConnected) {
    struct Case {
        const char* what;
        nlohmann::json store;
        std::string accessToken;
        bool online;
        Calls expected;
    };
    // A social login needs a token and sends nothing without one. The e-mail login has no such
    // condition: the row stores just the address, and the request goes out with an empty password.
    const Case cases[] = {
        {"device",
         {{"RegistrationType", "deviceID"}, {"DeviceId", "dev-7"}},
         "",
         true,
         {"loginUserWithDeviceID(dev-7)"}},
        {"social with token",
         {{"RegistrationType", "facebook"}},
         "TOKEN",
         true,
         {"loginUserWithFacebook(TOKEN)"}},
        {"social without token", {{"RegistrationType", "facebook"}}, "", true, {}},
        {"e-mail",
         {{"RegistrationType", "UserEmailPwd"}, {"UserMail", "bo@example.com"}},
         "",
         true,
         {"loginUserWithEmailAndPWD(bo@example.com,,false)"}},
        {"no login type", nlohmann::json::object(), "", true, {}},
        {"offline", {{"RegistrationType", "deviceID"}, {"DeviceId", "dev-7"}}, "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStore::get(UserModel::kStoreName)->clear();
        storeUser(c.store);
        // The command works from what the model holds, so the model is reloaded to replace the
        // previous row's login type and ids. The access token is not part of the stored values and
        // is set separately.
        user()->loadUserData();
        user()->setAccessToken(c.accessToken);
        network->connected = c.online;
        auto keepAlive = get<KeepAliveModel>();
        // Put back to true for each row, because a login started by an earlier row clears it.
        keepAlive->setUpdateKeepAliveAfterLogin(true);
        log.take();

        get<ls::InitiateLogin>()->dispatch();
        EXPECT_EQ(log.take(), c.expected);
        // A started login stops the keep-alive from being armed; a refused one leaves it be.
        keepAlive->triggerKeepAliveTimer();
        EXPECT_EQ(keepAlive->keepAliveInTrigger(), !c.online);
        // Disarms the timer that the offline row has started, so no timer is left running after
        // the row.
        keepAlive->stopKeepAlive();
    }
}

TEST_F(SessionCommandsTest, DeviceIdLoginUsesTheHeldDeviceId) {
    storeUser({{"DeviceId", "dev-3"}});
    user()->loadUserData();
    get<kx7::zorvek::mobileLobby::signal::LoginDeviceID>()->dispatch();
    EXPECT_EQ(log.take(), Calls{"loginUserWithDeviceID(dev-3)"});
    // A device login does not involve a password, and the model is expected to hold none
    // afterwards.
    EXPECT_EQ(user()->password(), "");
}

// --- Registration window buttons -----------------------------------------------------------

// What a button does to one of the user model's flags.
enum class Flag { kept, setTrue, setFalse };

TEST_F(SessionCommandsTest, RegistrationButtonsBecomeAccountActions) {
    // An empty promo code becomes "10K" for the social promo check and for play now, but stays
    // empty for send_promo_code. Play now takes the e-mail route when the record's type is
    // "email_registration". An e-mail login without address or password sends nothing, yet still
    // sets emailLoginRequest.
    struct Case {
        const char* what;
        RegistrationVO record;
        // A stored id turns the guest request from "registerUserWithDevice()" into
        // "registerUserWithDevice(dev-5)".
        const char* storedDeviceId;  // nullptr: a first run
        Calls expected;
        std::string promoCodeAfter;
        Flag emailLoginRequest;
        Flag facebookRegRequired;
    };
    auto form = [](const char* button, const char* promo = "", const char* email = "",
                   const char* password = "", const char* type = "") {
        return RegistrationVO(button, promo, email, password, password, "ann", type);
    };
    using enum Flag;
    // clang-format off
    const Case cases[] = {
        {"social promo check, no code", form("facebook_login_promocode"), nullptr,
         {"ValidatePromoCode(10K,1)"}, "10K", kept, kept},
        {"e-mail promo check", form("create_account_email", "SUMMER"), nullptr,
         {"ValidatePromoCode(SUMMER,1)"}, "SUMMER", kept, kept},
        {"social login", form("facebook_login"), nullptr,
         {"LoginAction(facebook)"}, "", kept, setTrue},
        {"play now, empty code", form("facebook_start_playing_now"), nullptr,
         {"registerWithPromoCode(10K)"}, "10K", kept, kept},
        {"play now after e-mail sign-up",
         form("facebook_start_playing_now", "", "ann@example.com", "secret1", "email_registration"),
         nullptr, {"registerUserWithEmailAndPassword(ann@example.com,10K)"}, "10K", setFalse, kept},
        {"promo code as typed", form("send_promo_code", "abc"), nullptr,
         {"registerWithPromoCode(abc)"}, "abc", kept, kept},
        {"promo code empty stays empty", form("send_promo_code"), nullptr,
         {"registerWithPromoCode()"}, "", kept, kept},
        {"guest on a first run", form("guest_registration"), nullptr,
         {"registerUserWithDevice()"}, "", setFalse, setFalse},
        {"guest again", form("guest_registration"), "dev-5",
         {"registerUserWithDevice(dev-5)"}, "", setFalse, setFalse},
        {"e-mail login", form("login_email_button", "", "bo@example.com", "pw"), nullptr,
         {"loginUserWithEmailAndPWD(bo@example.com,pw,true)"}, "", setTrue, kept},
        {"e-mail login without password", form("login_email_button", "", "bo@example.com"),
         nullptr, {}, "", setTrue, kept},
        {"e-mail login without e-mail", form("login_email_button", "", "", "pw"), nullptr,
         {}, "", setTrue, kept},
        {"back to the choice", form("return_to_selection"), nullptr, {}, "", setFalse, kept},
        {"unknown button", form("close"), nullptr, {}, "", kept, kept},
    };
    // clang-format on
    // Before the button: the opposite of what it sets, and true where it sets nothing.
    auto before = [](Flag f) { return f != setTrue; };
    // A kept flag starts and ends as true, setTrue goes from false to true and setFalse from true
    // to false. The changes asked for are therefore real transitions and cannot be met by the
    // starting value.
    auto after = [](Flag f) { return f != setFalse; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStore::get(UserModel::kStoreName)->clear();
        if (c.storedDeviceId) {
            storeUser({{"DeviceId", c.storedDeviceId}});
        }
        // Runs after the clear even when nothing is stored, so the model forgets the device id of
        // an earlier row.
        user()->loadUserData();
        user()->setEmailLoginRequest(before(c.emailLoginRequest));
        user()->setFacebookRegRequired(before(c.facebookRegRequired));
        log.take();

        // The command may write a promo code into the record it is given. It gets a copy, which
        // keeps the table constant, and the pointer is kept so the code can be read back below.
        auto record = std::make_shared<RegistrationVO>(c.record);
        register_(record);
        EXPECT_EQ(log.take(), c.expected);
        EXPECT_EQ(record->promoCode(), c.promoCodeAfter);
        EXPECT_EQ(user()->emailLoginRequest(), after(c.emailLoginRequest));
        EXPECT_EQ(user()->facebookRegRequired(), after(c.facebookRegRequired));
    }
}

// --- Registration results ------------------------------------------------------------------

TEST_F(SessionCommandsTest, RegistrationResultsLeadToAVerdictALoginOrALogLine) {
    // The same code means different things depending on the question asked. 10059 is a verdict in
    // a promo check, leads to a login for a device, and becomes a verdict again for an e-mail
    // account. 10022 is a valid code in a promo check but a logged refusal in a registration.
    struct Case {
        const char* what;
        std::string status;
        std::string code;
        bool promoCheck;
        // Decides whether the response carries an e-mail record. With none, the result is handled
        // as that of a device registration.
        bool emailRecord;
        Calls expected;
        std::string errorLogged;  // "" when no error line is expected
    };
    // A promo check ends in exactly one PromoCodeCheckReceived, with empty code and text when the
    // answer is not a known one. A successful registration goes straight on to the matching login,
    // and a result without a status leads to no call and no error line.
    const Case cases[] = {
        {"promo code valid",
         "Critical",
         "10022",
         true,
         false,
         {"PromoCodeCheckReceived(10022,Promo Code Valid,P1,true)"},
         ""},
        {"promo code invalid",
         "Critical",
         "30210",
         true,
         false,
         {"PromoCodeCheckReceived(30210,Invalid Promo Code,P1,false)"},
         ""},
        {"promo check, user known",
         "Critical",
         "10059",
         true,
         false,
         {"PromoCodeCheckReceived(10059,User Already Registered,P1,false)"},
         ""},
        {"promo check, other answer",
         "Success",
         "",
         true,
         false,
         {"PromoCodeCheckReceived(,,P1,false)"},
         ""},
        {"device registered", "Success", "", false, false, {"loginUserWithDeviceID(dev-9)"}, ""},
        {"e-mail registered",
         "Success",
         "",
         false,
         true,
         {"loginUserWithEmailAndPWD(cy@example.com,DIGEST==,false)"},
         ""},
        {"device already known",
         "Critical",
         "10059",
         false,
         false,
         {"loginUserWithDeviceID(dev-9)"},
         ""},
        {"e-mail already known",
         "Critical",
         "10059",
         false,
         true,
         {"PromoCodeCheckReceived(10059,User Already Registered,P1,false)"},
         ""},
        {"refused", "Critical", "10022", false, false, {}, "10022"},
        {"error", "Error", "", false, false, {}, "Registration"},
        {"no status", "", "", false, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStore::get(UserModel::kStoreName)->clear();
        // The stored id differs from the "dev-9" of the response, so the expected login shows that
        // the id from the response is used.
        storeUser({{"DeviceId", "dev-old"}});
        user()->loadUserData();
        std::shared_ptr<RegistrationVO> record;
        if (c.emailRecord) {
            record = std::make_shared<RegistrationVO>(
                "facebook_start_playing_now", "P1", "cy@example.com", "DIGEST==", "DIGEST==", "cy",
                "email_registration");
        }
        log.take();
        // Error lines of earlier rows would otherwise be counted for this one.
        logLines.clear();

        get<lc::service::signal::RegistrationResponse>()->dispatch(
            std::make_shared<RegistrationResponseVO>(c.status, "dev-9", c.code, c.promoCheck, "",
                                                     "P1", record));
        EXPECT_EQ(log.take(), c.expected);
        bool errorLine = false;
        for (const auto& line : logLines) {
            // rfind with position 0 matches at the start of the line only, so the word ERROR
            // further inside a message does not count. With no expected text, a line of that level
            // is enough to set the result, and the row fails on any error at all.
            errorLine |= line.rfind("ERROR", 0) == 0 &&
                         (c.errorLogged.empty() || line.find(c.errorLogged) != std::string::npos);
        }
        EXPECT_EQ(errorLine, !c.errorLogged.empty());
    }
}

TEST_F(SessionCommandsTest, AKnownDeviceIsStoredAsRegistered) {
    storeUser({{"DeviceId", "dev-old"}});
    user()->loadUserData();
    // Code 10059 without an e-mail record is the answer for a device the server already knows. It
    // is treated like a fresh registration, so the new id replaces "dev-old".
    get<lc::service::signal::RegistrationResponse>()->dispatch(
        std::make_shared<RegistrationResponseVO>("Critical", "dev-9", "10059", false, "", "10K",
                                                 nullptr));
    EXPECT_EQ(user()->loginTypeAction(), "deviceID");
    EXPECT_EQ(user()->deviceID(), "dev-9");
    // Drops the cached store, so the next line reads what was really written to the file and not
    // what is still in memory.
    LocalStore::resetCacheForTests();
    EXPECT_EQ(LocalStore::get(UserModel::kStoreName)->value("DeviceId"), "dev-9");
}

// --- Post-login sequence -------------------------------------------------------------------

TEST_F(SessionCommandsTest, PostLoginSequenceRunsInOrder) {
    // A social account with the flag already true is the combination for which the friends
    // statistics are requested, so the full sequence can be seen.
    storeUser({{"RegistrationType", "facebook"}, {"FirstInstallation", true}});
    user()->loadUserData();
    user()->setFriendsList("11,12");
    user()->setFirstCallResponse(element("first"));
    // Leaves a preference, a re-login mark and an updated free-credits model behind, each of which
    // the sequence has to clear. Without them the checks below would hold even if nothing were
    // reset.
    user()->setUserGamePreferencesAfterGame("7", {{"bet", 5}, {"lines", "20"}});
    user()->setReLogin(true);
    get<lc::model::FreeCreditsModel>()->setHasModelBeenUpdatedFirstTime(true);
    log.take();

    loggedIn();
    // Compares the whole list, so an extra call fails the test as much as a wrong order does. The
    // handling of the first reply is not in it, as that waits for the clock.
    EXPECT_EQ(log.take(),
              (Calls{"CloseButtons(false)", "requestLobbyList", "CheckNetwork",
                     "requestUserFriendsStatistics(11,12)", "registerPushNotificationInService"}));
    EXPECT_EQ(user()->loginType(), "AutoLogin");
    EXPECT_FALSE(get<lc::model::FreeCreditsModel>()->hasModelBeenUpdatedFirstTime());
    // The day is worked out from the fixture's clock in local time, so the test does not depend on
    // the date on which it runs.
    const int today = platform::core::toLocalDateTime(time_.now()).day;
    EXPECT_EQ(user()->todayDate(), today);
    EXPECT_TRUE(user()->getGamePreference("7").is_null());
    EXPECT_TRUE(user()->firstInstallation());
    EXPECT_FALSE(user()->reLogin());

    // The first-call reply is handled one second later, with the reply held at that moment.
    user()->setFirstCallResponse(element("later"));
    // Stops one millisecond short of the second and then completes it, which pins the delay to
    // exactly 1000 ms.
    time_.advance(999);
    EXPECT_TRUE(log.take().empty());
    time_.advance(1);
    EXPECT_EQ(log.take(), Calls{"handleFirstCallFromLogin(later)"});
}

TEST_F(SessionCommandsTest, FriendsStatisticsOnlyForAReturningSocialUserWithoutThem) {
    struct Case {
        const char* what;
        const char* loginType;
        bool firstInstallation;
        bool requested;
    };
    // The second row starts with the flag false and ends with it true. That no request is sent
    // there shows that the flag is looked at as it was before this login changed it.
    const Case cases[] = {
        {"returning social user", "facebook", true, true},
        {"the login that first sets firstInstallation", "facebook", false, false},
        {"guest", "deviceID", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStore::get(UserModel::kStoreName)->clear();
        storeUser({{"RegistrationType", c.loginType}, {"FirstInstallation", c.firstInstallation}});
        user()->loadUserData();
        // Marks the experience data as already present, so the sequence does not ask for the game
        // list again; the count of 0 below relies on it.
        user()->setExperienceUpdated(true);
        log.take();
        loggedIn();
        const Calls calls = log.take();
        // Counts one entry instead of comparing the list, because the other calls of the sequence
        // are covered elsewhere. No friends are set, hence the empty brackets.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "requestUserFriendsStatistics()"),
                  c.requested ? 1 : 0);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "requestLobbyList"), 0);
        EXPECT_TRUE(user()->firstInstallation());
    }
}

TEST_F(SessionCommandsTest, PendingSocialRegistrationEndsTheSequenceAfterStartingTheSocialLogin) {
    storeUser({{"RegistrationType", "deviceID"}, {"FirstInstallation", false}});
    user()->loadUserData();
    // This pending mark is what diverts the sequence. The re-login mark is set as well, because
    // whether it survives shows how far the sequence got.
    user()->setFacebookRegRequired(true);
    user()->setReLogin(true);
    log.take();

    loggedIn();
    // After the game list request the social login is started and the rest is skipped, including
    // the network check and the push registration.
    EXPECT_EQ(log.take(), (Calls{"requestLobbyList", "loginService.login(facebook,true)"}));
    // The mark is used up by this login; otherwise the next one would start the social login again
    // and never get past this point.
    EXPECT_FALSE(user()->facebookRegRequired());
    // Still set, as the step that clears it lies in the skipped part. The same holds for
    // firstInstallation, which stays false.
    EXPECT_TRUE(user()->reLogin());
    EXPECT_FALSE(user()->firstInstallation());
    EXPECT_FALSE(get<KeepAliveModel>()->keepAliveInTrigger());
    // 5000 ms is longer than both the 1000 ms wait for the first reply and the 4000 ms before a
    // keep-alive start, so neither of them had been scheduled.
    time_.advance(5000);
    EXPECT_TRUE(log.take().empty());  // no first-call handling, no keep-alive start

    // The next login runs the rest.
    loggedIn();
    EXPECT_TRUE(user()->firstInstallation());
    EXPECT_TRUE(get<KeepAliveModel>()->keepAliveInTrigger());
}

TEST_F(SessionCommandsTest, KeepAliveIsArmedAtOnceOnlyWhenNoRequestIsPending) {
    auto keepAlive = get<KeepAliveModel>();
    // A message sent but not yet answered stays in the buffer, and while it is there the login
    // must not arm the keep-alive.
    keepAlive->updateRequestBuffer(KeepAliveModel::SEND, "m1");
    user()->setExperienceUpdated(true);
    loggedIn();
    EXPECT_FALSE(keepAlive->keepAliveInTrigger());
    log.take();

    // The pending reply empties the buffer: armed then, started 4000 ms later.
    keepAlive->updateRequestBuffer(KeepAliveModel::RECEIVED, "m1");
    EXPECT_TRUE(keepAlive->keepAliveInTrigger());
    // Time is moved by the model's own constant, so the test follows a change of the delay.
    time_.advance(KeepAliveModel::START_DELAY_MS);
    Calls calls = log.take();
    // The handling of the first reply also falls within these 4000 ms and is in the log, so the
    // one signal is counted instead of comparing the whole list.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateKeepAliveStatus(true)"), 1);

    // Returns the model to the unarmed state. The buffer is empty by now, so the second login
    // takes the other path and arms the keep-alive during the sequence itself.
    keepAlive->stopKeepAlive();
    log.take();
    loggedIn();
    EXPECT_TRUE(keepAlive->keepAliveInTrigger());
    time_.advance(KeepAliveModel::START_DELAY_MS);
    calls = log.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "UpdateKeepAliveStatus(true)"), 1);
}

}  // namespace
