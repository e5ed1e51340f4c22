/*
 * Builds the message panel and lays it out for the stage, with the welcome as its first text. The
 * picture and the text exist from construction, while sizes and places wait for init, where the
 * stage size is used.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewMessageScreen.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

ViewMessageScreen::ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                                     std::shared_ptr<bonusMVC::Controller> controller)
    : MessagePanel(std::move(model), std::move(controller)) {
    panel_ = Assets::image("msg_panel.png", 400, 220);
    text_ = std::make_shared<platform::display::TextField>(
        10.f, 10.f, controller::Controller::kWelcome, Assets::bitmapFont(), 25.f, 0xFFFFFF);
    text_->setAutoScale(true);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
}

void ViewMessageScreen::init() {
    MessagePanel::init();
    addChild(panel_);
    addChild(text_);
    const float W = stageWidth(), H = stageHeight();
    // Scales both axes alike to 80% of the stage width: on a stage 1000 wide, a 400 by 220 picture
    // doubles to 800 by 440. The width read here must still be the unscaled one.
    panel_->setScale(0.8f * W / panel_->width());
    panel_->setX((W - panel_->width()) / 2);
    panel_->setY((H - panel_->height()) / 2);
    // Derived from the scaled panel, so this must follow setScale; in that example the text gets
    // 560 by 264.
    text_->setWidth(0.7f * panel_->width());
    text_->setHeight(0.6f * panel_->height());
    text_->setX((W - text_->width()) / 2);
    text_->setY((H - text_->height()) / 2);
    // Starts fully transparent, so adding the panel shows nothing yet.
    setAlpha(0);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
