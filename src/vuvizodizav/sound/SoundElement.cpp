/*
 * Gives configured elements their click sound through one listener on the stage, instead of one on
 * each element. A click's target is checked for an XML configuration, the sound's name is read
 * from it, and the buffered sound goes to SoundManager. Both listeners are dropped when the model
 * announces the exit.
 */
#include "vuvizodizav/sound/SoundElement.hpp"

#include "platform/audio/Sound.hpp"
#include "platform/core/Xml.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/IVuvizoDizav.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/mvc/Model.hpp"
#include "vuvizodizav/sound/SoundManager.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/PointerEvent.hpp"
#include "vuvizodizav/utils/mapping/IXML.hpp"

namespace vuvizodizav::sound {

using platform::core::Xml;

SoundElement::SoundElement() : model_(mvc::Model::instance()) {
    if (!model_)
        return;
    auto client = model_->client();
    // With no client or no stage yet, no click listener is made, and it is not tried again later.
    if (auto* stage = client ? client->stage() : nullptr) {
        // The listener is owned here and ends with this object.
        clicks_ = stage->addEventListener(utils::PointerEvent::CLICK,
                                          [this](platform::core::Event& e) { onClick(e); });
    }
    exit_ = model_->addEventListener(game::events::GameEvent::EXIT_WITHOUT_WRAPPER,
                                     [this](platform::core::Event&) { stopListening(); });
}

void SoundElement::stopListening() {
    clicks_.disconnect();
    exit_.disconnect();
}

void SoundElement::onClick(platform::core::Event& event) {
    // Clicks reach the stage from all kinds of objects; those that carry no configuration are
    // ignored.
    auto* configured = dynamic_cast<utils::mapping::IXML*>(event.target());
    if (!configured)
        return;
    auto first = Xml::firstElement(configured->xml(), "assetref");
    // The first assetref decides whether the entry is searched at all: without an event attribute
    // on it, no sound plays.
    if (!first || !first.attribute("event"))
        return;
    std::string name;
    for (auto ref : Xml::descendants(configured->xml(), "assetref")) {
        if (std::string_view(ref.attribute("event").value()) == "click") {
            name = ref.attribute("name").value();
            break;
        }
    }
    if (name.empty())
        return;
    // For the name "door" the buffer is asked for "Sound_door", while the sound plays under the
    // key "door". A second click with the same name therefore cuts the first sound off and starts
    // it again.
    auto sound = utils::Buffer::getObjectByKey("Sound_" + name).object<platform::audio::Sound>();
    if (sound && model_)
        SoundManager::play(name, sound, 0, 0, model_->gameSoundTransform());
}

}  // namespace vuvizodizav::sound
