/*
 * Drives one stone from its intro glow through the click and the shake to its opened look. The
 * controller's outcome arrives as text in setTextValue, and a later score with the same text makes
 * the stone light up as part of a pair. The flags collect_ and matched_ decide in onComplete
 * whether the opened clip gets the glow picture. The intro clip advances only while it sits on the
 * juggler, so a click and the end of the stone both take it off.
 */
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/views/MCLevelObject.hpp"

#include <cmath>

#include "platform/core/Random.hpp"
#include "platform/display/Juggler.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/mCryptMobile2/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views {

namespace tweens = bonusMVC::itemTweens;

namespace {
constexpr double kPairAfter = 0.9;
constexpr std::uint32_t kOrange = 0xFF9900;
constexpr std::uint32_t kRed = 0xFF0000;
}  // namespace

// Fits the intro clip to the opening clip and centres it on the stone's origin: at 180 by 200 it
// goes to (-90, -100). Must be called before init, which is where the clip becomes a child. If
// either clip is missing, nothing is sized.
void MCLevelObject::setStartAnimation(std::shared_ptr<platform::display::MovieClip> clip) {
    startAnimation_ = std::move(clip);
    if (!startAnimation_ || !_movieClip)
        return;
    startAnimation_->setLoop(false);
    startAnimation_->setWidth(_movieClip->width());
    startAnimation_->setHeight(_movieClip->height());
    startAnimation_->setX(-_movieClip->width() / 2);
    startAnimation_->setY(-_movieClip->height() / 2);
}

void MCLevelObject::init() {
    bonusMVC::LevelObject::init();
    // The opening clip over the intro glow, the text over both.
    if (startAnimation_) {
        addChildAt(startAnimation_, 0);
        startAnimation_->pause();
    }
}

// Centres the clip on the origin and puts the hidden text a little above the middle. With a 180 by
// 200 clip the text is 144 by 100 at (-72, -64.3), so its centre lies 14.3 above the origin.
// Without a clip, 100 by 100 is assumed.
void MCLevelObject::createText() {
    const float w = _movieClip ? _movieClip->width() : 100,
                h = _movieClip ? _movieClip->height() : 100;
    if (_movieClip) {
        _movieClip->setX(-w / 2);
        _movieClip->setY(-h / 2);
        _movieClip->pause();
    }
    _textField->setWidth(0.8f * w);
    _textField->setHeight(0.5f * h);
    _textField->setX(-0.4f * w);
    _textField->setY(-0.25f * h - 0.5f * h / 7);
    _textField->setHAlign(platform::display::text::HAlign::Center);
    _textField->setVAlign(platform::display::text::VAlign::Center);
    _textField->setAutoScale(true);
    _textField->setText("");
    _textField->setVisible(false);
}

void MCLevelObject::playIntroAnim() {
    if (!startAnimation_ || _clickedOnce)
        return;
    // Brought to the front because init placed it behind the other children, where the opening
    // clip would cover it.
    setChildIndex(startAnimation_.get(), numChildren() - 1);
    startAnimation_->setVisible(true);
    startAnimation_->setCurrentFrame(0);
    startAnimation_->play();
    if (auto clock = juggler())
        clock->add(startAnimation_);
}

void MCLevelObject::objectClicked() {
    if (startAnimation_) {
        startAnimation_->setVisible(false);
        if (auto clock = juggler())
            clock->remove(startAnimation_.get());
    }
    bonusMVC::LevelObject::objectClicked();
}

// Serves both a fresh pick, through setTextValue, and a resumed game, through ViewStones::resume.
// If the atlas or the picture is missing, the text and the flag are still set.
void MCLevelObject::showCollect(const std::string& amount) {
    _textField->setColor(kRed);
    _textField->setText(bonusMVC::Controller::convertValueToMobile(amount));
    if (_movieClip)
        if (auto picture =
                Assets::getAtlas() ? Assets::getAtlas()->getTexture("collect.png") : nullptr)
            _movieClip->addFrame(picture);
    // Keeps onComplete from replacing the collect picture with the glow.
    collect_ = true;
}

void MCLevelObject::setTextValue(const std::string& value) {
    if (value == "COLLECT") {
        // The amount of the last listed pick; none listed shows 0.
        std::string amount = "0";
        if (_model && _model->serverClickedObjects && !_model->serverClickedObjects->empty())
            amount = _model->serverClickedObjects->back().bonCurrWin;
        showCollect(amount);
        return;
    }
    _textField->setText(bonusMVC::Controller::convertValueToMobile(value));
}

// The stone's text went through the same conversion when it was set, so both sides are compared in
// their shortened form.
void MCLevelObject::updateScore(const std::string& value) {
    if (_movieClip && _textField->text() == bonusMVC::Controller::convertValueToMobile(value))
        matched();
}

void MCLevelObject::matched() {
    if (!_controller)
        return;
    // A weak pointer lets the stone be destroyed during the delay; the call then does nothing.
    std::weak_ptr<platform::display::DisplayObject> weak = shared_from_this();
    _controller->later(kPairAfter, [weak] {
        auto self = std::static_pointer_cast<MCLevelObject>(weak.lock());
        if (!self)
            return;
        // Set before the clip plays again, so onComplete leaves the lit stone's picture as it is.
        self->matched_ = true;
        self->animate();
        self->_textField->setColor(kOrange);
        Assets::playSound("BonusHit");
    });
}

void MCLevelObject::playSound(const std::string&, int) {
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the method.
    const std::string& kind = _model ? _model->subGame : std::string();
    if (kind == "COLLECT" || kind.empty())
        Assets::playSound("Collect");
    else if (kind == "BONUS")
        Assets::playSound("Stone");
}

void MCLevelObject::shakeTween() {
    auto clip = _movieClip;
    if (!clip)
        return;
    // The resting place is taken once, on the first shake. Reading it again during a later shake
    // could pick up a displaced position and let the clip drift.
    if (!homeKnown_) {
        homeX_ = clip->x();
        homeY_ = clip->y();
        homeKnown_ = true;
    }
    const double w = clip->width(), a = -w / 10, b = w / 10;
    // Gives a whole step from a to b when next() lies in [0, 1): for a width of 180 that is
    // floor(next * 37) - 18, from -18 to 18.
    auto offset = [&] { return std::floor(platform::core::Random::next() * (1 + b - a)) + a; };
    clip->setX(homeX_ + float(offset()));
    clip->setY(homeY_ + float(offset()));
    tweens::start(clip, 0.09, {tweens::x().to(homeX_), tweens::y().to(homeY_)});
}

void MCLevelObject::onComplete() {
    bonusMVC::LevelObject::onComplete();
    if (!matched_ && !collect_ && _movieClip)
        if (auto atlas = Assets::getAtlas())
            if (auto glow = atlas->getTexture("cstone_glow4.png"))
                _movieClip->setTexture(glow);
    zoomShield();
}

// Moves the stone to the front so its neighbours do not cover it at 1.5 times its size. This
// changes the board's child order, so a child index does not tell a stone's id.
void MCLevelObject::zoomShield() {
    if (auto* board = parent())
        board->setChildIndex(this, board->numChildren() - 1);
    auto self = shared_from_this();
    tweens::start(self, 0.5, {tweens::scale().to(1.5)});
    tweens::start(self, 0.35, {tweens::scale().to(1)}, 1);
}

void MCLevelObject::end() {
    bonusMVC::LevelObject::end();
    if (startAnimation_)
        if (auto clock = juggler())
            clock->remove(startAnimation_.get());
    // A shake may still be moving the clip, so its tweens go as well.
    if (_movieClip)
        platform::tween::killTweensOf(_movieClip.get());
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::mCryptMobile2::views
