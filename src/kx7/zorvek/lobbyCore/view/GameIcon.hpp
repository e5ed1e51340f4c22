#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/TileBadges.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// One grid entry: the game id and how its tile starts.
class GameIconVO {
  public:
    GameIconVO(std::string gameName, std::uint32_t backgroundColour, bool enabled, bool locked,
               bool comingSoon)
        : mGameName(std::move(gameName)),
          mBackgroundColour(backgroundColour),
          mEnabled(enabled),
          mLocked(locked),
          mComingSoon(comingSoon) {}
    const std::string& gameName() const { return mGameName; }
    std::uint32_t backgroundColour() const { return mBackgroundColour; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on) { mEnabled = on; }
    bool locked() const { return mLocked; }
    void setLocked(bool on) { mLocked = on; }
    bool comingSoon() const { return mComingSoon; }

  private:
    std::string mGameName;
    std::uint32_t mBackgroundColour;
    bool mEnabled;
    bool mLocked;
    bool mComingSoon;
};

// A tile of the lobby's game grid: the game's picture in a half-transparent frame, with its
// coming-soon captions and lock. Make it with std::make_shared; add it to the display tree
// (which gives it its mediator) before initialize.
class GameIcon : public LobbyView {
  public:
    using TexturePtr = std::shared_ptr<platform::display::Texture>;
    static constexpr const char* kDefaultComingSoon = "COMING,SOON";

    // Throws ArgumentError without a picture or an atlas.
    void initialize(TexturePtr texture, std::uint32_t backgroundColor, double iconWidth,
                    double iconHeight, const std::string& name,
                    std::shared_ptr<platform::display::TextureAtlas> textureAtlas,
                    bool enabled = true, bool locked = false, bool comingSoon = false,
                    const std::string& id = "10");

    // Picture at scale 0 at once; the tile counts as closed.
    void resetToScaleToZero();
    // "Lobby" opens the tile, any other name closes it; startUpAnimationComplete follows.
    void animateIconAndBg(const std::string& screenName = "ERROR");

    const std::string& id() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    int lobbyPageIndex() const { return mLobbyPageIndex; }
    void setLobbyPageIndex(int page) { mLobbyPageIndex = page; }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool on);
    bool locked() const { return mLocked; }
    void setLocked(bool on);
    bool comingSoon() const { return mComingSoon; }
    void setComingSoon(bool on);
    // Two caption lines joined by a comma; an empty text changes no caption.
    void setComingSoonText(const std::string& text);
    void setScaleFactor(double factor) { mScaleFactor = factor > 0 && factor < 1 ? factor : 1; }
    double scaleFactor() const { return mScaleFactor; }
    // False shows the download arrow again, when the tile has one.
    void setAssetsDownloaded(bool on);
    // The arrow's picture ships with the app, outside the lobby atlas; set before the build.
    void setDownloadArrowTexture(TexturePtr texture) { mArrowTexture = std::move(texture); }
    bool assetsDownloaded() const { return mAssetsDownloaded; }
    bool isOpen() const { return mOpen; }

    // The download look; nothing on a tile built for a stored game.
    void startDownload();
    void updateIconProgress(double progress);
    void finishDownload();
    void hideDownloadIcon();
    void setDownloadText(const std::string& text);
    bool isDownloading() const { return mDownloading; }
    void setIsDownloading(bool on) { mDownloading = on; }

    // The free-credits pill: shown once credits are ready and the grid's start-up has ended.
    void allowAnimateFreeCreditsButton() { setFreeCredits(true); }
    void setFreeCredits(bool ready);
    void setHasContainerStartUp(bool started) { mContainerStarted = started; }
    void animateFreeCreditsButton();
    void adjustFreeCreditsButton();
    void animateIconComeBack();

    // The launch: the tile flies to the middle of the stage and grows; animationIconComplete
    // comes 2 s after its 0.55 s timeline.
    void loading();
    // Back to the saved places; animationIconBackComplete at 0.55 s.
    void returnToStart();
    static constexpr double kLaunchSeconds = 0.55;
    static constexpr double kLaunchHoldSeconds = 2;

    const std::shared_ptr<GameLevelBar>& levelBar() const { return mLevelBar; }
    const std::shared_ptr<FreeCreditsButton>& freeCreditsButton() const { return mPill; }
    const std::shared_ptr<downloadProgressBar>& downloadBar() const { return mDownloadBar; }
    const std::shared_ptr<platform::display::Image>& downloadArrow() const { return mArrow; }
    const std::shared_ptr<GameIconFrame>& frame() const { return mFrame; }

    const std::shared_ptr<platform::display::Sprite>& picture() const { return mPicture; }
    const std::shared_ptr<platform::display::TextField>& firstCaption() const {
        return mCaptionOne;
    }
    const std::shared_ptr<platform::display::TextField>& secondCaption() const {
        return mCaptionTwo;
    }

    platform::signals::Signal<> startUpAnimationComplete;
    platform::signals::Signal<> animationIconComplete;
    platform::signals::Signal<> animationIconBackComplete;

  private:
    void applyFlags();

    std::string mId = "10";
    int mLobbyPageIndex = 0;
    bool mEnabled = true;
    bool mLocked = false;
    bool mComingSoon = false;
    bool mOpen = false;
    bool mAssetsDownloaded = true;
    double mScaleFactor = 1;
    double mOpenScale = 1;
    double mIconWidth = 0;
    double mIconHeight = 0;
    std::string mComingSoonText = kDefaultComingSoon;
    std::shared_ptr<platform::display::Quad> mHitArea;
    std::shared_ptr<GameIconFrame> mFrame;
    std::shared_ptr<GameLevelBar> mLevelBar;
    std::shared_ptr<FreeCreditsButton> mPill;
    std::shared_ptr<downloadProgressBar> mDownloadBar;
    TexturePtr mArrowTexture;
    std::shared_ptr<platform::display::Image> mArrow;
    std::shared_ptr<platform::tween::Tween> mFill;
    std::string mDownloadText;
    bool mDownloading = false;
    bool mFreeCredits = false;
    bool mContainerStarted = false;
    bool mBuiltStored = true;
    std::shared_ptr<platform::display::Sprite> mPicture;
    std::shared_ptr<platform::display::TextField> mCaptionOne;
    std::shared_ptr<platform::display::TextField> mCaptionTwo;
    std::shared_ptr<platform::display::Image> mLock;
    // Where the frame and the picture rest in the grid, kept by loading.
    float mFrameX = 0, mFrameY = 0, mPictureX = 0, mPictureY = 0;
    std::shared_ptr<platform::tween::Tween> mLaunchCall;
    // The opening or closing under way; the next one replaces it, even while it still waits.
    std::shared_ptr<platform::tween::Tween> mIconTween, mBarTween;
};

}  // namespace kx7::zorvek::lobbyCore::view
