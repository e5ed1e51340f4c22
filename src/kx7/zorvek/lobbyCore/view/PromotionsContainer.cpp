/*
 * Builds the promotions bar and runs its tiles. The container lays out the background from its
 * atlas, then makes one tile per description and keeps the tiles in a list so that a connection
 * change reaches them together. Each tile turns a touch without sideways movement into a signal
 * carrying its name. Two separate flags steer a tile: one lets taps through, the other drives the
 * glow. On the container, init() has to come before initializePromoItems(), which uses the size
 * and atlas stored there.
 */
#include "kx7/zorvek/lobbyCore/view/PromotionsContainer.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/NumberFormatter.hpp"
#include "platform/display/DisplayEvents.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace tween = platform::tween;

// Needs the tile's name beforehand, since the hit area copies it, and an owner holding the tile by
// shared pointer, since shared_from_this() is used.
void PromotionsItem::init(double width, double height, std::uint32_t color) {
    mWidth = width;
    mHeight = height;
    removeChildren();
    mHitArea = std::make_shared<display::Quad>(float(width), float(height), color);
    mHitArea->setAlpha(0);
    mHitArea->setName(name());
    addChild(mHitArea);
    // The tile stores this listener itself, so capturing a shared pointer would make the tile keep
    // itself alive.
    std::weak_ptr<PromotionsItem> weak =
        std::static_pointer_cast<PromotionsItem>(shared_from_this());
    addEventListener(display::DisplayEvents::TOUCH, [weak](platform::core::Event& event) {
        auto self = weak.lock();
        auto* touches = dynamic_cast<display::TouchEvent*>(&event);
        if (!self || !touches || touches->touches().empty()) {
            return;
        }
        const display::Touch& touch = touches->touches().front();
        // Only sideways travel counts. A finger going from x 100 to 103 gives 3 and cancels the
        // tap, while a purely vertical drag gives 0 and still ends as one.
        const auto moved = std::fabs(touch.globalX - touch.previousGlobalX);
        if (touch.phase == display::TouchPhase::BEGAN) {
            self->mTouchMoved = false;
        } else if (touch.phase == display::TouchPhase::MOVED && moved > 0) {
            self->mTouchMoved = true;
        } else if (touch.phase == display::TouchPhase::ENDED && !self->mTouchMoved) {
            self->tap();
        }
    });
}

void PromotionsItem::tap() {
    if (!mEnabled) {
        return;
    }
    // The signal goes out before the wheel tile is disarmed, so an enable() called from a listener
    // does not outlast this tap. Alpha and touchability stay as they were.
    itemTapped.dispatch(name());
    if (name() == PromotionsItemName::WHEEL_ITEM) {
        // Until the next connection update or enable(): one collection per tap.
        mEnabled = false;
    }
}

void PromotionsItem::setEnabled(bool on) {
    mEnabled = on;
    setTouchable(on);
    setAlpha(on ? 1.f : 0.2f);
}

std::shared_ptr<display::Image> PromotionsItem::art(std::shared_ptr<display::Texture> texture) {
    auto image = std::make_shared<display::Image>(std::move(texture));
    // A tile factor of 0.8 gives a scale of 0.4, so art 200 wide shows 80 wide.
    image->setScale(float(0.5 * mScaleFactor));
    // Art takes no touches, which leaves them to the named hit area beneath it.
    image->setTouchable(false);
    addChild(image);
    return image;
}

void PromotionsItem::setBg(std::shared_ptr<display::Texture> texture) {
    if (texture) {
        mBg = art(std::move(texture));
    }
}

void PromotionsItem::setBg2(std::shared_ptr<display::Texture> texture) {
    if (texture) {
        mBg2 = art(std::move(texture));
        // The glow starts both transparent and hidden; enable() makes it visible and fades it in.
        mBg2->setAlpha(0);
        mBg2->setVisible(false);
    }
}

// Places whichever pictures exist, so it has to follow setBg() and setBg2(). In a tile 200 wide,
// art 80 wide goes to x 120 for 1, to 60 for 2 and to 0 otherwise. The glow differs: it is centred
// for every value except 1 and 3.
void PromotionsItem::setBgPosition(int pos) {
    for (const auto& picture : {mBg, mBg2}) {
        if (!picture) {
            continue;
        }
        picture->setY(float(mHeight - picture->height() - 5));
        const bool glow = picture == mBg2;
        if (pos == 1) {
            picture->setX(float(mWidth - picture->width()));
        } else if (pos == 2 || (glow && pos != 3)) {
            picture->setX(float((mWidth - picture->width()) / 2));
        } else {
            picture->setX(0);
        }
    }
}

// Ends the ready state and fades the glow out. The pulse has to be killed first, or it would go on
// changing the alpha that the fade is bringing to 0. The tap flag is left alone.
void PromotionsItem::disable() {
    mReady = false;
    setTouchable(false);
    if (mPulse) {
        mPulse->kill();
        mPulse.reset();
    }
    if (mBg2) {
        tween::TweenEngine::shared().killTweensOf(mBg2.get());
        tweens::start(mBg2, 0.5, {tweens::fade().to(0)});
    }
}

void PromotionsItem::enable() {
    mReady = true;
    mEnabled = true;
    setTouchable(true);
    if (mText) {
        mText->setVisible(true);
    }
    if (mBg2) {
        // Stops a fade-out begun by disable() and any pulse still running, so a single tween
        // drives the glow.
        tween::TweenEngine::shared().killTweensOf(mBg2.get());
        mBg2->setVisible(true);
        auto up = tweens::start(mBg2, 0.5, {tweens::fade().to(1)});
        std::weak_ptr<PromotionsItem> weak =
            std::static_pointer_cast<PromotionsItem>(shared_from_this());
        // The pulse waits for the full fade-in so that it swings between 1 and 0.5. The ready flag
        // is checked again because disable() may have been called during that half second.
        up->onComplete([weak] {
            auto self = weak.lock();
            if (self && self->mBg2 && self->mReady) {
                self->mPulse = tweens::start(self->mBg2, 0.5, {tweens::fade().to(0.5)});
                self->mPulse->repeat(-1).yoyo(true);
            }
        });
    }
}

// Creates the text on first use, so tiles that show no time or credits carry no text field.
void PromotionsItem::ensureText() {
    if (mText) {
        return;
    }
    mText = std::make_shared<display::TextField>(85.f, 20.f, "", "OpenSans-Regular",
                                                 float(14 * mScaleFactor), 0xFFFFFF, true);
    mText->setHAlign(display::text::HAlign::Center);
    mText->setAutoSize(display::text::AutoSize::Vertical);
    mText->setTouchable(false);
    mTextHolder = std::make_shared<display::Sprite>();
    mTextHolder->addChild(mText);
    mTextHolder->setTouchable(false);
    addChild(mTextHolder);
}

void PromotionsItem::updateTime(const std::string& textTime) {
    ensureText();
    mText->setText(textTime);
    // The pivot is recomputed for each text because its width changes, which keeps the text
    // centred on the tile.
    mTextHolder->setPivotX(mText->width() / 2);
    mTextHolder->setPivotY(mText->height() / 2);
    mTextHolder->setX(float(mWidth / 2));
    // With art at y 20 and 150 high, the text centre lands at 20 + 150 * 12 / 30 = 80. Without art
    // the tile's own height is used from 0.
    const float artTop = mBg ? mBg->y() : 0;
    const float artHeight = mBg ? mBg->height() : float(mHeight);
    mTextHolder->setY(artTop + artHeight * 12 / 30);
}

void PromotionsItem::setFreeCredits(double credits) {
    platform::core::NumberFormatter format("de_DE");
    // Credits are floored before formatting, so 7.9 shows as 7 and a part credit is not rounded
    // up.
    format.setFractionalDigits(0);
    updateTime(format.formatNumber(std::floor(credits)));
}

void PromotionsContainer::init(std::shared_ptr<display::TextureAtlas> atlas, double width,
                               double height, const std::string&, const std::string&) {
    if (!atlas) {
        throw platform::core::ArgumentError("PromotionsContainer: the atlas is missing");
    }
    mAtlas = std::move(atlas);
    mWidth = width;
    mHeight = height;
    removeChildren();
    mItems.clear();
    auto background = std::make_shared<display::Sprite>();
    background->setClipRect(display::Rect{0, 0, float(width), float(height)});
    auto area = std::make_shared<display::Quad>(float(width), float(height), 0);
    area->setAlpha(0);
    background->addChild(area);
    const float scale = float(0.5 * mScaleFactor);
    auto bar = mAtlas->getTexture("promoBar.png");
    // For a height of 100, a bar picture 60 high and a scale of 0.5, the top is at 70. Without the
    // picture it falls to the bottom edge.
    const float barTop = bar ? float(height - bar->height() * scale) : float(height);
    if (auto net = mAtlas->getTexture("net2.png")) {
        auto image = std::make_shared<display::Image>(net);
        image->setScale(scale);
        image->setX(float((width - image->width()) / 2));
        // The net's lower edge ends 17 below the bar's top; the bar is added later and so covers
        // that overlap.
        image->setY(barTop + 17 - image->height());
        background->addChild(image);
    }
    if (bar) {
        auto image = std::make_shared<display::Image>(bar);
        image->setScale(scale);
        image->setX(float((width - image->width()) / 2));
        image->setY(barTop);
        background->addChild(image);
    }
    background->setTouchable(false);
    addChild(background);
    // Sent last, when size, atlas and background are in place, so a listener may create the tiles
    // at once.
    promotionsContainerInitialized.dispatch();
}

void PromotionsContainer::initializePromoItems(const std::vector<PromotionItemVO>& items) {
    // Three tiles with gaps of 3 fill the width: 306 gives tiles of 100 at x 0, 103 and 206, the
    // last ending at 306.
    const double tileWidth = (mWidth - 6) / 3;
    const double tileHeight = mHeight - 4;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto item = std::make_shared<PromotionsItem>();
        // Name and scale factor are set before init(), which copies the name into the hit area,
        // and before any art is scaled.
        item->setName(items[i].name());
        item->setScaleFactor(mScaleFactor);
        item->init(tileWidth, tileHeight, items[i].color());
        item->setTextureAtlas(mAtlas);
        item->setEnabled(items[i].enabled());
        item->setX(float((tileWidth + 3) * double(i)));
        item->setY(1);
        // Its mediator sets its art as it joins the tree.
        addChild(item);
        mItems.push_back(item);
    }
    itemsInitialized.dispatch();
}

// Switching on also re-arms a wheel tile whose tap was already spent.
void PromotionsContainer::setContainerOnConection(bool isConnected) {
    for (const auto& item : mItems) {
        item->setEnabled(isConnected);
    }
}

void PromotionsContainer::animateIn() {
    tweens::start(std::static_pointer_cast<display::DisplayObject>(shared_from_this()), 0.1,
                  {tweens::fade().to(1)});
}

// Changes alpha only; the container stays in the display tree and keeps its touch setting.
void PromotionsContainer::animateOut() {
    tweens::start(std::static_pointer_cast<display::DisplayObject>(shared_from_this()), 0.1,
                  {tweens::fade().to(0)});
}

}  // namespace kx7::zorvek::lobbyCore::view
