/*
 * Joins the lobby's views to its models and signals. Handlers push model values and signal data
 * into a view, while the views' own signals are passed on as lobby-wide ones. Tiles, level badges
 * and credit pills listen to shared signals and pick out their own messages by comparing ids.
 * Promotion tiles share one mediator class and are told apart by name, both when they get their
 * art and when they are tapped.
 */
#include "kx7/zorvek/lobbyCore/view/mediator/LobbyMediators.hpp"

#include <cmath>
#include <string>

namespace kx7::zorvek::lobbyCore::view::mediator {

namespace {

// Whole credits with "." between thousands.
std::string formatCredits(double credits) {
    // The sign is dropped before rounding down, so negative amounts are cut toward zero: -1234.7
    // gives 1234 and then "-1.234", where flooring the signed value would give 1235.
    const auto whole = static_cast<long long>(std::floor(std::fabs(credits)));
    const std::string digits = std::to_string(whole);
    // An amount between -1 and 0 shows as "0", never as "-0".
    std::string text = credits <= -1 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in wherever the digits still to come are a multiple of three. For 1234567
        // that is at i = 1 with six left and at i = 4 with three left, giving "1.234.567". The i >
        // 0 test keeps 123 from becoming ".123".
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back('.');
        }
        text.push_back(digits[i]);
    }
    return text;
}

}  // namespace

void CreditMeterMediator::initialize() {
    // The signal tells only of later changes, so the present amount is shown first.
    show();
    addListener(*mCredits->updatedCreditsSignal(), [this] { show(); });
}

void CreditMeterMediator::show() {
    view()->setLabel(formatCredits(mCredits->credits()));
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator

namespace kx7::zorvek::lobbyCore::view::mediator {

std::vector<GameIconVO> GamesContainerMediator::builtInGames() {
    struct Row {
        const char* id;
        std::uint32_t colour;
    };
    // The table has 18 rows, the same number as kGamesActive, which initialize hands to the grid
    // just before these icons. Keep the two in step when adding or removing a row.
    static constexpr Row rows[] = {
        {"14", 0x5881E8}, {"42", 0x27AE60}, {"24", 0xC84D40}, {"23", 0xF2CC31}, {"20", 0xCE7D2E},
        {"21", 0x5C9E85}, {"6", 0xDE9B2B},  {"10", 0x34495E}, {"18", 0x35CC99}, {"9", 0xE67E21},
        {"7", 0x8D8271},  {"16", 0x59FF73}, {"17", 0xFFD1DC}, {"8", 0x2C3E50},  {"15", 0xB03636},
        {"19", 0x3399CC}, {"22", 0x3399CC}, {"25", 0x18A085}};
    std::vector<GameIconVO> games;
    for (const Row& row : rows) {
        // Only "25" is marked as coming soon. Its third argument is then false and its fifth true;
        // for every other row it is the other way round.
        const bool comingSoon = std::string(row.id) == "25";
        games.emplace_back(row.id, row.colour, !comingSoon, false, comingSoon);
    }
    return games;
}

GamesContainerMediator::GamesContainerMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mStartupComplete(in.getInstance<signal::StartupAnimationComplete>()),
      mGamesInitialized(in.getInstance<signal::GamesInitialized>()),
      mGamesInfo(in.getInstance<signal::UserGamesInfoUpdated>()),
      mScrollIndex(in.getInstance<signal::UpdateScrollIndex>()),
      mSliding(in.getInstance<signal::ActivateTouchAfterSwipeSignal>()),
      mLaunch(in.getInstance<signal::OpenNewGameFromInboxNotificationOnLobbyTweenCompleteSignal>()),
      mIconsState(in.getInstance<signal::UpdateIconsState>()),
      mMoveToPage(in.getInstance<signal::MoveToLobbyPageOfChosenGameSignal>()) {}

void GamesContainerMediator::initialize() {
    const auto& grid = view();
    grid->setScaleFactor(mUser->scaleFactor());
    grid->setStartAnimationCompleted(mStartupComplete);
    // The icons wait for the grid to report itself initialised, and the active count is set before
    // they are handed over.
    addListener(grid->initialised, [this] {
        view()->setGamesActive(kGamesActive);
        view()->initialiseIcons(builtInGames());
    });
    // One event from the grid becomes two lobby signals, with the games announced before their
    // info is refreshed.
    addListener(grid->gamesInitialized, [this] {
        mGamesInitialized->dispatch();
        mGamesInfo->dispatch();
    });
    addListener(grid->scrollIndex, [this](double page) { mScrollIndex->dispatch(page); });
    addListener(grid->activateTouchAfterSwipe,
                [this](bool sliding) { mSliding->dispatch(sliding); });
    addListener(grid->launchNewGame, [this](const std::string& id) { mLaunch->dispatch(id); });
    addListener(*mIconsState,
                [this](bool connected) { view()->setContainerOnConnection(connected); });
    addListener(*mMoveToPage, [this](const std::shared_ptr<GameIcon>& tile) {
        view()->moveLobbyToPageOfRequestedGame(tile);
    });
}

void ScrollIndicatorMediator::initialize() {
    addListener(*mScrollIndex, [this](double page) {
        // The page is cut to a whole number, so 1.9 counts as page 1. The comparison has to come
        // before enableScrollIndicator moves the dot, or a change of page would go unheard. A
        // repeated page is silent.
        if (int(page) != view()->currentIndex()) {
            mSounds->playSlide();
        }
        view()->enableScrollIndicator(int(page));
    });
}

GameIconMediator::GameIconMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mAssets(in.getInstance<platform::display::AssetManager>()),
      mComingSoonText(in.getInstance<signal::UpdateGameIconText>()),
      mDownloadText(in.getInstance<signal::UpdateGameIconDownloadText>()),
      mProgress(in.getInstance<signal::UpdateDownloadProgressSignal>()),
      mFreeCreditsReady(in.getInstance<signal::FreeCreditsReady>()),
      mCollected(in.getInstance<signal::CloseButtonsFreeCreditsCollected>()),
      mStartupComplete(in.getInstance<signal::StartupAnimationComplete>()),
      mPillWidth(in.getInstance<signal::FreeCreditsButtonWidthUpdated>()),
      mBackFromOutside(in.getInstance<signal::AnimateIconsAfterExitApp>()) {}

void GameIconMediator::initialize() {
    const auto& tile = view();
    tile->setScaleFactor(mUser->scaleFactor());
    tile->setAssetsDownloaded(mUser->isAssetDownloaded(tile->id()));
    tile->setDownloadArrowTexture(mAssets->getTexture(kDownloadArrow));
    if (!tile->assetsDownloaded()) {
        // Tiles whose assets are already present never subscribe. The connection has a member of
        // its own so that the handler can cut it once the download is complete.
        mProgressListener = mProgress->add([this](double progress) {
            // The progress signal carries no id and reaches each waiting tile, so a tile that is
            // not downloading must ignore it.
            if (!view()->isDownloading()) {
                return;
            }
            view()->updateIconProgress(progress);
            // Progress is a fraction: 0.99 only moves the display, and exactly 1 ends the
            // download. Disconnecting first keeps later reports away from the finished tile.
            if (progress == 1) {
                mProgressListener.disconnect();
                view()->finishDownload();
            }
        });
    }
    addListener(*mFreeCreditsReady, [this](const std::shared_ptr<vo::FreeCreditsReadyVO>& ready) {
        if (ready && ready->id() == view()->id()) {
            view()->allowAnimateFreeCreditsButton();
        }
    });
    addListener(*mCollected, [this](bool fromPromoCode) {
        // Credits collected through a promo code leave the tile's pill as it is.
        if (!fromPromoCode) {
            view()->setFreeCredits(false);
            view()->animateFreeCreditsButton();
        }
    });
    addListener(*mStartupComplete, [this] {
        // The flag is set first so that the animation call already finds the start-up marked as
        // done.
        view()->setHasContainerStartUp(true);
        view()->animateFreeCreditsButton();
    });
    addListener(*mComingSoonText,
                [this](const std::string& text) { view()->setComingSoonText(text); });
    addListener(*mDownloadText, [this](const std::string& text) { view()->setDownloadText(text); });
    // FreeCreditsButtonMediator sends this with its pill's id when the width changes; only the
    // tile with the same id adjusts.
    addListener(*mPillWidth, [this](const std::string& id) {
        if (id == view()->id()) {
            view()->adjustFreeCreditsButton();
        }
    });
    addListener(*mBackFromOutside, [this] { view()->animateIconComeBack(); });
}

void GameLevelBarMediator::initialize() {
    addListener(*mLevels, [this](const std::shared_ptr<vo::GameLevelBarInfoVO>& info) {
        if (info && info->id() == view()->id()) {
            view()->setCurrentLevel(info->currentLevel());
            view()->setPercentage(info->percentage());
        }
    });
    // A login resets the badge, so the former values do not stay until the next info for this game
    // arrives.
    addListener(mUser->resetVariablesAfterLogin, [this] {
        view()->setPercentage(0);
        view()->setCurrentLevel("0");
    });
}

void FreeCreditsButtonMediator::initialize() {
    addListener(*mAmounts, [this](const std::map<std::string, std::string>& amounts) {
        const auto found = amounts.find(view()->id());
        // A game absent from the map gets an empty label, which also clears an amount shown
        // earlier.
        view()->setLabel(found == amounts.end() ? "" : found->second);
    });
    addListener(view()->widthUpdated, [this] { mWidthUpdated->dispatch(view()->id()); });
}

void PromotionsContainerMediator::initialize() {
    view()->setScaleFactor(mUser->scaleFactor());
    addListener(view()->promotionsContainerInitialized, [this] {
        // These names are what PromotionItemMediator compares to choose a tile's art and its
        // action.
        view()->initializePromoItems(
            {PromotionItemVO(PromotionsItemName::BANNER_ITEM_LEFT, true, 0xE0E0E0),
             PromotionItemVO(PromotionsItemName::WHEEL_ITEM, true, 0xE0E0E0),
             PromotionItemVO(PromotionsItemName::BANNER_ITEM_RIGHT, true, 0xE0E0E0)});
    });
    addListener(*mIconsState,
                [this](bool connected) { view()->setContainerOnConection(connected); });
}

PromotionItemMediator::PromotionItemMediator(platform::inject::Injector& in)
    : ViewMediator(in),
      mUser(in.getInstance<model::UserModel>()),
      mCategorySelected(in.getInstance<signal::MenuCategorySelected>()),
      mCollectFreeCredits(in.getInstance<signal::CollectFreeCredits>()),
      mMenuButtonClicked(in.getInstance<signal::MenuButtonClicked>()),
      mFreeCreditsReady(in.getInstance<signal::FreeCreditsReady>()),
      mCollected(in.getInstance<signal::CloseButtonsFreeCreditsCollected>()) {}

void PromotionItemMediator::initialize() {
    const auto& item = view();
    item->setScaleFactor(mUser->scaleFactor());
    addListener(item->itemTapped, [this](const std::string& name) { onTapped(name); });
    addListener(*mFreeCreditsReady, [this](const std::shared_ptr<vo::FreeCreditsReadyVO>& ready) {
        // The id "header" stands apart from the game ids that tiles compare with. The message only
        // says that credits are ready; the amount comes from the user model.
        if (view()->name() == PromotionsItemName::WHEEL_ITEM && ready && ready->id() == "header") {
            view()->setFreeCredits(mUser->totalFreeCredits());
            view()->enable();
        }
    });
    addListener(*mCollected, [this](bool fromPromoCode) {
        // The wheel is disabled only if it is enabled, so a second collection changes nothing, and
        // a promo code leaves it ready.
        if (view()->name() == PromotionsItemName::WHEEL_ITEM && !fromPromoCode &&
            view()->isEnable()) {
            view()->disable();
        }
    });
    const auto& atlas = item->textureAtlas();
    // Without an atlas the pictures are null, yet the tile still gets its position.
    const auto art = [&](const char* name) { return atlas ? atlas->getTexture(name) : nullptr; };
    const std::string& name = item->name();
    if (name == PromotionsItemName::BANNER_ITEM_LEFT) {
        item->setBg(art("promoLeftButton.png"));
        item->setBgPosition(1);
    } else if (name == PromotionsItemName::WHEEL_ITEM) {
        item->setBg(art("promoMiddleButton.png"));
        item->setBg2(art("promoMiddleButton2.png"));
        // The wheel starts disabled and waits for a "header" message; until then onTapped drops
        // its taps.
        item->disable();
        item->setBgPosition(2);
    } else if (name == PromotionsItemName::BANNER_ITEM_RIGHT) {
        item->setBg(art("promoRightButton.png"));
        item->setBgPosition(3);
    }
}

// Left selects the menu category "cat2", the wheel asks for the free credits, and right acts as a
// click on "creditsButton". An unknown name does nothing.
void PromotionItemMediator::onTapped(const std::string& name) {
    if (name == PromotionsItemName::BANNER_ITEM_LEFT) {
        mCategorySelected->dispatch(std::make_shared<mobileMenu::MenuCategoryVO>("cat2"));
    } else if (name == PromotionsItemName::WHEEL_ITEM) {
        if (view()->isEnable()) {
            mCollectFreeCredits->dispatch();
        }
    } else if (name == PromotionsItemName::BANNER_ITEM_RIGHT) {
        mMenuButtonClicked->dispatch(
            std::make_shared<signal::vo::MenuButtonClickedVO>("creditsButton"));
    }
}

void PlayerLevelInfoButtonMediator::initialize() {
    // One handler serves the first display and both signals. It reads the level from the user
    // model each time, so the signals act only as a cue to look again.
    const auto show = [this] { view()->setLevelTFText(std::to_string(mUser->playerLevel())); };
    show();
    addListener(*mGameExited, show);
    addListener(*mProducts, show);
}

}  // namespace kx7::zorvek::lobbyCore::view::mediator
