#include "devserver/Actions.hpp"

#include "devserver/GameActions.hpp"

namespace devserver {

void registerDefaultActions(Server& server) {
    // The client's heartbeat: an empty action is the whole answer.
    server.on("KeepAlive", [](const Request&, pugi::xml_node) {});
    registerGameActions(server);
}

}  // namespace devserver
