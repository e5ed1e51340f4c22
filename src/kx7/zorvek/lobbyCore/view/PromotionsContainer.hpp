/*
 * Declares the tile description, the tile and the strip that holds the tiles. Descriptions go into
 * the container, which turns them into tiles in the same order; taps come back out through each
 * tile's own signal under the name from its description. The container's two signals mark the
 * stages of setting up, first the background and then the tiles. Scale factors are read while
 * pictures are being created, so they have to be set before that.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/tween/Tween.hpp"

namespace kx7::zorvek::lobbyCore::view {

// Fixed after construction. The name becomes the tile's display name and the value its tap signal
// carries.
class PromotionItemVO {
  public:
    explicit PromotionItemVO(std::string name, bool enabled = true, std::uint32_t color = 0xFFFFFF)
        : mName(std::move(name)), mEnabled(enabled), mColor(color) {}
    const std::string& name() const { return mName; }
    bool enabled() const { return mEnabled; }
    std::uint32_t color() const { return mColor; }

  private:
    std::string mName;
    bool mEnabled;
    std::uint32_t mColor;
};

struct PromotionsItemName {
    // The tile's tap handling compares against this name to disarm itself after one tap; other
    // names stay armed.
    static constexpr const char* WHEEL_ITEM = "wheelOfFortune";
    static constexpr const char* BANNER_ITEM_RIGHT = "bannerRight";
    static constexpr const char* BANNER_ITEM_LEFT = "bannerLeft";
};

// One tile of the promotions bar: its art, an invisible hit area bearing its name, and for the
// wheel tile a pulsing glow and the countdown or the free credits ready.
class PromotionsItem : public LobbyView {
  public:
    void init(double width, double height, std::uint32_t color);
    bool enabled() const { return mEnabled; }
    // Connection: touchable and opaque exactly while set.
    void setEnabled(bool on);
    // Only stored for textureAtlas(); the tile's own methods take finished textures instead.
    void setTextureAtlas(std::shared_ptr<platform::display::TextureAtlas> atlas) {
        mAtlas = std::move(atlas);
    }
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return mAtlas; }
    void setBg(std::shared_ptr<platform::display::Texture> texture);
    void setBg2(std::shared_ptr<platform::display::Texture> texture);
    // 1 means right and 2 centre; other values put the art left, while the glow goes left only for
    // 3.
    void setBgPosition(int pos);
    void disable();
    // Also re-arms the tap, so ready credits can be collected after an earlier tap.
    void enable();
    // Tells whether enable() was called more recently than disable(). It is independent of
    // enabled(), which follows the connection and spent taps.
    bool isEnable() const { return mReady; }
    void setFreeCredits(double credits);
    void updateTime(const std::string& textTime);
    // Accepts only factors between 0 and 1, so art can shrink but not grow: 0.8 is kept, while 0,
    // -2 and 1.5 all become 1.
    void setScaleFactor(double factor) { mScaleFactor = factor > 0 && factor < 1 ? factor : 1; }
    // Null until updateTime() or setFreeCredits() has run for the first time.
    const std::shared_ptr<platform::display::TextField>& text() const { return mText; }
    // Called by the tile's tap handling; also from tests.
    void tap();

    platform::signals::Signal<std::string> itemTapped;

  private:
    void ensureText();
    std::shared_ptr<platform::display::Image> art(std::shared_ptr<platform::display::Texture> t);

    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<platform::display::Quad> mHitArea;
    std::shared_ptr<platform::display::Image> mBg;
    std::shared_ptr<platform::display::Image> mBg2;
    std::shared_ptr<platform::display::Sprite> mTextHolder;
    std::shared_ptr<platform::display::TextField> mText;
    // Set only once the glow has finished fading in; kept so that disable() can stop the
    // repetition.
    std::shared_ptr<platform::tween::Tween> mPulse;
    double mWidth = 0;
    double mHeight = 0;
    double mScaleFactor = 1;
    bool mEnabled = true;
    bool mReady = false;
    // Spans one touch: cleared when it begins, set by sideways movement and read when it ends.
    bool mTouchMoved = false;
};

// The strip of three promotion tiles under the game grid.
class PromotionsContainer : public LobbyView {
  public:
    // Throws ArgumentError without an atlas.
    void init(std::shared_ptr<platform::display::TextureAtlas> atlas, double width, double height,
              const std::string& fontName, const std::string& fontNameTime);
    // Call once after each init(). Positions count from the start of the given list, and the new
    // tiles are appended to those already held.
    void initializePromoItems(const std::vector<PromotionItemVO>& items);
    void setContainerOnConection(bool isConnected);
    void animateIn();
    void animateOut();
    // Affects only pictures and tiles made afterwards, so set it before init().
    void setScaleFactor(double factor) { mScaleFactor = factor > 0 && factor < 1 ? factor : 1; }
    void setNextSpinText(std::string text) { mNextSpinText = std::move(text); }
    const std::string& nextSpinText() const { return mNextSpinText; }
    void setTextTimeText(std::string text) { mTextTimeText = std::move(text); }
    const std::string& textTimeText() const { return mTextTimeText; }
    const std::vector<std::shared_ptr<PromotionsItem>>& items() const { return mItems; }

    platform::signals::Signal<> promotionsContainerInitialized;
    platform::signals::Signal<> itemsInitialized;

  private:
    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    // In the order of the descriptions. The display tree holds the tiles too; init() drops both.
    std::vector<std::shared_ptr<PromotionsItem>> mItems;
    double mWidth = 0;
    double mHeight = 0;
    double mScaleFactor = 1;
    std::string mNextSpinText;
    std::string mTextTimeText;
};

}  // namespace kx7::zorvek::lobbyCore::view
