#pragma once

#include "devserver/Server.hpp"

namespace devserver {

// The built-in actions every devserver answers; tests may replace any of them with on().
void registerDefaultActions(Server& server);

}  // namespace devserver
