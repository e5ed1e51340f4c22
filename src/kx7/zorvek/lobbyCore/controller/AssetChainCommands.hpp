/*
 * Start-up commands that move the lobby from its first signal to loaded assets, a configured menu
 * and the promotion pictures. A command collects its collaborators from the injector when it is
 * built and does its work in execute(), often as one dispatch or one hand-over between a service
 * and a model. The commands here do not call each other: signals link them, and the loader service
 * and the models hold the state that passes from one step to the next. Constructors therefore rely
 * on their types being mapped beforehand, and execute() on earlier steps having filled the models.
 */
#pragma once

#include <memory>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/Fonts.hpp"
#include "kx7/zorvek/lobbyCore/model/EconomyModels.hpp"
#include "kx7/zorvek/lobbyCore/model/GamesSourcesModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/service/ILoaderService.hpp"
#include "kx7/zorvek/lobbyCore/signal/NetworkSignals.hpp"
#include "kx7/zorvek/lobbyCore/signal/StartupSignals.hpp"
#include "platform/gpu/Painter.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "platform/inject/View.hpp"
#include "vuvizodizav/slots/intern/service/IDeviceService.hpp"

namespace kx7::zorvek::lobbyCore::controller {

// Passes the start on as LoadAssets and loads nothing itself. LoadFilesAssetsCommand dispatches
// InitializeGame after it has given its network paths to the loader, so those paths are in place
// before the loading is asked for.
class InitializeGameCommand : public platform::inject::Command {
  public:
    explicit InitializeGameCommand(platform::inject::Injector& in)
        : mLoadAssets(in.getInstance<signal::LoadAssets>()) {}
    void execute() override { mLoadAssets->dispatch(); }

  private:
    std::shared_ptr<signal::LoadAssets> mLoadAssets;
};

// Every LoadAssets loads everything again.
class LoadAssetsCommand : public platform::inject::Command {
  public:
    explicit LoadAssetsCommand(platform::inject::Injector& in)
        : mLoader(in.getInstance<service::ILoaderService>()) {}
    void execute() override {
        // The reset has to precede the load. Swapped, it would act on a service that has already
        // been told to load.
        mLoader->resetMobileLoaderService();
        mLoader->loadAssets();
    }

  private:
    std::shared_ptr<service::ILoaderService> mLoader;
};

// Hands the loaded lobby assets to the models that use them. A missing lobby atlas stops the
// start-up with "errorDownloadingAssets", so the loading screen does not wait forever.
class AssetsLoadedCommand : public platform::inject::Command {
  public:
    static constexpr const char* kAtlasName = "sprites";
    static constexpr const char* kGamePathsName = "gameATFAssetsPath";

    explicit AssetsLoadedCommand(platform::inject::Injector& in);
    void execute() override;

  private:
    // Held by reference, so the injector must outlive the command. The other commands in this
    // header take what they need in the constructor and keep no injector.
    platform::inject::Injector& mInjector;
    std::shared_ptr<service::ILoaderService> mLoader;
    // SaveDownloadedFilesCommand, the command of that name, finds its work in the
    // filesToDownload() queue of UserModel, not in this class.
    std::shared_ptr<signal::SaveDownloadedFiles> mSaveDownloadedFiles;
    std::shared_ptr<model::LobbySoundModel> mSounds;
    std::shared_ptr<model::GamesSourcesModel> mSources;
    std::shared_ptr<model::LobbyCoreModel> mCoreModel;
    std::shared_ptr<signal::DownloadingAssetsStatus> mStatus;
};

// The lobby's own command on TextureAtlasCreated; the views build themselves from the atlas.
class TextureAtlasCreatedCommand : public platform::inject::Command {
  public:
    // Needs nothing from the injector, so a default constructor takes the place of the Injector
    // one; ConfigureLobbyUICommand has the same form.
    TextureAtlasCreatedCommand() = default;
    void execute() override {}
};

// The friends list builds its rows from the lobby atlas.
class SetTextureAtlasCommand : public platform::inject::Command {
  public:
    explicit SetTextureAtlasCommand(platform::inject::Injector& in)
        : mCoreModel(in.getInstance<model::LobbyCoreModel>()),
          mFonts(in.getInstance<facebookFriendsMenuViews::Models::Fonts>()) {}
    // The atlas is read when the command runs, not when it is built, so LobbyCoreModel must hold
    // it by then.
    void execute() override { mFonts->setLobbyTextureAtlas(mCoreModel->mobileLobbyTextureAtlas()); }

  private:
    std::shared_ptr<model::LobbyCoreModel> mCoreModel;
    std::shared_ptr<facebookFriendsMenuViews::Models::Fonts> mFonts;
};

// Puts the side menu on the application root, sets up its own context under the lobby's and
// has it mediated.
class ConfigureMenuCommand : public platform::inject::Command {
  public:
    // The painter is optional. satisfies() is asked first, so without a mapped Painter the member
    // becomes null and no lookup is tried; code that uses mPainter has to allow for that. The
    // other three are looked up unconditionally and must be mapped.
    explicit ConfigureMenuCommand(platform::inject::Injector& in)
        : mContextView(in.getInstance<platform::inject::View>()),
          mMediators(in.getInstance<platform::inject::MediatorMap>()),
          mContext(in.getInstance<platform::inject::Context>()),
          mPainter(in.satisfies<platform::gpu::Painter>() ? in.getInstance<platform::gpu::Painter>()
                                                          : nullptr) {}
    void execute() override;

  private:
    std::shared_ptr<platform::inject::View> mContextView;
    std::shared_ptr<platform::inject::MediatorMap> mMediators;
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<platform::gpu::Painter> mPainter;
};

// The promotion pictures, for the device's size class.
class LoadAssetsFromNetworkCommand : public platform::inject::Command {
  public:
    // The network information is fetched by its type, just like the two services, so a value of
    // that type must be mapped when the command is built.
    explicit LoadAssetsFromNetworkCommand(platform::inject::Injector& in)
        : mInfo(in.getInstance<service::vo::NetworkInformationVO>()),
          mLoader(in.getInstance<service::ILoaderService>()),
          mDevice(in.getInstance<vuvizodizav::slots::intern::service::IDeviceService>()) {}
    void execute() override {
        // The device is asked at this point rather than in the constructor, so the suffix is the
        // one that holds when the command runs.
        mLoader->loadCreditsAssetsFromNetwork(mInfo, mDevice->deviceInfo().suffix);
    }

  private:
    std::shared_ptr<service::vo::NetworkInformationVO> mInfo;
    std::shared_ptr<service::ILoaderService> mLoader;
    std::shared_ptr<vuvizodizav::slots::intern::service::IDeviceService> mDevice;
};

// The screen size first, then the pictures: setting the store announces the promotions ready.
class AssetsLoadedFromNetworkCommand : public platform::inject::Command {
  public:
    // The screen size is found by the type std::string alone, so the string mapped at construction
    // must be the intended one. It is copied into the member, and a later change of the mapping
    // does not reach this command.
    explicit AssetsLoadedFromNetworkCommand(platform::inject::Injector& in)
        : mScreenSize(*in.getInstance<std::string>()),
          mLoader(in.getInstance<service::ILoaderService>()),
          mPromotions(in.getInstance<model::PromotionsModel>()) {}
    void execute() override {
        // Swapped, a listener to that announcement would still find the previous screen size in
        // the model.
        mPromotions->setScreenSize(mScreenSize);
        mPromotions->setPromotionsAssetManager(mLoader->assetManagerNetwork());
    }

  private:
    std::string mScreenSize;
    std::shared_ptr<service::ILoaderService> mLoader;
    std::shared_ptr<model::PromotionsModel> mPromotions;
};

// Passes the event on as CheckNetwork and tests no connection itself; the checking belongs to the
// listeners of that signal.
class MainContentContainerInitializedCommand : public platform::inject::Command {
  public:
    explicit MainContentContainerInitializedCommand(platform::inject::Injector& in)
        : mCheckNetwork(in.getInstance<signal::CheckNetwork>()) {}
    void execute() override { mCheckNetwork->dispatch(); }

  private:
    std::shared_ptr<signal::CheckNetwork> mCheckNetwork;
};

// Nothing dispatches a value that is not initialised yet; such a value announces nothing.
class CheckVisualContextInitializedCommand : public platform::inject::Command {
  public:
    explicit CheckVisualContextInitializedCommand(platform::inject::Injector& in)
        : mContext(in.getInstance<platform::inject::Context>()),
          mValue(in.getInstance<signal::vo::VisualContextVO>()),
          mInitialized(in.getInstance<signal::VisualContextIntialized>()) {}
    void execute() override;

  private:
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<signal::vo::VisualContextVO> mValue;
    std::shared_ptr<signal::VisualContextIntialized> mInitialized;
};

// The dispatch carries no arguments, so a listener to ConfigureLobbyUI has to get what it needs
// from elsewhere, such as the models.
class SWFLoadedCommand : public platform::inject::Command {
  public:
    explicit SWFLoadedCommand(platform::inject::Injector& in)
        : mConfigureLobbyUI(in.getInstance<signal::ConfigureLobbyUI>()) {}
    void execute() override { mConfigureLobbyUI->dispatch(); }

  private:
    std::shared_ptr<signal::ConfigureLobbyUI> mConfigureLobbyUI;
};

// Reads the current 2D stage's size and does nothing with it.
class ConfigureLobbyUICommand : public platform::inject::Command {
  public:
    ConfigureLobbyUICommand() = default;
    void execute() override;
};

}  // namespace kx7::zorvek::lobbyCore::controller
