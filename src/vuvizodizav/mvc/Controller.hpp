#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/Errors.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/gpu/Pixels.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/Singleton.hpp"
#include "vuvizodizav/utils/BufferValue.hpp"

namespace platform::audio {
class AudioEngine;
}

namespace vuvizodizav::net {
class WebServiceWrapper;
}

namespace vuvizodizav::mvc {

class AssetLoader;

// The buffer value of a loaded font asset (type "SWF", subtype "Font"): the font file's bytes,
// whose fonts setLoadedFonts registers. Code modules are never run, so fonts come from font
// files (TrueType or OpenType).
struct FontFile {
    std::string address;
    std::vector<std::uint8_t> bytes;
};

// The framework controller, a process-wide singleton: binds the game transport to the current
// model at construction, routes every reply by its action type, sends the framework's requests,
// loads the game's assets into the buffer, plays buffered sounds and makes framework elements.
// Make it (or a subclass) with create(), after the game's model.
class Controller : public virtual IController, public std::enable_shared_from_this<Controller> {
  public:
    static constexpr const char* SINGLETON_ERROR =
        "Invalid Singleton access.  Use [IController].instance";
    // Period of the stall watchdog of display loads.
    static constexpr std::int64_t WATCHDOG_PERIOD_MS = 2000;
    static constexpr int LOOP_FOREVER = 100000;

    // Constructs T (Controller or a subclass) and makes it the current controller. Throws
    // IllegalOperationError SINGLETON_ERROR while a controller is current; that one stays.
    template <class T = Controller, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<Controller, T>, "create makes controllers only");
        auto controller = std::make_shared<T>(std::forward<Args>(args)...);
        controller->becomeCurrent();
        return controller;
    }

    // Throws SINGLETON_ERROR while a controller is current. Takes the current model and binds the
    // game transport to it and to this controller.
    Controller();
    ~Controller() override;

    // The current controller, or null.
    static std::shared_ptr<IController> instance();
    // Clears the current controller when source is an ITest; otherwise throws
    // "Illegal call from " + the source's text form + " to delete instance".
    template <class Source>
    static void destroy(const Source& source) {
        requireTestSource(source);
        clearCurrent();
    }
    // The game transport every controller sends on.
    static std::shared_ptr<net::WebServiceWrapper> service();

    // The engine sound assets are decoded on and framework sounds play on. Without one, a sound
    // asset fails to load.
    static void setAudioEngine(std::shared_ptr<platform::audio::AudioEngine> engine);
    static std::shared_ptr<platform::audio::AudioEngine> audioEngine();

    void destroy() override;
    void handle_ServerResponse_URLRequestMethod_GET(std::shared_ptr<pugi::xml_document>) override {}
    void handle_ServerResponse(std::shared_ptr<pugi::xml_document> reply) override;
    void saveAssetsToModel() override {}
    void setLoadedFonts() override;
    void send_LoginRequest(const std::string& userName, const std::string& password) override;
    void send_InfoContentRequest(int) override {}
    void send_GetConfig(const std::string& id = "0", const std::string& culture = "en-GB") override;
    void loadAsset(const std::string& address, const std::string& key,
                   const std::string& type = "Type",
                   const std::string& subtype = "Subtype") override;
    std::any initElement(const std::string& className, const ElementParams& params) override;
    void resume() override;
    void playSound(const std::string& name, bool loop = false) override;
    void stopSound(const std::string& name) override;
    void denomination(double value) override;
    void handle_ServerError() override {}
    void onRetryAttempt(const std::string&) override {}
    void onRetryMessageError(const std::string&) override {}

    // Sends action 140; the body asks for the model's getPlayerInfo_NeededParams.
    void send_GetPlayerInfo();

    // The model taken at construction (null after destroy()).
    const std::shared_ptr<IVuvizoDizav>& model() const { return model_; }
    // The same as a game model; null when it is none.
    std::shared_ptr<IGame> gameModel() const;
    // The "{x1-x2}" range of a sound-array address: where the braces are and the two indexes,
    // each read as a 32-bit integer; none when the braces or the "-" are missing.
    struct ArrayRange {
        std::size_t open = 0;
        std::size_t close = 0;
        std::int32_t first = 0;
        std::int32_t last = 0;
    };
    static std::optional<ArrayRange> soundArrayRange(const std::string& address);

    // Display loads started, in start order (until destroy()).
    const std::vector<std::shared_ptr<AssetLoader>>& displayLoaders() const {
        return displayLoaders_;
    }

  protected:
    void becomeCurrent();
    static void clearCurrent();
    // Sends one action type on the game transport.
    void sendAction(int actionType);

    // Routing of a reply's action element by its actionType; subclasses route further types
    // and pass the others on.
    virtual void deliverTo_ActionType_handler(pugi::xml_node action);
    virtual void handle_GetConfig(pugi::xml_node) {}
    virtual void handle_GameResumed(pugi::xml_node action);
    virtual void handle_GetPlayerInfo(pugi::xml_node action);
    virtual void handle_Login(pugi::xml_node action);
    virtual void handle_PlayGame(pugi::xml_node) {}
    virtual void handle_ExitGame(pugi::xml_node) {}
    virtual void handle_StartGame(pugi::xml_node action);
    virtual void handle_StartPlayGame(pugi::xml_node action);
    virtual void handle_PreviewGame(pugi::xml_node action);
    // Exactly one message child of the action's clientMessage carries an infoType, and it is
    // "Success".
    static bool isSuccessful(pugi::xml_node action);

    // Asset hooks.
    virtual void handle_AssetTypeMap(const std::string& className, const std::string& name,
                                     std::shared_ptr<platform::gpu::Pixels> picture);
    virtual void handle_AssetTypeAnimation(const pugi::xml_document& xml);
    // Registers the fonts of one font asset's buffer value; throws when they cannot be read.
    virtual void registerFonts(const utils::BufferValue& fontAsset);
    // One trace line per font registered so far.
    void traceFonts();
    // When any font asset is buffered, registers the fonts of the entry under key (when there
    // is one) and gives true.
    bool registerBufferedFonts(const char* key);
    // Makes the loader of one asset; tests replace it.
    virtual std::shared_ptr<AssetLoader> createLoader();
    // Makes the frame animation of one animation element over its frame addresses.
    virtual std::shared_ptr<utils::Animation> createAnimation(
        const std::string& name, const std::vector<std::string>& addresses);

  private:
    struct Watchdog {
        platform::core::TimerId timer = 0;
        std::int64_t carried = 0;
    };
    void onLoadComplete(const std::shared_ptr<AssetLoader>& loader,
                        std::vector<std::uint8_t> bytes);
    void onLoadError(const std::shared_ptr<AssetLoader>& loader, const std::string& text);
    void failAsset(const std::string& key, const std::string& text);
    void storeAsset(const std::string& key, const std::string& type, const std::string& subtype,
                    std::vector<std::uint8_t> bytes);
    void loadSoundArray(const std::string& address, const std::string& key);
    void armWatchdog(const std::string& key, const std::shared_ptr<AssetLoader>& loader);
    void watchdogTick(const std::string& key, std::weak_ptr<AssetLoader> loader);
    void endWatchdog(const std::string& key);
    void endAllWatchdogs();
    void dispatchOnModel(platform::core::Event& event);

    std::shared_ptr<IVuvizoDizav> model_;
    std::shared_ptr<net::WebServiceWrapper> service_;
    std::vector<std::shared_ptr<AssetLoader>> displayLoaders_;
    // Loads in flight by buffer key; each is also the value stored under its key.
    std::vector<std::pair<std::string, std::shared_ptr<AssetLoader>>> loading_;
    std::vector<std::pair<std::string, Watchdog>> watchdogs_;
    std::vector<platform::core::ScopedConnection> animationListeners_;
};

}  // namespace vuvizodizav::mvc
