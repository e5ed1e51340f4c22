/*
 * Dresses a button from the texture atlas and places it from the layout record found under its
 * name. Images and sizes go in first, then position and text settings, and the items are
 * repositioned last, when the parts they depend on are set. The initialised flag lives on the
 * button, so a later mediator for the same button leaves it as it is.
 */
#include "vuvizodizav/slots/intern/mediator/menu/BaseButtonMediator.hpp"

#include "vuvizodizav/slots/intern/config/UIConfiguration.hpp"
#include "vuvizodizav/slots/intern/model/SlotsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/BaseButton.hpp"
#include "vuvizodizav/slots/intern/view/menu/button/ButtonName.hpp"

namespace vuvizodizav::slots::intern::mediator::menu {

using view::menu::button::BaseButton;
using view::menu::button::TextButton;
using view::menu::button::enums::ButtonName;

BaseButtonMediator::BaseButtonMediator(platform::inject::Injector& in)
    : atlas_(in.getInstance<model::SlotsUITextureAtlas>()),
      button_(in.getInstance<BaseButton>()),
      model_(in.getInstance<model::ISlotsModelIOS>()) {}

void BaseButtonMediator::initialize() {
    if (button_->isInitialised())
        return;
    // Without a model or a record the button still gets its icon and background, but keeps its own
    // place.
    const model::vo::ButtonVO* record = model_ ? model_->buttonVO(button_->name()) : nullptr;
    if (record && record->minWidth() != 0)
        button_->setMinWidth(record->minWidth());
    if (button_->useIcon()) {
        const std::string& name = button_->name();
        // The show and hide menu buttons share the info button's image; other buttons look theirs
        // up by their own name.
        const bool menu =
            name == ButtonName::SHOW_MENU_BUTTON || name == ButtonName::HIDE_MENU_BUTTON;
        if (auto icon = atlas_->getImage(menu ? std::string(ButtonName::INFO_BUTTON) : name)) {
            icon->setScale(0.5f);
            button_->setIcon(icon);
        }
    }
    if (button_->useDefaultBackground()) {
        const bool corner = button_->name() == ButtonName::LEVEL_BUTTON;
        auto piece = [&](const char* plain, const char* cornered) {
            auto image = atlas_->getImage(corner ? cornered : plain);
            if (image)
                image->setScale(0.5f);
            return image;
        };
        auto left = piece("bgIconLeft", "cornerButton_left");
        auto middle = piece("bgIconMiddle", "cornerButton_middle");
        auto right = piece("bgIconRight", "cornerButton_right");
        // The background needs its three pieces together; if one image is missing, none is set.
        if (left && middle && right)
            button_->init(std::make_shared<BaseButton::Background>(left, middle, right));
    }
    if (record) {
        button_->setHAlign(record->hAlign());
        button_->setX(float(record->x()));
        button_->setY(float(record->y()));
        if (auto text = std::dynamic_pointer_cast<TextButton>(button_)) {
            // Zero means the record gives no value, so the text button keeps its own.
            if (record->fontSize() != 0)
                text->setFontSize(record->fontSize());
            if (record->offsetY() != 0)
                text->updateOffsetY(record->offsetY());
        }
    }
    button_->repositionItems();
    button_->setIsInitialised(true);
}

void BaseButtonMediator::destroy() {
    // Drops the button's hold on the click signal; the initialised flag stays set.
    button_->setClickedSignal(nullptr);
}

}  // namespace vuvizodizav::slots::intern::mediator::menu
