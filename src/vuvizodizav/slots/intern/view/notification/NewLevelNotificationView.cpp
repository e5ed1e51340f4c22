/*
 * Builds two pairs of clips and seven texts, then plays a timed sequence: a half-second wait, an
 * explosion clip, a looping clip, and the texts fading in. Call init first, then
 * notificationReceived, setTextFields and playAnimation, because the two level flags choose the
 * layout and the clip pair, and the last two return at once before init. A missing clip does not
 * stop the sequence. The delayed call and the tweens are kept in owned_, which the next
 * playAnimation cancels, and closing goes through closing_, which is bound to the
 * closeNotification signal.
 */
#include "vuvizodizav/slots/intern/view/notification/NewLevelNotificationView.hpp"

#include "platform/audio/SoundTransform.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "vuvizodizav/slots/intern/view/menu/PanelTweens.hpp"
#include "vuvizodizav/vo/NewLevelVO.hpp"

namespace vuvizodizav::slots::intern::view::notification {

namespace display = platform::display;
namespace tw = platform::tween;
namespace tweens = menu::tweens;

namespace {

// The order matters: a title's index plus 3 is its amount's, so MaxBetTitle 1 leads to
// MaxBetAmount 4, and init's arrays of first texts and colours follow it too.
enum Text {
    BonusTitle,
    MaxBetTitle,
    JubileeTitle,
    BonusAmount,
    MaxBetAmount,
    JubileeAmount,
    Level
};

const tweens::DisplayProperty& opacity() {
    static const tweens::DisplayProperty p(
        "alpha", [](const display::DisplayObject& o) { return double(o.alpha()); },
        [](display::DisplayObject& o, double v) { o.setAlpha(float(v)); });
    return p;
}

}  // namespace

NewLevelNotificationView::NewLevelNotificationView() {
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event);
            touches && parts::closeTapped(*touches))
            close();
    });
}

// The tweens run on the shared engine and the level's completion callback captures this, so they
// are killed before the texts and the view go.
NewLevelNotificationView::~NewLevelNotificationView() {
    for (const auto& text : texts_)
        if (text)
            tw::killTweensOf(text.get());
    for (const auto& clip : clips_)
        parts::rest(clip, clock_, true);
}

void NewLevelNotificationView::init() {
    removeChildren();
    addChild(parts::box(WIDTH, HEIGHT, 0x000000, false));
    clips_[0] = parts::clipOf({game1_, game2_}, "LvupGame_", false);
    clips_[1] = parts::clipOf({game2_}, "LoopGame_", true);
    clips_[2] = parts::clipOf({quillo1_, quillo2_}, "LvupQuillo_", false);
    clips_[3] = parts::clipOf({quillo2_}, "LoopQuillo_", true);
    // The loop clip takes the explosion's x, so the picture does not jump sideways at the
    // handover: an explosion 400 wide puts both at 40.
    for (std::size_t kind : {std::size_t(0), std::size_t(2)}) {
        const auto& e = clips_[kind];
        const float x = e ? (WIDTH - e->width()) / 2 : 0;
        for (const auto& clip : {clips_[kind], clips_[kind + 1]})
            if (clip) {
                clip->setX(x);
                addChild(clip);
            }
    }
    // The seven first texts, as the lobby writes them in one comma-separated line.
    const char* initial[] = {
        "Bonus\nCredits", "Max. Bet", " Jubilee\nMultiplier", "1.000", "5.000", "x4", "150"};
    const std::uint32_t colours[] = {0x90FF6E, 0xE5DA2D, 0xFA6C6C, 0xFFFFFF,
                                     0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    for (int i = 0; i < 7; ++i) {
        const bool title = i < 3, amount = i >= 3 && i < 6;
        auto field = std::make_shared<display::TextField>(
            150.f, title ? 40.f : 36.f, initial[i], title ? "NickNameFont" : "WOFFont",
            title ? 18.f : (amount ? 32.f : 64.f), colours[i]);
        // The level sizes itself to its text, so adjustTextFields must measure it anew after a
        // change; the other fields keep their box and shrink the text to fit.
        if (i == Level) {
            field->setBold(true);
            field->setAutoSize(display::text::AutoSize::Both);
        } else {
            field->setAutoScale(true);
        }
        field->setHAlign(display::text::HAlign::Center);
        field->setVAlign(display::text::VAlign::Center);
        texts_[std::size_t(i)] = field;
        addChild(field);
    }
    adjustTextFields();
    const auto& e = clips_[0];
    parts::addCloseButton(*this, textureAtlas_, e ? e->x() + e->width() : WIDTH);
    built_ = true;
}

void NewLevelNotificationView::notificationReceived(bool newGameLevel, bool newPlayerLevel) {
    newGameLevel_ = newGameLevel;
    newPlayerLevel_ = newPlayerLevel;
}

void NewLevelNotificationView::setTextFields(const vuvizodizav::vo::NewLevelVO& vo) {
    if (!built_)
        return;
    texts_[BonusTitle]->setText(vo.bonusCreditsTitle);
    texts_[BonusAmount]->setText(vo.bonusCreditsAmount);
    texts_[MaxBetTitle]->setText(vo.maxBetLevelBonusTitle);
    texts_[MaxBetAmount]->setText(vo.maxBetLevelBonusAmount);
    texts_[JubileeTitle]->setText(vo.jubileeMultiplierTitle);
    texts_[JubileeAmount]->setText(vo.jubileeMultiplierAmount);
    texts_[Level]->setText(vo.level);
    adjustTextFields();
}

// Hides the texts and lays them out again. playAnimation does not reset their opacity, so this has
// to run before a replay for the fade to start from 0.
void NewLevelNotificationView::adjustTextFields() {
    for (const auto& text : texts_)
        text->setAlpha(0);
    const auto& level = texts_[Level];
    const auto& e = clips_[0];
    const float ex = e ? e->x() : 0, ew = e ? e->width() : WIDTH;
    level->setX(ex + (ew - level->width()) / 2);
    level->setY((HEIGHT - level->height()) / 2 - 5);
    const float top = HEIGHT * 0.65f;
    // Titles start at 320 * 0.65 = 208; a title 40 high puts its amount at 208 + 40 + 3 = 251.
    for (int pair = 0; pair < 3; ++pair) {
        texts_[std::size_t(pair)]->setY(top);
        texts_[std::size_t(pair + 3)]->setY(top + texts_[std::size_t(pair)]->height() + 3);
    }
    auto column = [&](int pair, float x) {
        texts_[std::size_t(pair)]->setX(x);
        texts_[std::size_t(pair + 3)]->setX(x);
    };
    // With fields 150 wide, a player level gives columns at 10, 165 and 320, and a game level
    // gives 80 and 250 with the third pair hidden. With neither flag the columns keep their x.
    if (newPlayerLevel_) {
        const float w = texts_[MaxBetTitle]->width(), c = (WIDTH - w) / 2;
        column(BonusTitle, c - texts_[BonusTitle]->width() - 5);
        column(MaxBetTitle, c);
        column(JubileeTitle, c + w + 5);
        texts_[JubileeTitle]->setVisible(true);
        texts_[JubileeAmount]->setVisible(true);
    } else if (newGameLevel_) {
        column(BonusTitle, WIDTH / 2 - texts_[BonusTitle]->width() - 10);
        column(MaxBetTitle, 250);
        texts_[JubileeTitle]->setVisible(false);
        texts_[JubileeAmount]->setVisible(false);
    }
}

void NewLevelNotificationView::playAnimation(bool sounds, bool autoPlay) {
    if (!built_)
        return;
    // Drop a sequence and an auto-close left over from an earlier call before starting new ones;
    // the auto-close is armed even when neither flag is set.
    owned_.cancel();
    closing_.stop();
    if (autoPlay)
        closing_.autoCloseAfter(kAutoCloseMs);
    if (!newGameLevel_ && !newPlayerLevel_)
        return;
    const bool player = !newGameLevel_;
    owned_.keep(tw::delayedCall(tw::Delay::seconds(0.5), [this, player, sounds] {
        reset();
        const auto& e = clips_[player ? 2 : 0];
        if (sounds)
            if (const auto& sound = player ? quilloSound_ : gameSound_)
                sound->play(0, 0, platform::audio::SoundTransform{0.7});
        // Without an explosion clip no COMPLETE would come, so go straight to the loop and the
        // texts.
        if (!e) {
            onExplosionEnd(player);
            return;
        }
        explosionEnd_ =
            e->addEventListener(display::DisplayEvents::COMPLETE,
                                [this, player](platform::core::Event&) { onExplosionEnd(player); });
        parts::play(e, clock_);
    }));
}

void NewLevelNotificationView::onExplosionEnd(bool player) {
    explosionEnd_.disconnect();
    parts::rest(clips_[player ? 2 : 0], clock_, false);
    parts::play(clips_[player ? 3 : 1], clock_);
    auto in = tw::Tween::create<display::DisplayObject>(texts_[Level], 0.75, {opacity().to(1)});
    in->ease(&tw::ease::quadOut);
    in->delay(0.4);
    // Pairs fade in after the level: the waits count from its completion, so the last one ends
    // 0.65 + 0.2 = 0.85 s later. For a game level the third pair is tweened to 0 and stays unseen.
    in->onComplete([this, player] {
        const double delays[] = {0.25, 0.45, 0.65};
        for (int pair = 0; pair < 3; ++pair) {
            const double to = pair == 2 && !player ? 0 : 1;
            for (int k : {pair, pair + 3}) {
                auto t = tw::Tween::create<display::DisplayObject>(texts_[std::size_t(k)], 0.2,
                                                                   {opacity().to(to)});
                t->ease(&tw::ease::quadOut);
                t->delay(delays[pair]);
                owned_.keep(tw::TweenEngine::shared().start(t));
            }
        }
    });
    owned_.keep(tw::TweenEngine::shared().start(in));
}

void NewLevelNotificationView::reset() {
    explosionEnd_.disconnect();
    parts::restAll(clips_, clock_, false);
}

void NewLevelNotificationView::stopClips() {
    reset();
    parts::restAll(clips_, clock_, true);
}

void NewLevelNotificationView::close() {
    closing_.close();
}

}  // namespace vuvizodizav::slots::intern::view::notification
