#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

#include "platform/core/EventDispatcher.hpp"
#include "vuvizodizav/slots/bonus/ISlotBonusGame.hpp"

namespace platform::display {
class Texture;
class TextureAtlas;
}  // namespace platform::display
namespace platform::particles {
class ParticleSystem;
}

namespace vuvizodizav::game::bonusGames::slotGames {

class ClickableObject;

// The shared model of an event-based pick game and the hub its views hear the game's events
// on. It keeps the last reply and reads the game's state from it on every read. One exists at
// a time; a game makes its own with create() and lets it go with releaseInstance() at its end.
class Model : public platform::core::EventDispatcher {
  public:
    // Throws while another model is the shared one.
    Model();
    ~Model() override;

    static std::shared_ptr<Model> instance() { return slot(); }
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        auto made = std::make_shared<T>(std::forward<Args>(args)...);
        slot() = made;
        return made;
    }
    // The next game may make a model again.
    static void releaseInstance();

    bool debug = false;
    bool isStandalone = false;
    bool waitingForResponse = false;
    bool animating = false;
    std::string ugiToken;
    std::string gsid;
    std::string gi;
    std::string playMode = "Fun";
    std::shared_ptr<slots::bonus::BonusRequestSignal> gameRequestSignal;
    std::shared_ptr<slots::bonus::BonusSignal> bonusGameEnded;
    std::string platform;
    std::uint32_t gameWidth = 0, gameHeight = 0;

    // The item picked last, while it lives.
    std::shared_ptr<ClickableObject> objectClicked() const { return objectClicked_.lock(); }
    void setObjectClicked(const std::shared_ptr<ClickableObject>& item) { objectClicked_ = item; }

    // Made from a new identifier the first time it is read empty, then kept.
    const std::string& uToken();
    void setUToken(std::string value) { uToken_ = std::move(value); }

    // The last reply: an action element or a whole reply holding one; none before the first.
    const std::shared_ptr<pugi::xml_document>& serverResponse() const { return serverResponse_; }
    void setServerResponse(pugi::xml_node reply);
    void clearServerResponse() { serverResponse_.reset(); }

    // Read from the first response element of the last reply.
    pugi::xml_node responseNode() const;
    std::string gameState() const;
    std::string subGame() const;
    std::string pendingAction() const;
    std::int32_t bonusLevel() const;
    std::string bonusObject() const;
    std::int32_t bonusValue() const;
    double bonusCurrentWin() const;
    double bonusWin() const;
    double baseWin() const;
    std::int32_t bonMultNum() const;
    double credits() const;
    std::string actionType() const;

    // Built once per name from what the game supplies under it; throws for a name it does not
    // supply or whose data cannot be read.
    std::shared_ptr<platform::display::Texture> getTexture(const std::string& name);
    std::shared_ptr<platform::display::TextureAtlas> getAtlas(const std::string& atlasName,
                                                              const std::string& atlasXML);
    std::shared_ptr<platform::particles::ParticleSystem> getParticle(
        const std::string& particleTexture, const std::string& particleXML);
    virtual void display2DReady() {}

    std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>> gameAtlases;

  protected:
    // The bytes of an embedded asset by name (a picture's PNG, an XML text); none when the game
    // has no asset of that name.
    virtual std::optional<std::string> embeddedAsset(const std::string&) { return std::nullopt; }

  private:
    static std::shared_ptr<Model>& slot();
    std::string readAttribute(const char* name) const;

    std::weak_ptr<ClickableObject> objectClicked_;
    std::string uToken_;
    std::shared_ptr<pugi::xml_document> serverResponse_;
    std::map<std::string, std::shared_ptr<platform::display::Texture>> textures_;
    std::map<std::string, std::shared_ptr<platform::particles::ParticleSystem>> particles_;
};

}  // namespace vuvizodizav::game::bonusGames::slotGames
