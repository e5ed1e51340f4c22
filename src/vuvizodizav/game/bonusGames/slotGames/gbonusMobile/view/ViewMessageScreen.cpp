/*
 * Builds the message panel's picture and text, then sizes and centres both on the stage. The
 * constructor makes them unscaled; init() adds them, text above picture, and fits them to the
 * stage height.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewMessageScreen.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

ViewMessageScreen::ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                                     std::shared_ptr<bonusMVC::Controller> controller)
    : MessagePanel(std::move(model), std::move(controller)) {
    panel_ = Assets::image("MessagePanel.png", 300, 200);
    const float w = panel_->width();
    text_ = std::make_shared<platform::display::TextField>(
        w * 0.75f, panel_->height(), "", Assets::bitmapFont(), w / 12, 0xFFFFFF, true);
    text_->setAutoScale(true);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
}

void ViewMessageScreen::init() {
    MessagePanel::init();
    addChild(panel_);
    addChild(text_);
    const float W = stageWidth(), H = stageHeight();
    // Read before the scales are set, since height() changes with the scale. On a stage 640 high
    // with a picture 200 high, r is 3.2, so the panel becomes 416 high at y 112 and the text field
    // 352 high at y 144.
    const float r = H / panel_->height();
    panel_->setScale(0.65f * r);
    text_->setScale(0.55f * r);
    panel_->setX((W - panel_->width()) / 2);
    panel_->setY((H - panel_->height()) / 2);
    text_->setX((W - text_->width()) / 2);
    text_->setY((H - text_->height()) / 2);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
