/*
 * Builds the panel of the coin game in layers, from an invisible base through frame and stars to
 * texts and logo, and places the coins on top when they are handed over. Pictures missing from an
 * atlas are left out while the texts are still built. The bottom text field first shows the title
 * and later the result line, whose template setCulture() picks from the loaded texts.
 */
#include "kx7/wheelOfFortune/Views/MultiplierBonusGameContainer.hpp"

#include "kx7/wheelOfFortune/Views/Coin.hpp"
#include "kx7/zorvek/scale9image/Scale9Image.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"

namespace kx7::wheelOfFortune::Views {

namespace display = platform::display;

// Looks up the result template for a culture, falling back to "en-GB" when that culture has no
// entry: with only "en-GB" and "de-DE" present, "fr-FR" gets the English text.
void MultiplierBonusGameContainer::setCulture(const std::string& culture) {
    mCulture = culture;
    // Cleared first, so a failed lookup leaves an empty template rather than the previous
    // culture's.
    mMultiplierBonusGameText.clear();
    if (!mTexts || !mTexts->is_object()) {
        return;
    }
    const auto entry = mTexts->find("bonusMultiplierGame");
    if (entry == mTexts->end() || !entry->is_object()) {
        return;
    }
    auto text = entry->find(culture);
    if (text == entry->end()) {
        text = entry->find("en-GB");
    }
    if (text != entry->end() && text->is_string()) {
        mMultiplierBonusGameText = text->get<std::string>();
    }
}

void MultiplierBonusGameContainer::init() {
    if (mBuilt) {
        return;
    }
    // Set before building, so a second call adds no duplicate children.
    mBuilt = true;
    // Fully transparent and deaf to touches, this quad serves only to give the panel its outer
    // size, including the close button's margin.
    auto back =
        std::make_shared<display::Quad>(CREDITS_VIEW_WIDTH + CLOSE_BUTTON_MARGIN,
                                        CREDITS_VIEW_HEIGHT + CLOSE_BUTTON_MARGIN, 0xFFFFFF);
    back->setAlpha(0);
    back->setTouchable(false);
    addChild(back);
    if (mTextureAtlas) {
        zorvek::scale9image::Scale9Image::Pieces pieces;
        for (const char* piece :
             {"top_left", "top_middle", "top_right", "middle_left", "middle_middle", "middle_right",
              "bottom_left", "bottom_middle", "bottom_right"}) {
            if (auto t = mTextureAtlas->getTexture(std::string("cashierBG_") + piece + ".png")) {
                auto image = std::make_shared<display::Image>(t);
                image->setScale(0.5f);
                pieces.push_back(image);
            }
        }
        // Missing pieces were skipped above, which shifts the later indexes. Only a full set of
        // nine keeps the row-by-row order that the frame and the corner indexes below depend on.
        if (pieces.size() == 9) {
            // In that order the corners are 0 and 2 in the top row and 6 and 8 in the bottom row.
            for (std::size_t corner : {0u, 2u, 6u, 8u}) {
                pieces[corner]->setSmoothing(false);
            }
            auto frame = std::make_shared<zorvek::scale9image::Scale9Image>(pieces, "frame");
            frame->setHeight(CREDITS_VIEW_HEIGHT);
            frame->setWidth(CREDITS_VIEW_WIDTH);
            frame->setTouchable(false);
            addChild(frame);
        }
    }
    if (mRegistrationAtlas) {
        if (auto t = mRegistrationAtlas->getTexture("starsBackgroundForNotification.png")) {
            auto stars = std::make_shared<display::Image>(t);
            stars->setX(3);
            stars->setY(3);
            stars->setWidth(CREDITS_VIEW_WIDTH - CREDITS_VIEW_BACKGROUND_MARGIN);
            stars->setHeight(CREDITS_VIEW_HEIGHT - CREDITS_VIEW_BACKGROUND_MARGIN);
            stars->setTouchable(false);
            addChild(stars);
        }
    }
    // Added after the backgrounds so that it is drawn over them. The text sits at the bottom of
    // its box, while the header below uses the top of a similar one, which keeps the two apart.
    mTextField1 =
        std::make_shared<display::TextField>(CREDITS_VIEW_WIDTH * 0.9f, CREDITS_VIEW_HEIGHT * 0.7f,
                                             TITLE, "NickNameFont", 20.f, 0xFFFFFF);
    mTextField1->setHAlign(display::text::HAlign::Center);
    mTextField1->setVAlign(display::text::VAlign::Bottom);
    mTextField1->setTouchable(false);
    addChild(mTextField1);
    adjustTextFields();
    mTextFieldHeaderTitle =
        std::make_shared<display::TextField>(CREDITS_VIEW_WIDTH * 0.9f, CREDITS_VIEW_HEIGHT * 0.8f,
                                             HEADER_TITLE, "NickNameFont", 14.f, 0xFFFFFF);
    mTextFieldHeaderTitle->setHAlign(display::text::HAlign::Center);
    mTextFieldHeaderTitle->setVAlign(display::text::VAlign::Top);
    mTextFieldHeaderTitle->setX(18.5f);
    mTextFieldHeaderTitle->setY(19);
    mTextFieldHeaderTitle->setTouchable(false);
    addChild(mTextFieldHeaderTitle);
    if (mTextureAtlas) {
        if (auto t = mTextureAtlas->getTexture("Logo.png")) {
            auto logo = std::make_shared<display::Image>(t);
            logo->setScale(0.35f);
            logo->setY(10);
            logo->setTouchable(false);
            addChild(logo);
        }
    }
}

// Does nothing before init() has made the field, so setBottomTextFieldText() may call it at any
// time.
void MultiplierBonusGameContainer::adjustTextFields() {
    if (mTextField1) {
        mTextField1->setX(18.5f);
        mTextField1->setY(28.5f);
    }
}

void MultiplierBonusGameContainer::addCoins(std::vector<std::shared_ptr<Coin>> coins) {
    // The columns are 111 apart: 185 x 3 / 5 = 111, giving 74, 185 and 296.
    const float xs[3] = {185 - 185.f * 3 / 5, 185, 185 + 111};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // A fourth coin would land on the first column again, over coin 0.
        coins[i]->setX(xs[i % 3]);
        coins[i]->setY(247.f / 3);
        // Recorded so that removeCoins() can find it; calling addCoins() again adds to the list
        // instead of replacing it.
        mCoins.push_back(coins[i]);
        // Joining the tree starts the coin's mediator.
        addChild(coins[i]);
    }
}

void MultiplierBonusGameContainer::removeCoins() {
    // The list still owns each coin while it leaves the tree, so none is destroyed in the middle
    // of its removal; clearing comes last.
    for (const auto& coin : mCoins) {
        coin->removeFromParent();
    }
    mCoins.clear();
}

void MultiplierBonusGameContainer::setActive(bool on) {
    mActive = on;
    // Activation brings the title back in place of an earlier result line; deactivation leaves the
    // text alone.
    if (on) {
        setBottomTextFieldText(TITLE);
    }
}

void MultiplierBonusGameContainer::setBottomTextFieldText(const std::string& text) {
    // The text is remembered even when the field does not exist yet.
    mBottomText = text;
    if (mTextField1) {
        mTextField1->setText(text);
    }
    // Only an inactive panel has its field moved back to the standard position; an active one
    // keeps the field where it is.
    if (!mActive) {
        adjustTextFields();
    }
}

}  // namespace kx7::wheelOfFortune::Views
