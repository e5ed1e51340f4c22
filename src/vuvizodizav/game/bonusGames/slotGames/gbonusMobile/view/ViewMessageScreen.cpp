#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewMessageScreen.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

namespace tweens = bonusMVC::itemTweens;

ViewMessageScreen::ViewMessageScreen(std::shared_ptr<bonusMVC::Model> model,
                                     std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {
    panel_ = Assets::image("MessagePanel.png", 300, 200);
    const float w = panel_->width();
    text_ = std::make_shared<platform::display::TextField>(
        w * 0.75f, panel_->height(), "", Assets::bitmapFont(), w / 12, 0xFFFFFF, true);
    text_->setAutoScale(true);
    text_->setHAlign(platform::display::text::HAlign::Center);
    text_->setVAlign(platform::display::text::VAlign::Center);
}

void ViewMessageScreen::init() {
    View::init();
    addChild(panel_);
    addChild(text_);
    const float W = stageWidth(), H = stageHeight();
    const float r = H / panel_->height();
    panel_->setScale(0.65f * r);
    text_->setScale(0.55f * r);
    panel_->setX((W - panel_->width()) / 2);
    panel_->setY((H - panel_->height()) / 2);
    text_->setX((W - text_->width()) / 2);
    text_->setY((H - text_->height()) / 2);
}

void ViewMessageScreen::setScreenText(const std::string& text) {
    text_->setText(text);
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

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
