#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The lobby's paged grid of game tiles: three columns and two rows a page, one page seen at a
// time, pages turned by horizontal swipes. Make it with std::make_shared and put it on the
// display tree (its mediator fills it) before init.
class GamesContainer : public LobbyView {
  public:
    static constexpr int kColumns = 3;
    static constexpr int kRows = 4;
    static constexpr int kIconsPerPanel = 6;
    // A release under this distance from its start is a tap, not a swipe.
    static constexpr float kTapDistance = 10;
    static constexpr double kTurnVelocity = 50;
    // Flicks count at most this fast either way, so a fast flick turns one page, never less.
    static constexpr double kMaxFlickVelocity = 1500;
    static constexpr double kSlideSeconds = 0.7;

    // Throws ArgumentError without an atlas.
    void init(std::shared_ptr<platform::display::TextureAtlas> atlas, double width, double height);
    void initialiseIcons(const std::vector<GameIconVO>& games);
    // The first call with open true is the start-up animation.
    void animateIcons(bool open, const std::string& screenName = "Profile View");
    void setContainerOnConnection(bool connected);
    void moveLobbyToPageOfRequestedGame(const std::shared_ptr<GameIcon>& tile);
    // A launched tile may fly over the whole screen.
    void removeScrollRect();
    void addScrollRect();
    // Hides every tile but the game's.
    void loadingScreen(const std::string& gameId);
    void returnToLobby();

    void setScaleFactor(double factor) { mScaleFactor = factor > 0 && factor < 1 ? factor : 1; }
    void setGamesActive(int count) { mGamesActive = count; }
    void setStartAnimationCompleted(std::shared_ptr<platform::signals::Signal<>> signal) {
        mStartAnimationCompleted = std::move(signal);
    }

    const std::vector<std::shared_ptr<GameIcon>>& icons() const { return mIcons; }
    const std::shared_ptr<platform::display::Sprite>& container() const { return mContainer; }
    bool animating() const { return mAnimating; }
    int gameNamesLength() const { return int(mIcons.size()); }
    int iconsPerPanel() const { return kIconsPerPanel; }
    int currentPanelIndex() const { return mCurrentPanelIndex; }
    int pages() const { return mPages; }
    double pagePitch() const { return mPitch; }
    // The tile layer's x while page k rests in view.
    double restingX(int page) const;
    const platform::display::Rect& pageBounds() const { return mPageBounds; }

    platform::signals::Signal<> initialised;
    platform::signals::Signal<> gamesInitialized;
    platform::signals::Signal<> iconsAnimated;
    platform::signals::Signal<double> scrollIndex;
    platform::signals::Signal<bool> activateTouchAfterSwipe;
    platform::signals::Signal<std::string> launchNewGame;

  private:
    void onTouch(const platform::display::TouchEvent& event);
    void slideToCurrent(std::function<void()> then = {});
    void startAnimationOf(std::size_t index, const std::string& screenName);
    std::int64_t nowMs() const;

    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::Sprite> mContainer;
    std::shared_ptr<platform::display::Quad> mSwipeArea;
    std::vector<std::shared_ptr<GameIcon>> mIcons;
    std::shared_ptr<platform::signals::Signal<>> mStartAnimationCompleted;
    std::shared_ptr<platform::tween::Tween> mSlide;
    platform::display::Rect mPageBounds{};
    double mWidth = 0;
    double mHeight = 0;
    double mTileWidth = 0;
    double mTileHeight = 0;
    double mPitch = 0;
    double mScaleFactor = 1;
    int mCurrentPanelIndex = 0;
    int mPages = 0;
    int mGamesActive = 0;
    bool mAnimating = false;
    bool mStartUp = true;
    bool mStartUpPlayed = false;
    // Swipe samples: where the touch began, the last two x values and their times.
    float mStartX = 0;
    float mX1 = 0;
    float mX2 = 0;
    std::int64_t mT1 = 0;
    std::int64_t mT2 = 0;
    float mOffset = 0;
};

// One dot per grid page under the grid; the current page's dot is opaque.
class ScrollIndicator : public LobbyView {
  public:
    static constexpr std::uint32_t kDotColor = 0xFF4F4D;
    // Throws ArgumentError without a texture.
    void init(double height, std::shared_ptr<platform::display::Texture> texture, int count);
    void enableScrollIndicator(int page);
    int currentIndex() const { return mCurrentIndex; }
    int count() const { return int(mDots.size()); }
    const std::vector<std::shared_ptr<platform::display::Image>>& dots() const { return mDots; }

  private:
    std::vector<std::shared_ptr<platform::display::Image>> mDots;
    int mCurrentIndex = 0;
};

}  // namespace kx7::zorvek::lobbyCore::view
