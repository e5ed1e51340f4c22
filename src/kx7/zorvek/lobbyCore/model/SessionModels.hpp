#pragma once

// Session bookkeeping of the lobby's server services: the keep-alive's request buffer and the
// routing of error codes.
#include "kx7/zorvek/lobbyCore/model/HandleErrorModel.hpp"
#include "kx7/zorvek/lobbyCore/model/KeepAliveModel.hpp"
