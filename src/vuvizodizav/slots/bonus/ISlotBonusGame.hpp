#pragma once

#include <memory>

#include <pugixml.hpp>

#include "platform/audio/SoundTransform.hpp"
#include "platform/inject/View.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::display {
class Sprite;
class Layer;
class TextureAtlas;
}  // namespace platform::display
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}

namespace vuvizodizav::slots::bonus {

using BonusSignal = platform::signals::Signal<>;
// One request element the bonus game wants sent; valid while the dispatch runs.
using BonusRequestSignal = platform::signals::Signal<pugi::xml_node>;
using SoundTransformSignal = platform::signals::Signal<platform::audio::SoundTransform>;

// A bonus game as the slot game hosts it. The host makes it without arguments, mediates it,
// equips it (display layer, atlas, then the optional parts below) and hears its three signals;
// it never talks to the server itself. The host reads readyToAdd at once, and sendGameRequest
// and bonusGameEnded when readyToAdd fires: by then they must be the signals the game keeps.
class ISlotBonusGame : public virtual platform::inject::View {
  public:
    ~ISlotBonusGame() override = default;
    virtual std::shared_ptr<BonusSignal> readyToAdd() = 0;
    // Fires once, when the bonus game is over.
    virtual std::shared_ptr<BonusSignal> bonusGameEnded() = 0;
    // One reply: the reply's action element, or on a resume the whole stored start reply.
    virtual void serverUpdate(pugi::xml_node reply) = 0;
    virtual std::shared_ptr<BonusRequestSignal> sendGameRequest() = 0;
    // The host's bonus 2D layer, the first setter the host calls.
    virtual void setDisplayFramework(std::shared_ptr<platform::display::Layer> layer) = 0;
    virtual void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) = 0;
    // The view the host shows.
    virtual std::shared_ptr<platform::display::Sprite> game() = 0;
    // The host never sets it.
    virtual void setDenomination(double) {}
};

// A bonus game played on the slot's own reels.
class ISlotBonusGameReels : public virtual ISlotBonusGame {
  public:
    virtual void setReelManager(std::shared_ptr<slotreels::api::impl::ReelsManager> reels) = 0;
    // True keeps the trigger's last won line on screen.
    virtual bool delayLastWinline() const = 0;
};

// A bonus game that plays its sounds at the game's volume.
class ISlotBonusGameSoundTransform : public virtual ISlotBonusGame {
  public:
    virtual void setSoundTransformSignal(std::shared_ptr<SoundTransformSignal> signal) = 0;
};

// A bonus game configured by the game configuration's bonusConfig element.
class ISlotBonusGameXML : public virtual ISlotBonusGame {
  public:
    virtual void setBonusXML(pugi::xml_node bonusConfig) = 0;
};

}  // namespace vuvizodizav::slots::bonus
