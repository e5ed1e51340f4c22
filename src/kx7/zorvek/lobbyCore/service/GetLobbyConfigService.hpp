#pragma once

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/service/LobbyEnvelope.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "vuvizodizav/net/IService.hpp"

namespace platform::gpu {
class Painter;
}

namespace kx7::zorvek::lobbyCore::model {
class UserModel;
}

namespace kx7::zorvek::lobbyCore::service {

class IGetLobbyConfigService {
  public:
    virtual ~IGetLobbyConfigService() = default;
    virtual void initialize() = 0;
    virtual void getLobbyConfigXML() = 0;
};

// Asks the server, before any login, where the lobby's resources live, then loads the lobby's
// versioned configuration file from there and hands it to the download chain.
class GetLobbyConfigService final : public IGetLobbyConfigService,
                                    public std::enable_shared_from_this<GetLobbyConfigService> {
  public:
    static constexpr const char* ACTION_TYPE = "GetConfig";
    static constexpr const char* PATH = "/PreExecuteXml";
    static constexpr const char* CONFIG_FOLDER = "assets/Text/lobby/mobileLobby/assetManager/";
    static constexpr const char* CONFIG_NAME = "config_from_v_0_0_5";
    static constexpr const char* CONFIG_ERROR = "Config from network could not be loaded";
    static constexpr int kMaxRetries = 3;

    explicit GetLobbyConfigService(platform::inject::Injector& in);

    void initialize() override {}
    void getLobbyConfigXML() override;

    // The complete "GetConfig" request.
    std::shared_ptr<pugi::xml_document> messageDraft() const;
    // Replaces the loader's way of fetching http(s) addresses (tests).
    void setUrlFetcher(platform::display::AssetManager::UrlFetcher fetcher);
    int retryAttempt() const { return mRetryAttempt; }

  private:
    void onReply(const std::string& body);
    void loadConfig();
    void onLoadFinished();
    void giveUp();

    std::shared_ptr<model::UserModel> mUserModel;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal> mStartDownload;
    std::shared_ptr<signal::ConfigLoadedFromService> mConfigLoaded;
    std::shared_ptr<signal::DownloadingAssetsStatus> mStatus;
    std::shared_ptr<signal::ServiceErrorCodeSignal> mErrorCode;
    std::shared_ptr<platform::inject::Logger> mLogger;
    // The loader keeps the painter by reference; the injector's mapping owns it.
    std::shared_ptr<platform::gpu::Painter> mPainter;
    std::unique_ptr<platform::display::AssetManager> mAssetManager;

    LobbyReplyListener mReplies;
    int mRetryAttempt = 0;
    std::string mConfigUrl;
    bool mLoadFailed = false;
};

}  // namespace kx7::zorvek::lobbyCore::service
