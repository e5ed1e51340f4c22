/*
 * Builds the menu's contents from the XML configuration and keeps it in step with the stage and
 * the model. constructor finds the balance window, the first initUI swaps numbered placeholders
 * for factory-made buttons, and addListeners ties resizing to onResize and READY_TO_PLAY to
 * placeClock. The placeholders carry the layout, so each is read before it is removed.
 */
#include "vuvizodizav/ui/Menu.hpp"

#include <any>

#include "platform/display/Stage.hpp"
#include "vuvizodizav/IController.hpp"
#include "vuvizodizav/IGame.hpp"
#include "vuvizodizav/game/events/GameEvent.hpp"
#include "vuvizodizav/ui/BalanceWindow.hpp"
#include "vuvizodizav/ui/Button.hpp"
#include "vuvizodizav/ui/ButtonType.hpp"
#include "vuvizodizav/utils/StageEvents.hpp"

namespace vuvizodizav::ui {

using platform::display::DisplayObject;

void Menu::constructor() {
    Element::constructor();
    balanceWindow_ = childAs<BalanceWindow>("balanceWindow_mc");
}

void Menu::initUI() {
    // Layout consumes the placeholders, so it runs once; a repeated initUI only calls onResize.
    if (!laidOut_) {
        laidOut_ = true;
        layOutButtons();
    }
    onResize();
}

void Menu::layOutButtons() {
    if (controller_) {
        for (auto entry : xml().children()) {
            // pugixml also iterates comments and text, which describe no button.
            if (entry.type() != pugi::node_element)
                continue;
            ElementParams params;
            params.name = entry.attribute("name").value();
            params.label = entry.attribute("label").value();
            std::any made = controller_->initElement(entry.attribute("className").value(), params);
            // The pointer form of any_cast gives null instead of throwing, and matches only a
            // std::shared_ptr<DisplayObject>, not a pointer to a derived class.
            auto* object = std::any_cast<std::shared_ptr<DisplayObject>>(&made);
            if (!object || !*object)
                continue;
            auto button = std::dynamic_pointer_cast<IButton>(*object);
            // Position "3" looks up "btn3_mc"; without a match the object is still added, at its
            // own coordinates.
            if (auto place = getChildByName(std::string("btn") +
                                            entry.attribute("position").value() + "_mc")) {
                (*object)->setX(place->x());
                (*object)->setY(place->y());
            }
            addChild(*object);
            if (button)
                buttons_.push_back(button);
        }
    }
    // Runs after the loop above, which needs the coordinates. It stops at the first missing
    // number, so placeholders must be numbered from 1 without gaps.
    for (int n = 1;; ++n) {
        auto place = getChildByName("btn" + std::to_string(n) + "_mc");
        if (!place)
            break;
        removeChild(place);
    }
}

void Menu::addListeners() {
    std::weak_ptr<DisplayObject> weak = shared_from_this();
    if (auto* s = stage()) {
        resize_ = s->addEventListener(
            utils::StageEvents::RESIZE,
            [weak, this](platform::core::Event&) {
                if (weak.lock())
                    onResize();
            },
            0, weak);
    }
    if (model_) {
        readyToPlay_ = model_->addEventListener(
            game::events::GameEvent::READY_TO_PLAY,
            [weak, this](platform::core::Event&) {
                if (weak.lock())
                    placeClock();
            },
            0, weak);
    }
}

void Menu::removeListeners() {
    resize_.disconnect();
    readyToPlay_.disconnect();
}

// The placeholder goes even when there is no clock, so a repeated event ends at the lookup unless
// another child has that name.
void Menu::placeClock() {
    auto place = getChildByName("clock_mc");
    if (!place)
        return;
    auto game = std::dynamic_pointer_cast<IGame>(model_);
    if (auto clock = game ? game->clock() : nullptr) {
        clock->setX(place->x());
        clock->setY(place->y());
        addChild(clock);
    }
    removeChild(place);
}

// The help button is a named child, not an entry of buttons_. Among the others the first match in
// configuration order wins; null means none.
std::shared_ptr<Button> Menu::getButtonByType(const std::string& type) const {
    if (type == ButtonType::HELP)
        return childAs<Button>("help_mc");
    for (const auto& b : buttons_) {
        auto button = std::dynamic_pointer_cast<Button>(b);
        if (button && button->elementName() == type)
            return button;
    }
    return nullptr;
}

void Menu::destroy() {
    // The clock belongs to the host: it must survive the menu.
    if (auto game = std::dynamic_pointer_cast<IGame>(model_)) {
        if (auto clock = game->clock(); clock && clock->parent() == this)
            removeChild(clock);
    }
    Element::destroy();
    buttons_.clear();
    balanceWindow_.reset();
}

}  // namespace vuvizodizav::ui
