// The account service against a recording transport: its requests, the registration and login
// replies as the user model and the signals see them, the request buffer entries of all lobby
// traffic, the transport's errors and what reaches the log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/mobileLobby/AccountServiceContext.hpp"
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/RecordingTransport.hpp"
#include "vuvizodizav/events/ServiceErrorEvent.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace {

using namespace kx7::zorvek;
namespace ls = lobbyCore::signal;
namespace svs = lobbyCore::service::signal;
using lobbyCore::view::vo::RegistrationVO;
using mobileLobby::service::QuilloServerService;
using vuvizodizav::events::MessageErrorData;
using vuvizodizav::events::ServiceErrorEvent;
using vuvizodizav::events::ServiceEvent;

// A request of another lobby service, as the transport reports it sent.
std::shared_ptr<vuvizodizav::net::Message> otherRequest(const std::string& actionType,
                                                        const std::string& msgId) {
    auto doc = std::make_shared<pugi::xml_document>();
    auto action = doc->append_child("ExecuteXml").append_child("xmlElement").append_child("action");
    action.append_attribute("actionType") = actionType.c_str();
    action.append_attribute("msgId") = msgId.c_str();
    return std::make_shared<vuvizodizav::net::Message>(doc);
}

std::string reply(const std::string& actionType, const std::string& inside,
                  const std::string& attributes = "") {
    return "<PreExecuteXml><action actionType=\"" + actionType + "\" msgId=\"R1\"" + attributes +
           ">" + inside + "</action></PreExecuteXml>";
}

std::string notice(const std::string& infoType, const std::string& code,
                   const std::string& hasError = "false") {
    return "<clientMessage hasError=\"" + hasError + "\"><message infoType=\"" + infoType +
           "\" code=\"" + code + "\" text=\"t\"/></clientMessage>";
}

std::string registrationReply(const std::string& clientMessage, const std::string& promo = "") {
    return reply("UserRegistration",
                 "<messages><message type=\"Main\"><userMessage type=\"RegisterUser\"><request>"
                 "<UserName>u</UserName><PromotionalCode>" +
                     promo + "</PromotionalCode></request></userMessage></message></messages>" +
                     clientMessage);
}

const std::string kLoginOk = notice("Success", "60504");

std::string loginReply(const std::string& clientMessage, const std::string& main,
                       const std::string& extra = "") {
    return reply("UserLogin",
                 "<messages><message type=\"Main\">" + main + "</message>" + extra + "</messages>" +
                     clientMessage,
                 " uToken=\"TOKEN-42\" UserId=\"777\"");
}

class QuilloServerServiceTest : public lobbytest::LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        device = std::make_shared<platform::native::FakeDeviceInfo>();
        device->id = "DEV-1";
        platform::native::NativeServices::install(device);
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { logLines.emplace_back(line); });

        context = lobbytest::accountServiceContext(transport);

        record<ls::FacebookLoginChecked>([this](bool v) {
            events.push_back(std::string("fbChecked:") + (v ? "true" : "false"));
        });
        record<ls::UserEmailLoginChecked>([this](bool v) {
            events.push_back(std::string("emailChecked:") + (v ? "true" : "false"));
        });
        record<ls::RegisterFacebookAccount>([this] { events.push_back("registerFacebook"); });
        record<facebookService::mobile::signal::RegistrationStatusMessage>([this](const auto& vo) {
            events.push_back("status:" + vo->promoErrorCode() + "/" + vo->promoMessageText() + "/" +
                             vo->promoCode() + "/" + (vo->promoCodeValid() ? "1" : "0"));
        });
        record<ls::PromoCodeCheckReceived>([this](const auto& vo) {
            events.push_back("promoCheck:" + vo->promoErrorCode() + "/" + vo->promoMessageText() +
                             "/" + vo->promoCode() + "/" + (vo->promoCodeValid() ? "1" : "0"));
        });
        record<svs::RegistrationResponse>([this](const auto& vo) {
            results.push_back(vo);
            events.push_back("result");
        });
        record<svs::LoggedInSignal>([this](const auto& vo) {
            // What the post-login commands find when they run.
            events.push_back("loggedIn:" + vo->loginType() + " token=" + model()->uToken() +
                             " user=" + model()->serverUserId() + " nick=" + model()->nickName());
        });
        record<svs::MessageReceivedWithId>(
            [this](const std::string& id) { events.push_back("id:" + id); });
        record<ls::UpdateRequestBuffer>([this](const auto& vo) {
            events.push_back("buffer:" + vo->requestType() + ":" + vo->msgId());
        });
        record<ls::ServiceRetryAttempt>(
            [this](const std::string& id) { events.push_back("retry:" + id); });
        record<ls::ServiceRetryFail>(
            [this](const std::string& id) { events.push_back("retryFail:" + id); });
        record<mobileLobby::signal::HandleRetryMessageErrorByActionTypeSignal>(
            [this](const std::string& type) { events.push_back("retryType:" + type); });
    }
    void TearDown() override {
        context->destroy();
        platform::core::setLogSink({});
        platform::native::NativeServices::reset();
        LobbyStartFixture::TearDown();
    }

    template <class S, class F>
    void record(F f) {
        context->injector().getInstance<S>()->add(f);
    }
    std::shared_ptr<QuilloServerService> service() {
        return std::static_pointer_cast<QuilloServerService>(
            context->injector().getInstance<lobbyCore::service::IUserServerService>());
    }
    std::shared_ptr<lobbyCore::model::UserModel> model() {
        return context->injector().getInstance<lobbyCore::model::UserModel>();
    }
    // Events that are not request-buffer bookkeeping.
    std::vector<std::string> outcome() const {
        std::vector<std::string> kept;
        for (const auto& e : events) {
            if (e.rfind("buffer:", 0) != 0 && e.rfind("id:", 0) != 0) {
                kept.push_back(e);
            }
        }
        return kept;
    }
    // The user store as the model's next start would read it.
    void storeUser(const std::string& key, nlohmann::json value) {
        auto store = platform::runtime::LocalStore::get(lobbyCore::model::UserModel::kStoreName);
        store->set(key, std::move(value));
        store->flush();
        model()->loadUserData();
    }
    const std::string& lastSent() const { return transport->sent.back().first; }

    std::shared_ptr<support::RecordingTransport> transport =
        std::make_shared<support::RecordingTransport>(
            support::RecordingTransport::Mode::StampAndReport);
    std::shared_ptr<platform::native::FakeDeviceInfo> device;
    std::shared_ptr<platform::inject::Context> context;
    std::vector<std::string> events;
    std::vector<std::shared_ptr<lobbyCore::service::vo::RegistrationResponseVO>> results;
    std::vector<std::string> logLines;
};

// ---- requests ----

struct RequestCase {
    const char* name;
    std::function<void(QuilloServerService&)> send;
    std::string body;  // what goes inside the Main message
    bool login;
};

TEST_F(QuilloServerServiceTest, EveryOperationSendsItsPreLoginRequest) {
    const std::string reg =
        "<PreExecuteXml><xmlElement><action lang=\"en-GB\" actionType=\"UserRegistration\" "
        "vers=\"1.11.1\" msgId=\"M1\"><messages><message type=\"Main\"><userMessage "
        "type=\"RegisterUser\"><request>";
    const std::string regEnd =
        "</request></userMessage></message></messages><clientMessage hasError=\"false\"/>"
        "<creditBalance>0</creditBalance></action></xmlElement></PreExecuteXml>";
    const std::string login =
        "<PreExecuteXml><xmlElement><action connectionContext=\"GameService\" lang=\"en-GB\" "
        "actionType=\"UserLogin\" vers=\"1.11.1\" msgId=\"M1\"><messages><message type=\"Main\">";
    const std::string loginEnd =
        "</message></messages><clientMessage hasError=\"false\"/><creditBalance>0</creditBalance>"
        "<bonusPointsBalance>0</bonusPointsBalance></action></xmlElement></PreExecuteXml>";
    const std::string emailFields =
        "<Email>ann@x.org</Email><password>Xr4ilOzQ4PCOq3aQ0qbuaQ==</password>"
        "<PromotionalCode>%</PromotionalCode><UserName>ann@x.org</UserName><NickName>Ann"
        "</NickName><FirstName>User_First_Name</FirstName><LastName>User_Last_Name</LastName>"
        "<currency>EUR</currency><Gender>F</Gender><BirthDate>1990-2-28</BirthDate>"
        "<SendNotificationsToEmail>true</SendNotificationsToEmail>";
    auto withPromo = [&](const std::string& code) {
        std::string s = emailFields;
        s.replace(s.find('%'), 1, code);
        return s;
    };
    const std::vector<RequestCase> cases = {
        {"device, given id", [](auto& s) { s.registerUserWithDevice("ID-9"); },
         "<UserName>ID-9@VENDOR</UserName><PromotionalCode>10K</PromotionalCode>", false},
        {"device, own id", [](auto& s) { s.registerUserWithDevice(); },
         "<UserName>DEV-1@VENDOR</UserName><PromotionalCode>10K</PromotionalCode>", false},
        {"device with promo code", [](auto& s) { s.registerWithPromoCode("SUMMER"); },
         "<UserName>DEV-1@VENDOR</UserName><PromotionalCode>SUMMER</PromotionalCode>", false},
        {"promo-code check", [](auto& s) { s.checkPromoCode("SUMMER"); },
         "<UserName>PROMO_CODE_TEST_USER</UserName><PromotionalCode>SUMMER</PromotionalCode>",
         false},
        {"e-mail with code",
         [](auto& s) {
             s.registerUserWithEmailAndPassword(std::make_shared<RegistrationVO>(
                 "b", "P1", "ann@x.org", "secret", "secret", "Ann"));
         },
         withPromo("P1"), false},
        {"e-mail without code",
         [](auto& s) {
             s.registerUserWithEmailAndPassword(
                 std::make_shared<RegistrationVO>("b", "", "ann@x.org", "secret", "secret", "Ann"));
         },
         withPromo("10K"), false},
        {"device login", [](auto& s) { s.loginUserWithDeviceID("DEV-1"); },
         "<userLogin vendor=\"DEV-1@VENDOR\"/>", true},
        {"e-mail login, digest given",
         [](auto& s) { s.loginUserWithEmailAndPWD("ann@x.org", "Xr4ilOzQ4PCOq3aQ0qbuaQ=="); },
         "<userLogin uid=\"ann@x.org\" pwd=\"Xr4ilOzQ4PCOq3aQ0qbuaQ==\"/>", true},
        {"e-mail login, password hashed",
         [](auto& s) { s.loginUserWithEmailAndPWD("ann@x.org", "p\xC3\xA4ssword", true); },
         "<userLogin uid=\"ann@x.org\" pwd=\"jhhDAzoPbuUuL2GKqOu+9A==\"/>", true},
        {"social login", [](auto& s) { s.loginUserWithFacebook("EAAB-token"); },
         "<userLogin fbToken=\"EAAB-token\"/>", true},
    };
    for (const auto& c : cases) {
        transport->sent.clear();
        c.send(*service());
        ASSERT_EQ(transport->sent.size(), 1u) << c.name;
        EXPECT_EQ(transport->sent[0].second, "/PreExecuteXml") << c.name;
        EXPECT_EQ(transport->sent[0].first,
                  c.login ? login + c.body + loginEnd : reg + c.body + regEnd)
            << c.name;
        EXPECT_EQ(transport->sent[0].first.find("uToken"), std::string::npos) << c.name;
    }
}

TEST_F(QuilloServerServiceTest, EmailRegistrationHandsTheDigestBackInTheRecord) {
    auto vo = std::make_shared<RegistrationVO>("b", "P1", "ann@x.org", "secret", "secret", "Ann");
    service()->registerUserWithEmailAndPassword(vo);
    EXPECT_EQ(vo->password(), "Xr4ilOzQ4PCOq3aQ0qbuaQ==");
    EXPECT_EQ(service()->registrationVO(), vo);
    // A second registration of the same record does not hash the digest again.
    transport->sent.clear();
    service()->registerUserWithEmailAndPassword(
        std::make_shared<RegistrationVO>("b", "P1", "ann@x.org", "secret", "secret", "Ann"));
    EXPECT_NE(lastSent().find("<password>Xr4ilOzQ4PCOq3aQ0qbuaQ==</password>"), std::string::npos);
}

TEST_F(QuilloServerServiceTest, DeviceIdIsReadAnewEachTimeAndMarksTheDeviceRead) {
    EXPECT_FALSE(model()->device());
    EXPECT_EQ(service()->deviceID(), "DEV-1");
    EXPECT_TRUE(model()->device());
    device->id = "DEV-2";
    EXPECT_EQ(service()->deviceID(), "DEV-2");
    EXPECT_EQ(device->uniqueIdCalls, 2);
}

TEST_F(QuilloServerServiceTest, WithoutADeviceIdNoDeviceRequestGoesOut) {
    device->id = "";
    service()->registerUserWithDevice();
    service()->registerWithPromoCode("SUMMER");
    service()->loginUserWithDeviceID("");
    EXPECT_TRUE(transport->sent.empty());
}

// ---- request buffer and message ids ----

TEST_F(QuilloServerServiceTest, ReportsLobbyTrafficToTheRequestBufferButNotTheKeepAlive) {
    (void)service();
    transport->reportSent(otherRequest("GetPlayerInfo", "P7"));
    transport->reportSent(otherRequest("GetPlayerInfo", "P7"));  // a resend
    transport->reportSent(otherRequest("KeepAlive", ""));
    transport->reply("<ExecuteXml><action actionType=\"GetConfig\" msgId=\"G1\"/></ExecuteXml>");
    transport->reply("<ExecuteXml><action actionType=\"KeepAlive\" msgId=\"K1\"/></ExecuteXml>");
    transport->reply("not xml <");
    EXPECT_EQ(events, (std::vector<std::string>{"buffer:SEND:P7", "buffer:SEND:P7", "id:G1",
                                                "buffer:RECEIVED:G1", "id:K1"}));
}

// ---- registration replies ----

struct RegistrationCase {
    const char* name;
    bool promoCheck;
    std::string clientMessage;
    std::string replyPromo;
    std::string statusText;  // "" when none goes out
    std::string status;
    std::string codeKept;
    std::string promoCode;
};

TEST_F(QuilloServerServiceTest, RegistrationReplyTable) {
    const std::vector<RegistrationCase> cases = {
        {"known device", false, notice("Critical", "10059"), "X", "User Registration Success",
         "Critical", "10059", "10K"},
        {"save failed", false, notice("Critical", "10022"), "X", "User Registration Failure",
         "Critical", "10022", "10K"},
        {"save failed, promo check", true, notice("Critical", "10022"), "ABC",
         "User Registration Failure", "Critical", "10022", "ABC"},
        {"other critical", false, notice("Critical", "30210"), "X", "User Registration Failure",
         "Critical", "30210", "10K"},
        {"success", false, notice("Success", "10000"), "X", "User Registration Success", "Success",
         "", "10K"},
        {"success, promo check", true, notice("Success", "10000"), "XYZ",
         "User Registration Success", "Success", "", "XYZ"},
        {"error", false, notice("Error", "10001"), "X", "User Registration Error", "Error", "",
         "10K"},
        {"unknown info type", false, notice("critical", "10059"), "X", "", "", "", "10K"},
        {"no notice", false, "<clientMessage hasError=\"false\"/>", "X", "", "", "", "10K"},
    };
    for (const auto& c : cases) {
        // A fresh service each time: the promo code it reports carries over between replies.
        auto fresh = std::make_shared<QuilloServerService>(context->injector());
        service()->removeaMessageRetryListeners();
        service()->setWebService(nullptr);
        if (c.promoCheck) {
            fresh->checkPromoCode("ABC");
        } else {
            fresh->registerUserWithDevice("ID-9");
        }
        events.clear();
        results.clear();
        transport->reply(registrationReply(c.clientMessage, c.replyPromo));

        std::vector<std::string> want;
        if (!c.statusText.empty()) {
            want.push_back("status:00000/" + c.statusText + "//0");
        }
        want.push_back("result");
        EXPECT_EQ(outcome(), want) << c.name;
        ASSERT_EQ(results.size(), 1u) << c.name;
        const auto& vo = *results[0];
        EXPECT_EQ(vo.registrationInfoType(), c.status) << c.name;
        EXPECT_EQ(vo.registrationMessage(), c.codeKept) << c.name;
        EXPECT_EQ(vo.promoCode(), c.promoCode) << c.name;
        EXPECT_EQ(vo.promoValidation(), c.promoCheck) << c.name;
        EXPECT_EQ(vo.deviceID(), c.promoCheck ? "" : "ID-9") << c.name;
        EXPECT_EQ(vo.promoValidationText(), "") << c.name;
    }
}

TEST_F(QuilloServerServiceTest, DeviceRegistrationDropsThePendingEmailRegistration) {
    auto vo = std::make_shared<RegistrationVO>("b", "", "ann@x.org", "secret", "secret", "Ann");
    service()->registerUserWithEmailAndPassword(vo);
    transport->reply(registrationReply(notice("Success", "10000")));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]->registrationVO(), vo);

    service()->registerWithPromoCode("SUMMER");
    transport->reply(registrationReply(notice("Success", "10000")));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1]->registrationVO(), nullptr);
    EXPECT_EQ(results[1]->deviceID(), "DEV-1");
}

// ---- login replies ----

TEST_F(QuilloServerServiceTest, SuccessfulLoginRunsItsStepsInOrder) {
    storeUser("RegistrationType", "facebook");
    model()->setFacebookRegRequired(true);
    service()->loginUserWithFacebook("EAAB-token");
    transport->reply(loginReply(
        kLoginOk,
        "<userLogin fbToken=\"EAAB-token\"/><response><NickName>Ace</NickName></response>",
        "<message type=\"PlayerInfo\"><first/></message><message type=\"PlayerInfo\"><last/>"
        "</message><message type=\"Events\"><keepAlive doRequest=\"true\"/>"
        "<actions name=\"GetPlayerInfo\"/></message>"));

    EXPECT_EQ(outcome(), (std::vector<std::string>{
                             "fbChecked:true",
                             "loggedIn:AutoLogin token=TOKEN-42 user=777 nick=",
                             "status:00000/User Login Success//0",
                         }));
    EXPECT_FALSE(model()->facebookRegRequired());
    EXPECT_EQ(model()->nickName(), "Ace");
    ASSERT_NE(model()->firstCallResponse(), nullptr);
    EXPECT_TRUE(model()->firstCallResponse()->node().child("last"));
    EXPECT_EQ(model()->actionToProcess(), (std::vector<std::string>{"GetPlayerInfo"}));
}

TEST_F(QuilloServerServiceTest, SocialCheckNeedsBothThePendingRegistrationAndTheSocialType) {
    model()->setFacebookRegRequired(true);  // login type is none
    service()->loginUserWithFacebook("EAAB-token");
    transport->reply(loginReply(kLoginOk, "<userLogin/>"));
    EXPECT_EQ(outcome().front().rfind("loggedIn:", 0), 0u);
    EXPECT_TRUE(model()->facebookRegRequired());
}

TEST_F(QuilloServerServiceTest, EmailLoginStoresTheAccountFromTheReply) {
    model()->setEmailLoginRequest(true);
    service()->loginUserWithEmailAndPWD("ann@x.org", "secret", true);
    transport->reply(loginReply(kLoginOk,
                                "<userLogin uid=\"ann@x.org\" pwd=\"Xr4ilOzQ4PCOq3aQ0qbuaQ==\"/>"
                                "<response><Email>ann@x.org</Email><NickName>Ann</NickName>"
                                "</response>"));
    EXPECT_FALSE(model()->emailLoginRequest());
    EXPECT_EQ(model()->loginTypeAction(), "UserEmailPwd");
    EXPECT_EQ(model()->userEmail(), "ann@x.org");
    EXPECT_EQ(model()->password(), "Xr4ilOzQ4PCOq3aQ0qbuaQ==");
    EXPECT_EQ(model()->userName(), "ann@x.org");
    EXPECT_FALSE(model()->userRegisteredWithEmail());  // stored as a login, no welcome
}

TEST_F(QuilloServerServiceTest, EmailLoginReplyLackingTheAddressKeepsTheSentCredentials) {
    struct Case {
        const char* name;
        const char* reply;
        const char* nickName;
    };
    const Case cases[] = {
        {"no response", "<userLogin/>", ""},
        {"response without Email", "<userLogin/><response><NickName>Ann</NickName></response>",
         "Ann"},
        {"empty Email", "<userLogin/><response><Email></Email><NickName>Ann</NickName></response>",
         "Ann"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeUser("UserMail", "");
        model()->setEmailLoginRequest(true);
        model()->updateNickName("Old");
        service()->loginUserWithEmailAndPWD("ann@x.org", "secret", true);
        transport->reply(loginReply(kLoginOk, c.reply));
        EXPECT_EQ(model()->userEmail(), "ann@x.org");
        EXPECT_EQ(model()->password(), "Xr4ilOzQ4PCOq3aQ0qbuaQ==");
        EXPECT_EQ(model()->userName(), "ann@x.org");
        EXPECT_EQ(model()->nickName(), c.nickName);
        EXPECT_EQ(model()->uToken(), "TOKEN-42");
    }
}

// The window's e-mail login was refused and the player went on as a guest: the guest's login
// must not be taken for the e-mail account.
TEST_F(QuilloServerServiceTest, RefusedEmailLoginLeavesNoPendingAccountForTheNextLogin) {
    for (const char* code : {"60501", "60503"}) {
        SCOPED_TRACE(code);
        storeUser("RegistrationType", "deviceID");
        model()->setEmailLoginRequest(true);
        service()->loginUserWithEmailAndPWD("bob@x.org", "wrong-one", true);
        transport->reply(loginReply(notice("Error", code), ""));
        EXPECT_FALSE(model()->emailLoginRequest());

        service()->loginUserWithDeviceID("DEV-1");
        transport->reply(loginReply(kLoginOk, "<userLogin/>"));
        EXPECT_EQ(model()->uToken(), "TOKEN-42");
        EXPECT_EQ(model()->loginTypeAction(), "deviceID");
        EXPECT_EQ(model()->userEmail(), "");
        EXPECT_EQ(model()->password(), "");
    }
    // Even with the flag left set, only an e-mail login stores an e-mail account.
    model()->setEmailLoginRequest(true);
    service()->loginUserWithDeviceID("DEV-1");
    transport->reply(loginReply(kLoginOk, "<userLogin/>"));
    EXPECT_EQ(model()->loginTypeAction(), "deviceID");
    EXPECT_EQ(model()->password(), "");
    EXPECT_FALSE(model()->emailLoginRequest());
}

struct LoginErrorCase {
    const char* name;
    std::string clientMessage;
    std::vector<std::string> outcome;
    bool updateObligatory;
};

TEST_F(QuilloServerServiceTest, FailedLoginHandsItsCodeOnAndTouchesNoIdentity) {
    const std::string error = "status:00000/User Login Error//0";
    const std::vector<LoginErrorCase> cases = {
        {"update obligatory", notice("Error", "60509"), {error}, true},
        {"login failure", notice("Error", "60505"), {error}, false},
        {"social token invalid", notice("Error", "60512"), {"fbChecked:false", error}, false},
        {"two codes join",
         "<clientMessage hasError=\"true\"><message infoType=\"Error\" code=\"60501\"/>"
         "<message infoType=\"Error\" code=\"60503\"/></clientMessage>",
         {error},
         false},
        {"hasError true with a success notice", notice("Success", "60505", "true"), {error}, false},
        {"two success notices",
         "<clientMessage hasError=\"false\"><message infoType=\"Success\" code=\"60504\"/>"
         "<message infoType=\"Success\" code=\"60504\"/></clientMessage>",
         {error},
         false},
    };
    for (const auto& c : cases) {
        model()->setAppVersionUpdateObligatory(false);
        model()->setUToken("OLD");
        model()->setServerUserId("OLD-ID");
        model()->updateNickName("Old");
        model()->setFirstCallResponse(nullptr);
        service()->loginUserWithDeviceID("DEV-1");
        events.clear();
        transport->reply(loginReply(c.clientMessage,
                                    "<response><NickName>New</NickName></response>",
                                    "<message type=\"PlayerInfo\"><p/></message>"));
        EXPECT_EQ(outcome(), c.outcome) << c.name;
        EXPECT_EQ(model()->appVersionUpdateObligatory(), c.updateObligatory) << c.name;
        EXPECT_EQ(model()->uToken(), "OLD") << c.name;
        EXPECT_EQ(model()->serverUserId(), "OLD-ID") << c.name;
        EXPECT_EQ(model()->nickName(), "Old") << c.name;
        EXPECT_NE(model()->firstCallResponse(), nullptr) << c.name;  // stored all the same
    }
}

TEST_F(QuilloServerServiceTest, InvalidSocialTokenEndsTheSocialLogin) {
    storeUser("previous_login_State", "UserEmailPwd");
    storeUser("RegistrationType", "facebook");
    service()->loginUserWithFacebook("EAAB-token");
    transport->reply(loginReply(notice("Error", "60512"), ""));
    EXPECT_EQ(model()->loginTypeAction(), "UserEmailPwd");
}

struct RecheckCase {
    const char* name;
    bool facebookPending;
    bool emailPending;
    bool deviceRegistered;
    std::vector<std::string> outcome;
    bool registersDevice;
};

TEST_F(QuilloServerServiceTest, WrongUserOrPasswordRechecksTheLoginData) {
    const std::string error = "status:00000/User Login Error//0";
    const std::vector<RecheckCase> cases = {
        {"social pending, device unknown", true, true, false, {"fbChecked:false", error}, false},
        {"e-mail pending", false, true, false, {"emailChecked:false", error}, false},
        {"social pending, device known, e-mail pending",
         true,
         true,
         true,
         {"emailChecked:false", error},
         false},
        {"device unknown", false, false, false, {error}, true},
        {"device known", false, false, true, {"registerFacebook", error}, false},
    };
    for (const char* code : {"60501", "60503"}) {
        for (const auto& c : cases) {
            storeUser("DeviceIdRegistered", c.deviceRegistered);
            model()->setFacebookRegRequired(c.facebookPending);
            model()->setEmailLoginRequest(c.emailPending);
            service()->loginUserWithDeviceID("DEV-1");
            const std::size_t before = transport->sent.size();
            events.clear();
            transport->reply(loginReply(notice("Error", code), ""));
            EXPECT_EQ(outcome(), c.outcome) << c.name << " " << code;
            ASSERT_EQ(transport->sent.size(), before + (c.registersDevice ? 1u : 0u)) << c.name;
            if (c.registersDevice) {
                EXPECT_NE(lastSent().find("<UserName>DEV-1@VENDOR</UserName><PromotionalCode>"
                                          "10K</PromotionalCode>"),
                          std::string::npos);
            }
        }
    }
}

// ---- logging ----

TEST_F(QuilloServerServiceTest, LogsCarryNoPasswordDigestOrToken) {
    service()->registerUserWithEmailAndPassword(
        std::make_shared<RegistrationVO>("b", "", "ann@x.org", "secret", "secret", "Ann"));
    transport->reply(reply("UserRegistration",
                           "<messages><message type=\"Main\"><userMessage><request><password>"
                           "Xr4ilOzQ4PCOq3aQ0qbuaQ==</password></request></userMessage></message>"
                           "</messages>" +
                               notice("Success", "10000")));
    model()->setEmailLoginRequest(true);
    service()->loginUserWithEmailAndPWD("ann@x.org", "secret", true);
    transport->reply(
        loginReply(kLoginOk, "<userLogin uid=\"ann@x.org\" pwd=\"Xr4ilOzQ4PCOq3aQ0qbuaQ==\"/>"));
    service()->loginUserWithFacebook("EAAB-token");
    transport->reply(loginReply(notice("Error", "60512"), "<userLogin fbToken=\"EAAB-token\"/>"));

    std::string all;
    for (const auto& line : logLines) {
        all += line + "\n";
    }
    EXPECT_NE(all.find("UserRegistration"), std::string::npos) << "requests are logged";
    EXPECT_NE(all.find("login reply"), std::string::npos) << "replies are logged";
    for (const char* secret : {"secret", "Xr4ilOzQ4PCOq3aQ0qbuaQ", "TOKEN-42", "EAAB-token"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
    }
}

// ---- transport errors and listeners ----

TEST_F(QuilloServerServiceTest, TransportErrorsBecomeLobbySignals) {
    (void)service();
    transport->fail(ServiceErrorEvent::serviceErrorType());
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M5", ""});
    transport->fail(ServiceErrorEvent::retryErrorType(), {3, "M5", "GetPlayerInfo"});
    EXPECT_EQ(events,
              (std::vector<std::string>{"promoCheck:00000/Server Error No Internet Connection/0/0",
                                        "retry:M5", "retryFail:M5", "retryType:GetPlayerInfo"}));
}

TEST_F(QuilloServerServiceTest, RetryListenersAttachOnceAndDetach) {
    auto s = service();
    s->addMessageRetryListeners();
    s->addMessageRetryListeners();
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M1", ""});
    EXPECT_EQ(events, (std::vector<std::string>{"retry:M1"}));

    s->removeaMessageRetryListeners();
    events.clear();
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M2", ""});
    transport->fail(ServiceErrorEvent::retryErrorType(), {3, "M2", "UserLogin"});
    transport->fail(ServiceErrorEvent::serviceErrorType());
    // The connection error is always heard.
    EXPECT_EQ(
        events,
        (std::vector<std::string>{"promoCheck:00000/Server Error No Internet Connection/0/0"}));

    s->addMessageRetryListeners();
    events.clear();
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M3", ""});
    EXPECT_EQ(events, (std::vector<std::string>{"retry:M3"}));
}

TEST_F(QuilloServerServiceTest, ListensOnlyToTheTransportItHolds) {
    auto s = service();
    const std::string getConfig =
        "<ExecuteXml><action actionType=\"GetConfig\" msgId=\"G1\"/></ExecuteXml>";
    // The same one again changes nothing: one set of listeners, the retry ones still off.
    s->removeaMessageRetryListeners();
    s->setWebService(transport);
    transport->reply(getConfig);
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M1", ""});
    EXPECT_EQ(events, (std::vector<std::string>{"id:G1", "buffer:RECEIVED:G1"}));

    auto other = std::make_shared<support::RecordingTransport>(
        support::RecordingTransport::Mode::StampAndReport);
    s->setWebService(other);
    events.clear();
    transport->reply(getConfig);
    transport->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M1", ""});
    EXPECT_TRUE(events.empty());
    other->reply(getConfig);
    other->fail(ServiceErrorEvent::messageNotReceivedType(), {1, "M1", ""});
    EXPECT_EQ(events, (std::vector<std::string>{"id:G1", "buffer:RECEIVED:G1", "retry:M1"}));

    s->setWebService(nullptr);
    events.clear();
    other->reply(getConfig);
    EXPECT_TRUE(events.empty());
    s->loginUserWithDeviceID("DEV-1");  // nothing to send on
    EXPECT_TRUE(other->sent.empty());
}

}  // namespace
