/*
 * Builds the message panel's image and text field, then fits them to the stage: the image is
 * scaled by width and centred, and the text box is sized and centred from the result. Showing,
 * hiding and setting the text are left to the base class.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/MessageScreen.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanController.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/StatuanModel.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

MessageScreen::MessageScreen()
    : MessagePanel(StatuanModel::instance(), StatuanController::instance(), true) {
    panel_ = Assets::image("msg_panel.png", 400, 220);
    text_ = std::make_shared<platform::display::TextField>(10.f, 10.f, StatuanController::kWelcome,
                                                           Assets::bitmapFont(), 23.f, 0xFFFFFF);
    text_->setBold(true);
    text_->setAutoScale(true);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
}

void MessageScreen::init() {
    MessagePanel::init();
    // The image goes in first so that the text is drawn over it.
    addChild(panel_);
    addChild(text_);
    const float W = stageWidth(), H = stageHeight();
    // The division gives the unscaled width. An image 400 wide on a stage of 800 gets scale 1.96,
    // so it is 784 wide and starts at x 8.
    panel_->setScale(0.98f * W / (panel_->width() / panel_->scaleX()));
    panel_->setX((W - panel_->width()) / 2);
    panel_->setY((H - panel_->height()) / 2);
    // Uses the scaled panel size, so it must come after setScale: a panel 784 wide gives a text
    // box of about 706.
    text_->setWidth(0.9f * panel_->width());
    text_->setHeight(0.3f * panel_->height());
    text_->setX(panel_->x() + (panel_->width() - text_->width()) / 2);
    text_->setY(panel_->y() + (panel_->height() - text_->height()) / 2);
}

void MessageScreen::end() {
    MessagePanel::end();
    // Nothing shows a text after the end.
    text_.reset();
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
