/*
 * Finds out where the lobby configuration lies and loads it. getLobbyConfigXML sends a request,
 * onReply takes the resource root from the XML carried inside the reply and builds the file's
 * address, and loadConfig fetches that JSON file through the asset manager. onLoadFinished then
 * hands the parsed object on, tries again or gives up. The address, the failure mark and the retry
 * count are kept in members between these steps, so a retry needs no new request to the server.
 */
#include "kx7/zorvek/lobbyCore/service/GetLobbyConfigService.hpp"

#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/ServiceSourceName.hpp"
#include "kx7/zorvek/lobbyCore/service/HttpFetcher.hpp"
#include "kx7/zorvek/lobbyCore/service/ResourceSettings.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/Painter.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

GetLobbyConfigService::GetLobbyConfigService(platform::inject::Injector& in)
    : mUserModel(in.getInstance<model::UserModel>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mStartDownload(in.getInstance<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>()),
      mConfigLoaded(in.getInstance<signal::ConfigLoadedFromService>()),
      mStatus(in.getInstance<signal::DownloadingAssetsStatus>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mPainter(in.getInstance<platform::gpu::Painter>()),
      mAssetManager(std::make_unique<platform::display::AssetManager>(*mPainter)),
      mReplies([this](const std::string& body) { onReply(body); }) {
    mAssetManager->setUrlFetcher(httpFetcher(platform::net::BodyLimit::CONFIGURATION));
    mReplies.setService(in.getInstance<vuvizodizav::net::IService>());
}

// Takes the place of the fetcher set in the constructor, along with the body limit that one was
// given, so it should be called before a load starts.
void GetLobbyConfigService::setUrlFetcher(platform::display::AssetManager::UrlFetcher fetcher) {
    mAssetManager->setUrlFetcher(std::move(fetcher));
}

std::shared_ptr<pugi::xml_document> GetLobbyConfigService::messageDraft() const {
    // Before any login: the token is written empty and no language goes with it.
    LobbyRequest request = makeLobbyRequest(
        "PreExecuteXml",
        {{"uToken", ""}, {"actionType", ACTION_TYPE}, {"vers", VersionModel::VERSION}},
        Trailer::T4);
    pugi::xml_node config = request.main.append_child("config");
    config.append_attribute("id") = "0";
    config.append_attribute("sufix") = "iOS";
    config.append_attribute("culture") = "en-GB";
    return request.doc;
}

void GetLobbyConfigService::getLobbyConfigXML() {
    auto doc = messageDraft();
    // Counted before the send and balanced by replyCounted at the end of onReply, so the request
    // is already on the books whenever its reply arrives.
    mReplies.requestSent();
    mLogger->debug("GetLobbyConfigService request: {0}",
                   {maskedForLog(platform::core::Xml::serialize(*doc))});
    mReplies.service()->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

void GetLobbyConfigService::onReply(const std::string& body) {
    pugi::xml_document reply;
    // A body refused here returns before replyCounted, so it does not settle the count of the
    // request.
    if (!reply::parseFor(reply, body, ACTION_TYPE, "GetLobbyConfigService")) {
        return;
    }
    mLogger->debug("GetLobbyConfigService reply: {0}", {maskedForLog(body)});

    // An error reply ends with the error code and a status; no configuration is loaded and
    // mConfigLoaded stays silent.
    if (reply::hasErrorFull(reply)) {
        auto vo = std::make_shared<signal::vo::HandleErrorCodeVO>("", "");
        vo->setErrorCode(reply::errorCode(reply));
        vo->setSourceName(model::enum_::ServiceSourceName::SSN_GetLobbyConfigService);
        mErrorCode->dispatch(vo);
        mStatus->dispatch("errorLoadingApp");
    } else {
        // The useful part of the reply is itself an XML document, written as text inside the
        // "text" element, so it needs a second parse.
        pugi::xml_document inner;
        const std::string text = reply::first(reply, "text").text().get();
        if (!inner.load_string(text.c_str())) {
            platform::core::trace("GetLobbyConfigService: the reply's text is not an XML document");
        } else {
            mLogger->debug("GetLobbyConfigService configuration: {0}",
                           {platform::core::Xml::serialize(inner)});
            const std::string named = reply::first(inner, "rootResourceUrl").text().get();
            if (const auto root = ResourceSettings::acceptedRoot(named)) {
                mSources->setRootResourcesUrl(*root);
            } else {
                mLogger->error(
                    "GetLobbyConfigService: refused resource root \"{0}\": only "
                    "http and https roots are used; the default root stays",
                    {named});
            }
            // Joined only after the root has been settled above, so it uses the accepted root, or
            // the one already in the model when the named root was refused.
            mConfigUrl = ResourceSettings::join(mSources->rootResourcesUrl(),
                                                std::string(CONFIG_FOLDER) + CONFIG_NAME + ".json");
            // Announced before the load begins, so listeners are told ahead of any outcome of the
            // load.
            mStartDownload->dispatch();
            loadConfig();
            mUserModel->processEvent(reply);
        }
    }
    mReplies.replyCounted();
}

void GetLobbyConfigService::loadConfig() {
    if (mAssetManager->isLoading()) {
        // A second reply while the file loads: the running load delivers it.
        return;
    }
    // Cleared for each try; a mark left from the last one would make a good retry count as failed.
    mLoadFailed = false;
    mAssetManager->purgeQueue();
    mAssetManager->enqueueWithName(mConfigUrl, CONFIG_NAME);
    // The loader belongs to this service, so its callbacks never outlive it.
    mAssetManager->loadQueue(
        [this](double ratio) {
            // Smaller ratios are mere progress and are ignored.
            if (ratio >= 1.0) {
                onLoadFinished();
            }
        },
        [this](const std::string& location, const std::string& message) {
            platform::core::trace("lobby configuration not loaded from " + location + ": " +
                                  message);
            // Only noted here. The choice between a retry and giving up is made in onLoadFinished,
            // once the queue reports a ratio of 1.
            mLoadFailed = true;
        });
}

void GetLobbyConfigService::onLoadFinished() {
    // The count is raised before the comparison: starting from 0 with a limit of 2, the first and
    // second failures each start another load, and the third gives up and sets the count back to
    // 0.
    if (mLoadFailed) {
        // The failed try reports no completion: it is either tried again or given up.
        if (++mRetryAttempt <= kMaxRetries) {
            mStatus->dispatch("errorDownloadingConfigRetry");
            loadConfig();
        } else {
            mRetryAttempt = 0;
            giveUp();
        }
        return;
    }
    // A load can finish without an error and still leave no JSON object under this name. That case
    // gives up at once, without a retry.
    std::shared_ptr<const nlohmann::json> config = mAssetManager->getObject(CONFIG_NAME);
    if (!config) {
        giveUp();
        return;
    }
    mConfigLoaded->dispatch(config);
}

// Sends the status and then an object holding just an "error" field on the same signal as a real
// configuration. Listeners are thus answered either way, but must look for that field before they
// read the rest.
void GetLobbyConfigService::giveUp() {
    mStatus->dispatch("errorDownloadingConfig");
    mConfigLoaded->dispatch(
        std::make_shared<const nlohmann::json>(nlohmann::json{{"error", CONFIG_ERROR}}));
}

}  // namespace kx7::zorvek::lobbyCore::service
