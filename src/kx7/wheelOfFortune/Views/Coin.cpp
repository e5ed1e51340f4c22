/*
 * Runs one coin from tap to reveal. A tap starts a shake and announces itself; disable(), reached
 * through the mediator, then locks the coin and schedules the game, or leaves that to
 * setMultiplier() if no multiplier has arrived. The tapped coin flips first and reports its
 * multiplier, the others follow 1.5 s later. Frame callbacks drive the flip, and its end starts
 * the text fades and the final hide signal.
 */
#include "kx7/wheelOfFortune/Views/Coin.hpp"

#include <algorithm>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"

namespace kx7::wheelOfFortune::Views {

namespace display = platform::display;
namespace tween = platform::tween;
namespace tweens = zorvek::lobbyCore::view::tweens;

namespace {
// The flip frames are drawn smaller than the coin's texts; the clip fills their width.
constexpr float kCoinWidth = 310;
constexpr float kMultiplierBoxHeight = 189;
}  // namespace

// The delayed calls use this coin and the shake repeats without end, so both are stopped here.
Coin::~Coin() {
    for (const auto& call : mCalls) {
        if (call) {
            call->kill();
        }
    }
    if (mClip) {
        tween::killTweensOf(mClip.get());
    }
}

// The coin must already be owned by a shared_ptr, since shared_from_this() throws otherwise.
std::weak_ptr<Coin> Coin::weakSelf() {
    return std::static_pointer_cast<Coin>(shared_from_this());
}

void Coin::init(const std::shared_ptr<display::TextureAtlas>& coinAtlas) {
    if (mClip) {
        return;
    }
    if (!coinAtlas) {
        throw platform::core::ArgumentError("Coin: the coin atlas is missing");
    }
    auto names = coinAtlas->getNames(FRAMES);
    // The order is by text, so frame numbers need equally many digits: "10" would sort before "9".
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<display::Texture>> frames;
    for (const auto& name : names) {
        frames.push_back(coinAtlas->getTexture(name));
    }
    if (frames.empty()) {
        throw platform::core::ArgumentError(std::string("Coin: the atlas has no frames named ") +
                                            FRAMES);
    }
    mClip = std::make_shared<display::MovieClip>(frames, 14.f);
    // Only a clip that does not loop reaches the end that onFrame() waits for; paused, it rests
    // until startFlip().
    mClip->setLoop(false);
    mClip->pause();
    // The first frame's width sets the scale for all frames: a width of 155 gives 310 / 155 = 2.
    mClip->setScale(kCoinWidth / frames.front()->width());
    addChild(mClip);
    const float clipHeight = mClip->height();
    mMultiplierText = std::make_shared<display::TextField>(
        kCoinWidth, kMultiplierBoxHeight, std::string(X_FACTOR) + std::to_string(mMultiplier),
        "NickNameFont", 100.f, 0xFFFFFF);
    mMultiplierText->setHAlign(display::text::HAlign::Center);
    mMultiplierText->setVAlign(display::text::VAlign::Center);
    // Centres the box on the clip: a clip height of 289 gives y = (289 - 189) / 2 = 50.
    mMultiplierText->setY((clipHeight - kMultiplierBoxHeight) / 2);
    mMultiplierText->setAlpha(0);
    mMultiplierText->setTouchable(false);
    addChild(mMultiplierText);
    mPrizeText =
        std::make_shared<display::TextField>(kCoinWidth, 80.f, "0", "NickNameFont", 32.f, 0xFFFFFF);
    mPrizeText->setHAlign(display::text::HAlign::Center);
    mPrizeText->setVAlign(display::text::VAlign::Center);
    mPrizeText->setY(5);
    mPrizeText->setAlpha(0);
    mPrizeText->setTouchable(false);
    addChild(mPrizeText);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        auto* touches = dynamic_cast<display::TouchEvent*>(&event);
        if (touches && touches->getTouch(this, display::TouchPhase::ENDED)) {
            tapped();
        }
    });
}

void Coin::setMultiplier(int m) {
    mMultiplier = m;
    if (mMultiplierText) {
        mMultiplierText->setText(std::string(X_FACTOR) + std::to_string(m));
    }
    // The coin was locked before its multiplier came, so the game starts now; mPlaying makes a
    // repeated call harmless.
    if (mIsPlayed) {
        playGame();
    }
}

void Coin::setWinningPrize(int prize) {
    mWinningPrize = prize;
    if (mPrizeText) {
        mPrizeText->setText(std::to_string(prize));
    }
}

void Coin::tapped() {
    if (!touchable() || mIsPlayed || !mClip) {
        return;
    }
    // The resting place is saved before the shake moves the clip, so that playGame() can put it
    // back exactly.
    mHomeX = mClip->x();
    mHomeY = mClip->y();
    const double rx = platform::core::Random::next(), ry = platform::core::Random::next();
    // Each axis swings 5 to 10 units from home; rx = 0.4 gives 5 + 5 x 0.4 = 7.
    auto shake = tween::Tween::create(
        std::static_pointer_cast<display::DisplayObject>(mClip), 0.1,
        {tweens::x().to(mHomeX + 5 + 5 * rx), tweens::y().to(mHomeY + 5 + 5 * ry)});
    shake->ease(&tween::ease::expoInOut).delay(0.1).repeat(-1);
    tween::TweenEngine::shared().start(shake);
    mCalls.push_back(tweens::later(100.1, weakSelf(), [this] {
        tweens::start(mClip, 0.1, {tweens::x().to(mHomeX), tweens::y().to(mHomeY)});
    }));
    // Set before the dispatch, because playGame() tells the tapped coin from the others by this
    // flag.
    mFlipped = true;
    disableCoinTouch.dispatch();
}

void Coin::disable() {
    setTouchable(false);
    mIsPlayed = true;
    // Zero means not dealt yet; setMultiplier() then starts the game. With a multiplier present,
    // the tapped coin flips 2.5 s after the tap and the others at 4 s.
    if (mMultiplier > 0) {
        mCalls.push_back(tweens::later(2.5, weakSelf(), [this] { playGame(); }));
    }
}

void Coin::playGame() {
    if (mPlaying || !mClip) {
        return;
    }
    mPlaying = true;
    if (mFlipped) {
        // The endless shake has to end before the position is restored, or it would move the clip
        // again.
        tween::killTweensOf(mClip.get());
        mClip->setX(mHomeX);
        mClip->setY(mHomeY);
        startFlip();
        updateTotalWin.dispatch(mMultiplier);
        mMultiplierText->setY(20);
        // The panel's mediator sends the prize 2 s after updateTotalWin, so the fade waits 2.1 s
        // for the text to be set.
        tweens::start(mPrizeText, 2, {tweens::fade().to(1)}, 2.1, &tween::ease::linear);
    } else {
        mCalls.push_back(tweens::later(1.5, weakSelf(), [this] { startFlip(); }));
    }
}

void Coin::startFlip() {
    mClip->play();
    // The coin plays its own clip on the frame, so that the flip's end is heard on time.
    auto& scheduler = platform::core::Timebase::scheduler();
    // Starting the clock here keeps the time before the flip out of the first step; a frame 16 ms
    // later advances the clip by 0.016 s.
    mLastFrameMs = scheduler.nowMs();
    mFrame = scheduler.addFrameCallback([this] { onFrame(); });
}

void Coin::onFrame() {
    const std::int64_t now = platform::core::Timebase::scheduler().nowMs();
    mClip->advanceTime(double(now - mLastFrameMs) / 1000);
    mLastFrameMs = now;
    if (mClipDone || !mClip->isComplete()) {
        return;
    }
    mClipDone = true;
    mClip->stop();
    // Chosen after stop(), so the coin comes to rest on its last picture.
    mClip->setCurrentFrame(mClip->numFrames() - 1);
    mFrame = {};
    // The clip dims while the multiplier appears, and the hide signal follows 5 s after both fades
    // begin.
    mCalls.push_back(tweens::later(0.6, weakSelf(), [this] {
        tweens::start(mClip, 1, {tweens::fade().to(0.3)}, 0, &tween::ease::linear);
        tweens::start(mMultiplierText, 2, {tweens::fade().to(1)}, 0, &tween::ease::linear);
        mCalls.push_back(
            tweens::later(5, weakSelf(), [this] { hideMultiplierBonusGame.dispatch(); }));
    }));
}

}  // namespace kx7::wheelOfFortune::Views
