/*
 * Stacks the lobby's layers and moves what is raised over them: the side menu, its hint arrows,
 * the shop, the registration window and the popups. initialiseContainers must run first, since the
 * other methods use its containers; createCreditsView then puts the popup views on the stage.
 * Popups of different families share one queue, in which the front entry is the one being shown
 * while mShowing is set. Closing a popup drops that entry and presents the next. One dimmer serves
 * the shop, the registration window and the popups, so a closing popup fades it to the level the
 * windows below still need.
 */
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>

#include "kx7/zorvek/lobbyCore/view/LobbyTweens.hpp"
#include "kx7/zorvek/lobbyCore/view/vo/InboxNotificationVO.hpp"
#include "platform/display/Stage.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
namespace ease = platform::tween::ease;
using Engine = platform::tween::TweenEngine;

namespace {

// Family names of queue entries. An entry of any other family is a promo popup, and its family is
// then the notification type itself.
constexpr const char* kSmall = "smallNotification";
constexpr const char* kInbox = "inboxNotification";

// A text without the placeholder comes back unchanged, and a second occurrence stays.
std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) {
        text.replace(at, what.size(), with);
    }
    return text;
}

// Looks under the key for the wanted culture first and then for en-GB, so an entry that has no
// de-DE text yields its English one. A missing table or key, or a value that is not a string,
// gives an empty string.
std::string cultureText(const nlohmann::json* table, const std::string& key,
                        const std::string& culture) {
    if (!table || !table->is_object()) {
        return {};
    }
    const auto entry = table->find(key);
    if (entry == table->end() || !entry->is_object()) {
        return {};
    }
    for (const std::string& c : {culture, std::string("en-GB")}) {
        if (const auto t = entry->find(c); t != entry->end() && t->is_string()) {
            return t->get<std::string>();
        }
    }
    return {};
}

template <class T>
std::shared_ptr<display::DisplayObject> object(const std::shared_ptr<T>& o) {
    return std::static_pointer_cast<display::DisplayObject>(o);
}

}  // namespace

// The order of the addChild calls is the drawing order: background, content, dimmer, shop,
// registration window. Moving the dimmer would change what it covers.
void MobileLobbyStage::initialiseContainers() {
    const float width = stage() ? stage()->stageWidth() : 568.f;
    const float height = stage() ? stage()->stageHeight() : 320.f;
    mMain = std::make_shared<display::Sprite>();
    addChild(mMain);
    mHidden = std::make_shared<display::Sprite>();
    // Behind the main layer, which uncovers the side menu by sliding to the right.
    addChildAt(mHidden, 0);
    // Scales against a layout of 568 x 320 units: a stage 1136 wide gives mSx = 2.
    mSy = height / 320;
    mSx = width / 568;

    mContent = std::make_shared<MainContentContainer>();
    mBackground = std::make_shared<LobbyBackgroundContainer>();
    mMain->addChild(mBackground);
    mMain->addChild(mContent);
    mContent->setX(float(MAIN_CONTAINER_X_MARGIN * mSx));
    mContent->setY(float(MAIN_CONTAINER_Y_MARGIN * mSy));

    // Over the lobby while something is raised over it: it takes every touch meant below.
    mDimmer = std::make_shared<display::Quad>(width, height, 0x000000);
    mDimmer->setAlpha(0);
    mDimmer->setVisible(false);
    mMain->addChild(mDimmer);

    mCredits = std::make_shared<creditMenuViews::view::CreditMenuView>();
    mCredits->setAlpha(0);
    mCredits->setVisible(false);
    mMain->addChild(mCredits);
    mRegistration = std::make_shared<RegistrationNotificationView>();
    mRegistration->setAlpha(0);
    mRegistration->setVisible(false);
    mMain->addChild(mRegistration);

    // Created without a parent; createCreditsView sizes the popup views and adds them.
    mNotificationView = std::make_shared<notifications::NotificationView>();
    mInboxView = std::make_shared<notifications::InboxNotificationView>();
    mPromoView = std::make_shared<notifications::PromoCodeNotificationView>();

    mMenuContainer = std::make_shared<display::Sprite>();
    mHidden->addChildAt(mMenuContainer, 0);
    // Parked 65 layout units to the left, the place tweenMenu slides it back to on closing.
    mHidden->setX(float(-65 * mSx));
    mHidden->setVisible(false);
}

// Tells two cases apart: kNoTexts when no text collection is loaded, an empty string when the
// collection lacks the key.
std::string MobileLobbyStage::text(const std::string& key) const {
    if (!mTexts) {
        return kNoTexts;
    }
    return cultureText(mTexts.get(), key, mCulture);
}

// The fallback sentence carries the code, so a code without a text still shows up in the message.
std::string MobileLobbyStage::errorText(const std::string& code) const {
    std::string found = cultureText(mErrorTexts.get(), code, mCulture);
    if (found.empty()) {
        return "error " + code + " happened\nsorry for the inconvenience";
    }
    return found;
}

// The items are kept as well as passed on, because they may come before the shop exists or is
// built; createCreditsView hands them over then. A shop that is already built has its old products
// and promotion overlay taken off before the new ones are put in.
void MobileLobbyStage::updateCreditItems(const nlohmann::json& items) {
    mItems = items;
    if (!mCredits) {
        return;
    }
    mCredits->setProductsObjects(items);
    if (mCredits->initializedFlag()) {
        mCredits->removeProductsContainer();
        mCredits->removePromotionOverlay();
        mCredits->restoreProducts();
    }
}

void MobileLobbyStage::applyCultureTexts() {
    if (mCredits && mTexts) {
        mCredits->setHeaderTextFieldText(text("creditHeader"));
        mCredits->setLoadingText(text("loadingText"));
    }
    if (mFacebookArrow) {
        // A culture object without the key keeps the text shown.
        if (std::string found = text("progressSafe"); !found.empty()) {
            mFacebookText = std::move(found);
        }
        mFacebookArrow->setText(mFacebookText);
    }
}

// An empty text for the new culture and for en-GB leaves the arrow's label as it was, while the
// shop's texts are set regardless.
void MobileLobbyStage::setCulture(const std::string& culture) {
    mCulture = culture;
    applyCultureTexts();
}

// Returns a hidden arrow without a parent, or null when a picture is missing, so callers must
// check. The entry counts from 1.
std::shared_ptr<MenuNotificationArrow> MobileLobbyStage::buildArrow(
    const display::TextureAtlas& atlas, const std::string& kind, const std::string& label,
    int entry) {
    const auto piece = [&](const std::string& name) -> std::shared_ptr<display::Image> {
        auto texture = atlas.getTexture(name);
        if (!texture) {
            return nullptr;
        }
        auto image = std::make_shared<display::Image>(std::move(texture));
        image->setScale(float(0.5 * mSy));
        return image;
    };
    auto left = piece("notification_" + kind + "_left.png");
    auto middle = piece("notification_" + kind + "_center.png");
    auto right = piece("notification_" + kind + "_right.png");
    auto icon = piece("notification_Robot_icon.png");
    if (!left || !middle || !right || !icon) {
        // An atlas without the arrows' art leaves the menu without hints.
        return nullptr;
    }
    auto arrow = std::make_shared<MenuNotificationArrow>(
        std::move(left), std::move(middle), std::move(right), std::move(icon),
        MenuNotificationArrow::Margins{float(7 * mSy), float(45 * mSy), float(13 * mSy)}, label,
        "profilefont", float(12.5 * mSy), 0xFFFFFF);
    // Centred on the height of the side menu's entry, which is stage height / 8 tall.
    const auto half = [](double v) { return double(int(v) / 2); };
    const double entryHeight = 40 * mSy;
    // Worked out for entry 2 at scale 1 with an arrow 30 tall: 80 - 20 - 15 + 1 = 46, which puts
    // the arrow's middle one unit below the entry's middle at 60.
    arrow->setY(float(entryHeight * entry - half(entryHeight) - half(arrow->height()) + 1));
    const float width = stage() ? stage()->stageWidth() : 568.f;
    // The hint waits at the middle of the stage, the same x that slideArrowBack returns it to.
    arrow->setX(float(half(width)));
    arrow->setAlpha(0);
    arrow->setVisible(false);
    arrow->setTouchable(false);
    return arrow;
}

// The text collections are fetched before the arrows are built. Without an atlas there are no
// arrows, yet arrowsCreated is still sent.
void MobileLobbyStage::createArrows(const std::shared_ptr<display::TextureAtlas>& atlas) {
    if (mAssets) {
        mTexts = mAssets->getObject("lobby");
        mErrorTexts = mAssets->getObject("errorCodeMessages");
    }
    applyCultureTexts();
    if (atlas) {
        // The wheel's arrow is kept in step with the social one but never put on screen.
        mRouletteArrow = buildArrow(*atlas, "WoF", "Free spin waiting!!!", 3);
        mFacebookArrow = buildArrow(*atlas, "FB", mFacebookText, 2);
        if (mFacebookArrow) {
            addChild(mFacebookArrow);
        }
    }
    // Repeated because the label is looked up only when the arrow exists, which on the first call
    // above it may not.
    applyCultureTexts();
    arrowsCreated.dispatch();
}

// Switching off hides the arrow at once; the tween is killed first, or a running fade would raise
// the alpha again. Switching on shows nothing until the menu next opens.
void MobileLobbyStage::setWofAppSettingsOn(bool on) {
    mWofSettingOn = on;
    if (!on && mRouletteArrow) {
        Engine::shared().killTweensOf(mRouletteArrow.get());
        mRouletteArrow->setAlpha(0);
        mRouletteArrow->setVisible(false);
    }
}

// Works on the social arrow as setWofAppSettingsOn does on the wheel's.
void MobileLobbyStage::setNotificationAppSettingsOn(bool on) {
    mNotificationSettingOn = on;
    if (!on && mFacebookArrow) {
        Engine::shared().killTweensOf(mFacebookArrow.get());
        mFacebookArrow->setAlpha(0);
        mFacebookArrow->setVisible(false);
    }
}

// Earlier tweens are killed so that a slide back still running does not pull against this one. On
// a stage 568 wide the arrow goes from 284 to about 190.5, which is 4.5 units short of the opened
// main layer's edge at about 195.
void MobileLobbyStage::slideArrowOut(const std::shared_ptr<MenuNotificationArrow>& arrow,
                                     double fadeSeconds, double moveSeconds) {
    const float width = stage() ? stage()->stageWidth() : 568.f;
    Engine::shared().killTweensOf(arrow.get());
    tweens::start(arrow, fadeSeconds, {tweens::fade().to(1)});
    tweens::start(arrow, moveSeconds, {tweens::x().to(width / 2.912 - 4.5)}, 0, &ease::bounceOut);
}

void MobileLobbyStage::slideArrowBack(const std::shared_ptr<MenuNotificationArrow>& arrow) {
    const float width = stage() ? stage()->stageWidth() : 568.f;
    Engine::shared().killTweensOf(arrow.get());
    tweens::start(arrow, 0.2, {tweens::fade().to(0), tweens::x().to(double(int(width) / 2))});
}

// The atlases are handed to the shop before initializeViews, which runs once however often this is
// called.
void MobileLobbyStage::createCreditsView(std::shared_ptr<display::TextureAtlas> textureAtlas,
                                         std::shared_ptr<display::TextureAtlas> registrationAtlas,
                                         std::shared_ptr<display::TextureAtlas> levelsAtlas,
                                         std::shared_ptr<display::TextureAtlas> coinAtlas,
                                         std::shared_ptr<display::TextureAtlas> promoStylesAtlas) {
    mSpriteAtlas = textureAtlas;
    mRegistrationAtlas = registrationAtlas;
    const float width = stage() ? stage()->stageWidth() : 568.f;
    const float height = stage() ? stage()->stageHeight() : 320.f;
    // Items that came before this call are still waiting in mItems.
    if (!mItems.is_null()) {
        mCredits->setProductsObjects(mItems);
    }
    mCredits->setLevelsAtlas(std::move(levelsAtlas));
    mCredits->setRegistrationAtlas(registrationAtlas);
    mCredits->setTextureAtlas(textureAtlas);
    mCredits->setPromoStylesAtlas(std::move(promoStylesAtlas));
    if (!mCredits->initializedFlag()) {
        mCredits->initializeViews();
    }
    applyCultureTexts();
    mCredits->setVisible(false);
    // Placed after the views are built, since the shop's own width and height are used: 400 wide
    // on a stage 568 wide gives x = 84.
    mCredits->setX((width - mCredits->width()) / 2);
    mCredits->setY((height - mCredits->height()) / 2);

    // The pivot is the view's middle and sits on the middle of the stage, so scaling keeps the
    // popup centred. The views join the stage itself and not mMain, so they do not slide with the
    // side menu.
    const auto centre = [&](const std::shared_ptr<display::DisplayObject>& view, float w, float h) {
        view->setPivotX(w / 2);
        view->setPivotY(h / 2);
        view->setAlpha(0);
        view->setVisible(false);
        view->setX(width / 2);
        view->setY(height / 2);
        addChild(view);
    };
    mNotificationView->setTextureAtlas(textureAtlas);
    mNotificationView->setLoadingCoinAtlas(std::move(coinAtlas));
    mNotificationView->setRegistrationAtlas(std::move(registrationAtlas));
    mNotificationView->init();
    centre(object(mNotificationView), notifications::NotificationView::kWidth,
           notifications::NotificationView::kHeight);
    mInboxView->setCreditsViewWidth(width);
    mInboxView->setCreditsViewHeight(height);
    mInboxView->init();
    centre(object(mInboxView), width, height);
    // Replaces the view made in initialiseContainers, so a pointer taken before this call refers
    // to a different view.
    mPromoView = std::make_shared<notifications::PromoCodeNotificationView>();
    mPromoView->init();
    centre(object(mPromoView), notifications::PromoCodeNotificationView::kWidth,
           notifications::PromoCodeNotificationView::kHeight);
    mPromoView->setScale(float(mScaleFactor));
}

// Toggles the side menu. The main layer moves by the stage width / 2.912, about 195 of 568, while
// the menu slides in from the left. An arrow comes out only when it is both wanted and switched on
// in the settings.
void MobileLobbyStage::tweenMenu() {
    const float width = stage() ? stage()->stageWidth() : 568.f;
    const double open = width / 2.912;
    if (!mMenuActive) {
        mHidden->setVisible(true);
        mMenuActive = true;
        mOpenedMenu = tweens::start(mMain, 0.2, {tweens::x().to(open)});
        tweens::start(mHidden, 0.2, {tweens::x().to(0)});
        if (mRouletteArrow && mRouletteWanted && mWofSettingOn) {
            slideArrowOut(mRouletteArrow, 1, 2);
        }
        if (mFacebookArrow && mFacebookWanted && mNotificationSettingOn) {
            slideArrowOut(mFacebookArrow, 1.5, 2.5);
        }
        return;
    }
    // mOpenedMenu is held from the opening until a close has ended, and an x below the target
    // means the slide is not finished.
    if (mOpenedMenu && mMain->x() < open) {
        // Still opening: the menu stays open.
        return;
    }
    mMenuActive = false;
    std::weak_ptr<MobileLobbyStage> weak =
        std::static_pointer_cast<MobileLobbyStage>(shared_from_this());
    // The menu is hidden when the slide ends and not before, so that it stays visible while the
    // main layer covers it again.
    tweens::start(mMain, 0.2, {tweens::x().to(0)})->onComplete([weak] {
        if (auto self = weak.lock()) {
            self->mOpenedMenu.reset();
            self->mHidden->setVisible(false);
        }
    });
    tweens::start(mHidden, 0.2, {tweens::x().to(-65 * mSx)});
    if (mRouletteArrow && mRouletteWanted) {
        slideArrowBack(mRouletteArrow);
    }
    // A login while the arrow was out makes it unwanted; it still goes back in.
    if (mFacebookArrow && (mFacebookWanted || mFacebookArrow->alpha() == 1.f)) {
        slideArrowBack(mFacebookArrow);
    }
}

// Kills the running fade so that the latest target wins when one window closes and another opens
// at once.
void MobileLobbyStage::fadeDimmer(float alpha) {
    Engine::shared().killTweensOf(mDimmer.get());
    tweens::start(mDimmer, 0.4, {tweens::fade().to(alpha)});
}

// Toggles the shop. On opening it is set 200 units to the right of its place and slides back: from
// 284 to 84 for a resting x of 84. The 0.2 second delay gives the dimmer a head start.
void MobileLobbyStage::tweenCreditsMenu() {
    if (!mCreditsMenuActive) {
        if (!mCredits || mCredits->numChildren() == 0) {
            // A shop with nothing built in it would dim the lobby with no way to close it.
            platform::core::trace("lobby stage: the shop has nothing to show");
            return;
        }
        fadeDimmer(TURN_OFF_LIGHTS_MAX_ALPHA);
        const float place = mCredits->x();
        mCredits->setVisible(true);
        mCredits->setX(place + 200);
        tweens::start(mCredits, 0.4, {tweens::fade().to(1)}, 0.2);
        tweens::start(mCredits, 0.5, {tweens::x().to(place)}, 0.2, &ease::backOut);
        mCredits->setActive(true);
        mCreditsMenuActive = true;
        return;
    }
    mCredits->setActive(false);
    fadeDimmer(0);
    tweens::start(mCredits, 0.4, {tweens::fade().to(0)});
    const float place = mCredits->x();
    std::weak_ptr<creditMenuViews::view::CreditMenuView> shop = mCredits;
    tweens::start(mCredits, 0.4, {tweens::x().to(place + 200)}, 0, &ease::backIn)
        ->onComplete([shop, place] {
            if (auto view = shop.lock()) {
                // Back to the resting x once it is out of sight, because the next opening reads
                // x() as the place to slide to.
                view->setX(place);
            }
        });
    mCreditsMenuActive = false;
}

// The shop only leaves the display tree; mCredits keeps it for addCreditContainerAfterGameExit.
void MobileLobbyStage::removeCreditsContainerOnGameChosen() {
    if (mCredits && mCredits->parent() == mMain.get()) {
        mMain->removeChild(mCredits.get());
    }
}

void MobileLobbyStage::addCreditContainerAfterGameExit() {
    if (!mCredits) {
        mCredits = std::make_shared<creditMenuViews::view::CreditMenuView>();
    }
    mCredits->removeFromParent();
    // Added last, so the shop is now drawn over the dimmer and the registration window.
    mMain->addChild(mCredits);
}

// The flag is stored before the signals go out, so a listener that closes a popup gets the right
// level from restingDimmer.
void MobileLobbyStage::setRegistrationNotificationActive(bool on) {
    mRegistrationActive = on;
    updateActiveStatusOfRegistrationNotification.dispatch(on);
    if (!on) {
        registrationNotificationClosed.dispatch();
    }
}

// Called on the first opening and needs the atlases that createCreditsView stored.
void MobileLobbyStage::buildRegistrationNotification() {
    const float width = stage() ? stage()->stageWidth() : 568.f;
    const float height = stage() ? stage()->stageHeight() : 320.f;
    mRegistration->setTextureAtlas(mSpriteAtlas);
    mRegistration->setRegistrationAtlas(mRegistrationAtlas);
    mRegistration->setMultiCultureTextsCollection(
        mAssets ? mAssets->getObject("registrationStatusMessages") : nullptr);
    mRegistration->init();
    // Read after init, so that a scale set there counts in the centring; the position is then cut
    // to whole units.
    const float scale = mRegistration->scaleX();
    mRegistration->setX(float(int((width - RegistrationNotificationView::kWidth * scale) / 2)));
    mRegistration->setY(float(int((height - RegistrationNotificationView::kHeight * scale) / 2)));
    mRegistration->viewsInitialized.dispatch();
}

// Toggles the window, building it when it has not been built yet. The dimmer starts first and the
// window follows 0.2 seconds later.
void MobileLobbyStage::tweenRegistrationNotification(const std::string&) {
    if (!mRegistrationActive) {
        if (!mRegistration->viewInit()) {
            buildRegistrationNotification();
        }
        mRegistration->setActive(true);
        // A request left out when it last closed: it opens taking taps, fading in from hidden.
        mRegistration->setTouchable(true);
        mRegistration->setAlpha(0);
        fadeDimmer(TURN_OFF_LIGHTS_MAX_ALPHA);
        tweens::start(mRegistration, 0.4, {tweens::fade().to(1)}, 0.2);
        setRegistrationNotificationActive(true);
        return;
    }
    fadeDimmer(0);
    mRegistration->setActive(false);
    tweens::start(mRegistration, 0.4, {tweens::fade().to(0)});
    setRegistrationNotificationActive(false);
}

// The popup queue.

void MobileLobbyStage::enqueue(Entry entry) {
    // Copied out before the entry is moved into the queue.
    const std::string kind = entry.kind();
    std::size_t at = mQueue.size();
    if (entry.family == kSmall && kind == "messageRetry") {
        // Behind the popup on screen, so that it keeps its entry, and ahead of the waiting.
        at = mShowing ? 1 : 0;
    } else if (entry.family == kSmall && kind == "messageRetryFail") {
        at = mQueue.empty() ? 0 : 1;
    }
    at = std::min(at, mQueue.size());
    mQueue.insert(mQueue.begin() + std::ptrdiff_t(at), std::move(entry));
    if (!mShowing && !mQueue.empty()) {
        // Raised before present, so that a popup requested by a listener in the meantime waits in
        // the queue.
        mShowing = true;
        present(mQueue.front(), false);
    }
}

// Shows an entry without touching the queue. replay is set when closeFirst brings up a waiting
// entry, and it matters for inbox entries alone.
void MobileLobbyStage::present(const Entry& entry, bool replay) {
    if (entry.family == kSmall) {
        presentSmall(entry.setup);
    } else if (entry.family == kInbox) {
        if (replay) {
            // The mediator checks it and shows it without queueing it again.
            showBufferedInboxNotification.dispatch(entry.setup);
            // The entry stays at the front with mShowing set until the mediator shows it or
            // refuses it.
            return;
        }
        if (entry.setup && entry.setup->inboxNotificationVO()) {
            if (const auto& picture = entry.setup->inboxNotificationVO()->mediaOneTexture()) {
                mInboxView->setMedia(picture);
            }
            mInboxView->setButtons(*entry.setup);
        }
        mInboxView->setActive(true);
        Engine::shared().killTweensOf(mDimmer.get());
        Engine::shared().killTweensOf(mInboxView.get());
        fadeDimmer(TURN_OFF_LIGHTS_MAX_ALPHA);
        tweens::start(mInboxView, 0.4, {tweens::fade().to(1)}, 0.2);
    } else {
        const std::string& type = entry.family;
        mPromoView->notificationReceived(type);
        mPromoView->resetSprite(type);
        tweens::start(mPromoView, 0.4, {tweens::fade().to(1)}, 0.2);
        // With the shop open the dimmer is left as the shop set it. Otherwise the wheel's tutorial
        // gets its own level of 0.65.
        if (!mCreditsMenuActive) {
            fadeDimmer(type == "wofTutorial" ? 0.65f : TURN_OFF_LIGHTS_MAX_ALPHA);
        }
        mPromoView->playAnimation(true, false);
    }
}

// The order counts: the type sets the header first, an error text may replace it, and the
// placeholders are then filled in whatever header is there.
void MobileLobbyStage::fillTexts(const signal::vo::NotificationSetupVO& setup) {
    auto& view = *mNotificationView;
    if (!setup.changeNotificationText().empty()) {
        // Remembered beyond this call: a later setup without a type still uses it for the error
        // fallback and for the dimming in presentSmall.
        mCurrentNotificationType = setup.changeNotificationText();
        view.setHeaderTextFieldText(text(mCurrentNotificationType));
        view.setupNotification(mCurrentNotificationType);
    }
    if (const std::string& code = setup.updateErrorMessage(); !code.empty()) {
        const std::string message = errorText(code);
        // An error text of "0" stands for the header of the current type instead of being shown.
        view.setHeaderTextFieldText(message == "0" ? text(mCurrentNotificationType) : message);
        // A notice of one of these codes needs its own buttons.
        if (code == "60509" || code == "10071") {
            view.setupNotification(code);
        }
    }
    // -1 means that no friends text is asked for. With 3 friends and a bonus of 500, "{x} joined:
    // {b}{s}Enjoy" gives the header "3 joined: 500" and the description "Enjoy". Without {s} the
    // whole text is the header and the description is emptied.
    if (setup.updateFacebookTextOfNotificationFacebookFriends() != -1) {
        std::string header = view.headerTextFieldText();
        header = replaceFirst(
            header, "{x}", std::to_string(setup.updateFacebookTextOfNotificationFacebookFriends()));
        header = replaceFirst(
            header, "{b}", std::to_string(setup.updateFacebookTextOfNotificationBonusAmountWon()));
        const auto split = header.find("{s}");
        view.setHeaderTextFieldText(header.substr(0, split));
        view.setDescriptionTextFieldText(split == std::string::npos ? ""
                                                                    : header.substr(split + 3));
    }
    if (const std::string& welcome = setup.updateWelcomeRegistrationText(); !welcome.empty()) {
        // Reads the header back from the view, so it fills an {x} that the steps above have left
        // there.
        view.setHeaderTextFieldText(replaceFirst(view.headerTextFieldText(), "{x}", welcome));
    }
}

// A null setup keeps the texts already in the view and sends an empty type to the listeners. A
// messageRetry popup leaves the lobby undimmed.
void MobileLobbyStage::presentSmall(const SetupPtr& setup) {
    if (setup) {
        fillTexts(*setup);
    }
    mNotificationView->setActive(true);
    setupListenerForNotification.dispatch(setup ? setup->changeNotificationText() : "");
    Engine::shared().killTweensOf(mNotificationView.get());
    fadeDimmer(mCurrentNotificationType == "messageRetry" ? 0.f : TURN_OFF_LIGHTS_MAX_ALPHA);
    tweens::start(mNotificationView, 0.4, {tweens::fade().to(1)}, 0.2);
}

// fromBuffer shows the popup directly and leaves the queue and mShowing alone; otherwise it takes
// its turn through enqueue.
void MobileLobbyStage::showNotification(bool fromBuffer, const SetupPtr& setup) {
    if (fromBuffer) {
        presentSmall(setup);
        return;
    }
    enqueue({kSmall, setup});
}

void MobileLobbyStage::showInboxNotification(bool fromBuffer, const SetupPtr& setup) {
    if (fromBuffer) {
        Entry entry{kInbox, setup};
        // This is how the mediator answers a replay. Passing false is essential, since true would
        // send the entry to the mediator again.
        present(entry, false);
        return;
    }
    enqueue({kInbox, setup});
}

// Promo entries carry no setup; the type is stored as the family and present reads it from there.
void MobileLobbyStage::showPromoCodeNotification(bool, bool, const std::string& notificationType,
                                                 bool fromBuffer) {
    if (fromBuffer) {
        present({notificationType, nullptr}, false);
        return;
    }
    enqueue({notificationType, nullptr});
}

float MobileLobbyStage::restingDimmer() const {
    // The shop or the registration window below keeps its dimming.
    return mCreditsMenuActive || mRegistrationActive ? TURN_OFF_LIGHTS_MAX_ALPHA : 0.f;
}

// Drops the entry on screen and presents the next: with A, B queued and A showing, A goes and B
// comes up. When nothing is marked as showing, no entry is dropped.
void MobileLobbyStage::closeFirst() {
    if (mShowing) {
        mQueue.pop_front();
        mShowing = false;
    }
    if (!mQueue.empty()) {
        // Set before present, because refuseBufferedInboxNotification acts only while it is set
        // and the mediator may refuse during the dispatch. The refused entry is then dropped and
        // the next one gets its turn.
        mShowing = true;
        present(mQueue.front(), true);
    }
}

// The check for an active view keeps a second close from dropping an entry that is still waiting.
void MobileLobbyStage::hideNotification() {
    if (!mNotificationView->active()) {
        return;
    }
    Engine::shared().killTweensOf(mNotificationView.get());
    fadeDimmer(restingDimmer());
    tweens::start(mNotificationView, 0.4, {tweens::fade().to(0)});
    mNotificationView->setActive(false);
    // Last, because the next popup may use the same view: it has to become active after this one
    // was made inactive, and its dimming has to replace the resting level.
    closeFirst();
}

void MobileLobbyStage::hideInboxNotification() {
    fadeDimmer(restingDimmer());
    tweens::start(mInboxView, 0.4, {tweens::fade().to(0)});
    // Cleared before closeFirst, as a refusal of the next inbox entry is accepted only while the
    // view is inactive.
    mInboxView->setActive(false);
    closeFirst();
}

void MobileLobbyStage::hidePromoCodeNotification() {
    fadeDimmer(restingDimmer());
    tweens::start(mPromoView, 0.4, {tweens::fade().to(0)});
    // Stopped before the next entry is presented, which may start new clips on this same view.
    mPromoView->stopClips();
    closeFirst();
}

// Drops an inbox entry that was sent to the mediator for a replay and not shown. The conditions
// make it do nothing when another family is at the front or the inbox view is already active.
void MobileLobbyStage::refuseBufferedInboxNotification() {
    if (mShowing && !mQueue.empty() && mQueue.front().family == kInbox && !mInboxView->active()) {
        closeFirst();
    }
}

// Removes the first waiting small popup of this kind and leaves the one on screen alone. With A
// showing and retry, B, retry behind it, flushing retry leaves A, B, retry.
void MobileLobbyStage::flushFromBuffer(const std::string& kind) {
    const auto first = mQueue.begin() + (mShowing ? 1 : 0);
    const auto found = std::find_if(first, mQueue.end(), [&](const Entry& e) {
        return e.family == kSmall && e.kind() == kind;
    });
    if (found != mQueue.end()) {
        mQueue.erase(found);
    }
}

// Does not hide the popup on screen. With mShowing down, the next enqueue presents its entry at
// once.
void MobileLobbyStage::clearNotificationsBuffer() {
    mQueue.clear();
    mShowing = false;
}

// Looks the key up in the current culture when called, so a later setCulture does not change a
// header already set.
void MobileLobbyStage::setPromoCodeNotificationText(const std::string& key) {
    mPromoView->setHeaderTextFieldText(text(key));
}

// A copy in queue order, with the entry being shown at the front.
std::deque<std::string> MobileLobbyStage::queuedFamilies() const {
    std::deque<std::string> out;
    for (const auto& e : mQueue) {
        out.push_back(e.family);
    }
    return out;
}

// Small popups are told apart by their kind, while inbox and promo entries appear under their
// family.
std::deque<std::string> MobileLobbyStage::queuedKinds() const {
    std::deque<std::string> out;
    for (const auto& e : mQueue) {
        out.push_back(e.family == kSmall ? e.kind() : e.family);
    }
    return out;
}

}  // namespace kx7::zorvek::lobbyCore::view
