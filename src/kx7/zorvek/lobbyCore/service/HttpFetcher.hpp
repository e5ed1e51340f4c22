#pragma once

#include <cstddef>

#include "platform/display/AssetManager.hpp"
#include "platform/net/UrlLoader.hpp"

namespace kx7::zorvek::lobbyCore::service {

// Fetches http(s) addresses for an asset store with the runtime's loader; an answer other than
// 2xx is a failure, so an error page never becomes an asset, and so is a body over maxBody.
platform::display::AssetManager::UrlFetcher httpFetcher(
    std::size_t maxBody = platform::net::BodyLimit::PICTURE);

}  // namespace kx7::zorvek::lobbyCore::service
