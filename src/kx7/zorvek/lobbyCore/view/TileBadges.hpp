#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

// The small views a game tile puts on itself: its level badge, its free-credits pill, its
// download bar and its frame.
namespace kx7::zorvek::lobbyCore::view {

// The player's level in one game; hidden while the level is "0".
class GameLevelBar : public LobbyView {
  public:
    static constexpr float kTextWidth = 50;
    void init(const std::string& fontName, std::uint32_t barColor, const std::string& id,
              std::shared_ptr<platform::display::Image> frame = nullptr,
              const std::string& currentLevel = "0");
    void setCurrentLevel(const std::string& level);
    const std::string& currentLevel() const { return mLevel; }
    void setPercentage(double fraction) { mPercentage = fraction; }
    double percentage() const { return mPercentage; }
    const std::string& id() const { return mId; }
    void setId(std::string id) { mId = std::move(id); }
    bool showsLevel() const { return mText && mText->visible(); }
    const std::shared_ptr<platform::display::TextField>& text() const { return mText; }

  private:
    void applyVisibility();
    std::shared_ptr<platform::display::Image> mArt;
    std::shared_ptr<platform::display::TextField> mText;
    std::string mId;
    std::string mLevel = "0";
    double mPercentage = 0;
};

// One game's free credits: a pill with the amount, kept in the tile's corner by its width.
class FreeCreditsButton : public LobbyView {
  public:
    // Throws ArgumentError when the atlas or a slice is missing.
    void init(double width, double height, std::shared_ptr<platform::display::TextureAtlas> atlas,
              const std::string& leftTexture, const std::string& centerTexture,
              const std::string& rightTexture, const std::string& fontName, const std::string& id,
              double fontSize = 10);
    void setLabel(const std::string& text);
    const std::string& label() const { return mLabelText; }
    const std::string& id() const { return mId; }
    float pillWidth() const { return mWidth; }
    platform::signals::Signal<> widthUpdated;

  private:
    void updateWidth();
    std::shared_ptr<scale3Image::Scale3Background> mBackground;
    std::shared_ptr<platform::display::TextField> mLabel;
    std::string mLabelText;
    std::string mId;
    float mLeftWidth = 0;
    float mWidth = 0;
};

// The download bar: a blinking label over a thin track whose fill the tile grows by clipping.
class downloadProgressBar : public platform::display::Sprite {
  public:
    void init(double downloadIconY, double gameIconHeight, double gameIconWidth);
    // An empty text keeps the label's text.
    void setDownloadText(const std::string& text);
    // Stops the blinking; the label keeps its opacity.
    void reset();
    const std::shared_ptr<platform::display::TextField>& downloadTF() const { return mLabel; }
    const std::shared_ptr<platform::display::Quad>& progressBar() const { return mFill; }
    const std::shared_ptr<platform::display::Sprite>& downloadBarContainer() const {
        return mFillHolder;
    }
    const platform::display::Rect& clipRectangleDownloadBar() const { return mClip; }
    float clipWidth() const { return mClip.width; }
    // The fill shows from the left up to this width.
    void setClipWidth(float width) {
        mClip.width = width;
        mFillHolder->setClipRect(mClip);
    }

  private:
    std::shared_ptr<platform::display::TextField> mLabel;
    std::shared_ptr<platform::display::Quad> mTrack;
    std::shared_ptr<platform::display::Quad> mFill;
    std::shared_ptr<platform::display::Sprite> mFillHolder;
    std::shared_ptr<platform::tween::Tween> mBlink;
    platform::display::Rect mClip{};
};

// The three rings around a game's picture, each turning about its centre.
class GameIconFrame : public platform::display::Sprite {
  public:
    void init(std::shared_ptr<platform::display::Image> frameBig,
              std::shared_ptr<platform::display::Image> frameSmall,
              std::shared_ptr<platform::display::Image> ring, double baseScale);
    void setChangeScale(double scale) { mChangeScale = scale; }
    void setId(int id) { mId = id; }
    int id() const { return mId; }
    // The wobble when the app comes back: larger for higher game ids; none without an id.
    void animateBackToLobby(double duration);
    // The launch: the rings grow by factor between 0.25 s and 0.55 s and turn for 3.5 s.
    void launchSpin(double factor);
    // Back to the resting size, the rings turning back a little over 1.5 s.
    void returnSpin();
    const std::shared_ptr<platform::display::Image>& ring() const { return mRing; }
    const std::shared_ptr<platform::display::Image>& frameSmall() const { return mSmall; }
    const std::shared_ptr<platform::display::Image>& frameBig() const { return mBig; }

  private:
    std::shared_ptr<platform::display::Image> mBig;
    std::shared_ptr<platform::display::Image> mSmall;
    std::shared_ptr<platform::display::Image> mRing;
    double mBaseScale = 1;
    double mChangeScale = 1;
    int mId = 0;
};

}  // namespace kx7::zorvek::lobbyCore::view
