#pragma once

#include <memory>

#include "kx7/wheelOfFortune/Signal/WheelSignals.hpp"
#include "kx7/wheelOfFortune/Views/Coin.hpp"
#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Mediator.hpp"
#include "platform/tween/Tween.hpp"

// The mediators of the coin multiplier game.
namespace kx7::wheelOfFortune::Mediator {

// Sets the panel's game up as it joins the wheel: three coins, the draw of their multipliers,
// and the result line once a coin is chosen.
class MultiplierBonusGameContainerMediator : public platform::inject::Mediator {
  public:
    static constexpr double kResultDelay = 2;

    explicit MultiplierBonusGameContainerMediator(platform::inject::Injector& in);
    ~MultiplierBonusGameContainerMediator() override;
    void initialize() override;
    void destroy() override;

  private:
    void onTotalWin(int multiplier);

    std::shared_ptr<Views::MultiplierBonusGameContainer> mView;
    std::shared_ptr<Signal::GenerateMultipliersForBonusGameSignal> mGenerate;
    std::shared_ptr<Signal::UpdateTotalWinTextSignal> mTotalWin;
    std::shared_ptr<Signal::UpdateCoinWinningPrizeText> mPrizeText;
    std::shared_ptr<Signal::StartWOFAnimationAfterMultiplierBonusGameInit> mStartWheel;
    std::shared_ptr<platform::tween::Tween> mResult;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// Joins one coin to the game's shared signals.
class CoinMediator : public platform::inject::Mediator {
  public:
    explicit CoinMediator(platform::inject::Injector& in);
    void initialize() override;
    void destroy() override { removeListeners(); }

  private:
    std::shared_ptr<Views::Coin> mView;
    std::shared_ptr<platform::display::AssetManager> mAssets;
    std::shared_ptr<Signal::DisableCoinTouchSignal> mDisable;
    std::shared_ptr<Signal::UpdateMultiplierSignal> mMultipliers;
    std::shared_ptr<Signal::UpdateTotalWinTextSignal> mTotalWin;
    std::shared_ptr<Signal::UpdateCoinWinningPrizeText> mPrizeText;
    std::shared_ptr<Signal::HideMultiplierBonusGameSignal> mHide;
};

}  // namespace kx7::wheelOfFortune::Mediator
