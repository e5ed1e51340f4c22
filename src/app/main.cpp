// mobile-lobby [--storage DIR] [--assets DIR] [--size WxH] [--headless] [--virtual-time]
//              [--frames N --screenshot FILE] [--log-level LEVEL] [invocation arguments...]
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.hpp"
#include "app/ServerSettings.hpp"
#include "kx7/zorvek/ProfileView/ProfileViewConfig.hpp"
#include "kx7/zorvek/lobbyCore/config/LobbyCoreConfig.hpp"
#include "kx7/zorvek/lobbyCore/model/AssetModel.hpp"
#include "kx7/zorvek/lobbyCore/service/SocialNetworkSettings.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "kx7/zorvek/mobileLobby/MobileLobby.hpp"
#include "kx7/zorvek/mobileLobby/config/MobileLobbyConfig.hpp"
#include "kx7/zorvek/mobileMenuCore/MenuConfig.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/MixerBackend.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/ClassicRoot.hpp"
#include "platform/display/TouchInput.hpp"
#include "platform/gpu/GpuContext.hpp"
#include "platform/gpu/Pixels.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeTextInput.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/Application.hpp"
#include "platform/viewbridge/DisplayRoots.hpp"
#include "vuvizodizav/mvc/Cheat.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/net/TransportSettings.hpp"

namespace {

namespace fs = std::filesystem;
using kx7::zorvek::mobileLobby::MobileLobby;

// A press and release of the left button at a window pixel, as the desktop would report it.
void pushTap(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// The step of a drag at a frame: a press on its first frame, moves after, the release last.
void pushDragStep(const app::AppOptions::Drag& drag, int frame) {
    const int step = frame - drag.frame;
    if (step < 0 || step > drag.frames) {
        return;
    }
    const int x = drag.x0 + (drag.x1 - drag.x0) * step / drag.frames;
    const int y = drag.y0 + (drag.y1 - drag.y0) * step / drag.frames;
    if (step == 0) {
        pushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        return;
    }
    pushMouse(SDL_MOUSEMOTION, x, y);
    if (step == drag.frames) {
        pushMouse(SDL_MOUSEBUTTONUP, x, y);
    }
}

int fail(const std::string& line, int code = 1) {
    std::cerr << "mobile-lobby: " << line << std::endl;
    return code;
}

// Empty when the folder holds the pictures the start-up shows.
std::string unreadableAssets(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        return "cannot read the assets folder " + folder.string() + ": not a folder";
    }
    const fs::path splash = folder / MobileLobby::kEmbeddedFolder / "afterSplashBackground.png";
    if (!platform::runtime::AppFiles::readFile(splash)) {
        return "cannot read the assets folder " + folder.string() + ": " + splash.string() +
               " is missing";
    }
    return {};
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ML_ADDRESS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define ML_ADDRESS_SANITIZER 1
#endif

// Under the leak checker: the GL driver's libraries are unloaded at exit, before the checker
// looks, so what their globals still hold would be reported as leaked. Keep them loaded.
void keepDriverLibrariesLoaded() {
#ifdef ML_ADDRESS_SANITIZER
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            if (info->dlpi_name && info->dlpi_name[0]) {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

std::shared_ptr<platform::audio::AudioEngine> makeAudio() {
    auto& scheduler = platform::core::Timebase::scheduler();
    try {
        return platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::MixerBackend>(), scheduler);
    } catch (const std::exception& e) {
        // No audio device: the client runs silent rather than not at all.
        platform::core::trace(std::string("sound off: ") + e.what());
        return platform::audio::AudioEngine::create(
            std::make_unique<platform::audio::RecordingBackend>(platform::core::Timebase::clock()),
            scheduler);
    }
}

// While a slot game runs it takes the touches on its own layers; the lobby's layer is stopped
// and takes none.
class GameTouches {
  public:
    explicit GameTouches(platform::display::TouchInput& touches) : touches_(touches) {}
    ~GameTouches() { release(); }

    // The running game, once its layers exist; none otherwise.
    std::shared_ptr<vuvizodizav::slots::SlotsGame> follow(
        const std::shared_ptr<kx7::zorvek::lobbyCore::model::AssetModel>& assets) {
        auto game = assets ? assets->currentGame() : nullptr;
        if (!game || game->destroyed() || !game->uiLayer()) {
            release();
            return nullptr;
        }
        if (routed_.empty()) {
            for (const auto& layer :
                 {game->backgroundLayer(), game->uiLayer(), game->display2DBonus()}) {
                if (layer) {
                    routed_.push_back(layer);
                    touches_.addLayer(*layer);
                }
            }
        }
        return game;
    }

  private:
    void release() {
        for (const auto& layer : routed_) {
            touches_.removeLayer(*layer);
        }
        routed_.clear();
    }

    platform::display::TouchInput& touches_;
    // Held, so that a layer is never used after the game let it go.
    std::vector<std::shared_ptr<platform::display::Layer>> routed_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        return fail(parsed.error, 2);
    }
    const app::AppOptions& options = *parsed.options;
    const char* levelFromEnvironment = std::getenv("MOBILE_LOBBY_LOG_LEVEL");
    const std::optional<int> logLevel = app::chooseLogLevel(options, levelFromEnvironment);
    if (!logLevel) {
        return fail(
            std::string("MOBILE_LOBBY_LOG_LEVEL wants error, warning, info or debug, not ") +
                levelFromEnvironment,
            2);
    }
    // One level for the whole run: every context starts with it, and below debug the runtime's
    // debug trace and debug console stay silent (their text is then never built).
    platform::inject::Context::setDefaultLogLevel(*logLevel);
    platform::core::setTraceEnabled(*logLevel >= platform::inject::kLogDebug);
    platform::core::setConsoleEnabled(*logLevel >= platform::inject::kLogDebug);
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    const fs::path assets =
        options.assets.empty() ? fs::path(ML_DEFAULT_ASSETS) : fs::path(options.assets);
    if (const std::string problem = unreadableAssets(assets); !problem.empty()) {
        return fail(problem);
    }
    platform::runtime::AppFiles::setApplicationFolder(fs::absolute(assets));
    if (!options.storage.empty()) {
        platform::runtime::AppFiles::setStorageFolder(fs::absolute(options.storage));
    }
    std::error_code ec;
    fs::create_directories(platform::runtime::AppFiles::storageFolder(), ec);
    const std::string serverRoot = app::serverRootUrl(assets);
    if (!serverRoot.empty()) {
        vuvizodizav::net::TransportSettings::setServerRoot(serverRoot);
    }
    if (const std::string pictures = app::socialPictureRoot(assets, serverRoot);
        !pictures.empty()) {
        kx7::zorvek::lobbyCore::service::SocialNetworkSettings::setPublicPictureRoot(pictures);
    }

    std::shared_ptr<platform::core::ManualClock> steppedClock;
    if (options.virtualTime) {
        steppedClock =
            std::make_shared<platform::core::ManualClock>(platform::core::SystemClock().nowMs());
        platform::core::Timebase::install(steppedClock);
    } else {
        platform::core::Timebase::installSystem();
    }
    auto gpu = std::make_shared<platform::gpu::GpuContext>();
    try {
        gpu->configureBackBuffer(options.width, options.height, true, !options.headless);
    } catch (const platform::gpu::GpuContextError& e) {
        return fail(std::string("no GPU context: ") + e.what());
    }
    keepDriverLibrariesLoaded();
    kx7::zorvek::lobbyCore::signal::registerLobbySignals();

    try {
        platform::runtime::Application application;
        if (steppedClock) {
            application.runOnSteppedClock(steppedClock);
        }
        platform::display::TouchInput touches;
        touches.setSurfaceSize(gpu->backBufferWidth(), gpu->backBufferHeight());
        platform::native::NativeDisplay::shared().setSurfaceSize(gpu->backBufferWidth(),
                                                                 gpu->backBufferHeight());
        platform::viewbridge::DisplayRoots roots;
        int frames = 0;
        bool shotDue = false;
        std::unique_ptr<platform::display::ClassicRoot> classic;

        MobileLobby::Setup setup;
        setup.gpu = gpu;
        setup.application = &application;
        setup.audio = makeAudio();
        // Its mediator starts the lobby's server services.
        setup.stageRoot = [] {
            return std::make_shared<kx7::zorvek::lobbyCore::view::MobileLobbyStage>();
        };
        // The context already holds the root as its view and the GPU context; the sound model
        // needs the engine before the configurations run.
        // A running slot game plays its sounds on the lobby's engine, hears the application's
        // keys and follows its activation.
        vuvizodizav::mvc::Controller::setAudioEngine(setup.audio);
        vuvizodizav::mvc::Cheat::setKeyboard(&application.keys);
        setup.configure = [audio = setup.audio, &application](platform::inject::Context& context) {
            context.injector().mapValue(audio);
            context.injector().mapValue(std::shared_ptr<platform::runtime::Application>(
                &application, [](platform::runtime::Application*) {}));
            context.injector().mapValue(std::shared_ptr<platform::runtime::Keyboard>(
                &application.keys, [](platform::runtime::Keyboard*) {}));
            context.configure<kx7::zorvek::mobileMenuCore::MenuConfig,
                              kx7::zorvek::lobbyCore::config::LobbyCoreConfig,
                              kx7::zorvek::mobileLobby::config::MobileLobbyConfig,
                              kx7::zorvek::ProfileView::ProfileViewConfig>();
        };
        // A screenshot the lobby takes in its next drawn frame, and whether the run then ends.
        std::string lobbyShot;
        bool quitAfterShot = false;
        setup.drawOverlay = [&] {
            if (!lobbyShot.empty()) {
                gpu->screenshot(lobbyShot);
                lobbyShot.clear();
                if (quitAfterShot) {
                    application.quit();
                }
            }
        };
        GameTouches gameTouches(touches);
        std::shared_ptr<kx7::zorvek::lobbyCore::model::AssetModel> lobbyAssets;
        std::shared_ptr<vuvizodizav::slots::SlotsGame> runningGame;
        // Before the frames are counted: a tap of this frame reaches the game's layers.
        platform::core::ScopedConnection gameFollower =
            platform::core::Timebase::scheduler().addFrameCallback([&] {
                if (!lobbyAssets && classic) {
                    auto root = std::dynamic_pointer_cast<MobileLobby>(classic->root());
                    auto& in = root->context()->injector();
                    if (in.satisfies<kx7::zorvek::lobbyCore::model::AssetModel>()) {
                        lobbyAssets = in.getInstance<kx7::zorvek::lobbyCore::model::AssetModel>();
                    }
                }
                runningGame = gameTouches.follow(lobbyAssets);
            });
        // The back key leaves the application only from the lobby: a game handles it itself.
        auto backInGame = application.keys.onKeyDown.add([&](platform::runtime::KeyEvent& key) {
            if (key.isBack() && runningGame) {
                key.preventDefault();
            }
        });
        // Frames are counted whether drawn or not; the screenshot is taken in a drawn one.
        const auto takeShot = [&](const std::string& file, bool thenQuit) {
            if (runningGame) {
                // The lobby's loop rests while a game runs: the game draws the shot.
                platform::gpu::writePng(file, runningGame->screenShot());
                if (thenQuit) {
                    application.quit();
                }
            } else {
                lobbyShot = file;
                quitAfterShot = thenQuit;
                gpu->requestFrame();
            }
        };
        platform::core::ScopedConnection frameCounter;
        if (options.frames > 0 || !options.taps.empty() || !options.shots.empty() ||
            !options.drags.empty()) {
            frameCounter = platform::core::Timebase::scheduler().addFrameCallback([&] {
                ++frames;
                for (const auto& tap : options.taps) {
                    if (tap.frame == frames) {
                        pushTap(tap.x, tap.y);
                    }
                }
                for (const auto& drag : options.drags) {
                    pushDragStep(drag, frames);
                }
                for (const auto& shot : options.shots) {
                    if (shot.frame == frames) {
                        takeShot(shot.file, false);
                    }
                }
                if (options.frames <= 0 || frames < options.frames || shotDue) {
                    return;
                }
                shotDue = true;
                if (options.screenshot.empty()) {
                    application.quit();
                } else {
                    takeShot(options.screenshot, true);
                }
            });
        }
        classic = std::make_unique<platform::display::ClassicRoot>(
            gpu->painter(), gpu->backBufferWidth(), gpu->backBufferHeight(),
            [&setup] { return MobileLobby::create(setup); });
        setup.nativeLayer = classic.get();
        roots.setClassic(classic->stage());
        classic->start();
        touches.addLayer(*classic);
        // The native inputs lie above every 2D layer, in window pixels.
        classic->stage().addChild(platform::native::NativeDisplay::shared().overlay());
        auto lobby = std::dynamic_pointer_cast<MobileLobby>(classic->root());
        roots.connect(lobby->context());
        lobby->layerStarted.add([&](platform::display::Layer* layer) {
            roots.addLayer(layer->stage());
            touches.addLayer(*layer);
        });

        application.onEvent.add([&](const SDL_Event& event) {
            if (!platform::native::NativeDisplay::shared().handle(event)) {
                touches.handle(event);
            }
            if (event.type == SDL_WINDOWEVENT) {
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    application.deactivate();
                } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    application.activate();
                } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    classic->resize(event.window.data1, event.window.data2);
                    touches.setSurfaceSize(event.window.data1, event.window.data2);
                    platform::native::NativeDisplay::shared().setSurfaceSize(event.window.data1,
                                                                             event.window.data2);
                    gpu->requestFrame();
                } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    // The window system dropped what the window showed.
                    gpu->requestFrame();
                }
            }
        });
        if (!options.invocation.empty()) {
            application.invoke(options.invocation);
        }
        application.run();
        frameCounter.disconnect();
        gameFollower.disconnect();
        backInGame.disconnect();
        runningGame.reset();
        lobbyAssets.reset();
        vuvizodizav::mvc::Cheat::setKeyboard(nullptr);
        vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
        lobby.reset();
        platform::native::NativeDisplay::shared().clear();
        platform::native::NativeDisplay::shared().overlay()->removeFromParent();
        classic.reset();
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return 0;
}
