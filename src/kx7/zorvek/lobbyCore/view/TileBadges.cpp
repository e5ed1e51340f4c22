/*
 * Builds the small views a lobby tile wears from textures its caller supplies and keeps them laid
 * out as their contents change. Each init empties the view and rebuilds its children, so the
 * setters work on what the last init made. The level badge and the credits pill keep their text in
 * a member, which lets a value set before init survive or be applied later. The download bar draws
 * a full-width fill and reveals it through a clip rectangle, while its label blinks on an endless
 * tween. The frame's spins are tweens relative to each ring's current rotation, with sizes derived
 * from the stored base scale.
 */
#include "kx7/zorvek/lobbyCore/view/TileBadges.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace tween = platform::tween;

void GameLevelBar::init(const std::string& fontName, std::uint32_t, const std::string& id,
                        std::shared_ptr<display::Image> frame, const std::string& currentLevel) {
    removeChildren();
    mArt = std::move(frame);
    if (mArt) {
        addChild(mArt);
    }
    mId = id;
    mLevel = currentLevel;
    mText =
        std::make_shared<display::TextField>(kTextWidth, 10.f, mLevel, fontName, 18.f, 0x9C4513);
    mText->setHAlign(display::text::HAlign::Center);
    mText->setAutoSize(display::text::AutoSize::Vertical);
    mText->setTouchable(false);
    // Without a frame the text supplies both sizes, so it lands at 0, 0. With one, its 50 wide box
    // ends at the frame's right edge: a frame 120 wide and 40 high with a text 25 high puts it at
    // x 70 and y 7, floored from 7.5 to stay on a whole pixel.
    const float artWidth = mArt ? mArt->width() : kTextWidth;
    const float artHeight = mArt ? mArt->height() : mText->height();
    mText->setX(artWidth - kTextWidth);
    mText->setY(std::floor((artHeight - mText->height()) / 2));
    addChild(mText);
    applyVisibility();
}

// The comparison is with the exact text "0", so an empty level counts as shown. Frame and text
// switch together, and either may be absent.
void GameLevelBar::applyVisibility() {
    const bool shown = mLevel != "0";
    if (mArt) {
        mArt->setVisible(shown);
    }
    if (mText) {
        mText->setVisible(shown);
    }
}

void GameLevelBar::setCurrentLevel(const std::string& level) {
    mLevel = level;
    // Before init there is no text to update; the stored level is all that changes here.
    if (!mText) {
        return;
    }
    mText->setText(level);
    const float artWidth = mArt ? mArt->width() : kTextWidth;
    mText->setX(artWidth - mText->width());
    applyVisibility();
}

void FreeCreditsButton::init(double, double height, std::shared_ptr<display::TextureAtlas> atlas,
                             const std::string& leftTexture, const std::string& centerTexture,
                             const std::string& rightTexture, const std::string& fontName,
                             const std::string& id, double fontSize) {
    // Checked before removeChildren, so a missing atlas leaves the button's present children in
    // place.
    if (!atlas) {
        throw platform::core::ArgumentError("FreeCreditsButton " + id + ": the atlas is missing");
    }
    auto slice = [&](const std::string& name) {
        auto texture = atlas->getTexture(name);
        if (!texture) {
            throw platform::core::ArgumentError("FreeCreditsButton " + id + ": no slice " + name);
        }
        return std::make_shared<display::Image>(texture);
    };
    removeChildren();
    mId = id;
    auto left = slice(leftTexture);
    // The left slice sets the scale for all three pieces: at 40 high for a pill of 20 it gives
    // 0.5. A slice without height falls back to 1 instead of dividing by zero.
    const float scale = left->height() > 0 ? float(height / left->height()) : 1.f;
    auto centre = slice(centerTexture);
    auto right = slice(rightTexture);
    for (const auto& piece : {left, centre, right}) {
        piece->setScaleX(scale);
        piece->setScaleY(scale);
    }
    // Read after the scaling and before the background takes the pieces over; the label's x and
    // updateWidth both build on this value.
    mLeftWidth = left->width();
    mBackground = std::make_shared<scale3Image::Scale3Background>(left, centre, right, true);
    // A label text given before init is used here, because setLabel stores it even while there is
    // no text field.
    mLabel = std::make_shared<display::TextField>(mBackground->width(), float(height), mLabelText,
                                                  fontName, float(fontSize), 0xFFFFFF);
    mLabel->setHAlign(display::text::HAlign::Center);
    mLabel->setVAlign(display::text::VAlign::Center);
    mLabel->setAutoSize(display::text::AutoSize::Horizontal);
    mLabel->setTouchable(false);
    mLabel->setX(mLeftWidth + 2);
    addChild(mBackground);
    addChild(mLabel);
    updateWidth();
}

// The label starts 2 after the left piece and 2 are left behind it, hence the 4: a text 30 wide
// beside a left piece of 8 makes 42, and an empty text makes 12. The signal goes out last, so a
// listener that reads pillWidth gets the new width with the background already stretched. init
// ends here too, so listeners also hear of the first width.
void FreeCreditsButton::updateWidth() {
    mWidth = (mLabelText.empty() ? 0.f : mLabel->width()) + mLeftWidth + 4;
    mBackground->scaleNewBackground(mWidth);
    widthUpdated.dispatch();
}

void FreeCreditsButton::setLabel(const std::string& text) {
    mLabelText = text;
    if (mLabel) {
        mLabel->setText(text);
        updateWidth();
    }
}

void downloadProgressBar::init(double, double, double) {
    removeChildren();
    mLabel = std::make_shared<display::TextField>(10.f, 10.f, "Downloading", "NickNameFont", 14.f,
                                                  0xFFFFFF);
    mLabel->setAutoSize(display::text::AutoSize::Both);
    mLabel->setHAlign(display::text::HAlign::Center);
    mLabel->setVAlign(display::text::VAlign::Center);
    mLabel->setAlpha(0.5f);
    mLabel->setTouchable(false);
    // Track and fill reach 6 beyond the label on either side: a label 80 wide gives bars 92 wide,
    // from -6 to 86.
    const float width = mLabel->width() + 12;
    const float y = mLabel->height() + 2;
    mTrack = std::make_shared<display::Quad>(width, 3.f, 0x000000);
    mTrack->setAlpha(0.7f);
    mTrack->setX(-6);
    mTrack->setY(y);
    mFill = std::make_shared<display::Quad>(width, 3.f, 0xD16329);
    mFill->setX(-6);
    mFill->setY(y);
    mFillHolder = std::make_shared<display::Sprite>();
    mFillHolder->addChild(mFill);
    // The clip starts at the fill's own left edge and is 1 wide, so a sliver shows at first. With
    // bars 92 wide, setClipWidth(46) uncovers half of the fill and 92 all of it.
    mClip = {-6, y, 1, 3};
    mFillHolder->setClipRect(mClip);
    addChild(mTrack);
    addChild(mFillHolder);
    addChild(mLabel);
    // The label starts at alpha 0.5 and swings between that and 1, half a second each way. The
    // repeat has no end, so the tween is kept for reset to kill.
    mBlink = tweens::start(mLabel, 0.5, {tweens::fade().to(1)});
    mBlink->repeat(-1).yoyo(true);
}

void downloadProgressBar::setDownloadText(const std::string& text) {
    if (mLabel && !text.empty()) {
        mLabel->setText(text);
    }
}

void downloadProgressBar::reset() {
    if (mBlink) {
        mBlink->kill();
        mBlink.reset();
    }
}

void GameIconFrame::init(std::shared_ptr<display::Image> frameBig,
                         std::shared_ptr<display::Image> frameSmall,
                         std::shared_ptr<display::Image> ring, double baseScale) {
    removeChildren();
    mBig = std::move(frameBig);
    mSmall = std::move(frameSmall);
    mRing = std::move(ring);
    mBaseScale = baseScale;
    // Adding in this order puts the big frame on top of the ring and the ring on top of the small
    // frame.
    for (const auto& picture : {mSmall, mRing, mBig}) {
        if (!picture) {
            continue;
        }
        picture->setPivotX(picture->texture()->width() / 2);
        picture->setPivotY(picture->texture()->width() / 2);
        picture->setScale(float(baseScale));
        addChild(picture);
    }
}

void GameIconFrame::animateBackToLobby(double duration) {
    // Three ids share a step: 1 to 3 give 1, 4 to 6 give 2, and 7 gives 3, which turns the ring by
    // 45. An id of 0 or below gives no positive step and ends here.
    const double k = std::ceil(mId / 3.0);
    if (k <= 0) {
        return;
    }
    const auto turn = [duration](const std::shared_ptr<display::Image>& picture, double by,
                                 bool back) {
        if (!picture) {
            return;
        }
        static const tweens::DisplayProperty rotation(
            "rotation", [](const display::DisplayObject& o) { return double(o.rotation()); },
            [](display::DisplayObject& o, double v) { o.setRotation(float(v)); });
        const double from = picture->rotation();
        auto t = tweens::start(picture, duration, {rotation.fromTo(from, from + by)}, 0,
                               &tween::ease::expoInOut);
        // With yoyo the repeat plays backwards, so the small and big frames end where they began.
        // The ring repeats the same forward turn instead.
        t->repeat(1).yoyo(back);
    };
    turn(mSmall, -0.7 * k, true);
    turn(mRing, 15 * k, false);
    turn(mBig, 1.2 * k, true);
}

namespace {

const tweens::DisplayProperty& rotationProperty() {
    static const tweens::DisplayProperty rotation(
        "rotation", [](const display::DisplayObject& o) { return double(o.rotation()); },
        [](display::DisplayObject& o, double v) { o.setRotation(float(v)); });
    return rotation;
}

}  // namespace

void GameIconFrame::launchSpin(double factor) {
    // The turns stand in the order of the loop's pictures: small, ring, big. The index advances
    // before the null check, so a missing picture doesn't hand its turn to the next one.
    const double turns[] = {-2.5, 6, 1.5};
    int i = 0;
    for (const auto& picture : {mSmall, mRing, mBig}) {
        const double by = turns[i++];
        if (!picture) {
            continue;
        }
        // The target is derived from the base scale, not from the current one, so a second launch
        // doesn't compound the growth: base 0.5 with factor 1.2 ends at 0.6 each time.
        tweens::start(picture, 0.3, {tweens::scale().to(mBaseScale * factor)}, 0.25,
                      &tween::ease::bounceOut);
        const double from = picture->rotation();
        tweens::start(picture, 5 * 0.7, {rotationProperty().fromTo(from, from + by)}, 0,
                      &tween::ease::expoInOut);
    }
}

void GameIconFrame::returnSpin() {
    const double turns[] = {0.3, -0.6, -0.2};
    int i = 0;
    for (const auto& picture : {mSmall, mRing, mBig}) {
        const double by = turns[i++];
        if (!picture) {
            continue;
        }
        // This must come before the new tweens, which it would otherwise kill as well. It also
        // stops a launch spin still running, so the rotation read below is where the ring really
        // stands: a ring caught at 3 turns back to 2.4.
        tween::TweenEngine::shared().killTweensOf(picture.get());
        tweens::start(picture, 0.3, {tweens::scale().to(mBaseScale)}, 0.25,
                      &tween::ease::bounceOut);
        const double from = picture->rotation();
        tweens::start(picture, 1.5, {rotationProperty().fromTo(from, from + by)});
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
