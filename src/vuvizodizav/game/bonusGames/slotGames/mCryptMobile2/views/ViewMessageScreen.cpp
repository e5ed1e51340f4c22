#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/ViewMessageScreen.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/controller/Controller.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

namespace tweens = bonusMVC::itemTweens;

ViewMessageScreen::ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                                     std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)),
      panel_(Assets::image("msg_panel.png", 400, 220)),
      text_(std::make_shared<platform::display::TextField>(
          10.f, 10.f, controller::Controller::kWelcome, Assets::bitmapFont(), 25.f, 0xFFFFFF)) {
    text_->setAutoScale(true);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
}

void ViewMessageScreen::init() {
    View::init();
    addChild(panel_);
    addChild(text_);
    const float W = stageWidth(), H = stageHeight();
    panel_->setScale(0.8f * W / panel_->width());
    panel_->setX((W - panel_->width()) / 2);
    panel_->setY((H - panel_->height()) / 2);
    text_->setWidth(0.7f * panel_->width());
    text_->setHeight(0.6f * panel_->height());
    text_->setX((W - text_->width()) / 2);
    text_->setY((H - text_->height()) / 2);
    setAlpha(0);
}

void ViewMessageScreen::tweenShow() {
    setAlpha(0);
    setVisible(true);
    tweens::start(shared_from_this(), 1, {tweens::fade().to(1)}, 0, &platform::tween::ease::linear);
}

void ViewMessageScreen::tweenHide() {
    tweens::start(shared_from_this(), 1, {tweens::fade().to(0)}, 0, &platform::tween::ease::linear);
}

void ViewMessageScreen::end() {
    View::end();
    platform::tween::killTweensOf(this);
    panel_->removeFromParent(true);
    text_->removeFromParent(true);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
