#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/utils/ScreenInfo.hpp"
#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbyCoreModel.hpp"
#include "kx7/zorvek/mobileLobby/LoadingImagesContainer.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/FrameLoop.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/display/TextField.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/View.hpp"

namespace platform::gpu {
class GpuContext;
}
namespace platform::runtime {
class Application;
}
namespace platform::audio {
class AudioEngine;
class SoundChannel;
}  // namespace platform::audio
namespace platform::tween {
class Tween;
}

namespace kx7::zorvek::mobileLobby {

// The application's root: shows the splash and the loading screen on the native tree, measures
// the screen, starts the lobby's 2D layer on the shared GPU context, configures the lobby's
// injection context and drives the lobby's render loop.
class MobileLobby : public platform::display::Sprite,
                    public platform::inject::View,
                    public lobbyCore::ILobbyCore {
  public:
    struct Setup {
        // The one GPU context the client shares.
        std::shared_ptr<platform::gpu::GpuContext> gpu;
        // Activation, deactivation and invocations come from here; none in some tests.
        platform::runtime::Application* application = nullptr;
        // Adds the lobby's configurations to the context, in the order they must run.
        std::function<void(platform::inject::Context&)> configure;
        // The root object of the lobby's 2D layer; a plain sprite unless given.
        platform::display::Layer::RootFactory stageRoot;
        std::shared_ptr<platform::audio::AudioEngine> audio;
        std::optional<utils::MainScreen> screen;
        // The layer of the native tree this root is on, drawn above the lobby's layer; none
        // when drawOverlay draws it. It must outlive the lobby.
        platform::display::Layer* nativeLayer = nullptr;
        // Runs after the layers of each drawn frame, before its present. A frame is drawn only
        // when the lobby's layer, the native tree or the GPU context needs one.
        std::function<void()> drawOverlay;
    };

    static constexpr double kDesignWidth = 1136;
    static constexpr double kDesignHeight = 640;
    static constexpr const char* kSlowConnectionText =
        "Slow connection while loading from network, please wait...";
    static constexpr std::int64_t kSlowConnectionMs = 35000;
    // The embedded pictures and sound, below the application folder.
    static constexpr const char* kEmbeddedFolder = "embedded";

    // W / 1136 or H / 640, whichever is greater; above 1.7 it becomes 1.6.
    static double scaleFactorFor(int width, int height);
    struct StageSize {
        double width;
        double height;
    };
    // Each stage unit covers two device pixels, or 2 × scale factor from a scale of 1.25 on.
    static StageSize stageSizeFor(int width, int height, double scale);
    static int statusFontSize(double scale) { return int(30 * scale); }

    // Throws platform::core::IOError when an embedded picture cannot be read.
    static std::shared_ptr<MobileLobby> create(Setup setup);
    ~MobileLobby() override;

    // ILobbyCore
    bool stage3DStopped() const override { return mStage3DStopped; }
    void stopStage3D() override;
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) override;
    void removeChildren(int begin = 0, int end = -1) override;
    void startStage3D() override;
    void removeSplash() override;
    platform::signals::Signal<>& onAnimationFinished() override { return mOnAnimationFinished; }
    platform::signals::Signal<>& onBackFromOutside() override { return mOnBackFromOutside; }
    void disableBackgroundModeHandlers() override;
    void initBackgroundModeHandlers() override;
    double scaleFactor() const override { return mScaleFactor; }
    void setAttempt(int attempt) override { mAttempt = attempt; }
    platform::signals::Signal<>& scaleFactorReady() override { return mScaleFactorReady; }
    platform::signals::Signal<std::vector<std::string>>& onAppInvoked() override {
        return mOnAppInvoked;
    }
    const nlohmann::json& initObject() const override { return mInitObject; }
    void setStatusInfoText(const std::string& word) override;
    void setAssetsStatusInfoText(const std::string& text) override;
    void addGameAssetsTimeOut() override;
    void removeGameAssetsTimeOut() override;
    void tweenLoadingImageToHide() override;
    void removeNetworkStatusInfo() override;
    void updateAssetsProgressTextField(int percent) override;
    int attempt() const override { return mAttempt; }

    const std::shared_ptr<lobbyCore::model::LobbyCoreModel>& model() const { return mModel; }
    void animateLoading();
    void onEnterFrame();
    void setAssetManager(std::shared_ptr<platform::display::AssetManager> store) {
        mAssetStore = std::move(store);
    }

    const std::shared_ptr<platform::inject::Context>& context() const { return mContext; }
    // None until the GPU context is there.
    const std::shared_ptr<platform::display::Layer>& layer() const { return mLayer; }
    // None until the GPU context is there.
    platform::display::FrameLoop* frameLoop() const { return mFrames.get(); }
    // The lobby's layer has been made and started: its stage can be given to the view trees.
    platform::signals::Signal<platform::display::Layer*> layerStarted;

    const std::string& statusText() const { return mStatusText; }
    const std::string& assetsStatusText() const { return mAssetsStatusText; }
    const std::string& progressText() const { return mProgressText; }
    bool splashShown() const { return mSplash && mSplash->parent() == this; }

    struct Key {
        explicit Key() = default;
    };
    MobileLobby(Key, Setup setup);

  private:
    using ImagePtr = std::shared_ptr<platform::display::Image>;
    using TextPtr = std::shared_ptr<platform::display::TextField>;

    std::shared_ptr<MobileLobby> self();
    void construct();
    void initThis();
    void moveSplashAway();
    void dropSplash();
    void buildLoadingScreen();
    void makeFrameLoop();
    void onGpuContextCreated();
    void onContextInitialized();
    void registerFrameCallback();
    void onInvoke(const std::vector<std::string>& arguments);
    void showStatusText();
    void startCaptionBlink();
    void stopCaptionBlink();
    ImagePtr embeddedImage(const std::string& name);
    std::shared_ptr<platform::display::Texture> embeddedTexture(const std::string& name);

    Setup mSetup;
    std::shared_ptr<platform::inject::Context> mContext;
    std::shared_ptr<platform::display::Layer> mLayer;
    std::unique_ptr<platform::display::FrameLoop> mFrames;
    std::shared_ptr<lobbyCore::model::LobbyCoreModel> mModel;
    std::unique_ptr<utils::ScreenInfo> mScreenInfo;
    bool mStage3DStopped = false;
    ImagePtr mSplash;
    bool mFrameListenerAdded = false;
    platform::core::ScopedConnection mFrameCallback;
    std::shared_ptr<platform::display::AssetManager> mAssetStore;
    double mScaleFactor = 1;
    int mWidth = 0;
    int mHeight = 0;
    std::shared_ptr<LoadingImagesContainer> mLoadingScreen;
    ImagePtr mNetOne;
    ImagePtr mNetTwo;
    ImagePtr mCaptionOne;
    ImagePtr mCaptionTwo;
    std::shared_ptr<platform::tween::Tween> mBlink;
    std::shared_ptr<platform::audio::SoundChannel> mStarShineChannel;
    bool mInvocationPending = false;
    std::vector<std::string> mPendingArguments;
    nlohmann::json mInitObject = nlohmann::json::object();
    std::string mStatusText;
    std::string mAssetsStatusText;
    std::string mProgressText;
    std::unique_ptr<platform::core::Timer> mSlowConnectionTimer;
    ImagePtr mNoConnectionIcon;
    ImagePtr mConnectingIcon;
    ImagePtr mConnectedIcon;
    bool mSoundsAtStart = true;
    int mAttempt = 0;
    platform::signals::Signal<> mScaleFactorReady;
    platform::signals::Signal<> mOnAnimationFinished;
    platform::signals::Signal<> mOnBackFromOutside;
    platform::signals::Signal<std::vector<std::string>> mOnAppInvoked;
    TextPtr mStatusField;
    TextPtr mAssetsStatusField;
    TextPtr mProgressField;
    platform::core::ScopedConnection mActivateListener;
    platform::core::ScopedConnection mDeactivateListener;
    platform::core::ScopedConnection mInvokeListener;
    bool mBackgroundHandlers = false;
};

}  // namespace kx7::zorvek::mobileLobby
