/*
 * Declares a coin that keeps its own game state and speaks to the outside only through three
 * signals, which its mediator forwards. init() must come before a tap or a flip has any effect,
 * though values set earlier are kept. The state flags only move forward during play: tapped,
 * locked, playing, clip finished.
 */
#pragma once

#include <memory>
#include <string>

#include "kx7/wheelOfFortune/Views/WheelView.hpp"
#include "platform/core/SlotList.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::wheelOfFortune::Views {

// One coin of the multiplier game: a flip clip hiding its multiplier and the base prize.
class Coin : public WheelView {
  public:
    static constexpr const char* X_FACTOR = "x";
    static constexpr const char* FRAMES = "Duzider_Final Color Output00";

    ~Coin() override;
    // Builds the clip and both texts; throws ArgumentError without the coin atlas.
    void init(const std::shared_ptr<platform::display::TextureAtlas>& coinAtlas);

    int id() const { return mId; }
    void setId(int id) { mId = id; }
    int multiplier() const { return mMultiplier; }
    void setMultiplier(int m);
    void setWinningPrize(int prize);
    // Changes the flag alone; unlike disable() it neither blocks touches nor schedules the flip.
    void setIsPlayed(bool on) { mIsPlayed = on; }
    bool isPlayed() const { return mIsPlayed; }
    bool flipped() const { return mFlipped; }
    // Locks the coin, tapped or not, and schedules its flip if the multiplier is known.
    void disable();
    // The tap, as its touch handler reports it.
    void tapped();

    // Sent on a tap, before this coin itself is locked; the lock comes back through the mediator.
    platform::signals::Signal<> disableCoinTouch;
    // Sent only by the tapped coin, with its multiplier, as its flip starts.
    platform::signals::Signal<int> updateTotalWin;
    platform::signals::Signal<> hideMultiplierBonusGame;

    const std::shared_ptr<platform::display::MovieClip>& clip() const { return mClip; }
    const std::shared_ptr<platform::display::TextField>& multiplierText() const {
        return mMultiplierText;
    }
    const std::shared_ptr<platform::display::TextField>& prizeText() const { return mPrizeText; }

  private:
    void playGame();
    void startFlip();
    void onFrame();
    std::weak_ptr<Coin> weakSelf();

    int mId = 0;
    // Zero until dealt; disable() relies on this to know whether to wait.
    int mMultiplier = 0;
    int mWinningPrize = 0;
    // True from the tap on, before the clip has turned.
    bool mFlipped = false;
    bool mIsPlayed = false;
    // Lets playGame() pass only once, whether disable() or setMultiplier() gets there first.
    bool mPlaying = false;
    bool mClipDone = false;
    // The clip's position before the shake, valid only once the coin was tapped.
    float mHomeX = 0, mHomeY = 0;
    std::int64_t mLastFrameMs = 0;
    std::shared_ptr<platform::display::MovieClip> mClip;
    std::shared_ptr<platform::display::TextField> mMultiplierText;
    std::shared_ptr<platform::display::TextField> mPrizeText;
    platform::core::ScopedConnection mFrame;
    // Kept so that the destructor can kill calls still pending.
    std::vector<std::shared_ptr<platform::tween::Tween>> mCalls;
};

}  // namespace kx7::wheelOfFortune::Views
