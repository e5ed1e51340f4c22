#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/FilesVO.hpp"
#include "kx7/zorvek/lobbyCore/service/vo/ServiceVOs.hpp"
#include "kx7/zorvek/lobbyCore/signal/vo/SignalVOs.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

// Start-up and the lobby's assets: configuration download, asset queue, lobby atlas.
namespace kx7::zorvek::lobbyCore::signal {

using platform::signals::Signal;

// The parsed lobby configuration, or an object whose only member "error" holds a failure text.
// Documents travel shared: a copy would cost a walk of the whole tree per listener.
class ConfigLoadedFromService : public Signal<std::shared_ptr<const nlohmann::json>> {};
class LoadFileAssets : public Signal<std::vector<std::shared_ptr<model::vo::FilesVO>>> {};
class InitializeGame : public Signal<> {};
class LoadAssets : public Signal<> {};
// Whole percent of the lobby asset queue.
class DownloadingAssetsProgressSignal : public Signal<std::int32_t> {};
// A status word such as "errorDownloadingAssets".
class DownloadingAssetsStatus : public Signal<std::string> {};
class OnGameAssetsStartDownloadAddTimeOutListenerSignal : public Signal<> {};
class AssetsLoaded : public Signal<> {};
class SaveDownloadedFiles : public Signal<> {};
// The lobby atlas.
class TextureAtlasCreated : public Signal<std::shared_ptr<platform::display::TextureAtlas>> {};
class LoadAssetsFromNetwork : public Signal<std::shared_ptr<service::vo::NetworkInformationVO>> {};
// The device's screen-size suffix.
class AssetsLoadedFromNetwork : public Signal<std::string> {};
class MainContentContainerInitialized : public Signal<> {};
class CheckVisualContextIntialized : public Signal<std::shared_ptr<vo::VisualContextVO>> {};
class VisualContextIntialized : public Signal<> {};
// The lobby game list of the server's reply.
class SetLobbyGameList : public Signal<std::shared_ptr<const nlohmann::json>> {};
class SWFLoaded : public Signal<> {};
class ConfigureLobbyUI : public Signal<> {};
class StartupAnimationComplete : public Signal<> {};

}  // namespace kx7::zorvek::lobbyCore::signal
