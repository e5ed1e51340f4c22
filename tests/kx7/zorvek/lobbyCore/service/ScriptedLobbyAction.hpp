#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "devserver/Server.hpp"

namespace lobbytest {

// Answers one action of the loopback server with the XML the test set last, copied into the
// reply's action element. The server's threads read it, so it is locked.
class ScriptedLobbyAction {
  public:
    ScriptedLobbyAction(devserver::Server& server, const std::string& actionType) {
        server.on(actionType, [state = state_](const devserver::Request&, pugi::xml_node action) {
            std::string content;
            {
                std::lock_guard<std::mutex> lock(state->mutex);
                content = state->content;
            }
            pugi::xml_document parts;
            parts.load_string(content.c_str());
            for (pugi::xml_node part : parts.children()) {
                action.append_copy(part);
            }
        });
    }

    void answerWith(std::string content) {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->content = std::move(content);
    }

  private:
    struct State {
        std::mutex mutex;
        std::string content;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// A notice block: clientMessage with hasError and one message of infoType and code.
inline std::string clientMessage(const std::string& hasError, const std::string& infoType,
                                 const std::string& code = "0") {
    return "<clientMessage hasError=\"" + hasError + "\"><message infoType=\"" + infoType +
           "\" code=\"" + code + "\" text=\"\"/></clientMessage>";
}

// The Events message: the server's keepAlive with doRequest and one actions element per name.
inline std::string eventsMessage(const std::string& doRequest,
                                 std::initializer_list<const char*> names) {
    std::string xml = "<message type=\"Events\"><keepAlive doRequest=\"" + doRequest + "\"/>";
    for (const char* name : names) {
        xml += std::string("<actions name=\"") + name + "\"/>";
    }
    return xml + "</message>";
}

}  // namespace lobbytest
