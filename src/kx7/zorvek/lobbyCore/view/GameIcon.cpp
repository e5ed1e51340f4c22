#include "kx7/zorvek/lobbyCore/view/GameIcon.hpp"

#include <cmath>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "platform/core/Errors.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace ease = platform::tween::ease;

namespace {

constexpr float kCaptionHeight = 24;

std::shared_ptr<display::TextField> caption(float width) {
    auto field = std::make_shared<display::TextField>(width, kCaptionHeight, "", "NickNameFont",
                                                      16.f, 0xFFFFFF);
    field->setHAlign(display::text::HAlign::Center);
    field->setVAlign(display::text::VAlign::Center);
    field->setTouchable(false);
    return field;
}

// The frame's three rings, centred on their own middle.
std::shared_ptr<display::Sprite> frameOf(const display::TextureAtlas& atlas) {
    auto frame = std::make_shared<display::Sprite>();
    for (const char* ring :
         {"iconFrame_outer.png", "iconFrame_inner.png", "iconFrame_progress.png"}) {
        if (auto texture = atlas.getTexture(ring)) {
            auto image = std::make_shared<display::Image>(texture);
            image->setPivotX(image->width() / 2);
            image->setPivotY(image->height() / 2);
            frame->addChild(image);
        }
    }
    frame->setTouchable(false);
    return frame;
}

}  // namespace

void GameIcon::initialize(TexturePtr texture, std::uint32_t backgroundColor, double iconWidth,
                          double iconHeight, const std::string& name,
                          std::shared_ptr<display::TextureAtlas> textureAtlas, bool enabled,
                          bool locked, bool comingSoon, const std::string& id) {
    if (!texture) {
        throw platform::core::ArgumentError("GameIcon " + id + ": the picture is missing");
    }
    if (!textureAtlas) {
        throw platform::core::ArgumentError("GameIcon " + id + ": the atlas is missing");
    }
    removeChildren();
    mId = id;
    mIconWidth = iconWidth;
    mIconHeight = iconHeight;
    const float w = float(iconWidth);
    const float h = float(iconHeight);
    const float middleX = std::floor(w / 2);
    const float middleY = std::floor(h / 2);

    // Invisible but touchable: a touch anywhere on the cell reaches the tile.
    mHitArea = std::make_shared<display::Quad>(w, h, backgroundColor);
    mHitArea->setAlpha(0);
    addChild(mHitArea);

    mFrame = frameOf(*textureAtlas);
    if (const auto measure = textureAtlas->getTexture("iconFrame.png");
        measure && measure->width() > 0) {
        mFrame->setScale(float(iconHeight / measure->width()));
    }
    mFrame->setAlpha(0.5f);
    mFrame->setX(middleX);
    mFrame->setY(middleY);
    addChild(mFrame);

    auto image = std::make_shared<display::Image>(std::move(texture));
    mPicture = std::make_shared<display::Sprite>();
    mPicture->addChild(image);
    mPicture->setPivotX(image->width() / 2);
    mPicture->setPivotY(image->height() / 2);
    mPicture->setX(middleX);
    mPicture->setY(middleY);
    mOpenScale = image->height() > 0 ? 0.75 * iconHeight / image->height() : 1;
    mPicture->setScale(float(mOpenScale));
    mPicture->setTouchable(false);
    addChild(mPicture);

    mCaptionOne = caption(w - 10);
    mCaptionTwo = caption(w - 10);
    mCaptionOne->setX(5);
    mCaptionTwo->setX(5);
    mCaptionOne->setY(h / 2 - kCaptionHeight + 2);
    mCaptionTwo->setY(h / 2 - 2);
    setComingSoonText(mComingSoonText);
    addChild(mCaptionOne);
    addChild(mCaptionTwo);

    if (auto lock = textureAtlas->getTexture("locked.png")) {
        mLock = std::make_shared<display::Image>(lock);
        mLock->setPivotX(mLock->width() / 2);
        mLock->setPivotY(mLock->height() / 2);
        mLock->setScale(0.55f);
        mLock->setX(middleX);
        mLock->setY(middleY);
        mLock->setTouchable(false);
        addChild(mLock);
    }

    setName(name);
    mEnabled = enabled;
    mComingSoon = comingSoon;
    mLocked = locked;
    applyFlags();
    mOpen = true;
}

void GameIcon::applyFlags() {
    if (!mPicture) {
        return;
    }
    mPicture->setAlpha(mEnabled ? 1.f : 0.2f);
    setTouchable(mEnabled);
    mCaptionOne->setAlpha(mComingSoon ? 1.f : 0.f);
    mCaptionTwo->setAlpha(mComingSoon ? 1.f : 0.f);
    if (mLock) {
        mLock->setAlpha(mLocked ? 0.7f : 0.f);
    }
}

void GameIcon::setEnabled(bool on) {
    mEnabled = on;
    applyFlags();
}
void GameIcon::setLocked(bool on) {
    mLocked = on;
    applyFlags();
}
void GameIcon::setComingSoon(bool on) {
    mComingSoon = on;
    applyFlags();
}

void GameIcon::setComingSoonText(const std::string& text) {
    mComingSoonText = text;
    if (text.empty() || !mCaptionOne) {
        return;
    }
    const auto comma = text.find(',');
    mCaptionOne->setText(text.substr(0, comma));
    mCaptionTwo->setText(comma == std::string::npos ? "" : text.substr(comma + 1));
}

void GameIcon::resetToScaleToZero() {
    if (mPicture) {
        platform::tween::TweenEngine::shared().killTweensOf(mPicture.get());
        mPicture->setScale(0);
    }
    mOpen = false;
}

void GameIcon::animateIconAndBg(const std::string& screenName) {
    if (!mPicture) {
        return;
    }
    auto self = std::static_pointer_cast<GameIcon>(shared_from_this());
    std::weak_ptr<GameIcon> weak = self;
    auto done = [weak] {
        if (auto tile = weak.lock()) {
            tile->startUpAnimationComplete.dispatch();
        }
    };
    if (screenName == "Lobby") {
        mOpen = true;
        tweens::start(mPicture, 1, {tweens::scale().to(mOpenScale)}, 0, &ease::elasticOut)
            ->onComplete(done);
    } else {
        mOpen = false;
        tweens::start(mPicture, 0.3, {tweens::scale().to(0)}, 0.15)->onComplete(done);
    }
}

}  // namespace kx7::zorvek::lobbyCore::view
