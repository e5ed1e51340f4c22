/*
 * Builds one tile of the lobby grid and runs its opening, closing, download and launch animations.
 * initialize stacks the parts over an invisible touch area, reading what was set beforehand: arrow
 * picture, scale factor, texts and whether the game is stored. Afterwards the flag setters go
 * through applyFlags, while the animations start tweens on the same parts and report their end
 * through signals. mOpen decides whether the free-credits pill may appear, and mBuiltStored
 * switches the download look off. loading saves the resting places that returnToStart flies back
 * to, so it has to run first.
 */
#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace ease = platform::tween::ease;

namespace {

constexpr float kCaptionHeight = 24;

std::shared_ptr<display::TextField> caption(float width) {
    auto field = std::make_shared<display::TextField>(width, kCaptionHeight, "", "NickNameFont",
                                                      16.f, 0xFFFFFF);
    field->setHAlign(display::text::HAlign::Center);
    field->setVAlign(display::text::VAlign::Center);
    // Touches pass the caption by and reach the hit area underneath.
    field->setTouchable(false);
    return field;
}

}  // namespace

void GameIcon::initialize(TexturePtr texture, std::uint32_t backgroundColor, double iconWidth,
                          double iconHeight, const std::string& name,
                          std::shared_ptr<display::TextureAtlas> textureAtlas, bool enabled,
                          bool locked, bool comingSoon, const std::string& id) {
    // Both checks come before removeChildren, so a call that throws leaves the tile as it was.
    if (!texture) {
        throw platform::core::ArgumentError("GameIcon " + id + ": the picture is missing");
    }
    if (!textureAtlas) {
        throw platform::core::ArgumentError("GameIcon " + id + ": the atlas is missing");
    }
    removeChildren();
    mId = id;
    mIconWidth = iconWidth;
    mIconHeight = iconHeight;
    const float w = float(iconWidth);
    const float h = float(iconHeight);
    const float middleX = std::floor(w / 2);
    const float middleY = std::floor(h / 2);

    // Invisible but touchable: a touch anywhere on the cell reaches the tile.
    mHitArea = std::make_shared<display::Quad>(w, h, backgroundColor);
    mHitArea->setAlpha(0);
    addChild(mHitArea);

    // A picture the atlas lacks gives null, which is handed on to the part that asked for it. The
    // inner name and texture hide the outer ones, so the texture argument is still whole when it
    // is moved into the image below.
    const auto art = [&](const char* name) -> std::shared_ptr<display::Image> {
        auto texture = textureAtlas->getTexture(name);
        return texture ? std::make_shared<display::Image>(texture) : nullptr;
    };
    mFrame = std::make_shared<GameIconFrame>();
    // iconFrame.png is measured here, not shown: a tile 100 high and a picture 200 wide give a
    // frame scale of 0.5. Without a usable width the scale is 1, which avoids dividing by zero.
    const auto measure = textureAtlas->getTexture("iconFrame.png");
    mFrame->init(art("iconFrame_outer.png"), art("iconFrame_inner.png"),
                 art("iconFrame_progress.png"),
                 measure && measure->width() > 0 ? iconHeight / measure->width() : 1);
    mFrame->setId(std::atoi(id.c_str()));
    mFrame->setTouchable(false);
    mFrame->setAlpha(0.5f);
    mFrame->setX(middleX);
    mFrame->setY(middleY);
    addChild(mFrame);

    auto image = std::make_shared<display::Image>(std::move(texture));
    mPicture = std::make_shared<display::Sprite>();
    mPicture->addChild(image);
    // The pivot is the middle of the picture, so the scale tweens grow and shrink it around the
    // tile's centre.
    mPicture->setPivotX(image->width() / 2);
    mPicture->setPivotY(image->height() / 2);
    mPicture->setX(middleX);
    mPicture->setY(middleY);
    // At rest the picture takes three quarters of the tile's height: a tile 100 high with a
    // picture 150 high gives 0.5. Opening and returnToStart both tween back to this scale.
    mOpenScale = image->height() > 0 ? 0.75 * iconHeight / image->height() : 1;
    mPicture->setScale(float(mOpenScale));
    mPicture->setTouchable(false);
    addChild(mPicture);

    mCaptionOne = caption(w - 10);
    mCaptionTwo = caption(w - 10);
    mCaptionOne->setX(5);
    mCaptionTwo->setX(5);
    // For a height of 100 the lines start at 28 and 48; being 24 high, they overlap by 4.
    mCaptionOne->setY(h / 2 - kCaptionHeight + 2);
    mCaptionTwo->setY(h / 2 - 2);
    // Puts the stored text into the new fields, so a text set before the build is not lost.
    setComingSoonText(mComingSoonText);
    addChild(mCaptionOne);
    addChild(mCaptionTwo);

    if (auto lock = textureAtlas->getTexture("locked.png")) {
        mLock = std::make_shared<display::Image>(lock);
        mLock->setPivotX(mLock->width() / 2);
        mLock->setPivotY(mLock->height() / 2);
        mLock->setScale(0.55f);
        mLock->setX(middleX);
        mLock->setY(middleY);
        mLock->setTouchable(false);
        addChild(mLock);
    }

    // Fixed until the next build: setAssetsDownloaded changes mAssetsDownloaded but not this, so
    // the download methods keep matching the parts made here.
    mBuiltStored = mAssetsDownloaded;
    // A rebuild for a game stored meanwhile must not keep the old arrow and bar.
    mArrow.reset();
    mDownloadBar.reset();
    if (!mAssetsDownloaded && mArrowTexture) {
        mArrow = std::make_shared<display::Image>(mArrowTexture);
        // setScaleFactor keeps the factor above 0 and at most 1, so 0.4 is the largest scale; a
        // factor of 0.5 gives 0.2.
        mArrow->setScale(float(0.4 * mScaleFactor));
        mArrow->setX(mArrow->width());
        mArrow->setY(h - mArrow->height());
        mArrow->setTouchable(false);
        mArrow->setVisible(!comingSoon && !locked);
    }
    if (!mAssetsDownloaded) {
        // The bar takes the arrow's place while a download runs.
        const float barY = mArrow ? mArrow->y() : h - 20;
        mDownloadBar = std::make_shared<downloadProgressBar>();
        mDownloadBar->init(barY, h, w);
        mDownloadBar->setTouchable(false);
        mDownloadBar->setX((w - mDownloadBar->downloadTF()->width()) / 2);
        // With an arrow the bar starts at the arrow's top; without one it ends 20 above the tile's
        // bottom edge.
        mDownloadBar->setY(mArrow ? barY : barY - mDownloadBar->height());
        mDownloadBar->setDownloadText(mDownloadText);
        mDownloadBar->setVisible(false);
        addChild(mDownloadBar);
    }

    mPill = std::make_shared<FreeCreditsButton>();
    mPill->setName(id);
    addChild(mPill);
    if (textureAtlas->getTexture("freeCreditPerLevel-bg-left.png")) {
        mPill->init(50, 20, textureAtlas, "freeCreditPerLevel-bg-left.png",
                    "freeCreditPerLevel-bg-middle.png", "freeCreditPerLevel-bg-right.png",
                    "OpenSans-Regular", id, 12);
    }
    mPill->setTouchable(false);
    mPill->setVisible(false);
    adjustFreeCreditsButton();
    mPill->setY(h - (mPill->height() + 5));

    mLevelBar = std::make_shared<GameLevelBar>();
    addChild(mLevelBar);
    auto badge = art("game_level.png");
    if (badge) {
        badge->setScale(0.5f);
    }
    mLevelBar->init("NickNameFont", 0xF39C12, id, badge);
    mLevelBar->setTouchable(false);
    mLevelBar->setX(middleX + mFrame->width() / 2 - 20);
    mLevelBar->setY(mFrame->height() / 8);
    mLevelBar->setAlpha(comingSoon || locked ? 0.15f : 0.f);

    setName(name);
    // These arguments replace whatever the flag setters stored before the build. They are applied
    // only now because applyFlags needs the parts to exist.
    mEnabled = enabled;
    mComingSoon = comingSoon;
    mLocked = locked;
    applyFlags();
    if (mArrow) {
        addChild(mArrow);
    }
    mOpen = true;
}

// True leaves the arrow as it is; hideDownloadIcon takes it away.
void GameIcon::setAssetsDownloaded(bool on) {
    mAssetsDownloaded = on;
    // A coming-soon or locked tile never offers a download.
    if (!on && mArrow) {
        mArrow->setVisible(!mComingSoon && !mLocked);
    }
}

// Before the build there is no picture, so the setters just store their flag. Captions and lock
// stay in the tree and are hidden by alpha alone.
void GameIcon::applyFlags() {
    if (!mPicture) {
        return;
    }
    mPicture->setAlpha(mEnabled ? 1.f : 0.2f);
    setTouchable(mEnabled);
    mCaptionOne->setAlpha(mComingSoon ? 1.f : 0.f);
    mCaptionTwo->setAlpha(mComingSoon ? 1.f : 0.f);
    if (mLock) {
        mLock->setAlpha(mLocked ? 0.7f : 0.f);
    }
}

void GameIcon::setEnabled(bool on) {
    mEnabled = on;
    applyFlags();
}
void GameIcon::setLocked(bool on) {
    mLocked = on;
    applyFlags();
}
void GameIcon::setComingSoon(bool on) {
    mComingSoon = on;
    applyFlags();
}

void GameIcon::setComingSoonText(const std::string& text) {
    mComingSoonText = text;
    if (text.empty() || !mCaptionOne) {
        return;
    }
    // Only the first comma splits: "COMING,SOON" gives COMING and SOON, "A,B,C" gives A and "B,C".
    // Without a comma substr takes the whole text for the first line and the second is emptied.
    const auto comma = text.find(',');
    mCaptionOne->setText(text.substr(0, comma));
    mCaptionTwo->setText(comma == std::string::npos ? "" : text.substr(comma + 1));
}

void GameIcon::resetToScaleToZero() {
    if (mPicture) {
        // A scale tween still running would otherwise overwrite the zero set next.
        platform::tween::TweenEngine::shared().killTweensOf(mPicture.get());
        mPicture->setScale(0);
    }
    mOpen = false;
}

void GameIcon::animateIconAndBg(const std::string& screenName) {
    if (!mPicture) {
        return;
    }
    // Needs a tile owned by a shared_ptr. The callbacks hold it weakly, so a pending animation
    // does not keep a discarded tile alive.
    auto self = std::static_pointer_cast<GameIcon>(shared_from_this());
    std::weak_ptr<GameIcon> weak = self;
    auto done = [weak] {
        if (auto tile = weak.lock()) {
            tile->startUpAnimationComplete.dispatch();
        }
    };
    // A closing still in its delay would otherwise take over an opening started meanwhile, and
    // leave the tile empty.
    for (const auto& previous : {mIconTween, mBarTween}) {
        if (previous) {
            previous->kill();
        }
    }
    if (screenName == "Lobby") {
        // Set when the opening starts, not when it ends, so credits arriving meanwhile can already
        // show the pill. Closing clears it just as early.
        mOpen = true;
        mIconTween =
            tweens::start(mPicture, 1, {tweens::scale().to(mOpenScale)}, 0, &ease::elasticOut);
        mIconTween->onComplete(done);
        // The bar waits for the picture and fades in from 1 s to 1.3 s; then the pill may appear.
        // startUpAnimationComplete follows the picture, so it comes before both.
        mBarTween = tweens::start(mLevelBar, 0.3, {tweens::fade().to(1)}, 1);
        mBarTween->onComplete([weak] {
            if (auto tile = weak.lock(); tile && tile->mFreeCredits) {
                tile->animateFreeCreditsButton();
            }
        });
    } else {
        mOpen = false;
        mIconTween = tweens::start(mPicture, 0.3, {tweens::scale().to(0)}, 0.15);
        mIconTween->onComplete(done);
        // The bar is gone after 0.25 s and the pill goes with it, while the picture shrinks until
        // 0.45 s.
        mBarTween = tweens::start(mLevelBar, 0.1, {tweens::fade().to(0)}, 0.15);
        mBarTween->onComplete([weak] {
            if (auto tile = weak.lock(); tile && tile->mFreeCredits) {
                tile->mPill->setVisible(false);
            }
        });
    }
}

void GameIcon::startDownload() {
    // mBuiltStored is true until a build clears it, so an unbuilt tile also returns here, before
    // its parts are used.
    if (mBuiltStored) {
        return;
    }
    mDownloading = true;
    // Climbs from the resting 0.5 to 1 over 30 s; the cap matters when a repeated call finds the
    // frame already brighter.
    tweens::start(mFrame, 30, {tweens::fade().to(std::min(1.f, mFrame->alpha() + 0.5f))});
    tweens::start(mPicture, 30, {tweens::fade().to(1)});
    if (mArrow) {
        mArrow->setVisible(false);
    }
    if (mDownloadBar) {
        mDownloadBar->setVisible(true);
    }
}

void GameIcon::updateIconProgress(double progress) {
    if (mBuiltStored || !mDownloadBar) {
        return;
    }
    // Only the newest fill may drive the clip width, or two tweens would pull it to different
    // targets.
    if (mFill) {
        mFill->kill();
    }
    static const platform::tween::Property<downloadProgressBar> clipWidth(
        "clipWidth", [](const downloadProgressBar& b) { return double(b.clipWidth()); },
        [](downloadProgressBar& b, double v) { b.setClipWidth(float(v)); });
    // Progress is a fraction, clamped to 0..1: 0.25 of a bar 200 wide clips it at 50.
    const double full = mDownloadBar->progressBar()->quadWidth();
    mFill = platform::tween::Tween::create(mDownloadBar, 0.3,
                                           {clipWidth.to(std::clamp(progress, 0.0, 1.0) * full)});
    mFill->ease(&ease::quadOut);
    platform::tween::TweenEngine::shared().start(mFill);
}

void GameIcon::finishDownload() {
    if (mBuiltStored) {
        return;
    }
    // The 30-second fades would otherwise run on and override the alphas set below.
    platform::tween::TweenEngine::shared().killTweensOf(mFrame.get());
    platform::tween::TweenEngine::shared().killTweensOf(mPicture.get());
    if (mDownloadBar) {
        mDownloadBar->reset();
        mDownloadBar->setVisible(false);
    }
    mPicture->setAlpha(1);
    mFrame->setAlpha(0.5f);
    mDownloading = false;
}

// Hides the arrow and the bar without touching mDownloading.
void GameIcon::hideDownloadIcon() {
    if (mBuiltStored) {
        return;
    }
    if (mArrow) {
        mArrow->setVisible(false);
    }
    if (mDownloadBar) {
        mDownloadBar->setVisible(false);
    }
}

void GameIcon::setDownloadText(const std::string& text) {
    // Kept so that initialize can hand it to a bar built later.
    mDownloadText = text;
    if (mDownloadBar) {
        mDownloadBar->setDownloadText(text);
    }
}

void GameIcon::setFreeCredits(bool ready) {
    mFreeCredits = ready;
    // Before the grid's start-up has ended the flag is just stored; the end of the opening reads
    // it.
    if (ready && mContainerStarted) {
        animateFreeCreditsButton();
    }
}

// Without credits the pill is hidden; with credits it is shown on an open tile, and on a closed
// one left as it is.
void GameIcon::animateFreeCreditsButton() {
    if (!mPill) {
        return;
    }
    if (!mFreeCredits) {
        mPill->setVisible(false);
    } else if (mOpen) {
        mPill->setVisible(true);
    }
}

void GameIcon::adjustFreeCreditsButton() {
    if (mPill) {
        // Right-aligned with a margin of 5: a tile 100 wide and a pill 50 wide give 45.
        mPill->setX(float(mIconWidth - (mPill->pillWidth() + 5)));
    }
}

void GameIcon::loading() {
    if (!mPicture) {
        return;
    }
    auto& engine = platform::tween::TweenEngine::shared();
    for (const auto* target : {static_cast<const display::DisplayObject*>(mPicture.get()),
                               static_cast<const display::DisplayObject*>(mFrame.get())}) {
        engine.killTweensOf(target);
    }
    // Read after the tweens are killed, so nothing moves the parts away from the places being
    // saved.
    mFrameX = mFrame->x();
    mFrameY = mFrame->y();
    mPictureX = mPicture->x();
    mPictureY = mPicture->y();
    // Outside the display tree there is no stage, and 568 by 320 stands in. That size puts the
    // target at 284, 154 on the stage.
    const auto* top = stage();
    const float stageWidth = top ? top->stageWidth() : 568.f;
    const float stageHeight = top ? top->stageHeight() : 320.f;
    // The middle of the stage, in this tile's coordinates.
    const auto to = globalToLocal({stageWidth / 2, 0.85f * stageHeight / 2 + 18});
    const double pictureScale = stageWidth / 592.0;
    // The frame grows by the same ratio as the picture: from 0.5 to about 0.96 is a factor of
    // about 1.92.
    const double frameScale = mOpenScale > 0 ? pictureScale / mOpenScale : 1;

    if (mPill) {
        tweens::start(mPill, 0.1, {tweens::fade().to(0)});
    }
    tweens::start(mLevelBar, 0.3, {tweens::fade().to(0)});
    tweens::start(mFrame, 0.3, {tweens::x().to(to.x), tweens::y().to(to.y)});
    tweens::start(mPicture, 0.3, {tweens::x().to(to.x), tweens::y().to(to.y)});
    // Scaling starts 0.05 s before the flight ends and finishes at 0.55 s, which is
    // kLaunchSeconds. Its own delay and easing call for a separate tween.
    tweens::start(mPicture, 0.3, {tweens::scale().to(pictureScale)}, 0.25, &ease::bounceOut);
    mFrame->launchSpin(frameScale);
    std::weak_ptr<GameIcon> weak = std::static_pointer_cast<GameIcon>(shared_from_this());
    mLaunchCall = tweens::later(kLaunchSeconds + kLaunchHoldSeconds, weak, [weak] {
        if (auto tile = weak.lock()) {
            tile->animationIconComplete.dispatch();
        }
    });
}

// Call it after loading: the saved places start as 0, and without them the tile would fly to its
// own corner.
void GameIcon::returnToStart() {
    if (!mPicture) {
        return;
    }
    mFrame->returnSpin();
    tweens::start(mFrame, 0.15, {tweens::fade().to(0.5)});
    tweens::start(mFrame, 0.3, {tweens::x().to(mFrameX), tweens::y().to(mFrameY)});
    tweens::start(mPicture, 0.3, {tweens::x().to(mPictureX), tweens::y().to(mPictureY)});
    tweens::start(mPicture, 0.3, {tweens::scale().to(mOpenScale)}, 0.25);
    tweens::start(mLevelBar, 0.3, {tweens::fade().to(1)}, 0.25);
    std::weak_ptr<GameIcon> weak = std::static_pointer_cast<GameIcon>(shared_from_this());
    mLaunchCall = tweens::later(kLaunchSeconds, weak, [weak] {
        if (auto tile = weak.lock()) {
            if (tile->mPill) {
                // loading faded the pill out, so its alpha is restored before the visibility is
                // decided anew.
                tile->mPill->setAlpha(1);
                tile->animateFreeCreditsButton();
            }
            tile->animationIconBackComplete.dispatch();
        }
    });
}

void GameIcon::animateIconComeBack() {
    if (mFrame) {
        mFrame->animateBackToLobby(1.4);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
