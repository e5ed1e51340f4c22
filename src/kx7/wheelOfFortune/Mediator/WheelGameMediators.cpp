/*
 * Carries the coin game's events between the views and the shared signals. A tap on one coin goes
 * out on the shared disable signal and comes back to every listening coin. The chosen coin's
 * multiplier travels on the total-win signal to the panel's mediator, which after a delay sends
 * the base prize to the coins and writes the result line. Coins must be in the display tree before
 * the multipliers are requested, because their own mediators receive them.
 */
#include "kx7/wheelOfFortune/Mediator/WheelGameMediators.hpp"

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/NumberFormatter.hpp"

namespace kx7::wheelOfFortune::Mediator {

namespace tweens = zorvek::lobbyCore::view::tweens;

MultiplierBonusGameContainerMediator::MultiplierBonusGameContainerMediator(
    platform::inject::Injector& in)
    : mView(in.getInstance<Views::MultiplierBonusGameContainer>()),
      mGenerate(in.getInstance<Signal::GenerateMultipliersForBonusGameSignal>()),
      mTotalWin(in.getInstance<Signal::UpdateTotalWinTextSignal>()),
      mPrizeText(in.getInstance<Signal::UpdateCoinWinningPrizeText>()),
      mStartWheel(in.getInstance<Signal::StartWOFAnimationAfterMultiplierBonusGameInit>()) {}

// The delayed result line uses this mediator, so it must not run after destruction. The shared
// flag is cleared and the call killed here too, in case destroy() was not called.
MultiplierBonusGameContainerMediator::~MultiplierBonusGameContainerMediator() {
    *mAlive = false;
    if (mResult) {
        mResult->kill();
    }
}

void MultiplierBonusGameContainerMediator::initialize() {
    std::vector<std::shared_ptr<Views::Coin>> coins;
    for (int id = 0; id < 3; ++id) {
        auto coin = std::make_shared<Views::Coin>();
        coin->setId(id);
        coin->setName("coin" + std::to_string(id));
        coins.push_back(coin);
    }
    // The coins join first so that their mediators are listening when the multipliers are dealt.
    mView->addCoins(std::move(coins));
    mGenerate->dispatch();
    addListener(*mTotalWin, [this](int m) { onTotalWin(m); });
    mStartWheel->dispatch();
}

void MultiplierBonusGameContainerMediator::onTotalWin(int multiplier) {
    mResult = tweens::later(kResultDelay, mAlive, [this, multiplier] {
        // The prize is read when the delay ends, not when the coin was chosen.
        const int base = mView->winningPrize();
        mPrizeText->dispatch(base);
        std::string line = mView->multiplierBonusGameText();
        static const platform::core::NumberFormatter german("de_DE");
        // The product is formed in double, so a large prize cannot overflow int; 1500 x 3 gives
        // 4500 to format.
        const std::string amount = german.formatNumber(double(base) * multiplier);
        // Only the first {z} is replaced; a text without one is shown as it is.
        if (const auto at = line.find("{z}"); at != std::string::npos) {
            line.replace(at, 3, amount);
        }
        mView->setBottomTextFieldText(line);
    });
}

void MultiplierBonusGameContainerMediator::destroy() {
    mView->removeCoins();
    removeListeners();
    if (mResult) {
        mResult->kill();
    }
}

CoinMediator::CoinMediator(platform::inject::Injector& in)
    : mView(in.getInstance<Views::Coin>()),
      mAssets(in.getInstance<platform::display::AssetManager>()),
      mDisable(in.getInstance<Signal::DisableCoinTouchSignal>()),
      mMultipliers(in.getInstance<Signal::UpdateMultiplierSignal>()),
      mTotalWin(in.getInstance<Signal::UpdateTotalWinTextSignal>()),
      mPrizeText(in.getInstance<Signal::UpdateCoinWinningPrizeText>()),
      mHide(in.getInstance<Signal::HideMultiplierBonusGameSignal>()) {}

void CoinMediator::initialize() {
    mView->init(mAssets->getTextureAtlas("coinTexture"));
    // The pivot needs the size that init() has just given the coin; an unbuilt coin has no width
    // to halve.
    mView->setPivotX(mView->width() / 2);
    mView->setPivotY(mView->height() / 2);
    mView->setScale(0.3f);
    addListener(mView->disableCoinTouch, [this] { mDisable->dispatch(); });
    addListener(mView->updateTotalWin, [this](int m) { mTotalWin->dispatch(m); });
    addListener(mView->hideMultiplierBonusGame, [this] {
        // Hiding the game removes the coin and ends this mediator with it.
        auto view = mView;
        // The local view keeps the coin alive past this dispatch, and nothing after it may touch
        // the mediator's members.
        mHide->dispatch();
        view->setIsPlayed(false);
    });
    addListener(*mDisable, [this] { mView->disable(); });
    addListener(*mMultipliers, [this](const std::vector<int>& list) {
        // The id is the index into the deal: from {2, 5, 3}, coin 1 gets 5. A coin beyond the end
        // of the list keeps its old multiplier.
        if (std::size_t(mView->id()) < list.size()) {
            mView->setMultiplier(list[std::size_t(mView->id())]);
        }
    });
    addListener(*mPrizeText, [this](int p) { mView->setWinningPrize(p); });
}

}  // namespace kx7::wheelOfFortune::Mediator
