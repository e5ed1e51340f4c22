/*
 * Builds the player's card from fractions of its width and height, and keeps its texts in place
 * whether they hang under the card or have been moved into a column. init makes the parts and
 * passes their taps on as the card's own signals; the methods below work on those parts, so it has
 * to run first. updateProfileInformation swaps texts and photo, enableText moves the texts and the
 * edit icon out, and placeTexts lays them out again, choosing coordinates by each one's present
 * parent.
 */
#include "kx7/zorvek/ProfileView/view/ProfileInformation.hpp"

#include <cmath>

#include "platform/core/Errors.hpp"

namespace kx7::zorvek::ProfileView::view {

namespace display = platform::display;

void ProfileInformation::init(float width, float height, std::shared_ptr<display::Image> bg,
                              std::shared_ptr<display::Texture> divider,
                              std::shared_ptr<display::Image> editIcon,
                              std::shared_ptr<display::Image> buttonImage, const Fonts& fonts,
                              double scaleFactor) {
    if (!bg || !divider || !editIcon || !buttonImage) {
        throw platform::core::ArgumentError("ProfileInformation: a picture is missing");
    }
    mW = width;
    mH = height;
    // At 560 wide the texts start at x 185, to the right of the 165 kept for the photo and "Sign
    // Out".
    mTextX = std::round(0.3303f * mW);
    mBackground = std::move(bg);
    mBackground->setColor(0x000000);
    mBackground->setWidth(mW);
    mBackground->setHeight(mH);
    addChild(mBackground);

    const float dividerWidth = std::round(0.6339f * mW);
    for (int i = 0; i < 2; ++i) {
        mDividers[i] = std::make_shared<Divider>();
        mDividers[i]->init(dividerWidth, std::round(0.0784f * mH), divider);
        mDividers[i]->setTouchable(false);
        mDividers[i]->setX(mTextX);
        mDividers[i]->setY(std::round((i == 0 ? 0.317f : 0.7317f) * mH));
        mDividers[i]->setScaleX(dividerWidth / std::max(1.f, mDividers[0]->image()->width()));
    }

    // The button fills the card from here to its bottom edge: at height 205 with a divider 4 high,
    // d is 152 and the button is 53 high.
    const float d = std::round(0.7317f * mH + divider->height() / 2);
    mSignOut = std::make_shared<Button>();
    mSignOut->init(std::round(0.2946f * mW), mH - d, fonts.button, std::round(0.117f * mH),
                   fonts.buttonColour, true, nullptr,
                   std::make_shared<display::Image>(buttonImage->texture()));
    mSignOut->setY(d);
    mSignOut->tapped.add([this] { signOutButtonTapped.dispatch(); });
    mSignOut->setText("Sign Out");
    addChild(mSignOut);

    mName = cardText(fonts.name, std::round(0.156f * mH), fonts.nameColour);
    mNickNameLabel =
        cardText(fonts.nicknameLabel, std::round(0.0878f * mH), fonts.nicknameLabelColour);
    mNickName = cardText(fonts.lastPlayed, std::round(0.117f * mH), fonts.lastPlayedColour);
    // cardText turns touches off; the nickname is the one text that gets them back.
    mNickName->setTouchable(true);
    mLastLogin = cardText(fonts.lastPlayed, std::round(0.117f * mH), fonts.lastPlayedColour);
    for (const auto& field : {mName, mNickNameLabel, mNickName, mLastLogin}) {
        addChild(field);
    }
    mNickNameLabel->setText("NICKNAME");

    // Scaled before placeTexts runs, since the icon is placed by its width.
    editIcon->setScale(float(scaleFactor));
    mEdit = std::make_shared<EditButton>();
    mEdit->init(std::move(editIcon));
    mEdit->tapped.add([this] { nickNameTapped.dispatch(); });
    addChild(mEdit);
    placeTexts();
}

void ProfileInformation::placeTexts() {
    // Once moved into the column, a text's place is the card's place plus its own.
    const auto at = [this](display::DisplayObject& object, float x, float y) {
        // Adding x and y alone is enough while the card is an unscaled child of the column. With
        // the card at y 100 and 205 high, the name's own 20 becomes 120.
        const bool moved = object.parent() && object.parent() != this;
        object.setX(std::round(x) + (moved ? this->x() : 0));
        object.setY(std::round(y) + (moved ? this->y() : 0));
    };
    at(*mName, mTextX, 0.0975f * mH);
    at(*mNickNameLabel, mTextX, 0.4146f * mH);
    at(*mNickName, mTextX, 0.5463f * mH);
    at(*mLastLogin, mTextX, 0.8146f * mH);
    const float dividerEnd = mTextX + std::round(0.6339f * mW);
    // The icon ends 10 past the divider's end: at 560 wide with an icon 40 wide, 540 + 10 - 40
    // gives x 510.
    at(*mEdit, dividerEnd + 10 - mEdit->width(), 0.53f * mH);
    if (mInput) {
        // The input stays a child of the card, so a nickname already in column coordinates has the
        // card's x taken off again.
        mInput->setX(mNickName->x() - (mNickName->parent() != this ? x() : 0));
        mInput->setY(std::round(0.52f * mH));
    }
}

void ProfileInformation::updateProfileInformation(const std::string& name,
                                                  const std::string& usersNickName,
                                                  const std::string& lastPlayedTime,
                                                  std::shared_ptr<display::Image> photo,
                                                  double /*userLevelExperience*/,
                                                  double userCurrentLevel) {
    mName->setText(name);
    mNickName->setText(usersNickName);
    mLastLogin->setText(mLastLoginText + " " + lastPlayedTime);
    // The cast cuts the fraction off, so 12.9 becomes "12".
    mCurrentLevel = std::to_string(static_cast<long long>(userCurrentLevel));
    // A null photo keeps the present one, and the same photo given again is left as it is.
    if (photo && photo != mPhoto) {
        if (mPhoto) {
            mPhoto->removeFromParent();
        }
        mPhoto = std::move(photo);
        mPhoto->removeFromParent();
        // The photo keeps its aspect: as wide as its column, and no taller than the space
        // above "Sign Out".
        const float tw = std::max(1.f, float(mPhoto->texture()->width()));
        const float th = std::max(1.f, float(mPhoto->texture()->height()));
        // With 165 across and 152 down to fill, a 200 by 200 texture gets the smaller of 0.825 and
        // 0.76.
        const float scale = std::min(std::round(0.2946f * mW) / tw, mSignOut->y() / th);
        mPhoto->setScaleX(scale);
        mPhoto->setScaleY(scale);
        mPhoto->setX(0);
        mPhoto->setY(0);
        // Index 1 is just above the background, which was added first, and below the sign-out
        // button.
        addChildAt(mPhoto, 1);
    }
    placeTexts();
}

void ProfileInformation::enableText(display::DisplayObjectContainer& container) {
    moveTextsInto(*this, {mName, mNickNameLabel, mNickName, mLastLogin, mEdit}, container);
    mSignOut->enableText(container);
}

void ProfileInformation::setSingOutText(const std::string& text) {
    mSignOut->setText(text);
}

void ProfileInformation::setLevelLabelText(const std::string& text) {
    mNickNameLabel->setText(text);
    placeTexts();
}

void ProfileInformation::setNickNameTextInput(std::shared_ptr<display::DisplayObject> input) {
    // A replaced input leaves the card first; null takes the old one away and puts nothing in its
    // place.
    if (mInput && mInput != input) {
        mInput->removeFromParent();
    }
    mInput = std::move(input);
    if (mInput) {
        addChild(mInput);
        placeTexts();
    }
}

}  // namespace kx7::zorvek::ProfileView::view
