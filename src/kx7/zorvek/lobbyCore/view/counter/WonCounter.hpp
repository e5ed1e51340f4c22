#pragma once

#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/LobbyScreenModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/LobbySignals.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

// The lobby's counters: a pill of an amount, an optional icon and a stretchable background.
namespace kx7::zorvek::lobbyCore::view::counter {

class BaseCounter : public LobbyView {
  public:
    static constexpr float kMargin = 10;
    BaseCounter();

    // The one already held changes nothing.
    void setBackground(std::shared_ptr<scale3Image::Scale3Background> background);
    void setIcon(std::shared_ptr<platform::display::Image> icon);
    // "", "left", "center" or "right".
    void setHAlign(std::string align) { mAlign = std::move(align); }
    void setOffsetY(float y) { mText->setY(y); }
    void setPosition();

    const std::shared_ptr<platform::display::TextField>& textField() const { return mText; }
    const std::shared_ptr<scale3Image::Scale3Background>& background() const { return mBackground; }

  protected:
    // Stretches the pill around the text and moves the pivot by the alignment.
    void fit();

    std::shared_ptr<platform::display::TextField> mText;
    std::shared_ptr<scale3Image::Scale3Background> mBackground;
    std::shared_ptr<platform::display::Quad> mBacking;
    std::shared_ptr<platform::display::Image> mIcon;
    std::string mAlign;
};

// The total-won badge: pops in with an amount under the credit meter and flies up into it.
class WonCounter : public BaseCounter {
  public:
    static constexpr double kVisibleSeconds = 5;
    static constexpr double kFlightDelay = 1.5;
    WonCounter();

    double won() const { return mWon; }
    void setWon(double value);
    void showWinnings();
    void tweenWinning(double duration = 1);
    void setOriginalPosition(float y) { mStartY = y; }
    void setFinalPosition(float y) { mFinalY = y; }
    platform::signals::Signal<>& tweenUpdate() { return mTweenUpdate; }

  private:
    double mWon = 0;
    float mStartY = 0;
    float mFinalY = 0;
    int mUpdateCount = 0;
    platform::core::NumberFormatter mFormat{"de_DE"};
    platform::signals::Signal<> mTweenUpdate;
    std::shared_ptr<platform::tween::Tween> mFadeOut;
    std::shared_ptr<platform::tween::Tween> mFlight;
};

// Pops the badge in for the lobby's credits outside a game and lets it fly on the new balance.
class WonCounterMediator : public mediator::ViewMediator<WonCounter> {
  public:
    explicit WonCounterMediator(platform::inject::Injector& in);
    ~WonCounterMediator() override;
    void initialize() override;

  private:
    void countDown();

    std::shared_ptr<model::UserModel> mUser;
    std::shared_ptr<model::LobbyScreenModel> mScreens;
    std::shared_ptr<model::LobbySoundModel> mSounds;
    std::shared_ptr<signal::FreeCreditsCollected> mCollected;
    std::shared_ptr<signal::UpdateWheelOfFortuneTimer> mWheel;
    std::shared_ptr<signal::UpdateCreditsFromFacebookFriends> mFriends;
    std::shared_ptr<signal::TweenWinningsSignal> mTweenWinnings;
    std::shared_ptr<signal::ShowFacebookNotification> mInvite;
    std::shared_ptr<platform::tween::Tween> mCount;
    bool mCollectedShown = false;
};

}  // namespace kx7::zorvek::lobbyCore::view::counter
