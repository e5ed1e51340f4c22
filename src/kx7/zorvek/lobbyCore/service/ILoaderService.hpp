/*
 * Declares what the lobby can ask of its asset loader: start loading, reset it, manage a list of
 * extra paths and reach its two asset managers. Both managers are returned as shared pointers, so
 * a caller that keeps one also keeps it alive.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "platform/display/AssetManager.hpp"

namespace kx7::zorvek::lobbyCore::service {

// The lobby's asset loader.
class ILoaderService {
  public:
    virtual ~ILoaderService() = default;
    virtual std::shared_ptr<platform::display::AssetManager> assetManagerNetwork() const = 0;
    virtual std::shared_ptr<platform::display::AssetManager> assetManager() const = 0;
    virtual void loadAssets() = 0;
    virtual void resetMobileLoaderService() = 0;
    virtual void loadCreditsAssetsFromNetwork(const std::shared_ptr<vo::NetworkInformationVO>& info,
                                              const std::string& screenSize) = 0;
    virtual void addExternalPathsToDownload(const std::string& url) = 0;
    virtual void resetPathsList() = 0;
};

}  // namespace kx7::zorvek::lobbyCore::service
