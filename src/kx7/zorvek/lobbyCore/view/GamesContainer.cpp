/*
 * Lays the game tiles out as pages on one wide layer, clips the view to a single page and turns
 * pages by moving the layer sideways. init computes the sizes and must run before initialiseIcons,
 * which places the tiles that animateIcons then brings in. onTouch drags the layer and picks a
 * page on release, and slideToCurrent moves the layer there. The paging code shares
 * mCurrentPanelIndex and mPitch through restingX, so the index has to change before a slide
 * starts. Swipes and launch requests announce their page through scrollIndex, while
 * ScrollIndicator draws a row of dots with one page marked.
 */
#include "kx7/zorvek/lobbyCore/view/GamesContainer.hpp"

#include <algorithm>
#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace ease = platform::tween::ease;

void GamesContainer::init(std::shared_ptr<display::TextureAtlas> atlas, double width,
                          double height) {
    if (!atlas) {
        throw platform::core::ArgumentError("GamesContainer: the atlas is missing");
    }
    mAtlas = std::move(atlas);
    mWidth = width;
    mHeight = height;
    const double displayWidth = stage() ? stage()->stageWidth() : width;
    // The gaps come off before the division: a width of 606 gives tiles 200 wide. The doubled
    // height over four rows leaves two visible rows, so a height of 401 gives tiles 200 high.
    mTileWidth = (width - 2 * kColumns) / kColumns;
    mTileHeight = (2 * height - 2) / kRows;
    mPageBounds = {float((displayWidth - width) / 2), -2.f, float(3 * mTileWidth + 4),
                   float(2 * mTileHeight + 8)};
    // This pitch holds until the start-up slide ends; animateIcons then replaces it with the page
    // width plus 1.5.
    mPitch = mPageBounds.width - 6.5;

    removeChildren();
    if (auto net = mAtlas->getTexture("net.png")) {
        auto image = std::make_shared<display::Image>(net);
        image->setScale(float(0.5 * mScaleFactor));
        image->setX(mPageBounds.x + (mPageBounds.width - image->width()) / 2);
        image->setY(-3);
        image->setTouchable(false);
        addChild(image);
    }
    mContainer = std::make_shared<display::Sprite>();
    mContainer->setX(mPageBounds.x);
    mContainer->setY(mPageBounds.y + 5);
    // Invisible but touchable, so that swipes also start between tiles.
    mSwipeArea = std::make_shared<display::Quad>(mPageBounds.width, mPageBounds.height, 0);
    mSwipeArea->setAlpha(0);
    mContainer->addChild(mSwipeArea);
    addChild(mContainer);
    setClipRect(mPageBounds);

    // The layer belongs to this object and stores the listener, so a strong pointer here would
    // form a cycle and keep both alive.
    std::weak_ptr<GamesContainer> weak =
        std::static_pointer_cast<GamesContainer>(shared_from_this());
    mContainer->addEventListener(display::DisplayEvents::TOUCH,
                                 [weak](platform::core::Event& event) {
                                     auto self = weak.lock();
                                     auto* touch = dynamic_cast<display::TouchEvent*>(&event);
                                     if (self && touch) {
                                         self->onTouch(*touch);
                                     }
                                 });
    // Sent last, when sizes and layer are ready, so a listener may call initialiseIcons at once.
    initialised.dispatch();
}

// With a page 604 wide at x 0 and the later pitch of 605.5, page 1 rests at -607.5, half a unit
// from the 608 where its first tile stands.
double GamesContainer::restingX(int page) const {
    return page * (-mPitch - 2) + mPageBounds.x;
}

// Can be called again with a new list, since the old tiles leave the layer first. It needs the
// atlas, layer and tile sizes from init.
void GamesContainer::initialiseIcons(const std::vector<GameIconVO>& games) {
    for (const auto& tile : mIcons) {
        tile->removeFromParent();
    }
    mIcons.clear();
    // Rounds up: 13 games make 3 pages and 6 make 1. An empty list makes 0, and onTouch then moves
    // nothing.
    mPages = int((games.size() + kIconsPerPanel - 1) / kIconsPerPanel);
    for (std::size_t n = 0; n < games.size(); ++n) {
        const GameIconVO& game = games[n];
        const int page = int(n / kIconsPerPanel);
        const int i = int(n % kIconsPerPanel);
        auto tile = std::make_shared<GameIcon>();
        tile->setId(game.gameName());
        tile->setLobbyPageIndex(page);
        // Columns run on across pages while rows restart on each. Game 10 is on page 1 with i 4,
        // so it gets column 4 and row 1; with tiles 200 wide its x is 4 * 202 + 2 = 810.
        const int column = i % kColumns + kColumns * page;
        const int row = i / kColumns;
        tile->setX(float(column * (mTileWidth + 2) + 2 * page));
        tile->setY(float(row * (mTileHeight + 2)));
        // On the tree first: the tile's mediator sets it up before it is built.
        mContainer->addChild(tile);
        tile->initialize(mAtlas->getTexture(game.gameName() + ".png"), 0, mTileWidth, mTileHeight,
                         game.gameName(), mAtlas, game.enabled(), game.locked(), game.comingSoon(),
                         game.gameName());
        mIcons.push_back(tile);
    }
    // The swipe area spans all the pages, and its width is what onTouch and animateIcons use to
    // find the far end of the layer.
    mSwipeArea->setSize(float(mPages * (2 + mPageBounds.width)), mPageBounds.height);
    gamesInitialized.dispatch();
}

std::int64_t GamesContainer::nowMs() const {
    return platform::tween::TweenEngine::shared().nowMs();
}

void GamesContainer::onTouch(const display::TouchEvent& event) {
    activateTouchAfterSwipe.dispatch(mAnimating);
    if (event.touches().empty() || mPages == 0) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    // Measured in this object and not in the layer, because the layer moves with the finger and
    // would feed its own motion back into x.
    const float x = touch.getLocation(this).x;
    const float layerWidth = mSwipeArea->quadWidth();
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            // A new touch takes the layer over from a running slide, which would otherwise keep
            // pulling it away from the finger.
            if (mSlide) {
                mSlide->kill();
                mSlide.reset();
            }
            mStartX = mX1 = mX2 = x;
            mT1 = mT2 = nowMs();
            // The distance from the layer's x to the finger, kept for the whole drag so the layer
            // does not jump to the touch point.
            mOffset = x - mContainer->x();
            break;
        case display::TouchPhase::MOVED: {
            mX2 = mX1;
            mT2 = mT1;
            mX1 = x;
            mT1 = nowMs();
            const double target = mX1 - mOffset;
            const double last = mPitch * (mPages - 1);
            // Past the first page the layer follows at a tenth of the drag: a target of 50 moves
            // it to 5.
            if (target > 0) {
                mContainer->setX(float(target * 0.1));
            } else if (target < -layerWidth + mPitch) {
                // The same drag resistance beyond the last page. With three pages, a pitch of
                // 605.5 and a layer 1818 wide, it starts below -1212.5; a target of -1312 gives
                // -1211 - 3.5 - 10.1 = -1224.6.
                mContainer->setX(float(-last - 3.5 + (last + target) * 0.1));
            } else {
                mContainer->setX(float(target));
            }
            break;
        }
        case display::TouchPhase::ENDED: {
            const float distance = mStartX - x;
            // A tap puts the layer straight back to rest with no slide. The flag is cleared here
            // because BEGAN drops a running slide without clearing it.
            if (distance > -kTapDistance && distance < kTapDistance) {
                mContainer->setX(float(restingX(mCurrentPanelIndex)));
                mAnimating = false;
                return;
            }
            // Speed is taken over the stretch since the sample before the last move: 30 units in
            // 40 ms give 750 a second. When no time has passed, the direction alone selects the
            // top speed, which avoids dividing by zero.
            const double seconds = double(nowMs() - mT2) / 1000;
            const double moved = double(x - mX2);
            double velocity = seconds > 0 ? moved / seconds
                              : moved > 0 ? kMaxFlickVelocity
                              : moved < 0 ? -kMaxFlickVelocity
                                          : 0;
            velocity = std::clamp(velocity, -kMaxFlickVelocity, kMaxFlickVelocity);
            const int k = mCurrentPanelIndex;
            const double layerX = mContainer->x();
            // A rightward flick, or a layer dragged more than half a pitch to the right of rest,
            // goes back a page; the branch below mirrors it. Only one index step is possible per
            // release, and the first and last pages stop it.
            if (k > 0 &&
                (velocity > kTurnVelocity || layerX > (k - 0.5) * -mPitch + mPageBounds.x)) {
                --mCurrentPanelIndex;
                scrollIndex.dispatch(mCurrentPanelIndex);
            } else if (k < mPages - 1 && (velocity < -kTurnVelocity ||
                                          layerX < (k + 0.5) * -mPitch + mPageBounds.x)) {
                ++mCurrentPanelIndex;
                scrollIndex.dispatch(mCurrentPanelIndex);
            }
            // Runs even when the page stays the same, to bring a part-dragged layer back to rest.
            slideToCurrent();
            break;
        }
        default:
            break;
    }
}

// The target is read from mCurrentPanelIndex at the call, so callers set the index first. The
// tween is kept in mSlide for the next touch to stop.
void GamesContainer::slideToCurrent(std::function<void()> then) {
    mAnimating = true;
    std::weak_ptr<GamesContainer> weak =
        std::static_pointer_cast<GamesContainer>(shared_from_this());
    mSlide = tweens::start(mContainer, kSlideSeconds,
                           {tweens::x().to(restingX(mCurrentPanelIndex))}, 0, &ease::quintOut);
    mSlide->onComplete([weak, then = std::move(then)] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // The state is cleared and touches are released before the follow-up runs, so a launch
        // finds the grid no longer animating.
        self->mAnimating = false;
        self->mSlide.reset();
        self->activateTouchAfterSwipe.dispatch(false);
        if (then) {
            then();
        }
    });
}

void GamesContainer::moveLobbyToPageOfRequestedGame(const std::shared_ptr<GameIcon>& tile) {
    if (!tile || !mContainer) {
        return;
    }
    // The inner max keeps the upper bound from falling below zero when there are no pages, which
    // std::clamp requires.
    mCurrentPanelIndex = std::clamp(tile->lobbyPageIndex(), 0, std::max(0, mPages - 1));
    scrollIndex.dispatch(mCurrentPanelIndex);
    std::weak_ptr<GamesContainer> weak =
        std::static_pointer_cast<GamesContainer>(shared_from_this());
    // The launch waits for the end of the slide and carries just the id, so it does not depend on
    // the tile still existing.
    slideToCurrent([weak, id = tile->id()] {
        if (auto self = weak.lock()) {
            self->launchNewGame.dispatch(id);
        }
    });
}

void GamesContainer::startAnimationOf(std::size_t index, const std::string& screenName) {
    const auto& tile = mIcons[index];
    // The last tile in the list reports for the whole grid. Its listener is added before the
    // animation starts, so even an immediate completion is heard.
    if (index + 1 == mIcons.size()) {
        std::weak_ptr<GamesContainer> weak =
            std::static_pointer_cast<GamesContainer>(shared_from_this());
        tile->startUpAnimationComplete.addOnce([weak] {
            if (auto self = weak.lock()) {
                self->iconsAnimated.dispatch();
            }
        });
    }
    tile->animateIconAndBg(screenName);
}

void GamesContainer::animateIcons(bool open, const std::string& screenName) {
    // Leaves before the start-up is marked as played, so a later call with tiles still gets it.
    if (mIcons.empty()) {
        return;
    }
    std::weak_ptr<GamesContainer> weak =
        std::static_pointer_cast<GamesContainer>(shared_from_this());
    if (open && !mStartUpPlayed) {
        // The start-up: the last page pops in, then the layer slides to the first.
        mStartUpPlayed = true;
        mCurrentPanelIndex = mPages - 1;
        for (const auto& tile : mIcons) {
            tile->resetToScaleToZero();
        }
        // Puts the far end of the layer in view: three pages of 606 with a pitch of 597.5 give
        // -1818 + 597.5 = -1220.5.
        mContainer->setX(float(-mSwipeArea->quadWidth() + mPitch));
        mIcons.front()->startUpAnimationComplete.addOnce([weak] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->mCurrentPanelIndex = 0;
            self->mStartUp = false;
            tweens::start(self->mContainer, kSlideSeconds, {tweens::x().to(self->restingX(0))})
                ->onComplete([weak] {
                    auto grid = weak.lock();
                    if (!grid) {
                        return;
                    }
                    // Widening the pitch does not move page 0, whose resting place is the same for
                    // any pitch; it changes where the later pages rest.
                    grid->mPitch = grid->mPageBounds.width + 1.5;
                    grid->mContainer->setX(float(grid->restingX(0)));
                    if (grid->mStartAnimationCompleted) {
                        grid->mStartAnimationCompleted->dispatch();
                    }
                });
        });
    }
    // Closing starts all the tiles together, without the stagger used for opening.
    if (!open) {
        for (std::size_t i = 0; i < mIcons.size(); ++i) {
            startAnimationOf(i, screenName);
        }
        return;
    }
    // One tile every 50 ms, in list order.
    for (std::size_t i = 0; i < mIcons.size(); ++i) {
        // The list may be rebuilt during the delay, so the tile is looked up again by index and
        // the bound checked when the timer fires.
        tweens::later(0.05 * double(i + 1), weak, [weak, i, screenName] {
            if (auto self = weak.lock(); self && i < self->mIcons.size()) {
                self->startAnimationOf(i, screenName);
            }
        });
    }
}

// Going offline disables every tile. Coming back enables just the first mGamesActive ones that are
// neither locked nor coming soon; the rest keep their state. The count starts at 0, so
// setGamesActive has to come first.
void GamesContainer::setContainerOnConnection(bool connected) {
    for (std::size_t i = 0; i < mIcons.size(); ++i) {
        const auto& tile = mIcons[i];
        if (!connected) {
            tile->setEnabled(false);
        } else if (int(i) < mGamesActive && !tile->comingSoon() && !tile->locked()) {
            tile->setEnabled(true);
        }
    }
}

void ScrollIndicator::init(double height, std::shared_ptr<display::Texture> texture, int count) {
    if (!texture) {
        throw platform::core::ArgumentError("ScrollIndicator: the dot texture is missing");
    }
    removeChildren();
    mDots.clear();
    // A height of 8 with a 16 by 16 texture gives scale 0.5, so the dots stand 13 apart at 0, 13
    // and 26. A texture without height keeps its own size.
    const float scale = texture->height() > 0 ? float(height / texture->height()) : 1.f;
    for (int i = 0; i < count; ++i) {
        auto dot = std::make_shared<display::Image>(texture);
        dot->setScale(scale);
        dot->setColor(kDotColor);
        dot->setX(float((texture->width() * scale + 5) * i));
        addChild(dot);
        mDots.push_back(dot);
    }
    enableScrollIndicator(0);
}

// A page outside the row is still stored, and leaves every dot dim.
void ScrollIndicator::enableScrollIndicator(int page) {
    mCurrentIndex = page;
    for (std::size_t i = 0; i < mDots.size(); ++i) {
        mDots[i]->setAlpha(int(i) == page ? 1.f : 0.2f);
    }
}

void GamesContainer::removeScrollRect() {
    setClipRect(std::nullopt);
}

void GamesContainer::addScrollRect() {
    // Restores the rectangle init computed, so it must follow init.
    setClipRect(mPageBounds);
}

// Tiles carry the game name as their id; a name matching none hides them all.
void GamesContainer::loadingScreen(const std::string& gameId) {
    for (const auto& tile : mIcons) {
        tile->setVisible(tile->id() == gameId);
    }
}

void GamesContainer::returnToLobby() {
    for (const auto& tile : mIcons) {
        tile->setVisible(true);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
