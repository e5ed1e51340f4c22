#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Xml.hpp"
#include "vuvizodizav/net/IService.hpp"

// The envelope every lobby request is written in, and the checks every lobby reply goes
// through. Each service writes its own body; what is common to all of them lives here.
namespace kx7::zorvek::lobbyCore::service {

// The protocol version every lobby action sends as "vers".
class VersionModel {
  public:
    static constexpr const char* VERSION = "1.11.1";
};

// The values of a server notice's infoType.
class MessageInfoType {
  public:
    static constexpr const char* FAILURE = "Critical";
    static constexpr const char* SUCCESS = "Success";
    static constexpr const char* ERROR = "Error";
};

// What follows "messages" inside the action.
enum class Trailer {
    T1,  // clientMessage hasError="false", creditBalance "0"
    T2,  // T1, then bonusPointsBalance "0"
    T3,  // creditBalance "0", bonusPointsBalance "0"
    T4,  // error HasError="false", creditBalance "0"
    None,
};

// A request document with the places a service fills in.
struct LobbyRequest {
    std::shared_ptr<pugi::xml_document> doc;
    pugi::xml_node action;
    // The "Main" message: the action's body goes in here.
    pugi::xml_node main;
};

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// root > xmlElement > action (attributes in the given order) > messages > message type="Main",
// then the trailer after messages.
LobbyRequest makeLobbyRequest(const char* root, Attributes attributes, Trailer trailer);

// The reply's text as the logs show it: every token, password and receipt masked, and cut to a
// few KB with its length noted.
std::string maskedForLog(const std::string& text);

// The local wall-clock time of the one clock, "hh:mm:ss.mmm", for the services' logs.
std::string localClockText();

// Reply reading shared by every service.
namespace reply {

// Visits every element below from (never from itself) of that name, in document order.
template <typename Visit>
void each(const pugi::xml_node& from, std::string_view name, Visit&& visit) {
    for (const pugi::xml_node& node : platform::core::Xml::descendants(from, name)) {
        visit(node);
    }
}
// The elements each visits, in the same order.
std::vector<pugi::xml_node> all(const pugi::xml_node& from, std::string_view name);

// Reads a reply meant for actionType into reply. False when the text is not XML (traced under
// the service's name) or the reply answers another action: such a reply is not the caller's.
bool parseFor(pugi::xml_document& reply, const std::string& body, std::string_view actionType,
              std::string_view service);

// The actionType of every action element of the reply, joined.
std::string actionTypes(const pugi::xml_document& reply);
// The full error test: hasError of the clientMessage elements joined is "true", or their
// infoType (and those of everything below them) joined is not exactly "Success".
bool hasErrorFull(const pugi::xml_document& reply);
// The short error test: hasError joined is exactly "true".
bool hasErrorShort(const pugi::xml_document& reply);
// The code of every message below a clientMessage, joined in document order.
std::string errorCode(const pugi::xml_document& reply);
// The first element of this name at any depth, or an empty node.
pugi::xml_node first(const pugi::xml_node& from, std::string_view name);

}  // namespace reply

// The reply listener of one lobby service on the shared transport: registered from the first
// unanswered send until the replies have caught up with the requests.
class LobbyReplyListener {
  public:
    using Handler = std::function<void(const std::string& body)>;

    LobbyReplyListener() = default;
    explicit LobbyReplyListener(Handler handler) : mHandler(std::move(handler)) {}

    // A new transport: the listener is registered and at once dropped, so nothing listens
    // before the first send.
    void setService(std::shared_ptr<vuvizodizav::net::IService> service);
    const std::shared_ptr<vuvizodizav::net::IService>& service() const { return mService; }

    // Registers (once) and counts one request.
    void requestSent();
    // Counts one reply; drops the listener when every request has its answer.
    void replyCounted();
    // Registers without counting and stays registered (the keep-alive and the account
    // service listen for good once they start).
    void listenForGood();

    bool listening() const { return mConnection.connected(); }
    unsigned sent() const { return mSent; }
    unsigned received() const { return mReceived; }

  private:
    void attach();

    Handler mHandler;
    std::shared_ptr<vuvizodizav::net::IService> mService;
    platform::core::ScopedConnection mConnection;
    unsigned mSent = 0;
    unsigned mReceived = 0;
    bool mForGood = false;
};

}  // namespace kx7::zorvek::lobbyCore::service
