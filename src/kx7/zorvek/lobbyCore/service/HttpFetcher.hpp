#pragma once

#include "platform/display/AssetManager.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Fetches http(s) addresses for an asset store with the runtime's loader; an answer other than
// 2xx is a failure, so an error page never becomes an asset.
platform::display::AssetManager::UrlFetcher httpFetcher();

}  // namespace kx7::zorvek::lobbyCore::service
