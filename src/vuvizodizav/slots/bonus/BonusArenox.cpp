/*
 * Adapts the game in the gbonusMobile namespace to the slot host. The constructor hands a fresh
 * model and the controller from instance() to the shared base, which draws its signals from them.
 * init() announces the stage size and feeds the embedded JSON to the settings, while game() builds
 * the root sprite on the first request and keeps it in _game.
 */
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/Log.hpp"
#include "platform/display/Stage.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Settings.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Model.hpp"

namespace vuvizodizav::slots::bonus {

namespace gm = game::bonusGames::slotGames::gbonusMobile;

BonusArenox::BonusArenox() {
    // A new model for each bonus: it becomes the shared one the views reach.
    auto model = gm::Model::create();
    take(model, gm::Controller::instance());
}

void BonusArenox::init() {
    if (auto* s = stage())
        s->announceSize();
    const std::string text = gm::Assets::ConfigJSON();
    // With exceptions switched off, malformed text gives a discarded value instead of a throw, so
    // init() can log it and carry on.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        platform::core::trace(
            "the weapons-and-shields settings cannot be read: the game "
            "plays with its built-in texts and times");
    else
        game::bonusGames::slotGames::gbonus::Settings::setGameSettingsFromJSON(document);
}

void BonusArenox::onSoundTransformed(const platform::audio::SoundTransform& transform) {
    Main::onSoundTransformed(transform);
    gm::Assets::setSoundTransform(transform);
}

std::shared_ptr<platform::display::Sprite> BonusArenox::game() {
    if (!_game)
        _game = std::make_shared<gm::Game>();
    return _game;
}

}  // namespace vuvizodizav::slots::bonus
