/*
 * Shows won credits as a badge that pops in, counts down to zero and moves to its final height.
 * The base class sizes a pill around its text, and every amount set goes through that fit. The
 * mediator turns lobby signals into calls on the badge: an award sets the amount and then shows
 * it, and the later winnings signal starts the flight and the count together. Both wait the same
 * delay, so number and movement run side by side. The flight's updates come back to the mediator
 * as a signal that plays the collect sound.
 */
#include "kx7/zorvek/lobbyCore/view/counter/WonCounter.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"

namespace kx7::zorvek::lobbyCore::view::counter {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {

// The casts are unchecked, so this property may be used on a WonCounter alone. Each tween step
// goes through setWon, which keeps text, pill width and pivot in line with the running number.
const tweens::DisplayProperty& wonProperty() {
    static const tweens::DisplayProperty p(
        "won",
        [](const display::DisplayObject& o) { return static_cast<const WonCounter&>(o).won(); },
        [](display::DisplayObject& o, double v) { static_cast<WonCounter&>(o).setWon(v); });
    return p;
}

}  // namespace

BaseCounter::BaseCounter() {
    mText = std::make_shared<display::TextField>(10.f, 10.f, "1234567890", "OpenSans-Regular", 20.f,
                                                 0xFFFFFF);
    mText->setAutoSize(display::text::AutoSize::Both);
    mText->setTouchable(false);
    addChild(mText);
}

void BaseCounter::setBackground(std::shared_ptr<scale3Image::Scale3Background> background) {
    if (!background || background == mBackground) {
        return;
    }
    if (mBackground) {
        mBackground->removeFromParent();
    }
    if (mBacking) {
        mBacking->removeFromParent();
    }
    mBackground = std::move(background);
    // A new background needs a new backing of its size, at least 1 by 1 even if the background
    // measures nothing. The indices keep both beneath the text and icon.
    mBacking = std::make_shared<display::Quad>(std::max(1.f, mBackground->width()),
                                               std::max(1.f, mBackground->height()), 0x000000);
    addChildAt(mBacking, 0);
    addChildAt(mBackground, 1);
    mText->setX(kMargin);
}

void BaseCounter::setIcon(std::shared_ptr<display::Image> icon) {
    if (!icon) {
        return;
    }
    mIcon = std::move(icon);
    addChild(mIcon);
    mIcon->setX(kMargin);
    mIcon->setY(float((int(height()) - int(mIcon->height())) >> 1));
    setPosition();
}

void BaseCounter::setPosition() {
    // With an icon 24 wide the text starts at 44; without one it starts at the margin, 10.
    mText->setX(mIcon ? mIcon->width() + 2 * kMargin : kMargin);
}

void BaseCounter::fit() {
    const float width =
        mIcon ? mText->width() + mIcon->width() + 2 * kMargin : mText->width() + 2 * kMargin;
    if (mBackground) {
        mBackground->scaleNewBackground(width);
    }
    if (mBacking) {
        mBacking->setWidth(width);
    }
    if (!mIcon) {
        mText->setX(std::floor((width - mText->width()) / 2));
    }
    // A text 60 wide without an icon makes a pill of 80. The pivot is then 80, 40 or 0, so a
    // right-aligned pill grows to the left and a centred one to both sides while its x stays put.
    // A changed alignment takes effect at the next fit.
    setPivotX(mAlign == "right" ? width : mAlign == "center" ? width / 2 : 0);
}

WonCounter::WonCounter() {
    setName("WonCounter");
    mFormat.setFractionalDigits(0);
}

void WonCounter::setWon(double value) {
    // The exact value is kept and only the text is rounded: 12.6 reads as 13, while won() still
    // returns 12.6 to the count-down tween.
    mWon = value;
    mText->setText(mFormat.formatNumber(std::round(value)));
    fit();
}

void WonCounter::showWinnings() {
    // The hide left from an earlier showing would otherwise cut this one short.
    if (mFadeOut) {
        mFadeOut->kill();
    }
    mUpdateCount = 0;
    if (auto* holder = parent(); holder && holder->numChildren() >= 2) {
        // Moves the badge to just below the topmost sibling, index 3 of 5 children; with fewer
        // than two the index would be negative.
        holder->setChildIndex(this, holder->numChildren() - 2);
    }
    // Stops a flight, a pop-in or the mediator's count still running on this badge before the
    // values are reset, or they would overwrite them.
    tween::TweenEngine::shared().killTweensOf(this);
    setY(mStartY);
    setAlpha(1);
    setScale(0);
    tweens::start(std::static_pointer_cast<WonCounter>(shared_from_this()), 1,
                  {tweens::scale().to(1)}, 0, &tween::ease::elasticOut);
    std::weak_ptr<WonCounter> weak = std::static_pointer_cast<WonCounter>(shared_from_this());
    mFadeOut = tweens::later(kVisibleSeconds, weak, [weak] {
        if (auto badge = weak.lock()) {
            badge->setAlpha(0);
        }
    });
}

void WonCounter::tweenWinning(double duration) {
    std::weak_ptr<WonCounter> weak = std::static_pointer_cast<WonCounter>(shared_from_this());
    mFlight = tweens::start(std::static_pointer_cast<WonCounter>(shared_from_this()), duration,
                            {tweens::y().to(mFinalY)}, kFlightDelay, &tween::ease::quadIn);
    mFlight->onUpdate([weak] {
        // Passes on updates 1, 3, 5 and so on, which halves the rate of the collect sound.
        // showWinnings sets the count back to 0, so a flight after it signals on its first update.
        if (auto badge = weak.lock(); badge && ++badge->mUpdateCount % 2 == 1) {
            badge->mTweenUpdate.dispatch();
        }
    });
    mFlight->onComplete([weak] {
        if (auto badge = weak.lock()) {
            badge->setAlpha(0);
        }
    });
}

WonCounterMediator::WonCounterMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mScreens(in.getInstance<model::LobbyScreenModel>()),
      mSounds(in.getInstance<model::LobbySoundModel>()),
      mCollected(in.getInstance<signal::FreeCreditsCollected>()),
      mWheel(in.getInstance<signal::UpdateWheelOfFortuneTimer>()),
      mFriends(in.getInstance<signal::UpdateCreditsFromFacebookFriends>()),
      mTweenWinnings(in.getInstance<signal::TweenWinningsSignal>()),
      mInvite(in.getInstance<signal::ShowFacebookNotification>()) {}

WonCounterMediator::~WonCounterMediator() {
    // The count's completion callback holds a bare this, so the tween must not outlive the
    // mediator.
    if (mCount) {
        mCount->kill();
    }
}

void WonCounterMediator::initialize() {
    addListener(*mCollected, [this](const std::shared_ptr<signal::vo::FreeCreditsCollectedVO>& vo) {
        // Nothing won, nothing to show.
        if (!vo || vo->amountWon() == 0) {
            return;
        }
        view()->setWon(vo->amountWon());
        view()->showWinnings();
        mCollectedShown = true;
    });
    addListener(*mWheel, [this](const std::shared_ptr<signal::vo::WheelOfFortuneVO>& vo) {
        // The wheel's win is shown only once the daily spin is used and the player has a login
        // type.
        if (!vo || !vo->dailySpinUsed() || mUser->loginType().empty()) {
            return;
        }
        view()->setWon(vo->amountWon());
        view()->showWinnings();
    });
    addListener(*mFriends, [this] {
        view()->setWon(mUser->fbBonusCredits());
        view()->showWinnings();
    });
    // The signal's number is ignored: the count runs down from the amount the badge holds.
    addListener(*mTweenWinnings, [this](double) {
        view()->tweenWinning();
        countDown();
    });
    addListener(view()->tweenUpdate(), [this] { mSounds->playCollect(); });
}

void WonCounterMediator::countDown() {
    if (mCount) {
        mCount->kill();
    }
    // One second after the shared delay matches the default flight, so the amount reaches 0 as the
    // badge arrives.
    mCount = tweens::start(view(), 1, {wonProperty().to(0)}, WonCounter::kFlightDelay);
    mCount->onComplete([this] {
        // The invitation is for players not logged in, and only after collected credits have been
        // shown; wheel or friend credits alone don't lead to it.
        if (!mScreens->loggedIn() && mCollectedShown) {
            mInvite->dispatch();
        }
    });
}

}  // namespace kx7::zorvek::lobbyCore::view::counter
