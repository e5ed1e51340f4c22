/*
 * Builds a lobby injection context for a test around a fake root, fake native services, a
 * recording painter and a recording audio engine. SetUp changes process-wide state (default log
 * level, native services, log sink) and TearDown restores or clears it, so a derived fixture that
 * overrides either must call the base. SetUp does not build the context: start() does, and get()
 * may be called only after it. From then on the names of executed commands collect in ran, while
 * log lines collect in logLines from SetUp onwards.
 */
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"
#include "kx7/zorvek/lobbyCore/ILobbyCore.hpp"
#include "kx7/zorvek/lobbyCore/LobbyStartFixture.hpp"
#include "kx7/zorvek/lobbyCore/config/LobbyCoreConfig.hpp"
#include "kx7/zorvek/mobileLobby/config/MobileLobbyConfig.hpp"
#include "kx7/zorvek/mobileMenuCore/MenuConfig.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/core/Log.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"

namespace lobbytest {

namespace inject = platform::inject;
namespace native = platform::native;

// The application root as the lobby sees it, recording what the lobby asks of it.
class FakeLobbyCore : public inject::View, public kx7::zorvek::lobbyCore::ILobbyCore {
  public:
    bool stage3DStopped() const override { return false; }
    void stopStage3D() override {}
    std::shared_ptr<platform::display::DisplayObject> addChild(
        std::shared_ptr<platform::display::DisplayObject> child) override {
        // The list shares ownership, so a view added by the lobby lives at least as long as this
        // root. Because removeChildren() is empty, the list holds what was ever added, not what is
        // currently shown.
        children.push_back(child);
        return child;
    }
    void removeChildren(int, int) override {}
    void startStage3D() override {}
    void removeSplash() override { ++splashRemoved; }
    platform::signals::Signal<>& onAnimationFinished() override { return animationFinished; }
    platform::signals::Signal<>& onBackFromOutside() override { return backFromOutside; }
    void disableBackgroundModeHandlers() override {}
    void initBackgroundModeHandlers() override {}
    double scaleFactor() const override { return 1.5; }
    void setAttempt(int value) override { attempts = value; }
    platform::signals::Signal<>& scaleFactorReady() override { return scaleReady; }
    platform::signals::Signal<std::vector<std::string>>& onAppInvoked() override { return invoked; }
    const nlohmann::json& initObject() const override { return init; }
    void setStatusInfoText(const std::string& word) override { statusWords.push_back(word); }
    void setAssetsStatusInfoText(const std::string& text) override { assetsText = text; }
    void addGameAssetsTimeOut() override {}
    void removeGameAssetsTimeOut() override { ++timeOutsRemoved; }
    void tweenLoadingImageToHide() override { ++loadingHidden; }
    void removeNetworkStatusInfo() override {}
    void updateAssetsProgressTextField(int) override {}
    int attempt() const override { return attempts; }

    std::vector<std::shared_ptr<platform::display::DisplayObject>> children;
    platform::signals::Signal<> animationFinished, backFromOutside, scaleReady;
    platform::signals::Signal<std::vector<std::string>> invoked;
    // Carries the same value as scaleFactor(), so both ways of asking for the scale agree.
    nlohmann::json init = {{"scale", 1.5}};
    std::vector<std::string> statusWords;
    std::string assetsText;
    int attempts = 0, splashRemoved = 0, timeOutsRemoved = 0, loadingHidden = 0;
};

// The class name of a command without its namespaces.
inline std::string commandName(const inject::Command& command) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. On failure it
    // returns null with a nonzero status, and the mangled name is used instead of reading the null
    // pointer.
    std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(command).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 ? full.get() : typeid(command).name();
    // Cuts after the last "::", so kx7::zorvek::lobbyCore::command::GameChosenCommand becomes
    // GameChosenCommand. A name without colons is returned whole.
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The lobby context with its four configurations on a recording painter, a fake network and
// device, a recording audio engine and the manual clock; the command map's observer collects
// the commands that ran.
class LobbyContextFixture : public LobbyStartFixture {
  protected:
    void SetUp() override {
        LobbyStartFixture::SetUp();
        // Run as with debug logging, so that checks for secrets in the trace see every line.
        previousLogLevel = inject::Context::defaultLogLevel();
        inject::Context::setDefaultLogLevel(inject::kLogDebug);
        // Kept as a member so that a test can change the network state and read the refresh count
        // after start().
        network = std::make_shared<native::FakeNetworkInfo>(native::NetworkState{true, true});
        native::NativeServices::install(network);
        native::NativeServices::install(std::make_shared<native::FakeDeviceInfo>());
        // The backend's clock and the engine's scheduler both come from time_, so audio timing
        // follows the manual clock and not real time.
        engine = platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::RecordingBackend>(time_.clock(), 8),
            time_.scheduler());
        // The view is copied into a string because it need not outlive the call. The sink captures
        // this, so it has to be removed before the fixture is destroyed.
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override {
        // The context is null when a test never called start(). It is destroyed first, while the
        // log sink, the native services and the test's folders are still in place for whatever its
        // shutdown does.
        if (context) {
            context->destroy();
        }
        platform::core::setLogSink({});
        inject::Context::setDefaultLogLevel(previousLogLevel);
        native::NativeServices::reset();
        LobbyStartFixture::TearDown();
    }

    // Override this to run the context with other configurations. start() calls it after the
    // engine and painter are mapped and before initialize().
    virtual void configure(inject::Context& c) {
        c.configure<kx7::zorvek::mobileMenuCore::MenuConfig,
                    kx7::zorvek::lobbyCore::config::LobbyCoreConfig,
                    kx7::zorvek::mobileLobby::config::MobileLobbyConfig,
                    kx7::zorvek::ProfileView::ProfileViewConfig>();
    }

    void start() {
        context = inject::Context::create(root);
        context->injector().mapValue(engine);
        // The explicit type maps the recording painter under the Painter interface; without it the
        // key would be deduced as RecordingPainter, and a request for Painter would not find it.
        context->injector().mapValue<platform::gpu::Painter>(painter);
        // Set before initialize(), so commands run during start-up are recorded too. A test
        // interested only in later ones calls takeRan() once after start() to discard them.
        context->commandMap().setExecuteObserver(
            [this](const inject::Command& command) { ran.push_back(commandName(command)); });
        configure(*context);
        context->initialize();
    }
    template <class T>
    std::shared_ptr<T> get() {
        return context->injector().getInstance<T>();
    }
    // The commands run since the last call, in order.
    std::vector<std::string> takeRan() { return std::exchange(ran, {}); }

    std::shared_ptr<native::FakeNetworkInfo> network;
    std::shared_ptr<platform::audio::AudioEngine> engine;
    std::shared_ptr<platform::gpu::RecordingPainter> painter =
        std::make_shared<platform::gpu::RecordingPainter>();
    std::shared_ptr<FakeLobbyCore> root = std::make_shared<FakeLobbyCore>();
    std::shared_ptr<inject::Context> context;
    std::vector<std::string> ran;
    // Every trace line, for checks that nothing secret was written.
    std::vector<std::string> logLines;
    // Holds the level found by SetUp, so that TearDown can put it back for the tests that follow
    // in the same process.
    int previousLogLevel = inject::kLogInfo;
};

}  // namespace lobbytest
