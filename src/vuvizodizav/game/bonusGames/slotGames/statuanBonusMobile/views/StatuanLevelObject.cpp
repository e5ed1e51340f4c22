/*
 * Runs one shell, from closed and untouchable to opened with its outcome. It is enabled by its row
 * or by a signal naming its id; after a pick, the base class and this class's overrides show the
 * text, choose the sound and zoom the shell. A resumed pick skips all of that and sets the final
 * look directly. Text, colour and sound follow the subGame of the pick, read from the model during
 * play and from the record on resume.
 */
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/views/StatuanLevelObject.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/core/Random.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/Controller.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/bonusMVC/ItemTweens.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/statuanBonusMobile/Assets.hpp"

namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views {

using gameSignal::GameSignal;
namespace tweens = bonusMVC::itemTweens;

namespace {

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr float kDimmed = 0.4f;

// Width and height have separate properties because the zoom stretches them by different amounts.
// Each is made once, on first use, and then shared.
const tweens::DisplayProperty& widthScale() {
    static const tweens::DisplayProperty p(
        "scaleX", [](const platform::display::DisplayObject& o) { return double(o.scaleX()); },
        [](platform::display::DisplayObject& o, double v) { o.setScaleX(float(v)); });
    return p;
}
const tweens::DisplayProperty& heightScale() {
    static const tweens::DisplayProperty p(
        "scaleY", [](const platform::display::DisplayObject& o) { return double(o.scaleY()); },
        [](platform::display::DisplayObject& o, double v) { o.setScaleY(float(v)); });
    return p;
}
const tweens::DisplayProperty& opacity() {
    static const tweens::DisplayProperty p(
        "alpha", [](const platform::display::DisplayObject& o) { return double(o.alpha()); },
        [](platform::display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}

// A resumed multiplier as its record names it ("x3" or "3"): "X3".
std::string multiplierLabel(const std::string& recorded) {
    // A leading x is cut before "X" is put in front, so "x3" does not become "Xx3". With nothing
    // left, the label is "X2".
    std::string digits = recorded;
    if (!digits.empty() && (digits.front() == 'x' || digits.front() == 'X'))
        digits.erase(0, 1);
    return "X" + (digits.empty() ? std::string("2") : digits);
}

}  // namespace

StatuanLevelObject::StatuanLevelObject(int id, std::shared_ptr<platform::display::MovieClip> clip,
                                       std::shared_ptr<platform::display::TextField> textField,
                                       std::shared_ptr<bonusMVC::Model> model,
                                       std::shared_ptr<bonusMVC::Controller> controller)
    : LevelObject(id, nullptr, std::move(clip), false, std::move(textField), std::move(model),
                  std::move(controller)) {
    // On the bus from the start: the level enables its shells as it builds them.
    addListeners();
    // Every shell starts closed to touches until its row or its id is enabled.
    disableClick();
    setTouchable(false);
}

void StatuanLevelObject::addListeners() {
    // The constructor already subscribes, so a second call must do nothing, or each signal would
    // be handled twice.
    if (subscribed_)
        return;
    subscribed_ = true;
    LevelObject::addListeners();
    listen(GameSignal::ENABLE_ID_CLICK, [this](auto&, const gameSignal::Value& value) {
        // Ids are compared as numbers, so "8" enables the first shell of row 2. Missing or empty
        // values enable none.
        const double wanted = platform::core::numberOrNaN(value.value_or(""));
        if (value && !value->empty() && wanted == double(_id))
            enableClick();
    });
}

// Fades only the clip, so the text on a dimmed shell stays fully readable.
void StatuanLevelObject::setAlpha(float opacity) {
    if (_movieClip)
        _movieClip->setAlpha(opacity);
}

void StatuanLevelObject::createText() {
    const float w = _movieClip ? _movieClip->width() : 100,
                h = _movieClip ? _movieClip->height() : 110;
    if (_movieClip) {
        // With the pivot in the middle, the shell scales about its centre, and the text below is
        // placed around that point.
        _movieClip->setPivotX(w / 2);
        _movieClip->setPivotY(h / 2);
        _movieClip->setLoop(false);
        // Holds the clip still, so the shell does not open by itself.
        _movieClip->pause();
    }
    // For a clip of 100 by 110 the text box is 90 by 55, placed at x -45 and y -22, with font size
    // 44.
    const float tw = 0.9f * w, th = 0.5f * h;
    _textField->setWidth(tw);
    _textField->setHeight(th);
    _textField->setX(-tw / 2);
    _textField->setY(-0.4f * th);
    _textField->setHAlign(platform::display::text::HAlign::Center);
    _textField->setVAlign(platform::display::text::VAlign::Center);
    _textField->setAutoScale(true);
    _textField->setFontSize(0.8f * th);
    _textField->setText("");
    _textField->setVisible(false);
}

void StatuanLevelObject::objectClicked() {
    LevelObject::objectClicked();
    if (_model && _model->debug)
        _shakingTime = true;
}

void StatuanLevelObject::shakeTween() {
    auto clip = _movieClip;
    if (!clip)
        return;
    // The resting place is stored only once. A shake that starts while another is running would
    // otherwise take a shifted position as home, and the shell would drift.
    if (!homeKnown_) {
        homeX_ = clip->x();
        homeY_ = clip->y();
        homeKnown_ = true;
    }
    // Jumps right and down at random, then slides home in 0.09 s. A random value of 0.5 gives 9
    // across and 6 down.
    clip->setX(homeX_ + float(1 + platform::core::Random::next() * 16));
    clip->setY(homeY_ + float(1 + platform::core::Random::next() * 10));
    tweens::start(clip, 0.09, {tweens::x().to(homeX_), tweens::y().to(homeY_)});
}

void StatuanLevelObject::setTextValue(const std::string& value) {
    std::string field;
    // The amount comes from the newest pick in the server's list, not from the argument, which
    // only selects the COLLECT form. With no list the amount stays empty.
    if (_model && _model->serverClickedObjects && !_model->serverClickedObjects->empty())
        field = _model->serverClickedObjects->back().bonCurrWin;
    // The line break is part of the match; the controller sends exactly this text.
    if (value == "COLLECT\n") {
        _textField->setText("COLLECT\n" + field);
        _textField->setColor(kRed);
    } else {
        _textField->setText(bonusMVC::Controller::convertValueToMobile(field));
        _textField->setColor(kWhite);
    }
    // Comes last so that green replaces the colour chosen above.
    if (_model && _model->subGame == "ADVANCE")
        _textField->setColor(kGreen);
}

// Both arguments are ignored and the model's subGame picks the sound. Without a model, or with an
// empty kind, the collect sound plays; kinds not named here, such as MULTIPLIER, are silent.
void StatuanLevelObject::playSound(const std::string&, int) {
    const std::string kind = _model ? _model->subGame : std::string();
    if (kind == "COLLECT" || kind.empty())
        Assets::playSound("Collect");
    else if (kind == "ADVANCE" || kind == "SelectionBonus")
        Assets::playSound("LevelHit");
    else if (kind == "BONUS")
        Assets::playSound("BonusHit");
}

void StatuanLevelObject::onComplete() {
    LevelObject::onComplete();
    // The text grows out of the opened shell.
    _textField->setPivotX(_textField->width() / 2);
    _textField->setPivotY(_textField->height() / 2);
    // The pivot is now the text's middle, so 0, 0 centres it on the shell in place of the offset
    // set by createText().
    _textField->setX(0);
    _textField->setY(0);
    // Set only after the pivot has been taken from the full-size text. From here it grows to full
    // scale and opacity in 0.5 s.
    _textField->setScale(0.1f);
    _textField->setAlpha(0.3f);
    tweens::start(_textField, 0.5, {tweens::scale().to(1), opacity().to(1)}, 0,
                  &platform::tween::ease::linear);
    // Debug mode leaves out the zoom and the late sound that comes with it.
    if (!_model || !_model->debug)
        zoomShield();
}

void StatuanLevelObject::zoomShield() {
    // Raised to the top of its row, or the neighbouring shells would cover it while it is
    // enlarged.
    if (auto* row = parent())
        row->setChildIndex(this, row->numChildren() - 1);
    // Needs the shell to be owned by a shared_ptr already, as it is when the row creates it.
    auto self = shared_from_this();
    // Grows from 0.4 s to 0.85 s, stays large, and shrinks from 1.5 s to 1.85 s. The two tweens
    // must not overlap, since both write the same scales. The clip dims from 1.5 s to 2.5 s.
    tweens::start(self, 0.45, {widthScale().to(2.35), heightScale().to(2)}, 0.4);
    tweens::start(self, 0.35, {widthScale().to(1), heightScale().to(1)}, 1.5);
    if (_movieClip)
        tweens::start(_movieClip, 1, {opacity().to(kDimmed)}, 1.5);
    // The callback captures nothing, so it does not depend on the shell still being there after 2
    // s.
    if (_controller)
        _controller->later(2, [] { Assets::playSound("BonusHit"); });
}

// Puts a shell picked before the resume straight into its final state: closed to touches, dimmed,
// and labelled from its record, without animation, sound or zoom.
void StatuanLevelObject::showResumed(const bonusMVC::PickRecord& pick) {
    _clickedOnce = true;
    disableClick();
    _textField->setVisible(true);
    setAlpha(kDimmed);
    auto opened = [this] {
        // Frames count from 0, so a clip of 20 frames goes to 19, its fully opened picture.
        if (_movieClip)
            _movieClip->setCurrentFrame(_movieClip->numFrames() - 1);
    };
    if (pick.subGame == "MULTIPLIER") {
        opened();
        _textField->setText(multiplierLabel(pick.bonCurrWin));
        _textField->setColor(kWhite);
    } else if (pick.subGame == "BONUS") {
        opened();
        _textField->setText(bonusMVC::Controller::convertValueToMobile(pick.bonCurrWin));
        _textField->setColor(kWhite);
    } else if (pick.subGame == "COLLECT") {
        opened();
        // A resumed collect shows 0 whatever win its record carries.
        _textField->setText("COLLECT\n0");
        _textField->setColor(kRed);
    } else if (pick.subGame == "ADVANCE") {
        opened();
        _textField->setText(bonusMVC::Controller::convertValueToMobile(pick.bonCurrWin));
        _textField->setColor(kGreen);
    } else {
        // Any other kind stays on its present frame, dimmed and without text.
        _textField->setText("");
    }
}

void StatuanLevelObject::end() {
    LevelObject::end();
    // The zoom runs tweens on the shell as well as on its clip, so both are stopped.
    platform::tween::killTweensOf(this);
    if (_movieClip)
        platform::tween::killTweensOf(_movieClip.get());
}

}  // namespace vuvizodizav::game::bonusGames::slotGames::statuanBonusMobile::views
