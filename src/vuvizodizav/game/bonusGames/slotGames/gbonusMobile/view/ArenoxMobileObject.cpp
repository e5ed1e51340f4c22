/*
 * Draws and animates one pick item. Text and picture are centred on the item's origin, values are
 * shown in converted form, and a score that matches the shown text starts the sound, recolouring
 * and fade in matched. Delayed steps run through the controller with weak references, since the
 * item may be gone by then. The shake moves the picture inside the item, while zoom and fade act
 * on the item itself.
 */
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/view/ArenoxMobileObject.hpp"

#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Platform.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view {

namespace tweens = bonusMVC::itemTweens;

namespace {
constexpr double kMatchAfter = 1;
constexpr double kFadeAfterMatch = 2.2;
constexpr double kFadeSeconds = 0.7;
}  // namespace

void ArenoxMobileObject::createText() {
    bonusMVC::LevelObject::createText();
    if (auto shown = look()) {
        // A picture 100 wide gets x = -50, which puts its middle on the origin.
        shown->setX(-shown->width() / 2);
        shown->setY(-shown->height() / 2);
    }
    _textField->setX(-_textField->width() / 2);
    _textField->setY(-_textField->height() / 2);
}

void ArenoxMobileObject::setTextValue(const std::string& value) {
    _textField->setText(bonusMVC::Controller::convertValueToMobile(value));
}

void ArenoxMobileObject::updateScore(const std::string& value) {
    // The field holds the converted text, so the incoming value is converted too before comparing.
    // Items without a clip are passed over.
    if (_movieClip && _textField->text() == bonusMVC::Controller::convertValueToMobile(value))
        matched();
}

void ArenoxMobileObject::matched() {
    if (!_controller)
        return;
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    _controller->later(kMatchAfter, [weak] {
        auto self = std::static_pointer_cast<ArenoxMobileObject>(weak.lock());
        if (!self)
            return;
        Assets::playSound("ShieldBonusSound");
        self->_textField->setColor(0xFF9900);
        self->animate();
    });
    // Both delays count from the match: the fade starts at 1 + 2.2 = 3.2 s and lasts 0.7 s.
    _controller->later(kMatchAfter + kFadeAfterMatch, [weak] {
        if (auto self = weak.lock())
            tweens::start(self, kFadeSeconds, {tweens::fade().to(0)}, 0,
                          &platform::tween::ease::linear);
    });
}

void ArenoxMobileObject::shakeTween() {
    auto shown = look();
    if (!shown)
        return;
    // The resting place is read once; a shake that begins during another would otherwise take the
    // shifted place as home and let the picture drift.
    if (!homeKnown_) {
        homeX_ = shown->x();
        homeY_ = shown->y();
        homeKnown_ = true;
    }
    const int reach = int(width() / 10);
    shown->setX(homeX_ + float(randomNumber(-reach, reach)));
    shown->setY(homeY_ + float(randomNumber(-reach, reach)));
    tweens::start(shown, 0.09, {tweens::x().to(homeX_), tweens::y().to(homeY_)});
}

void ArenoxMobileObject::playSound(const std::string&, int) {
    // The arguments are ignored; the reply's kind decides. Without a model the kind is empty and
    // gives the collect sound, while "MULTIPLIER" plays nothing.
    const std::string& kind = _model ? _model->subGame : std::string();
    if (kind == "BONUS")
        Assets::playSound("ShieldRotateSound");
    else if (kind == "ADVANCE")
        Assets::playSound("Advance");
    else if (kind == "COLLECT" || kind.empty())
        Assets::playSound("ShieldCollectSound");
}

void ArenoxMobileObject::onComplete() {
    bonusMVC::LevelObject::onComplete();
    zoomShield();
}

void ArenoxMobileObject::zoomShield() {
    if (!_model || _model->platform != bonusMVC::Platform::PLATFORM_MOBILE)
        return;
    // Raised to the top so that the enlarged item is not covered by its neighbours.
    if (auto* holder = parent())
        holder->setChildIndex(this, holder->numChildren() - 1);
    auto self = shared_from_this();
    tweens::start(self, 0.5, {tweens::scale().to(2)});
    tweens::start(self, 0.35, {tweens::scale().to(1)}, 1);
}

void ArenoxMobileObject::end() {
    bonusMVC::LevelObject::end();
    // The shake tween targets the picture, not the item, so it is ended here by itself.
    if (auto shown = look())
        platform::tween::killTweensOf(shown.get());
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::gbonusMobile::view
