/*
 * Assembles the profile screen: a column with two cards and three buttons, the friends list beside
 * it, and a loading screen that takes their place while data is on its way. The order in init
 * matters, since the cards must hang in the column before their texts are moved into it. After
 * that, update and setCulture write new content and then flatten the column again. Taps and friend
 * entries leave as signals for others to act on. Layout sizes are design values times mSx or mSy,
 * mostly rounded to whole pixels.
 */
#include "kx7/zorvek/ProfileView/view/UserProfileView.hpp"

#include <cmath>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/FilterNoIconButton.hpp"
#include "platform/core/Errors.hpp"

namespace kx7::zorvek::ProfileView::view {

namespace display = platform::display;

// Falls back step by step: the current culture, then en-GB, then the key itself, so a missing or
// malformed entry shows its key instead of failing. With culture "sv-SE" and an entry holding just
// en-GB, the en-GB text comes back.
std::string UserProfileView::text(const char* key) const {
    if (!mTexts || !mTexts->is_object()) {
        return key;
    }
    const auto entry = mTexts->find(key);
    if (entry == mTexts->end() || !entry->is_object()) {
        return key;
    }
    for (const std::string& culture : {mCulture, std::string("en-GB")}) {
        const auto it = entry->find(culture);
        if (it != entry->end() && it->is_string()) {
            return it->get<std::string>();
        }
    }
    return key;
}

// Makes a new image on each call, so each card has its own background to stretch and tint. mAtlas
// must be set first.
std::shared_ptr<display::Image> UserProfileView::middleOfWhite() const {
    auto texture = mAtlas->getTexture("whiteButton_Middle.png");
    if (!texture) {
        throw platform::core::ArgumentError("UserProfileView: whiteButton_Middle.png is missing");
    }
    auto image = std::make_shared<display::Image>(texture);
    // The inner part only: the edge pixels of the piece blend into the atlas around it.
    image->setTexCoords(0, 0.2f, 0.2f);
    image->setTexCoords(1, 0.8f, 0.2f);
    image->setTexCoords(2, 0.2f, 0.8f);
    image->setTexCoords(3, 0.8f, 0.8f);
    return image;
}

void UserProfileView::init(const Setup& setup) {
    if (!setup.textureAtlas) {
        throw platform::core::ArgumentError("UserProfileView: the atlas is missing");
    }
    mAtlas = setup.textureAtlas;
    mTexts = setup.texts;
    mCulture = setup.culture;
    mWidth = setup.width;
    mHeight = setup.height;
    mSx = mWidth / kDesignWidth;
    mSy = mHeight / kDesignHeight;
    mMargin = float(std::round(kMargin * mSy));
    // Horizontal and vertical sizes scale apart: with mSx at 0.5, h(560) is 280 and h(7) is 4.
    const auto h = [this](double v) { return float(std::round(v * mSx)); };
    const auto v = [this](double value) { return float(std::round(value * mSy)); };
    const auto picture = [this](const char* name) {
        auto texture = mAtlas->getTexture(name);
        if (!texture) {
            throw platform::core::ArgumentError(std::string("UserProfileView: ") + name +
                                                " is missing");
        }
        return texture;
    };

    mColumn = std::make_shared<display::Sprite>();

    mCard = std::make_shared<ProfileInformation>();
    // Possible before init because it just stores the words; the two label setters below need the
    // card's parts and come after it.
    mCard->setLastLoginText(text("lastLogin"));
    ProfileInformation::Fonts cardFonts;
    cardFonts.button = setup.buttonFont;
    cardFonts.name = setup.nameFont;
    cardFonts.nicknameLabel = setup.nicknameLabelFont;
    cardFonts.lastPlayed = setup.lastPlayedFont;
    mCard->init(h(560), v(205), middleOfWhite(), picture("dashedLine177.png"),
                std::make_shared<display::Image>(picture("Arrow.png")),
                std::make_shared<display::Image>(picture("BigRoundCornerButtonMiddleBlue.png")),
                cardFonts, mSx);
    mCard->setLevelLabelText(text("nickname"));
    mCard->setSingOutText(text("signOut"));

    mExtra = std::make_shared<ExtraProfileInformation>();
    ExtraProfileInformation::Fonts extraFonts;
    extraFonts.biggestWinLabel = setup.biggestWinLabelFont;
    extraFonts.biggestWin = setup.biggestWinFont;
    mExtra->init(h(560), v(180), middleOfWhite(), picture("dashedLine257.png"),
                 std::make_shared<display::Image>(picture("whiteButton_Middle.png")), extraFonts,
                 mSx);
    // With scales of 1 and a margin of 10, this card lands at y 215, the first button row at 405
    // and the last button at 489.
    mExtra->setY(mCard->y() + v(205) + mMargin);

    const float cardWidth = h(560);
    // With the same numbers the upper buttons are 275 wide at x 0 and 285, so the second ends
    // flush with the card at 560; the last button is 555 wide.
    const float half = std::floor((cardWidth - mMargin) / 2);
    const float rowTop = mExtra->y() + v(180) + mMargin;
    for (int i = 0; i < 3; ++i) {
        mButtons[i] = std::make_shared<Button>();
        const float width = i < 2 ? half : cardWidth - std::floor(mMargin / 2);
        mButtons[i]->init(width, v(74), setup.buttonFont, v(24), 0xFFFFFF, true,
                          buttonBackground(*mAtlas, "blueButton", "on"));
        mButtons[i]->setX(i == 1 ? half + mMargin : 0);
        mButtons[i]->setY(i < 2 ? rowTop : rowTop + v(74) + mMargin);
    }
    // Not offered yet: they stay half transparent and do nothing.
    mButtons[0]->disable();
    mButtons[1]->disable();
    mButtons[2]->tapped.add([this] { inviteFriendsRequested.dispatch(); });
    mButtons[2]->enable();

    namespace friends = facebookFriendsMenuViews::Views;
    mFriends = std::make_shared<friends::ScrollContainerWithFilterButtons>();
    mFriends->init(cardWidth, v(473), v(6), setup.listFont, v(32), setup.listFontColour, v(80),
                   v(12), h(182), v(65), h(7));
    mFriends->setX(cardWidth + h(kMargin));
    struct Filter {
        const char* label;
        const char* id;
        std::uint32_t colour;
        const char* background;
    };
    // The filters share the white "off" background and differ in the "on" one, each button getting
    // images of its own. Their labels are fixed strings, outside the texts that applyTexts
    // rewrites.
    for (const Filter& filter :
         {Filter{"MY FRIENDS", friends::ButtonId::BUTTON_ONE, 0xDE504E, "redButton"},
          Filter{"BIGGEST WIN", friends::ButtonId::BUTTON_TWO, 0xDD992B, "orangeButton"},
          Filter{"FAV. GAME", friends::ButtonId::BUTTON_THREE, 0x476595, "blueButton"}}) {
        auto button = std::make_shared<friends::FilterNoIconButton>();
        button->init(filter.label, "NickNameFont", v(24), 0xFFFFFF, filter.colour, float(16 * mSy),
                     filter.id, buttonBackground(*mAtlas, "whiteButton", "off"),
                     buttonBackground(*mAtlas, filter.background, "on"), v(65), h(182), v(65),
                     h(182));
        addFilterButton(button);
    }
    addChild(mFriends);

    addChild(mColumn);
    // The cards and buttons go in before enableTexts, which works out the texts' places through
    // this tree.
    mColumn->addChild(mCard);
    mColumn->addChild(mExtra);
    for (const auto& button : mButtons) {
        mColumn->addChild(button);
    }
    mCard->signOutButtonTapped.add([this] { logout.dispatch(); });
    mCard->nickNameTapped.add([this] { nickNameChange.dispatch(); });
    applyTexts();
    enableTexts();
    // Flattening comes after the labels are written and moved; update keeps the same order.
    flattenColumn();

    // Created here but not added as a child; showLoadingScreen does that.
    mLoading = std::make_shared<LoadingScreen>();
    mLoading->init(mWidth, mHeight, mAtlas->getTextures("cre_"));
    mLoading->setLoadingText(text("loading"));
}

void UserProfileView::applyTexts() {
    mCard->setLastLoginText(text("lastLogin"));
    mCard->setLevelLabelText(text("nickname"));
    mCard->setSingOutText(text("signOut"));
    mExtra->setBiggestWinLabel(text("bestWin"));
    mExtra->setWonText(text("won"));
    mExtra->setLevelLabelText(text("level"));
    mButtons[0]->setText(text("askHelp"));
    mButtons[1]->setText(text("sendGift"));
    mButtons[2]->setText(text("inviteFriends"));
    // init calls this before the loading screen exists.
    if (mLoading) {
        mLoading->setLoadingText(text("loading"));
    }
}

// Runs again after each update; moveTextsInto skips labels already in the column, so they are not
// shifted twice.
void UserProfileView::enableTexts() {
    mCard->enableText(*mColumn);
    mExtra->enableText(*mColumn);
    for (const auto& button : mButtons) {
        button->enableText(*mColumn);
    }
}

void UserProfileView::flattenColumn() {
    mColumn->flatten();
}

std::shared_ptr<display::Image> UserProfileView::gameIcon(const std::string& id) const {
    // Id "0" gives the trophy tinted black. Another id without a picture gives it untinted, or
    // null if the atlas lacks the trophy too.
    if (id == "0") {
        auto image = std::make_shared<display::Image>(mAtlas->getTexture("achievements.png"));
        image->setColor(0x000000);
        return image;
    }
    if (auto texture = mAtlas->getTexture(id + ".png")) {
        return std::make_shared<display::Image>(texture);
    }
    // A game without a picture in this atlas shows the empty trophy.
    auto texture = mAtlas->getTexture("achievements.png");
    return texture ? std::make_shared<display::Image>(texture) : nullptr;
}

void UserProfileView::update(const std::string& name, const std::string& nickName,
                             const std::string& lastLogin, std::shared_ptr<display::Image> photo,
                             const std::string& biggestWinYetDate, const std::string& biggestWinYet,
                             const std::string& usersSpins, double userLevelExperience,
                             double currentLevel, const std::string& iconId) {
    mCard->updateProfileInformation(name, nickName, lastLogin, std::move(photo),
                                    userLevelExperience, currentLevel);
    mExtra->updateExtraProfileInformation(biggestWinYetDate, biggestWinYet, usersSpins,
                                          gameIcon(iconId), userLevelExperience, currentLevel);
    enableTexts();
    flattenColumn();
    // Sent last, so listeners find the column already rebuilt.
    updated.dispatch();
}

void UserProfileView::setCulture(const std::string& culture) {
    mCulture = culture;
    // Before init there are no texts to rewrite; init then takes the culture from its setup,
    // replacing a value set earlier.
    if (!mCard) {
        return;
    }
    applyTexts();
    flattenColumn();
}

void UserProfileView::addFacebookFriends(
    const std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>&
        statistics,
    const std::vector<
        std::shared_ptr<facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>&
        entries) {
    // The view keeps no copy of the friends and leaves the clearing and filling to listeners.
    // Clearing has to come first, or it would drop the new entries as well.
    clearAllScrollContainerObjects.dispatch();
    addScrollContainerItems.dispatch(statistics, entries);
}

void UserProfileView::reposition() {
    mFriends->reposition();
}

void UserProfileView::addFilterButton(
    const std::shared_ptr<facebookFriendsMenuViews::Views::IButton>& button) {
    mFriends->addFilterButton(button);
}

int UserProfileView::getAmountOfFacebookFriends() const {
    return mFriends->getAmountOfScrollContainerObjects();
}

void UserProfileView::showLoadingScreen() {
    // Alpha hides the parts, and touchable keeps the hidden ones from taking taps; they stay in
    // the tree with their content.
    mFriends->setAlpha(0);
    mFriends->setTouchable(false);
    mColumn->setAlpha(0);
    mColumn->setTouchable(false);
    // Added last, so it lies above the list and the column. A repeated call does not start a
    // second animation.
    addChild(mLoading);
    mLoading->animateLoading();
}

void UserProfileView::hideLoadingScreen() {
    mFriends->setAlpha(1);
    mFriends->setTouchable(true);
    mColumn->setAlpha(1);
    mColumn->setTouchable(true);
    // Ends the chain of delayed calls before the screen leaves the tree; mLoading itself is kept
    // for the next time.
    mLoading->stopAnimation();
    mLoading->removeFromParent();
}

// The card holds and places the input; null removes the present one.
void UserProfileView::addNicknameTextInput(std::shared_ptr<display::DisplayObject> input) {
    mCard->setNickNameTextInput(std::move(input));
}

}  // namespace kx7::zorvek::ProfileView::view
