// Any bytes as a reply to the account service, alone and inside a "UserLogin" and a
// "UserRegistration" action: no crash, the user token changes only on a login reply, and each
// registration reply yields exactly one registration result.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "LobbyFuzzContext.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/mobileLobby/AccountServiceContext.hpp"
#include "kx7/zorvek/mobileLobby/service/QuilloServerService.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"
#include "platform/runtime/LocalStore.hpp"
#include "support/RecordingTransport.hpp"

namespace {

using namespace kx7::zorvek;
namespace svs = lobbyCore::service::signal;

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
        auto folder = lobbyfuzz::useQuietStorage("account-reply-fuzz");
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

    auto transport = std::make_shared<support::RecordingTransport>();
    auto context = lobbytest::accountServiceContext(transport);
    auto& in = context->injector();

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
            lobbyfuzz::check(model->uToken() == tokenBefore);
        lobbyfuzz::check(results == (type == "UserRegistration" ? 1 : 0));
    }
    context->destroy();
    return 0;
}
