/*
 * Builds the weapon screen, fits it to the stage and plays its exit. init() stacks the pictures,
 * the holder and the weapons with their title. finish() disables the clicks and books the steps of
 * the exit with the controller, which run later as tweens on those objects and as sounds. hide()
 * stops the zoom and resets the weapons; end() stops the tweens of the whole exit.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ViewWeapon.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonus/Settings.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

using gameSignal::GameSignal;
using gbonus::Settings;
namespace tweens = bonusMVC::itemTweens;

namespace {
constexpr float kAway = 1500;
// Times counted from finish(): the second sound starts at 3, the first begins to fade at 4 and
// takes 3, so the two overlap, and 4.5 goes to nextLevel().
constexpr double kShieldsAfter = 4.5;
constexpr double kSecondLoopAt = 3;
constexpr double kFirstLoopFadeAt = 4;
constexpr double kFirstLoopFade = 3;
// Zooming 2.5 times about the middle would need a shift of (2.5 - 1) / 2 = 0.75 of the size. With
// 0.84 the middle of a picture that begins at 0 lands at 1.25 - 0.84 = 0.41 of its unscaled size,
// a little left of and above the centre.
constexpr float kZoom = 2.5f;
constexpr float kZoomShift = -0.84f;
}  // namespace

ViewWeapon::ViewWeapon(std::shared_ptr<bonusMVC::Model> model,
                       std::shared_ptr<bonusMVC::Controller> controller)
    : View(std::move(model), std::move(controller)) {}

std::shared_ptr<ArenoxMobileObject> ViewWeapon::weapon(int id, const char* picture) {
    auto text = std::make_shared<platform::display::TextField>(10.f, 80.f, "", Assets::bitmapFont(),
                                                               30.f, 0xFFFFFF);
    text->setBold(true);
    auto item = std::make_shared<ArenoxMobileObject>(id, Assets::image(picture, 96, 200), nullptr,
                                                     false, text, _model, _controller);
    return item;
}

void ViewWeapon::init() {
    View::init();
    far_ = Assets::image("Arenox_Bonus03.png", 400, 320);
    gate_ = Assets::image("DoorOnly.png", 200, 320);
    frame_ = Assets::image("Arenox_Bonus02.png", 512, 410);
    holder_ = Assets::image("WeaponHolder.png", 400, 100);
    axe_ = weapon(1, "Axe.png");
    sword_ = weapon(2, "Sword.png");
    mace_ = weapon(3, "Mace.png");
    title_ = std::make_shared<platform::display::TextField>(
        frame_->width(), 80.f, Settings::weaponSelectionText, Assets::bitmapFont(), 30.f, 0xFFFFFF);
    title_->setBold(true);
    title_->setAutoScale(true);
    title_->setHAlign(platform::display::text::HAlign::Center);
    // far_, gate_ and frame_ share one sprite so that the exit can zoom them together while the
    // gate still moves on its own within it. Later children lie on top, so the frame covers the
    // gate and the gate covers far_.
    pictures_ = std::make_shared<platform::display::Sprite>();
    pictures_->addChild(far_);
    pictures_->addChild(gate_);
    pictures_->addChild(frame_);
    weapons_ = std::make_shared<platform::display::Sprite>();
    for (auto& w : {axe_, sword_, mace_})
        weapons_->addChild(w);
    weapons_->addChild(title_);
    addChild(pictures_);
    addChild(holder_);
    addChild(weapons_);

    const float W = stageWidth(), H = stageHeight();
    frame_->setWidth(W);
    frame_->setHeight(H);
    gate_->setScale(H / gate_->height());
    gate_->setX((W - gate_->width()) / 2);
    far_->setScale(H / far_->height());
    far_->setX((W - far_->width()) / 2);
    const float s = H / 640.f;
    holder_->setScale(s);
    holder_->setX((W - holder_->width()) / 2);
    holder_->setY(H / 2 + 70 * s);
    const float xs[] = {W / 2, 3 * W / 4, W / 4};  // axe, sword, mace
    int i = 0;
    // Ends as the highest upper edge among the weapons, taking them as drawn around their origins.
    // On a stage 640 high with weapons 200 high it is 320 - 100 = 220, and a title 80 high gets y
    // 180, its middle on that edge.
    float top = H / 2;
    for (auto& w : {axe_, sword_, mace_}) {
        w->setScale(s);
        w->setX(xs[i++]);
        w->setY(H / 2);
        top = std::min(top, H / 2 - w->height() / 2);
    }
    title_->setX((W - title_->width()) / 2);
    title_->setY(top - title_->height() / 2);
}

void ViewWeapon::finish() {
    Assets::playSound("Advance");
    GameSignal::dispatch(GameSignal::DISABLE_ALL_CLICKS);
    if (!_controller)
        return;
    auto& c = *_controller;
    c.nextLevel(kShieldsAfter);
    // The delayed steps hold the view weakly: they don't keep it alive, and a step on it that
    // fires after it is gone does nothing.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    auto mine = [weak]() { return std::static_pointer_cast<ViewWeapon>(weak.lock()); };
    c.later(Settings::weaponsShowDelay, [mine] {
        auto self = mine();
        if (!self)
            return;
        tweens::start(self->weapons_, Settings::weaponsShowDuration,
                      {tweens::y().to(self->weapons_->y() - kAway)}, 0,
                      &platform::tween::ease::expoIn);
        tweens::start(self->gate_, Settings::gateShowDuration,
                      {tweens::y().to(self->gate_->y() - kAway)}, 0,
                      &platform::tween::ease::expoIn);
        Assets::playSound("DoorOpenSound");
    });
    c.later(Settings::startScreenShowDelay, [mine] {
        if (auto self = mine())
            tweens::start(self->holder_, Settings::startScreenShowDuration,
                          {tweens::y().to(self->holder_->y() - kAway)}, 0,
                          &platform::tween::ease::expoIn);
    });
    c.later(kSecondLoopAt, [] { Assets::playSound("BackgroundLevel2Sound", 0); });
    // The zoom goes to where the pictures stand as the exit begins.
    const float toX = kZoomShift * pictures_->width(), toY = kZoomShift * pictures_->height();
    // The shift is measured above rather than in this step because the gate is a child of
    // pictures_: once it moves up by kAway, the sprite's height may take in that distance too.
    c.later(Settings::backgroundShowDelay, [mine, toX, toY] {
        if (auto self = mine())
            tweens::start(self->pictures_, Settings::backgroundShowDuration,
                          {tweens::scale().to(kZoom), tweens::x().to(toX), tweens::y().to(toY)}, 0,
                          &platform::tween::ease::expoIn);
    });
    c.later(kFirstLoopFadeAt,
            [] { Assets::fadeSound("BackgroundLevel1Sound", 0, kFirstLoopFade); });
}

void ViewWeapon::hide() {
    View::hide();
    if (!pictures_)
        return;
    // The zoom has to be stopped first, or its next step would overwrite the scale set below.
    platform::tween::killTweensOf(pictures_.get());
    pictures_->setScale(1);
    for (auto& w : {axe_, sword_, mace_}) {
        w->reset();
        // Its screen is gone: nothing will end its shaking.
        w->stopShake();
    }
}

void ViewWeapon::end() {
    View::end();
    // These are the targets of the tweens in finish(). The casts give the pointers one type for
    // the list, and the null check covers a screen that was not built.
    for (auto* o : {static_cast<platform::display::DisplayObject*>(pictures_.get()),
                    static_cast<platform::display::DisplayObject*>(weapons_.get()),
                    static_cast<platform::display::DisplayObject*>(gate_.get()),
                    static_cast<platform::display::DisplayObject*>(holder_.get())})
        if (o)
            platform::tween::killTweensOf(o);
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
