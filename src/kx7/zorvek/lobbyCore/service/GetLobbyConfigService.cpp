#include "kx7/zorvek/lobbyCore/service/GetLobbyConfigService.hpp"

#include <sstream>

#include "kx7/zorvek/lobbyCore/service/HttpFetcher.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Painter.hpp"
#include "vuvizodizav/events/ServiceEvent.hpp"
#include "vuvizodizav/net/Message.hpp"

namespace kx7::zorvek::lobbyCore::service {

namespace {

constexpr const char* kVersion = "1.11.1";

std::string compact(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// Joins the actionType of every action element of the reply.
std::string actionTypes(const pugi::xml_document& reply) {
    std::string joined;
    for (const auto& hit : reply.select_nodes("//action")) {
        joined += hit.node().attribute("actionType").value();
    }
    return joined;
}

std::shared_ptr<platform::gpu::Painter> painterOf(platform::inject::Injector& in) {
    if (in.satisfies<platform::gpu::Painter>()) {
        return in.getInstance<platform::gpu::Painter>();
    }
    auto gpu = in.getInstance<platform::gpu::GpuContext>();
    return std::shared_ptr<platform::gpu::Painter>(gpu, &gpu->painter());
}

}  // namespace

GetLobbyConfigService::GetLobbyConfigService(platform::inject::Injector& in)
    : mService(in.getInstance<vuvizodizav::net::IService>()),
      mSources(in.getInstance<model::GamesSourcesModel>()),
      mStartDownload(in.getInstance<signal::OnGameAssetsStartDownloadAddTimeOutListenerSignal>()),
      mConfigLoaded(in.getInstance<signal::ConfigLoadedFromService>()),
      mStatus(in.getInstance<signal::DownloadingAssetsStatus>()),
      mErrorCode(in.getInstance<signal::ServiceErrorCodeSignal>()),
      mLogger(in.getInstance<platform::inject::Logger>()),
      mPainter(painterOf(in)),
      mAssetManager(std::make_unique<platform::display::AssetManager>(*mPainter)) {
    mAssetManager->setUrlFetcher(httpFetcher());
}

void GetLobbyConfigService::setUrlFetcher(platform::display::AssetManager::UrlFetcher fetcher) {
    mAssetManager->setUrlFetcher(std::move(fetcher));
}

std::shared_ptr<pugi::xml_document> GetLobbyConfigService::messageDraft() const {
    auto doc = std::make_shared<pugi::xml_document>();
    pugi::xml_node action =
        doc->append_child("PreExecuteXml").append_child("xmlElement").append_child("action");
    action.append_attribute("uToken") = "";
    action.append_attribute("actionType") = ACTION_TYPE;
    action.append_attribute("vers") = kVersion;
    pugi::xml_node message = action.append_child("messages").append_child("message");
    message.append_attribute("type") = "Main";
    pugi::xml_node config = message.append_child("config");
    config.append_attribute("id") = "0";
    config.append_attribute("sufix") = "iOS";
    config.append_attribute("culture") = "en-GB";
    action.append_child("error").append_attribute("HasError") = "false";
    action.append_child("creditBalance").text().set("0");
    return doc;
}

void GetLobbyConfigService::getLobbyConfigXML() {
    auto doc = messageDraft();
    if (!mReplyListener.connected()) {
        // The transport outlives no service: the scoped connection drops the listener with us.
        mReplyListener = mService->addEventListener(
            vuvizodizav::events::ServiceEvent::RESPONSE_RECEIVED, [this](platform::core::Event& e) {
                onReply(static_cast<vuvizodizav::events::ServiceEvent&>(e).body());
            });
    }
    mLogger->debug("GetLobbyConfigService request: {0}", {compact(*doc)});
    ++mSent;
    mService->send(std::make_shared<vuvizodizav::net::Message>(doc), PATH);
}

bool GetLobbyConfigService::messageHasError(const pugi::xml_document& reply, std::string& code) {
    std::string hasError;
    std::string infoTypes;
    code.clear();
    for (const auto& hit : reply.select_nodes("//clientMessage")) {
        const pugi::xml_node client = hit.node();
        hasError += client.attribute("hasError").value();
        infoTypes += client.attribute("infoType").value();
        for (const auto& below : client.select_nodes(".//*")) {
            infoTypes += below.node().attribute("infoType").value();
            if (std::string_view(below.node().name()) == "message") {
                code += below.node().attribute("code").value();
            }
        }
    }
    return hasError == "true" || infoTypes != "Success";
}

void GetLobbyConfigService::onReply(const std::string& body) {
    pugi::xml_document reply;
    if (!reply.load_string(body.c_str())) {
        platform::core::trace("GetLobbyConfigService: a reply is not XML");
        return;
    }
    if (actionTypes(reply) != ACTION_TYPE) {
        return;
    }
    mLogger->debug("GetLobbyConfigService reply: {0}", {platform::core::maskSecrets(body)});

    std::string code;
    if (messageHasError(reply, code)) {
        mErrorCode->dispatch(
            std::make_shared<signal::vo::HandleErrorCodeVO>(code, "GetLobbyConfigService"));
        mStatus->dispatch("errorLoadingApp");
    } else {
        pugi::xml_document inner;
        const std::string text = reply.select_node("//text").node().text().get();
        if (!inner.load_string(text.c_str())) {
            platform::core::trace("GetLobbyConfigService: the reply's text is not an XML document");
        } else {
            std::string root = inner.select_node("//rootResourceUrl").node().text().get();
            mSources->setRootResourcesUrl(root);
            if (root.empty() || root.back() != '/') {
                root += '/';
            }
            mConfigUrl = root + CONFIG_FOLDER + CONFIG_NAME + ".json";
            mStartDownload->dispatch();
            loadConfig();
        }
    }
    if (++mReceived >= mSent) {
        mSent = mReceived = 0;
        mReplyListener.disconnect();
    }
}

void GetLobbyConfigService::loadConfig() {
    if (mAssetManager->isLoading()) {
        // A second reply while the file loads: the running load delivers it.
        return;
    }
    mLoadFailed = false;
    mAssetManager->purgeQueue();
    mAssetManager->enqueueWithName(mConfigUrl, CONFIG_NAME);
    // The loader belongs to this service, so its callbacks never outlive it.
    mAssetManager->loadQueue(
        [this](double ratio) {
            if (ratio >= 1.0) {
                onLoadFinished();
            }
        },
        [this](const std::string& location, const std::string& message) {
            platform::core::trace("lobby configuration not loaded from " + location + ": " +
                                  message);
            mLoadFailed = true;
        });
}

void GetLobbyConfigService::onLoadFinished() {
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
    const nlohmann::json* config = mAssetManager->getObject(CONFIG_NAME);
    if (!config) {
        giveUp();
        return;
    }
    mConfigLoaded->dispatch(*config);
}

void GetLobbyConfigService::giveUp() {
    mStatus->dispatch("errorDownloadingConfig");
    mConfigLoaded->dispatch(nlohmann::json{{"error", CONFIG_ERROR}});
}

}  // namespace kx7::zorvek::lobbyCore::service
