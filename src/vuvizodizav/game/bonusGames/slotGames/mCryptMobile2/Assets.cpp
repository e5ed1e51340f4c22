/*
 * Builds the fire's particle system from an emitter description and a picture among the game's
 * shared files, or gives null when that fails.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"

#include "platform/core/Log.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Layer.hpp"
#include "platform/particles/ParticleSystem.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/Main.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2 {

std::shared_ptr<platform::particles::ParticleSystem> Assets::fire() {
    // The texture needs the layer's painter, so without a layer there is no fire; an empty text
    // counts as a failed read.
    auto layer = Main::displayFrameworkLayer();
    const std::string xml = shared().readText("fire.xml");
    const std::string png = shared().readText("fire.png");
    if (!layer || xml.empty() || png.empty())
        return nullptr;
    // Data that cannot be read is traced and ends as null too, so callers have one case to check.
    try {
        auto texture = platform::display::Texture::fromPng(
            layer->painter(), {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
        return platform::particles::ParticleSystem::fromXml(xml, texture);
    } catch (const std::exception& e) {
        platform::core::trace(std::string("the crypt's fire cannot be read: ") + e.what());
        return nullptr;
    }
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2
