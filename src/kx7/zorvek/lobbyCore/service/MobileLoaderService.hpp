#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ILoaderService.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/core/Lifetime.hpp"

namespace platform::inject {
class Injector;
}
namespace platform::gpu {
class Painter;
}

namespace kx7::zorvek::lobbyCore::service {

// Loads the lobby's assets into the shared asset store, from this run's network addresses, the
// storage folder and the application folder, in passes: an asset that fails is queued again
// for the next pass, at most three times. Promotion pictures go to a second store.
class MobileLoaderService : public ILoaderService,
                            public std::enable_shared_from_this<MobileLoaderService> {
  public:
    static constexpr int kMaxRetries = 3;
    static constexpr const char* kBinaryFolder = "assets/Binary/lobby/mobileLobby";
    static constexpr const char* kTextFolder = "assets/Text/lobby/mobileLobby";
    static constexpr const char* kSoundFolder = "assets/Sound/lobby/mobileLobby";
    static constexpr const char* kPromotionsFolder = "promotions/";

    explicit MobileLoaderService(platform::inject::Injector& in);

    std::shared_ptr<platform::display::AssetManager> assetManagerNetwork() const override {
        return mNetworkStore;
    }
    std::shared_ptr<platform::display::AssetManager> assetManager() const override {
        return mStore;
    }
    void loadAssets() override;
    void resetMobileLoaderService() override;
    void loadCreditsAssetsFromNetwork(const std::shared_ptr<vo::NetworkInformationVO>& info,
                                      const std::string& screenSize) override;
    void addExternalPathsToDownload(const std::string& url) override;
    void resetPathsList() override;

    const std::vector<std::string>& networkAddresses() const { return mNetworkAddresses; }
    bool lobbyAssetsLoaded() const { return mLobbyAssetsLoaded; }

  private:
    void queueLocation(const std::string& location);
    void queueFolder(const std::string& folder);
    void queueOne(const std::string& location);
    void startPass();
    // current: the callback belongs to the pass now running, not to one a reset abandoned.
    void onProgress(bool current, double ratio);
    void onError(bool current, const std::string& location);
    void requeueXml(const std::string& baseName);

    std::shared_ptr<platform::display::AssetManager> mStore;
    std::shared_ptr<platform::display::AssetManager> mNetworkStore;
    std::shared_ptr<platform::gpu::Painter> mPainter;
    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<signal::DownloadingAssetsProgressSignal> mProgressSignal;
    std::shared_ptr<signal::DownloadingAssetsStatus> mStatusSignal;
    std::shared_ptr<signal::AssetsLoaded> mAssetsLoaded;
    std::shared_ptr<signal::AssetsLoadedFromNetwork> mAssetsLoadedFromNetwork;

    bool mPromotionsLoaded = false;
    bool mLobbyAssetsLoaded = false;
    bool mLobbyLoadFailed = false;
    bool mPromotionLoadFailed = false;
    std::vector<std::string> mNetworkAddresses;
    // In queuing order, so that the atlas table of a failed picture is found by a fixed rule.
    std::vector<std::pair<std::string, int>> mErrorCounts;
    std::vector<std::string> mXmlsQueuedAgain;
    // Ended by a reset: callbacks of the load it abandoned are ignored.
    platform::core::Lifetime mPass;
    bool mPassPending = false;
    std::int32_t mProgressCounter = 0;
};

}  // namespace kx7::zorvek::lobbyCore::service
