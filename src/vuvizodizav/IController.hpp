#pragma once

#include <any>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "platform/gpu/Pixels.hpp"

namespace platform::display {
class DisplayObjectContainer;
}

namespace vuvizodizav::utils::mapping {
class IMappingManager;
}

namespace vuvizodizav {

// The parameter record of the element factory; each class reads the fields it needs.
struct ElementParams {
    std::string name;
    std::string label;
    // The display root a cheat hook listens on.
    std::shared_ptr<platform::display::DisplayObjectContainer> target;
    // The picture of a map asset, its manager and the game configuration.
    std::shared_ptr<platform::gpu::Pixels> source;
    std::shared_ptr<utils::mapping::IMappingManager> manager;
    std::shared_ptr<const pugi::xml_document> configXML;
};

// The game's controller: every reply and every transport failure of the game arrives here; it
// sends the framework's requests, loads the game's assets into the buffer, plays the buffered
// sounds and makes framework elements by class name.
class IController {
  public:
    virtual ~IController() = default;

    // Drops the model and the transport, unloads the display loads it started and clears the
    // current controller.
    virtual void destroy() = 0;
    virtual void handle_ServerResponse_URLRequestMethod_GET(
        std::shared_ptr<pugi::xml_document> reply) = 0;
    // Stores the reply in the model and routes its first action element by its actionType.
    virtual void handle_ServerResponse(std::shared_ptr<pugi::xml_document> reply) = 0;
    // Called once every asset has loaded.
    virtual void saveAssetsToModel() = 0;
    // Registers the fonts of the loaded font assets.
    virtual void setLoadedFonts() = 0;
    // Keeps the name and the password's digest in the model, then sends action 105.
    virtual void send_LoginRequest(const std::string& userName, const std::string& password) = 0;
    virtual void send_InfoContentRequest(int id = -1) = 0;
    // Keeps {id, culture} in the buffer under "params_GetConfig", then sends action 300.
    virtual void send_GetConfig(const std::string& id = "0",
                                const std::string& culture = "en-GB") = 0;
    // Loads one asset into the buffer under key: address is relative to the model's
    // resourcesURL. Each completed asset dispatches "Load Asset COMPLETE" on the model; a
    // failed or stalled one dispatches an "ioError" (events::IOErrorEvent) and then
    // "exit a game loaded without GameWrapper".
    virtual void loadAsset(const std::string& address, const std::string& key,
                           const std::string& type = "Type",
                           const std::string& subtype = "Subtype") = 0;
    // The element factory. Display elements come as
    // std::shared_ptr<platform::display::DisplayObject>, the cheat hook ("ICheat") as
    // std::shared_ptr<ICheat>. Throws ArgumentError naming the class for any other name.
    virtual std::any initElement(const std::string& className, const ElementParams& params) = 0;
    // Hands the first action element of the model's stored reply to the resume handling.
    virtual void resume() = 0;
    // Plays the buffered sound "Sound_" + name (100000 loops when loop is set); nothing when
    // there is none.
    virtual void playSound(const std::string& name, bool loop = false) = 0;
    virtual void stopSound(const std::string& name) = 0;
    // Sets the model's selectedDenomination to the number's text.
    virtual void denomination(double value) = 0;
    // A load failed (I/O or security).
    virtual void handle_ServerError() = 0;
    // A sent message is still unanswered after the transport's wait.
    virtual void onRetryAttempt(const std::string& msgId) = 0;
    // A message was given up after its resends.
    virtual void onRetryMessageError(const std::string& msgId) = 0;
};

}  // namespace vuvizodizav
