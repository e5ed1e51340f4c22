// The content area's part of a game launch: the chosen tile flies to the middle, a loading tip
// fades in, and the way back after the game.
#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

namespace {
// buildLoadingText starts the field with this word, and showNoConnection compares against it to
// tell whether a tip has taken its place.
constexpr const char* kLoadingWord = "LOADING";
constexpr const char* kNoConnectionWord = "NO CONNECTION";
}  // namespace

// The field starts at alpha 0 and without a parent: setLoadingScreenText or showNoConnection puts
// it on the area, and onLaunchAnimationComplete fades it in.
void MainContentContainer::buildLoadingText() {
    mLoadingText = std::make_shared<display::TextField>(
        float(600 * mSx), float(60 * mSy), kLoadingWord, "font", float(16 * mSy), 0xFFFFFF);
    mLoadingText->setHAlign(display::text::HAlign::Center);
    mLoadingText->setVAlign(display::text::VAlign::Center);
    mLoadingText->setTouchable(false);
    mLoadingText->setAlpha(0);
}

// Off stage the size falls back to 568 x 320 units times the area's scales. The left edge is
// floored to a whole unit and may be negative: a field 600 wide on a stage 568 wide starts at -16.
// Call it again after a change of text.
void MainContentContainer::placeLoadingText() {
    const float stageWidth = stage() ? stage()->stageWidth() : float(568 * mSx);
    const float stageHeight = stage() ? stage()->stageHeight() : float(320 * mSy);
    mLoadingText->setX(std::floor((stageWidth - mLoadingText->width()) / 2));
    mLoadingText->setY(0.7f * stageHeight);
}

// mChosen doubles as the mark of a running launch: while it is set, a further tile is refused,
// until the way back in returnToStart clears it.
bool MainContentContainer::gameChosen(const std::shared_ptr<GameIcon>& tile) {
    if (!tile || !mGrid || !tile->enabled() || mGrid->animating() || mChosen) {
        return false;
    }
    mGrid->removeScrollRect();
    mGrid->loadingScreen(tile->id());
    if (mDots) {
        mDots->removeFromParent();
    }
    tile->loading();
    if (mStartGameAnimation) {
        mStartGameAnimation->dispatch(true);
    }
    setTouchable(false);
    // Must be set before gameCreated, which returns at once without a chosen tile.
    mChosen = tile;
    gameCreated();
    return true;
}

void MainContentContainer::gameCreated() {
    if (!mChosen) {
        return;
    }
    // The mediator answers with the loading tip before this goes on.
    loadingScreenStarted.dispatch();
    // The connection is kept so that returnToStart can cut it when the launch is taken back before
    // the tile has arrived.
    mChosenDone = mChosen->animationIconComplete.addOnce([this] { onLaunchAnimationComplete(); });
    // Drawn above the hidden tiles of its page strip.
    if (auto* strip = mChosen->parent()) {
        strip->setChildIndex(mChosen.get(), strip->numChildren() - 1);
    }
}

// Leaves the alpha alone, so a tip set early stays unseen until the tile's animation has ended. A
// field already on the area is raised to the top instead of being added again.
void MainContentContainer::setLoadingScreenText(const std::string& text) {
    if (!mLoadingText) {
        return;
    }
    if (mLoadingText->parent() != this) {
        addChild(mLoadingText);
    } else {
        setChildIndex(mLoadingText.get(), numChildren() - 1);
    }
    mLoadingText->setText(text);
    placeLoadingText();
}

void MainContentContainer::onLaunchAnimationComplete() {
    // The callback holds the area weakly, so a running fade does not keep it alive. The tile's
    // name goes out on iconClicked when the fade is over, not when the tile is tapped.
    const std::weak_ptr<MainContentContainer> weak =
        std::static_pointer_cast<MainContentContainer>(shared_from_this());
    tweens::start(mLoadingText, 0.5, {tweens::fade().to(0.8)})->onComplete([weak] {
        if (auto area = weak.lock(); area && area->mChosen) {
            area->iconClicked.dispatch(area->mChosen->name());
        }
    });
}

void MainContentContainer::showNoConnection() {
    if (!mChosen) {
        return;
    }
    if (mLoadingText->parent() != this) {
        addChild(mLoadingText);
    } else {
        setChildIndex(mLoadingText.get(), numChildren() - 1);
    }
    // A tip that is already shown stays; the notice replaces nothing but the starting word.
    if (mLoadingText->text() == kLoadingWord) {
        mLoadingText->setText(kNoConnectionWord);
        placeLoadingText();
    }
    const std::weak_ptr<MainContentContainer> weak =
        std::static_pointer_cast<MainContentContainer>(shared_from_this());
    // Kept in mLaunchStep, so a returnToStart that comes before the five seconds are over stops
    // the countdown.
    mLaunchStep = tweens::later(kNoConnectionSeconds, weak, [weak] {
        if (auto area = weak.lock()) {
            area->returnToStart();
        }
    });
}

// Undoes a launch in two steps: the text goes at once, and half a second later the tile is sent
// back. The grid and the touches return when the tile reports the end of its animation.
void MainContentContainer::returnToStart() {
    if (mLaunchStep) {
        mLaunchStep->kill();
    }
    mChosenDone.disconnect();
    // A fade left running could still end and send iconClicked for a launch that is being taken
    // back.
    platform::tween::TweenEngine::shared().killTweensOf(mLoadingText.get());
    mLoadingText->removeFromParent();
    mLoadingText->setAlpha(0);
    const std::weak_ptr<MainContentContainer> weak =
        std::static_pointer_cast<MainContentContainer>(shared_from_this());
    mLaunchStep = tweens::later(0.5, weak, [weak] {
        auto area = weak.lock();
        if (!area || !area->mChosen) {
            return;
        }
        // Connected before the tile is told to return, so that its signal cannot be missed. It
        // reuses mChosenDone, whose launch connection was cut above.
        area->mChosenDone = area->mChosen->animationIconBackComplete.addOnce([weak] {
            auto back = weak.lock();
            if (!back) {
                return;
            }
            back->setTouchable(true);
            // The page dots come back when the grid is the current screen; another screen has no
            // use for them here.
            if (back->mDots && back->gridIsCurrent()) {
                back->addChild(back->mDots);
            }
            // Sent while mChosen is still set, so listeners can read chosenTile(); the reset after
            // it lets gameChosen accept a tile again.
            back->returnToStartAnimationComplete.dispatch();
            back->mChosen.reset();
            back->mGrid->addScrollRect();
            back->mGrid->returnToLobby();
        });
        area->mChosen->returnToStart();
    });
}

// Runs once and needs the atlas and the header in place. A missing slice image leaves the counter
// without a background.
void MainContentContainer::buildWonCounter() {
    if (mWonCounter || !mAtlas) {
        return;
    }
    const auto half = [this](const char* name) -> std::shared_ptr<display::Image> {
        auto texture = mAtlas->getTexture(name);
        if (!texture) {
            return nullptr;
        }
        auto image = std::make_shared<display::Image>(texture);
        image->setScale(0.5f);
        return image;
    };
    auto left = half("HomeButtonLeft.png");
    auto centre = half("HomeButtonCenter.png");
    auto right = half("HomeButtonRight.png");
    mWonCounter = std::make_shared<counter::WonCounter>();
    if (left && centre && right) {
        mWonCounter->setBackground(
            std::make_shared<scale3Image::Scale3Background>(left, centre, right));
    }
    mWonCounter->setIcon(half("totalWonIconBig.png"));
    mWonCounter->setTouchable(false);
    mWonCounter->setAlpha(0);
    mWonCounter->setHAlign("right");
    mWonCounter->setOffsetY(6);
    mWonCounter->setX(float(mWidth));
    // The counter starts one unit below the credit meter and has the meter's own height on screen
    // as its final position: a meter at y 4 and 20 tall gives 25 and 4. Without a meter both are
    // 0.
    const auto& meter = mHeader->creditsButton();
    const float meterY = meter ? meter->y() : 0.f;
    const float below = meter ? meterY + meter->height() + 1 : 0.f;
    mWonCounter->setY(below);
    mWonCounter->setOriginalPosition(below);
    mWonCounter->setFinalPosition(meterY);
    // Joining the tree gives it its mediator.
    addChild(mWonCounter);
    // The meter is raised again because the counter, just added, would otherwise be drawn over it.
    if (meter && meter->parent() == this) {
        setChildIndex(meter.get(), numChildren() - 1);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
