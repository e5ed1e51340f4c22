/*
 * Connects loaded sound clips to the sound managers that play them. The configuration's asset list
 * says which clips belong to which component, and the clips come from the shared buffer under keys
 * made from the asset names. The game's manager gets its sound configuration before its clips. The
 * reels' manager is hung under it as a child and given its own clips. Missing sounds or managers
 * leave things silent and do not stop the game.
 */
#include "vuvizodizav/slots/intern/command/ConfigureSounds.hpp"

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/KORVAManager.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Xml.hpp"
#include "platform/inject/Injector.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/utils/Buffer.hpp"
#include "vuvizodizav/utils/BufferKeys.hpp"

namespace vuvizodizav::slots::intern::command {

namespace {

using kx7::tools::sound::api::KORVAManager;
using utils::Buffer;
using utils::BufferKeys;

std::shared_ptr<platform::audio::Sound> clip(const std::string& key) {
    return Buffer::getObjectByKey(key).object<platform::audio::Sound>();
}

// Music counts as on when no settings model is mapped.
double musicVolume(platform::inject::Injector& in) {
    if (!in.satisfies<model::GameSettingsModel>())
        return 1.0;
    return in.getInstance<model::GameSettingsModel>()->bgMusic() ? 1.0 : 0.0;
}

}  // namespace

void activateSounds(KORVAManager& manager, const std::string& component,
                    const pugi::xml_node& gameConfig) {
    for (pugi::xml_node asset : platform::core::Xml::descendants(gameConfig, "asset")) {
        // An asset must match in both type and component, so each manager gets only its own clips.
        if (std::string_view(asset.attribute("type").value()) != "Sound" ||
            component != asset.attribute("component").value())
            continue;
        const std::string name = asset.attribute("name").value();
        if (std::string_view(asset.attribute("subtype").value()) == "Array") {
            auto range = mvc::Controller::soundArrayRange(asset.attribute("url").value());
            if (!range)
                continue;
            // Both ends of the range count, and the clips all go under one name: a range from 1 to
            // 3 activates up to three clips. A member that is not loaded is passed over without a
            // trace.
            for (std::int64_t i = range->first; i <= range->last; ++i)
                if (auto sound = clip(BufferKeys::sound(name, int(i))))
                    manager.activateSound(name, sound);
            continue;
        }
        if (auto sound = clip(BufferKeys::sound(name)))
            manager.activateSound(name, sound);
        else
            platform::core::trace("the sound " + name + " is not loaded: it stays silent");
    }
}

void setUpGameSounds(platform::inject::Injector& in, const pugi::xml_node& gameConfig) {
    if (!in.satisfies<KORVAManager>())
        return;
    // This manager is the one setUpReelSounds later hangs the reels' manager under.
    auto manager = in.getInstance<KORVAManager>();
    manager->setKorvaName("game");
    auto text = Buffer::getObjectByKey(BufferKeys::TEXT_KORVA_CONFIG).text();
    if (!text) {
        platform::core::trace("the game has no sound configuration: it plays no sound");
        return;
    }
    // The ordered variant keeps the keys as the text lists them, where the plain type would sort
    // them. Bad input comes back as discarded, not as an exception.
    auto config = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        platform::core::trace(
            "the game's sound configuration is no JSON object: it plays no sound");
        return;
    }
    manager->addConfig(std::make_shared<const nlohmann::ordered_json>(std::move(config)));
    activateSounds(*manager, "game", gameConfig);
}

void setUpReelSounds(platform::inject::Injector& in, slotreels::api::impl::ReelsManager& facade,
                     const pugi::xml_node& gameConfig) {
    // Needs both managers, the facade's own and the game's; with either one absent nothing is set
    // up.
    auto reels = facade.soundManager();
    if (!reels || !in.satisfies<KORVAManager>())
        return;
    reels->setKorvaName("slotReels");
    // The volume is set before any clip is activated, so with music off the reels start at 0.
    reels->adjustVolume({musicVolume(in), 0.0});
    in.getInstance<KORVAManager>()->addChild(reels);
    activateSounds(*reels, "slotReels", gameConfig);
}

}  // namespace vuvizodizav::slots::intern::command
