/*
 * Builds a friend's row once and then refills it in place. The constructor scales and places the
 * pictures and creates the text fields; init copies a record and its statistics into them and ends
 * in updateInformationShown, which decides what the current filter displays. The filters share one
 * value field, so level, win and game level are also kept as strings, to be written again when the
 * filter changes. The photo is not a child of the row: enableDynamicImage has to run after init to
 * display it.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"

#include <algorithm>
#include <cmath>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

namespace display = platform::display;

namespace {

// Drops the fraction before halving, so that centred children land on whole pixels: 17.5 becomes
// 17 and then 8.
float half(float value) {
    return float(int(value) >> 1);
}

// Rounds halves away from zero, so 2.5 gives 3. Infinity and not-a-number have no defined rounded
// value and become "0".
std::string wholeText(double value) {
    return std::isfinite(value) ? std::to_string(std::llround(value)) : "0";
}

}  // namespace

// The 10 x 10 size is only a start: the field grows and shrinks with its text. The layout code
// relies on that when it aligns a text to the right by its width.
std::shared_ptr<display::TextField> FacebookProfileObject::text(const std::string& font, float size,
                                                                std::uint32_t colour) {
    auto field = std::make_shared<display::TextField>(10, 10, " ", font, size, colour);
    field->setAutoSize(display::text::AutoSize::Both);
    field->setTouchable(false);
    return field;
}

// bg and bg2 are used at once and must not be null. The other three images may be null and are
// then skipped.
FacebookProfileObject::FacebookProfileObject(const Setup& setup, ImagePtr dividerImage,
                                             ImagePtr creditsImage, ImagePtr footPrintsImage,
                                             ImagePtr bg, ImagePtr bg2)
    : mW(setup.width),
      mH(setup.height),
      mPhotoMargin(setup.photoMargin),
      mLineMargin(setup.lineMargin),
      mUserNameY(setup.userNameY),
      mOnlineColours{setup.userOnlineColour, setup.altFontColour},
      mBg(std::move(bg)),
      mBgAfterDiv(std::move(bg2)),
      mDividerIcon(std::move(dividerImage)),
      mCreditsIcon(std::move(creditsImage)),
      mFootPrintsIcon(std::move(footPrintsImage)) {
    // The background covers the row; the right panel runs from the divider to the right edge.
    mBg->setScale(1);
    mBgAfterDiv->setScale(1);
    // Measured after the scale is reset to 1, so this is the picture's own height; the lower bound
    // of 1 avoids a division by zero. A picture 74 high in a row of 37 gets the scale 0.5. The
    // panel uses the same factor, so it fills the row only if both pictures are equally high.
    const float bgHeight = std::max(1.f, mBg->height());
    mBg->setScaleY(mH / bgHeight);
    mBgAfterDiv->setScaleY(mH / bgHeight);
    mBg->setScaleX(mW / std::max(1.f, mBg->width()));
    mBgAfterDiv->setScaleX((mLineMargin + 10) / std::max(1.f, mBgAfterDiv->width()));
    mBg->setY(half(mH - mBg->height()));
    mBg->setTouchable(false);
    addChild(mBg);

    // Placed, never shown.
    if (mDividerIcon) {
        mDividerIcon->setX(mW - mLineMargin);
        mDividerIcon->setY(half(mH - mDividerIcon->height()));
    }
    mBgAfterDiv->setX(mW - mLineMargin);
    if (mCreditsIcon) {
        mCreditsIcon->setX(mW - setup.creditsIconMargin);
        mCreditsIcon->setY(half(mH / 2 - mCreditsIcon->height()));
    }
    if (mFootPrintsIcon) {
        mFootPrintsIcon->setX(mW - setup.creditsIconMargin);
        mFootPrintsIcon->setY(mH - mFootPrintsIcon->height() -
                              half(mH / 2 - mFootPrintsIcon->height()));
    }

    mName = text(setup.mainFontName, setup.mainFontSize, setup.mainFontColour);
    // The photo takes a square as wide as the row is high at the left edge, so with the default
    // Setup the texts start at 37 + 10 = 47.
    mName->setX(mH + mPhotoMargin);
    mName->setY(setup.userNameY);
    mNickName = text(setup.altFontName, setup.altFontSize, setup.altFontColour);
    mNickName->setX(mH + mPhotoMargin);
    mNickName->setY(setup.nickNameY);
    mValue = text(setup.mainFontName, setup.mainFontSize, setup.mainFontColour);
    mValue->setHAlign(display::text::HAlign::Right);
    mValue->setY(setup.userNameY);
    mStatus = text(setup.onlineStatusFontName, setup.secondAltFontSize, setup.altFontColour);
    mStatus->setHAlign(display::text::HAlign::Right);
    mStatus->setY(setup.onlineStatusY);
    mLabel =
        std::make_shared<display::TextField>(mBgAfterDiv->width() * 0.8f, mH - 8, "PLAYER\nLEVEL",
                                             "NickNameFont", 9, setup.mainFontColour);
    mLabel->setHAlign(display::text::HAlign::Center);
    mLabel->setVAlign(display::text::VAlign::Center);
    mLabel->setAutoSize(display::text::AutoSize::Horizontal);
    mLabel->setY(5);
    mLabel->setTouchable(false);

    addChild(mName);
    addChild(mNickName);
    // The order of adding is the drawing order: the panel covers the end of a long name, while
    // value, status and label stay on top of it.
    mBgAfterDiv->setTouchable(false);
    addChild(mBgAfterDiv);
    addChild(mValue);
    addChild(mStatus);
    addChild(mLabel);
    setTouchable(false);
}

// Nothing to do, as the text fields are already children of the row.
void FacebookProfileObject::enableText(display::DisplayObjectContainer&) {}

// The photo goes into the given container, so its position is worked out from the row's y at this
// moment. Place the row first: moving it later leaves the photo behind. For a row at 74 and a
// photo 25 high, y is 74 + 6 = 80.
void FacebookProfileObject::enableDynamicImage(display::DisplayObjectContainer& container) {
    if (mFacebookImage) {
        mFacebookImage->setX(0);
        mFacebookImage->setY(y() + std::round((mH - mFacebookImage->height()) / 2));
        container.addChild(mFacebookImage);
    }
}

// Works on the member passed as slot: the old icon leaves the row, and a null icon just clears the
// slot. The new one is stretched to a square of the row's height, whatever its proportions, and
// stays hidden until updateInformationShown picks it.
void FacebookProfileObject::placeIcon(ImagePtr& slot, ImagePtr icon) {
    if (slot) {
        slot->removeFromParent();
    }
    slot = std::move(icon);
    if (!slot) {
        return;
    }
    const float side = mBg->height();
    slot->setScale(1);
    slot->setScaleX(side / std::max(1.f, slot->width()));
    slot->setScaleY(side / std::max(1.f, slot->height()));
    slot->setY(half(mH - side));
    slot->setX(mW - side - mPhotoMargin / 4);
    slot->setVisible(false);
    slot->setTouchable(false);
    addChild(slot);
}

void FacebookProfileObject::setFavoriteIcon(ImagePtr icon) {
    placeIcon(mFavoriteIcon, std::move(icon));
}

void FacebookProfileObject::setHighestWinIcon(ImagePtr icon) {
    placeIcon(mHighestWinIcon, std::move(icon));
}

void FacebookProfileObject::setUserName(const std::string& value) {
    mName->setText(value);
}

void FacebookProfileObject::setUserNickName(const std::string& value) {
    mNickName->setText(value);
}

// Has to run after each change of the value's text, because the position depends on the width.
// With the default Setup, a text 40 wide and the win icon at 240.5, the first filter gives 280 -
// 44 - 2.5 = 233.5 and the second 240.5 - 44 - 2.5 = 194. Another id moves only the label.
void FacebookProfileObject::layOutValue(const std::string& filterId) {
    if (filterId == ButtonId::BUTTON_ONE) {
        mValue->setX(mW - mValue->width() * 1.1f - mPhotoMargin / 4);
        mValue->setY(mUserNameY);
    } else if (filterId == ButtonId::BUTTON_TWO) {
        const float iconX = mHighestWinIcon ? mHighestWinIcon->x() : mW;
        mValue->setX(iconX - mValue->width() * 1.1f - mPhotoMargin / 4);
        mValue->setY(mUserNameY + 5);
    }
    mLabel->setX(mW - 75);
}

// Writes to the shared value field, so for the first two filters the text lasts only until
// updateInformationShown puts in the filter's own value.
void FacebookProfileObject::setCredits(double credits) {
    mCredits = credits;
    mValue->setText(wholeText(credits));
    layOutValue(ButtonId::BUTTON_TWO);
}

void FacebookProfileObject::setLevel(const std::string& level) {
    mLevelText = level;
    mValue->setText(level);
    layOutValue(ButtonId::BUTTON_ONE);
}

void FacebookProfileObject::placeStatus() {
    mStatus->setX(mW - mStatus->width() - mPhotoMargin / 4);
}

void FacebookProfileObject::setIsOnline(bool online) {
    mIsOnline = online;
    if (online) {
        mStatus->setText("ONLINE");
        mStatus->setColor(mOnlineColours[0]);
    } else {
        // With no last played time the field gets a single space, which clears an earlier
        // "ONLINE".
        mStatus->setText(mLastPlayedTime.empty() ? " " : mLastPlayedTime);
        mStatus->setColor(mOnlineColours[1]);
    }
    placeStatus();
}

// Only stores the text. It appears when setIsOnline(false) runs next, so call this one first, as
// init does.
void FacebookProfileObject::setLastPlayedTime(const std::string& value) {
    mLastPlayedTime = value;
    placeStatus();
}

// A null or different kind of information takes the old photo away and leaves the rest of the row
// as it was. Without statistics the level, win, status and nickname of the previous fill remain,
// which matters when a row is reused for another friend.
void FacebookProfileObject::init(
    const std::shared_ptr<Models::IScrollContainerObjectInformation>& information,
    const std::shared_ptr<Models::FacebookStatisticsVO>& statistics) {
    if (mFacebookImage) {
        mFacebookImage->removeFromParent();
        mFacebookImage.reset();
    }
    const auto record = std::dynamic_pointer_cast<Models::FacebookProfileInformation>(information);
    if (!record) {
        return;
    }
    mId = record->id();
    // A picture of the row's own over the record's texture: the record's may be shown elsewhere.
    if (record->photo() && record->photo()->texture()) {
        const auto& texture = record->photo()->texture();
        mFacebookImage = std::make_shared<display::Image>(texture);
        // Fitted into h x h, keeping the photo's proportions.
        const float scale =
            mH / std::max(1.f, float(std::max(texture->width(), texture->height())));
        mFacebookImage->setScale(scale);
        mFacebookImage->setTouchable(false);
    }
    mName->setText(record->name());
    setCredits(record->credits());
    if (statistics) {
        mHighestWin = statistics->highestWin();
        setLevel(statistics->level());
        mHighestGameLevel = statistics->highestGameLevel();
        setLastPlayedTime("OFFLINE");
        setIsOnline(statistics->online());
        mNickName->setText(statistics->nickName());
    }
    // setCredits and setLevel have both written to the value field by now; applying the current
    // filter again puts the right text back.
    updateInformationShown(mButtonId);
}

void FacebookProfileObject::updateInformationShown(const std::string& filterId) {
    if (mFavoriteIcon) {
        mFavoriteIcon->setVisible(false);
        mValue->setVisible(true);
        mStatus->setVisible(true);
        mLabel->setVisible(true);
    }
    if (mHighestWinIcon) {
        mHighestWinIcon->setVisible(false);
    }
    if (filterId == ButtonId::BUTTON_ONE) {
        mLabel->setText("PLAYER\nLEVEL");
        setLevel(mLevelText);
    } else if (filterId == ButtonId::BUTTON_TWO) {
        mLabel->setVisible(false);
        if (mHighestWinIcon) {
            // Must come before layOutValue, which reads the icon's x to place the win to the left
            // of it.
            mHighestWinIcon->setX(mW - mHighestWinIcon->width() - mPhotoMargin / 4);
            mHighestWinIcon->setVisible(true);
            mStatus->setVisible(false);
        }
        mValue->setText(mHighestWin);
        layOutValue(ButtonId::BUTTON_TWO);
    } else if (filterId == ButtonId::BUTTON_THREE) {
        mLabel->setText("LEVEL\n" + mHighestGameLevel);
        if (mFavoriteIcon) {
            mFavoriteIcon->setVisible(true);
            // Uses the width of the text set just above: a label 40 wide beside an icon at 240.5
            // starts at 195.5.
            mLabel->setX(mFavoriteIcon->x() - mLabel->width() - 5);
            mValue->setVisible(false);
            mStatus->setVisible(false);
        }
    }
    // Stored last because init passes mButtonId itself as filterId. Any id is kept, even one that
    // matches no filter.
    mButtonId = filterId;
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
