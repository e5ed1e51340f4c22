// Any bytes as a reply to the account service, alone and inside a "UserLogin" and a
// "UserRegistration" action: no crash, the user token changes only on a login reply, and each
// registration reply yields exactly one registration result.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>
#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"
#include "platform/core/Log.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace {

using namespace kx7::zorvek;
namespace ls = lobbyCore::signal;
namespace svs = lobbyCore::service::signal;

void check(bool ok) {
    if (!ok)
        std::abort();
}

// Accepts every request and answers none; replies are handed in.
class SilentService : public vuvizodizav::net::IService {
  public:
    void send(std::shared_ptr<vuvizodizav::net::Message>, const std::string&, int) override {}
    const std::string& rootURL() const override { return text_; }
    void setRootURL(const std::string&) override {}
    const vuvizodizav::net::Header& defaultHeader() const override { return header_; }
    const std::string& requestMethod() const override { return text_; }
    void retryMessage(const std::string&) override {}
    void requestResendPendingMessages() override {}
    void cancelMessage(const std::string&) override {}
    void setGUID(const std::string&) override {}

    void reply(const std::string& body) {
        vuvizodizav::events::ServiceEvent event(
            vuvizodizav::events::ServiceEvent::responseReceivedType(), body);
        dispatchEvent(event);
    }

  private:
    std::string text_;
    vuvizodizav::net::Header header_;
};

// The actionType of the reply's first action, as the service reads it; "" when not XML.
std::string firstActionType(const std::string& body) {
    pugi::xml_document doc;
    if (!doc.load_string(body.c_str()))
        return {};
    pugi::xml_node action = doc.find_node([](const pugi::xml_node& n) {
        return n.type() == pugi::node_element && std::string_view(n.name()) == "action";
    });
    return action.attribute("actionType").value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path storage = [] {
        platform::core::setLogSink([](std::string_view, std::string_view) {});
        auto folder = std::filesystem::temp_directory_path() /
                      ("account-reply-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::runtime::AppFiles::setStorageFolder(folder);
        platform::native::NativeServices::install(
            std::make_shared<platform::native::FakeDeviceInfo>());
        return folder;
    }();
    // Every input starts from an empty user store.
    platform::runtime::LocalStore::resetCacheForTests();
    for (const auto& entry : std::filesystem::directory_iterator(storage))
        std::filesystem::remove_all(entry.path());

    const std::size_t flags = size % 8;
    const std::string body(reinterpret_cast<const char*>(data), size);

    auto transport = std::make_shared<SilentService>();
    auto context = platform::inject::Context::create();
    context->setLogLevel(platform::inject::kLogDebug);
    auto& in = context->injector();
    in.mapValue<vuvizodizav::net::IService>(transport);
    in.mapSingleton<lobbyCore::model::UserModel>();
    in.mapSingleton<svs::LoggedInSignal>();
    in.mapSingleton<svs::RegistrationResponse>();
    in.mapSingleton<svs::MessageReceivedWithId>();
    in.mapSingleton<ls::PromoCodeCheckReceived>();
    in.mapSingleton<ls::FacebookLoginChecked>();
    in.mapSingleton<ls::UserEmailLoginChecked>();
    in.mapSingleton<ls::ServiceRetryAttempt>();
    in.mapSingleton<ls::ServiceRetryFail>();
    in.mapSingleton<ls::UpdateRequestBuffer>();
    in.mapSingleton<mobileLobby::signal::HandleRetryMessageErrorByActionTypeSignal>();
    in.mapSingleton<facebookService::mobile::signal::RegistrationStatusMessage>();
    in.mapSingletonOf<lobbyCore::service::IUserServerService,
                      mobileLobby::service::QuilloServerService>();
    context->initialize();

    auto model = in.getInstance<lobbyCore::model::UserModel>();
    auto service = in.getInstance<lobbyCore::service::IUserServerService>();
    // The input's length picks the login state the reply meets, so every re-check rule is
    // reached.
    model->setFacebookRegRequired(flags & 1);
    model->setEmailLoginRequest(flags & 2);
    if (flags & 4)
        service->checkPromoCode("P");
    else
        service->loginUserWithEmailAndPWD("a@b.c", "pw", true);
    model->setUToken("BEFORE");

    int results = 0;
    in.getInstance<svs::RegistrationResponse>()->add([&](const auto&) { ++results; });

    const std::string wrapped[] = {
        body,
        "<PreExecuteXml><action actionType=\"UserLogin\" msgId=\"1\" uToken=\"AFTER\">" + body +
            "</action></PreExecuteXml>",
        "<PreExecuteXml><action actionType=\"UserRegistration\" msgId=\"2\">" + body +
            "</action></PreExecuteXml>",
    };
    for (const std::string& reply : wrapped) {
        const std::string type = firstActionType(reply);
        const std::string tokenBefore = model->uToken();
        results = 0;
        transport->reply(reply);
        if (type != "UserLogin")
            check(model->uToken() == tokenBefore);
        check(results == (type == "UserRegistration" ? 1 : 0));
    }
    context->destroy();
    return 0;
}
