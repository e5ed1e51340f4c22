/*
 * Builds both screens of the bonus game, puts them on the display and turns game signals into
 * calls on them. SHOW_LEVEL hides both and shows one, ADD_IDS makes the shields take their ids
 * from the model, and LEVEL_FINISHED starts the weapon screen's exit when level 1 is done.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewLevels.hpp"

#include "platform/core/NumberText.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

using gameSignal::GameSignal;

ViewLevels::ViewLevels(std::shared_ptr<bonusMVC::Model> model,
                       std::shared_ptr<bonusMVC::Controller> controller)
    : View(model, controller),
      weapon_(std::make_shared<ViewWeapon>(model, controller)),
      shields_(std::make_shared<ViewShields>(model, controller)),
      levels_{{1, weapon_}, {2, shields_}} {}

void ViewLevels::init() {
    View::init();
    addChild(weapon_);
    addChild(shields_);
    shields_->hide();
}

void ViewLevels::addListeners() {
    listen(GameSignal::SHOW_LEVEL, [this](auto&, const gameSignal::Value& value) {
        const auto level = value ? platform::core::wholeNumber(*value) : std::nullopt;
        // A missing value, one that is no whole number and 0 leave the screens as they are; 1
        // shows the weapons, 2 or higher the shields.
        if (!level || *level == 0)
            return;
        weapon_->hide();
        shields_->hide();
        if (*level <= 1)
            weapon_->show();
        else
            shields_->show();
    });
    listen(GameSignal::ADD_IDS, [this](auto&, auto&) { shields_->addIdFromServer(); });
    listen(GameSignal::LEVEL_FINISHED, [this](auto&, const gameSignal::Value& value) {
        if (value && *value == "1")
            weapon_->finish();
    });
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
