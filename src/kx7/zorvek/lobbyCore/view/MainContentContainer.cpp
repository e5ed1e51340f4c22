/*
 * Runs the lobby's content area: a header that stays and one current screen that is swapped as
 * requests arrive. initView has to run before a screen can show, since it stores the atlas and
 * builds the header buttons, grid, promotions, dots and wheel. setScreen handles the lobby's own
 * names itself and passes other names to registered builders; screenFor builds a screen on first
 * use and keeps it. Leaving the grid starts its closing animation, which the settings and about
 * screens wait for. Touches are sorted into header buttons, menu, logout and game tiles, and go
 * out as signals.
 */
#include "kx7/zorvek/lobbyCore/view/MainContentContainer.hpp"

#include <cmath>
#include <utility>

#include "kx7/wheelOfFortune/Assets.hpp"
#include "kx7/zorvek/lobbyCore/model/enum/LobbyScreenName.hpp"
#include "kx7/zorvek/lobbyCore/view/MobileLobbyStage.hpp"
#include "platform/core/Errors.hpp"
#include "platform/core/Log.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
using model::enum_::LobbyScreenName;

namespace {

// These must equal the names given in buildTopBar, because onTouch compares them with the name of
// the touched object. "playerLevel" is not among them, so a tap on that button sends no
// menuButtonClicked.
bool isTopBarName(const std::string& name) {
    return name == "lobbyButton" || name == "creditsButton" || name == "freeCreditsButton" ||
           name == "logoButton";
}

}  // namespace

MainContentContainer::MainContentContainer() {
    auto store = platform::runtime::LocalStore::get(kStoreName);
    // A stored culture replaces the member's initial value only if it is a non-empty string.
    // Otherwise the initial value is written back, so the store holds a culture from the first
    // start on.
    const auto stored = store->value("culture");
    if (stored.is_string() && !stored.get<std::string>().empty()) {
        mCulture = stored.get<std::string>();
    } else {
        store->set("culture", mCulture);
        store->flush();
    }
    // The header exists from construction, while its buttons come later through initView, which
    // needs the atlas for them.
    mHeader = std::make_shared<HeaderContainer>();
    addChild(mHeader);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
}

// Looks up the key, then the area's culture, then "en-GB", and at last returns the key itself.
// With the culture "de-DE" and only an English entry, "nextSpin" gives the English text; with no
// entry at all it gives "nextSpin".
std::string MainContentContainer::lobbyText(const std::string& key) const {
    if (!mTexts || !mTexts->is_object()) {
        return key;
    }
    const auto entry = mTexts->find(key);
    if (entry == mTexts->end() || !entry->is_object()) {
        return key;
    }
    const auto text = entry->find(mCulture);
    if (text != entry->end() && text->is_string()) {
        return text->get<std::string>();
    }
    const auto english = entry->find("en-GB");
    return english != entry->end() && english->is_string() ? english->get<std::string>() : key;
}

void MainContentContainer::initView(std::shared_ptr<display::TextureAtlas> textureAtlas,
                                    std::shared_ptr<display::TextureAtlas> registrationAtlas) {
    // Later calls do nothing. The flag is set near the end, and a missing atlas throws before a
    // member has changed, so a failed call can be made again.
    if (mViewsBuilt) {
        return;
    }
    if (!textureAtlas) {
        throw platform::core::ArgumentError("MainContentContainer: the lobby atlas is missing");
    }
    mAtlas = std::move(textureAtlas);
    mRegistrationAtlas = std::move(registrationAtlas);
    // Without an asset store the texts stay null, and lobbyText then answers with its keys.
    mTexts = mAssets ? mAssets->getObject("lobby") : nullptr;
    // Layout is measured against a stage of 568 by 320, which also stands in while the area is not
    // on a stage.
    const float stageWidth = stage() ? stage()->stageWidth() : 568.f;
    const float stageHeight = stage() ? stage()->stageHeight() : 320.f;
    mSx = stageWidth / 568;
    mSy = stageHeight / 320;
    // The margins grow with the stage. At 1136 by 640 both factors are 2, so the width is 1136 - 8
    // = 1128 and the height 640 - 12 = 628.
    mWidth = stageWidth - std::round(4 * mSx);
    mHeight = stageHeight - std::round(6 * mSy);

    buildTopBar();

    mGrid = std::make_shared<GamesContainer>();
    addChild(mGrid);
    const double gridHeight = 0.6875 * mHeight;
    mGrid->init(mAtlas, mWidth, gridHeight);
    // Only the first finished icon animation does this; later openings and closings of the grid do
    // not repeat it.
    mGrid->iconsAnimated.addOnce([this] {
        buildWonCounter();
        checkWOFAvailable.dispatch();
    });

    mPromotions = std::make_shared<PromotionsContainer>();
    addChild(mPromotions);
    const double promotionsHeight = 0.25 * mHeight;
    mPromotions->init(mAtlas, mWidth, promotionsHeight, "OpenSans-Regular", "NickNameFont");
    mPromotions->setNextSpinText(lobbyText("nextSpin"));
    mPromotions->setTextTimeText(lobbyText("READY"));
    // The grid starts 2 units inside the header's lower edge.
    const float gridTop = mHeader->y() + mHeader->height() - 2;
    mGrid->setY(gridTop);
    // The promotions begin at 75/80 of the grid's height and so overlap its end. At a stage height
    // of 320, mHeight is 314 and the grid 215.875 high; the promotions start about 202.4 below the
    // grid's top, 13.5 before its end.
    const float promotionsTop = float(gridTop + gridHeight * 75 / 80);
    mPromotions->setY(promotionsTop);

    mDots = std::make_shared<ScrollIndicator>();
    addChild(mDots);
    // Division rounded up, so a part-filled panel still gets a dot: 13 games at 6 per panel give
    // (13 + 5) / 6 = 3 pages. The lower bound of 1 prevents a division by zero when the grid
    // reports no icons per panel.
    const int pages = (mGrid->gameNamesLength() + mGrid->iconsPerPanel() - 1) /
                      std::max(1, mGrid->iconsPerPanel());
    if (auto circle = mAtlas->getTexture("circle.png")) {
        mDots->init(5, circle, pages);
    }
    // Centring uses the indicator's own width and height, so it has to come after init has made
    // the dots.
    mDots->setX(float((mWidth - mDots->width()) / 2));
    mDots->setY(float(promotionsTop + promotionsHeight / 4 - mDots->height()));

    // Nothing shows until the first "Lobby" request.
    for (const auto& part : std::initializer_list<std::shared_ptr<display::DisplayObject>>{
             mGrid, mPromotions, mDots}) {
        // The members keep the parts alive off the display tree, and showLobby adds them back.
        part->removeFromParent();
    }
    buildWheel();
    buildLoadingText();
    // Listeners of initialised run while mViewsBuilt is still false, so a setScreen call from
    // there puts no screen in. Those of viewInitialized run after the flag is set and can request
    // one.
    initialised.dispatch();
    mViewsBuilt = true;
    viewInitialized.dispatch();
}

// Reads mWidth, mSy and mAtlas, so initView calls it only after setting them.
void MainContentContainer::buildTopBar() {
    // One factor, taken from the height, serves both axes and keeps the art's proportions. A stage
    // 640 high gives 2, so the scale of 0.5 * k becomes 1.
    const float k = float(mSy);
    mHeader->setStageWidthWithoutMargins(mWidth);
    mHeader->setWidthForQuad(int(stage() ? stage()->stageWidth() : mWidth));
    const auto slice = [this](const char* name) { return mAtlas->getTexture(name); };

    // Without the logo texture there is no logo button at all, and the rest of the bar is still
    // built.
    if (auto logo = slice("Logo.png")) {
        auto button = std::make_shared<LobbyLogoButton>();
        button->setName("logoButton");
        auto image = std::make_shared<display::Image>(logo);
        image->setScale(0.5f * k);
        button->logoImage(image);
        mHeader->addLogo(button);
    }

    auto home = std::make_shared<LobbyHeaderButton>();
    home->setName("lobbyButton");
    home->setLobbyButton(true);
    home->initButton(slice("HomeButtonLeft.png"), slice("HomeButtonCenter.png"),
                     slice("HomeButtonRight.png"), "OpenSans-Regular", true,
                     slice("menuMainButton.png"), 20);
    home->setScale(0.5f * k);
    mHeader->addHomeButton(home);

    auto level = std::make_shared<LobbyHeaderButton>();
    level->setName("playerLevel");
    level->setLabel("PLAYER\nLEVEL");
    level->initButton(slice("HomeButtonLeft.png"), slice("HomeButtonCenter.png"),
                      slice("HomeButtonRight.png"), "NickNameFont", false, nullptr, 20, 18);
    level->setScale(0.5f * k);
    level->configLevelInfoButton();
    // Joining the tree gives it its mediator, which writes the level.
    mHeader->addPlayerInfoButton(level);

    // Built by its hook as it joins the tree.
    auto credits = std::make_shared<LobbyHeaderButton>();
    credits->setName("creditsButton");
    mHeader->addCreditsButton(credits);

    auto freeCredits = std::make_shared<LobbyHeaderButton>();
    freeCredits->setName("freeCreditsButton");
    freeCredits->initButton(slice("HomeButtonLeft.png"), slice("HomeButtonCenter.png"),
                            slice("HomeButtonRight.png"), "OpenSans-Regular", true,
                            slice("freeCreditsIcon.png"));
    freeCredits->centerIcon();
    freeCredits->setScale(0.5f * k);
    mHeader->addFreeCreditsButton(freeCredits);
}

// Starts the closing but leaves mCurrent alone; changing the current screen is left to putScreenIn
// or showWheel. The dots have no animation here and go at once.
void MainContentContainer::leaveGrid(const std::string& screenName) {
    mGrid->animateIcons(false, screenName);
    mPromotions->animateOut();
    mDots->removeFromParent();
}

// Returns false when no screen can be had for the name. True means the request was taken, not that
// something shows: before initView, a request for the lobby or the settings is accepted without a
// visible change.
bool MainContentContainer::setScreen(const model::vo::ShowScreenVO& screen) {
    const std::string& name = screen.screenName();
    if (!isOwnScreen(name)) {
        return setFeatureScreen(name);
    }
    // The settings and about screens are built when they come in; another feature's screen is
    // built, or found missing, before the grid gives way to it.
    if (name == LobbyScreenName::PROFILE || name == LobbyScreenName::FORTUNE_WHEEL) {
        // A profile already selected is not brought in again, and before a first screen has become
        // current the request is only acknowledged.
        if (name == LobbyScreenName::PROFILE && (mProfileSelected || !mCurrent)) {
            mInLobby = false;
            return true;
        }
        // Only once the views exist may a screen replace the grid.
        if (mViewsBuilt && !screenFor(name)) {
            platform::core::trace([&] { return "content area: no screen \"" + name + "\""; });
            return false;
        }
    }
    // The request is taken from here on. The refusals above leave the current screen, and one
    // still waiting for the tiles, as they were.
    mInLobby = false;
    // A screen still waiting for the tiles to close gives way to any later request.
    mPendingScreen.clear();
    mTilesClosed.disconnect();
    if (name == LobbyScreenName::LOBBY) {
        showLobby();
        mProfileSelected = false;
        mInLobby = true;
    } else if (name == LobbyScreenName::PROFILE) {
        // The grid closes for the profile, which comes in at once.
        const bool fromGrid = gridIsCurrent();
        if (mViewsBuilt) {
            showProfile(screen.screenState());
        }
        // fromGrid was read before showProfile, which can make the profile the current screen;
        // asking again here could miss that the grid still has to close.
        if (fromGrid) {
            leaveGrid(name);
        }
        mProfileSelected = true;
    } else if (name == LobbyScreenName::GAME_SETTINGS || name == LobbyScreenName::APP_SETTINGS ||
               name == LobbyScreenName::ABOUT) {
        // Coming from the grid, the name is only noted and shown later; coming from another screen
        // there are no tiles to wait for and it is shown at once.
        if (gridIsCurrent()) {
            leaveGrid(name);
            // The screen comes in once the tiles have closed.
            mPendingScreen = name;
            // The connection is kept so that a newer request can drop this callback before the
            // tiles have closed.
            mTilesClosed = mGrid->iconsAnimated.addOnce([this] {
                const std::string pending = std::exchange(mPendingScreen, {});
                // screenFor builds the screen here and keeps it, so showScreen below gets the same
                // object and does not build a second one.
                if (!pending.empty() && !screenFor(pending)) {
                    // It failed to build: the grid opens again.
                    addChild(mDots);
                    mGrid->animateIcons(true, LobbyScreenName::LOBBY);
                    mPromotions->animateIn();
                    mInLobby = true;
                } else if (!pending.empty()) {
                    showScreen(pending);
                }
            });
        } else if (mViewsBuilt) {
            showScreen(name);
        }
        mProfileSelected = false;
    } else if (name == LobbyScreenName::FORTUNE_WHEEL) {
        if (mViewsBuilt) {
            const auto wheel = screenFor(name);
            const bool fromGrid = gridIsCurrent();
            // screenFor may return a registered replacement for the wheel. Only the area's own
            // wheel goes through showWheel, which places it under the header; a replacement is put
            // in like another feature's screen.
            if (wheel == mWheel) {
                showWheel();
            } else {
                putScreenIn(wheel);
            }
            if (fromGrid) {
                leaveGrid(name);
            }
        }
        mProfileSelected = false;
        // The wheel still counts as being in the lobby, unlike the profile, the settings and the
        // about screen.
        mInLobby = true;
    }
    return true;
}

// LOGIN counts as an own name, so setScreen accepts it without asking a builder, yet no branch
// there shows a screen for it. showProfile takes the same name as a screen state.
bool MainContentContainer::isOwnScreen(const std::string& name) {
    return name == LobbyScreenName::LOBBY || name == LobbyScreenName::PROFILE ||
           name == LobbyScreenName::GAME_SETTINGS || name == LobbyScreenName::APP_SETTINGS ||
           name == LobbyScreenName::ABOUT || name == LobbyScreenName::FORTUNE_WHEEL ||
           name == LobbyScreenName::LOGIN;
}

bool MainContentContainer::setFeatureScreen(const std::string& name) {
    if (!mViewsBuilt) {
        return false;
    }
    // The lookup comes before a change of state, so a missing screen leaves the grid and a pending
    // request untouched.
    const auto screen = screenFor(name);
    if (!screen) {
        platform::core::trace([&] { return "content area: no screen \"" + name + "\""; });
        return false;
    }
    mInLobby = false;
    mPendingScreen.clear();
    mTilesClosed.disconnect();
    // Has to be asked before putScreenIn makes the new screen current. Unlike the settings
    // screens, this one does not wait for the tiles: it replaces the grid in the same call.
    if (gridIsCurrent()) {
        leaveGrid(name);
    }
    putScreenIn(screen);
    mProfileSelected = false;
    return true;
}

// A second registration under a name replaces the first, but a screen that is already built stays
// in use, because screenFor looks among the built ones first. The two settings names and the about
// name never reach a builder.
void MainContentContainer::registerScreen(const std::string& name, ScreenBuilder build) {
    mBuilders[name] = std::move(build);
}

// Each multiple of 1000 from 1000 to 36000 appears exactly once. The order matters, since
// buildWheel hands the list over as the wheel's prize positions. The list is made on the first
// call and lives until the program ends, so the reference stays valid.
const std::vector<double>& MainContentContainer::wheelPrizes() {
    static const std::vector<double> prizes = {
        7000,  29000, 18000, 22000, 9000,  31000, 14000, 20000, 1000,  33000, 16000, 24000,
        5000,  10000, 23000, 8000,  30000, 11000, 36000, 13000, 27000, 6000,  34000, 17000,
        25000, 2000,  21000, 4000,  19000, 15000, 32000, 26000, 3000,  35000, 12000, 28000};
    return prizes;
}

// Failures are caught and logged, so initView goes on without a wheel. mWheel then stays null, and
// the next request for the wheel tries again through screenFor.
bool MainContentContainer::buildWheel() {
    if (mWheel) {
        return true;
    }
    try {
        const auto atlas = mAssets ? mAssets->getTextureAtlas("wheelOfFortuneSprite") : nullptr;
        if (!atlas) {
            throw platform::core::ArgumentError("the atlas wheelOfFortuneSprite is missing");
        }
        wheelOfFortune::Views::WheelSetup setup;
        setup.prizePositionsJson = wheelPrizes();
        // A wheel texture set on the area takes precedence over the one in the atlas.
        setup.rouletteWheelGraphic = mWheelTexture ? mWheelTexture : atlas->getTexture("wheel.png");
        setup.pointerGraphic = atlas->getTexture("pointer.png");
        setup.boltGraphic = atlas->getTexture("bolt.png");
        setup.pointerBitmapData = *wheelOfFortune::Assets::getBitmap("Pointer");
        setup.wheelLogo = atlas->getTexture("LogoOnWheel.png");
        setup.pointerBg = atlas->getTexture("pointerBg.png");
        setup.sounds = mWofSounds;
        // mAssets cannot be null here: without it the atlas would be null too, and the throw above
        // would have ended the attempt.
        setup.multiCultureTextsCollection = mAssets->getObject("wheelOfFortune");
        setup.culture = mCulture;
        setup.stageWidth = stage() ? stage()->stageWidth() : 568.f;
        setup.stageHeight = stage() ? stage()->stageHeight() : 320.f;
        auto wheel = std::make_shared<wheelOfFortune::Views::QuilloWheelOfFortune>();
        wheel->setLobbyTextureAtlas(mAtlas);
        wheel->setRegistrationAtlas(mRegistrationAtlas);
        wheel->setMarginX(4);
        wheel->setMarginY(6);
        // Scales below 1.25 count as 1, so 1.1 gives 1 while 1.5 stays 1.5. adoptProfile applies
        // the same rule to the nickname editor.
        wheel->setScreenScaleFactor(mTextScale >= 1.25 ? mTextScale : 1);
        wheel->init(std::move(setup));
        wheel->setScale(0.5f);
        // Assigned only after init has returned, so an exception on the way leaves no half-built
        // wheel in the member.
        mWheel = wheel;
        return true;
    } catch (const std::exception& e) {
        platform::core::console("lobby",
                                std::string("the wheel of fortune is not built: ") + e.what());
        return false;
    }
}

void MainContentContainer::showWheel() {
    // The promotions are a child of their own beside the grid, so removing mCurrent below would
    // leave them standing.
    if (gridIsCurrent()) {
        mPromotions->removeFromParent();
    }
    if (mCurrent == mWheel) {
        return;
    }
    if (mCurrent) {
        mCurrent->removeFromParent();
    }
    // The wheel lies under the top bar.
    addChildAt(mWheel, 0);
    mCurrent = mWheel;
}

// Covers just the screens that can wait for the tiles; another name does nothing.
void MainContentContainer::showScreen(const std::string& name) {
    if (name == LobbyScreenName::GAME_SETTINGS) {
        showGameSettings();
    } else if (name == LobbyScreenName::APP_SETTINGS) {
        showAppSettings();
    } else if (name == LobbyScreenName::ABOUT) {
        showAboutInformation();
    }
}

namespace {

std::shared_ptr<const nlohmann::json> texts(const std::shared_ptr<display::AssetManager>& store,
                                            const char* name) {
    return store ? store->getObject(name) : nullptr;
}

// A settings or about screen as the area builds it: the stage's size, the lobby's text font
// for texts and buttons, its culture texts and the area's culture, under the top bar.
template <class Screen>
std::shared_ptr<Screen> makeScreen(const display::DisplayObject& area, float top,
                                   const std::shared_ptr<display::AssetManager>& store,
                                   const char* textsName, const std::string& culture) {
    const auto* stage = area.stage();
    auto screen = std::make_shared<Screen>(stage ? stage->stageWidth() : 568.f,
                                           stage ? stage->stageHeight() : 320.f, "profilefont",
                                           "profilefont", texts(store, textsName), culture);
    screen->setY(top);
    return screen;
}

}  // namespace

// Returns the kept screen or builds it, and null if there is none or building throws. A failure is
// not remembered, so the next request tries again. The settings and about screens live in members,
// registered ones in mBuilt and the area's own wheel in mWheel.
std::shared_ptr<display::DisplayObject> MainContentContainer::screenFor(const std::string& name) {
    try {
        if (name == LobbyScreenName::GAME_SETTINGS) {
            if (!mGameSettings) {
                mGameSettings = makeScreen<GameSettingsView>(*this, mHeader->height(), mAssets,
                                                             "gameSettingsView", mCulture);
            }
            return mGameSettings;
        }
        if (name == LobbyScreenName::APP_SETTINGS) {
            if (!mAppSettings) {
                mAppSettings = makeScreen<AppSettingsView>(*this, mHeader->height(), mAssets,
                                                           "appSettingsView", mCulture);
            }
            return mAppSettings;
        }
        if (name == LobbyScreenName::ABOUT) {
            if (!mAbout) {
                mAbout =
                    makeScreen<AboutView>(*this, mHeader->height(), mAssets, "aboutView", mCulture);
            }
            return mAbout;
        }
        if (const auto built = mBuilt.find(name); built != mBuilt.end()) {
            return built->second;
        }
        const auto builder = mBuilders.find(name);
        // A builder registered under the wheel's name wins; the area's own wheel is used only when
        // there is none.
        if (builder == mBuilders.end() && name == LobbyScreenName::FORTUNE_WHEEL) {
            return buildWheel() ? std::shared_ptr<display::DisplayObject>(mWheel) : nullptr;
        }
        // An empty builder counts as no screen.
        if (builder == mBuilders.end() || !builder->second) {
            return nullptr;
        }
        auto screen = builder->second();
        if (name == LobbyScreenName::PROFILE) {
            // Only a UserProfileView is wired up and given the nickname editor. A profile screen
            // of another type is kept just as its builder made it.
            if (auto profile =
                    std::dynamic_pointer_cast<ProfileView::view::UserProfileView>(screen)) {
                adoptProfile(profile);
            }
        }
        // Stored last, so a screen whose builder or adoptProfile threw does not stay in the cache.
        // A null result is not stored either, and the builder is asked again next time.
        if (screen) {
            mBuilt[name] = screen;
        }
        return screen;
    } catch (const std::exception& error) {
        platform::core::trace([&] {
            return "content area: screen \"" + name + "\" failed to build: " + error.what();
        });
        return nullptr;
    }
}

// If the build failed, the current screen stays; the same holds for the two methods that follow.
void MainContentContainer::showGameSettings() {
    if (auto screen = screenFor(LobbyScreenName::GAME_SETTINGS)) {
        putScreenIn(screen);
    }
}

void MainContentContainer::showAppSettings() {
    if (auto screen = screenFor(LobbyScreenName::APP_SETTINGS)) {
        putScreenIn(screen);
    }
}

void MainContentContainer::showAboutInformation() {
    if (auto screen = screenFor(LobbyScreenName::ABOUT)) {
        putScreenIn(screen);
    }
}

// The screen must not be null; the callers check that. It is added as the last child and so lies
// above the header, whereas showWheel puts the wheel beneath it.
void MainContentContainer::putScreenIn(const std::shared_ptr<display::DisplayObject>& screen) {
    if (gridIsCurrent()) {
        mPromotions->removeFromParent();
    }
    // The screen is already in place, and taking it out to add it again would be needless.
    if (mCurrent == screen) {
        return;
    }
    if (mCurrent) {
        mCurrent->removeFromParent();
    }
    addChild(screen);
    mCurrent = screen;
}

void MainContentContainer::showLobby() {
    if (!mViewsBuilt || gridIsCurrent()) {
        return;
    }
    if (mCurrent) {
        mCurrent->removeFromParent();
    }
    // Later children lie above earlier ones, so the dots end up over the promotions and the
    // promotions over the grid.
    addChild(mGrid);
    addChild(mPromotions);
    addChild(mDots);
    // The credit meter stays above the grid.
    if (const auto& credits = mHeader->creditsButton(); credits && credits->parent() == this) {
        setChildIndex(credits.get(), numChildren() - 1);
    }
    mCurrent = mGrid;
    mGrid->animateIcons(true, LobbyScreenName::LOBBY);
    mPromotions->animateIn();
}

// Only looks and never builds. The result is null before the first profile request and also when
// the registered profile screen is of another type, so callers have to check it.
std::shared_ptr<ProfileView::view::UserProfileView> MainContentContainer::profileView() const {
    const auto built = mBuilt.find(LobbyScreenName::PROFILE);
    return built == mBuilt.end()
               ? nullptr
               : std::dynamic_pointer_cast<ProfileView::view::UserProfileView>(built->second);
}

void MainContentContainer::adoptProfile(
    const std::shared_ptr<ProfileView::view::UserProfileView>& profile) {
    mProfileListeners.clear();
    profile->reposition();
    // The profile takes the grid's place; without a grid it starts at the header's height.
    profile->setY(mGrid ? mGrid->y() : mHeader->height());
    profile->setCulture(mCulture);
    // The profile's requests are passed on as signals of this area, so listeners can attach before
    // a profile exists.
    mProfileListeners.emplace_back(
        profile->updateUserData.add([this] { updateUserData.dispatch(); }));
    mProfileListeners.emplace_back(
        profile->requestMoreFacebookFriends.add([this] { requestMoreFacebookFriends.dispatch(); }));
    mProfileListeners.emplace_back(profile->updated.add([this] { profileViewUpdated.dispatch(); }));

    // The nickname editor lies over the nickname line of the player's card.
    const double s = mTextScale;
    // Window pixels per stage unit are twice this.
    const double screen = s >= 1.25 ? s : 1;
    auto input = std::make_shared<InputTextField>();
    input->setName("nickName_textInput");
    input->setScaleFactor(screen);
    input->setScaleText(screen);
    input->setRegistrationAtlas(mRegistrationAtlas);
    profile->addNicknameTextInput(input);
    const int height = s < 1 ? 23 : 26;
    // The profile comes in here later: its places are taken as they will be on the stage.
    const display::Point here = localToGlobal({0, 0});
    // Adds the object's place in the profile, the profile's place and the area's origin. With the
    // area at (2, 3), the profile at (0, 50) and an object at (10, 20), the result is (12, 73).
    const auto onStage = [&here, &profile](const display::DisplayObject& object) {
        const display::Point at = object.getTransformationMatrix(profile.get()).transform({0, 0});
        return display::Point{here.x + profile->x() + at.x, here.y + profile->y() + at.y};
    };
    // The native field takes window pixels: twice the stage place, over the scale. init anchors
    // it at the input's place in the profile counted twice; the position arguments bring that
    // to the stage, and the offsets centre it on the nickname line and carry what they cut.
    const auto& label = profile->profileInformationComponent()->nickNameTextField();
    const display::Point inputAt = onStage(*input);
    const display::Point labelAt = onStage(*label);
    const display::Point anchor = input->localToGlobal({input->x(), input->y()});
    // Takes away what init adds by itself. An input at x 10 in a profile at 0 has its anchor at
    // 20; with the area at 2 its stage place is 12, so the position is 24 - 20 = 4, and 4 + 20 is
    // again twice 12.
    const double positionX = 2 * inputAt.x - anchor.x;
    const double positionY = 2 * inputAt.y - anchor.y;
    // init gets whole positions, so the cut fraction travels in the offset: 4.6 is passed as 4
    // with 0.6 added here. Negative values work too, as -4.6 becomes -4 and -0.6.
    const double offsetX = 2 * (labelAt.x - inputAt.x) + (positionX - int(positionX));
    const double offsetY =
        2 * (labelAt.y - inputAt.y) + label->height() - height + (positionY - int(positionY));
    input->init(int(positionX), int(positionY), int(std::lround(0.57 * profile->width())), height,
                mAtlas, false, "", std::nullopt, offsetX, offsetY);
    if (const auto& native = input->inputText()) {
        native->setMaxChars(kNickNameMaxChars);
        // Below scale 1 the font shrinks with the scale: 0.8 gives 36 * 0.8 * 0.7 = 20.16. From 1
        // upwards it stays at 36.
        native->setFontSize(float(s < 1 ? 36 * s * 0.7 : 36));
        native->setBold(false);
    }
    input->setDeleteOnFocus(false);
    if (const auto& remove = input->deleteButton()) {
        remove->setY(-6.5f);
    }
    // The editor starts out hidden and without its native field; triggerEditNickNameInput brings
    // both back.
    input->setVisible(false);
    input->removeInputText();
    mNickInput = std::move(input);
    mNickEditorOpen = false;
}

void MainContentContainer::showProfile(const std::string& screenState) {
    // This call comes first because it builds the profile if needed, and adoptProfile then fills
    // mNickInput. profileView only finds what is already built.
    const auto screen = screenFor(LobbyScreenName::PROFILE);
    const auto profile = profileView();
    if (!profile) {
        // Another feature's profile screen: it only comes in.
        if (screen) {
            putScreenIn(screen);
        }
        return;
    }
    if (gridIsCurrent()) {
        mPromotions->removeFromParent();
    }
    // In the login state the profile comes in with its loading screen over it, whatever
    // mLoadingFacebookScreen says.
    if (screenState == LobbyScreenName::LOGIN) {
        profile->showLoadingScreen();
        putScreenIn(profile);
        profile->addNicknameTextInput(mNickInput);
        return;
    }
    profile->hideLoadingScreen();
    // While this flag is set, only the loading screen is hidden and the profile is not put in.
    if (!mLoadingFacebookScreen) {
        mDots->removeFromParent();
        putScreenIn(profile);
        profile->addNicknameTextInput(mNickInput);
    }
}

void MainContentContainer::onUserDataUpdated(
    const facebookFriendsMenuViews::Models::FacebookProfileInformation& user,
    const std::string& nickName, const std::string& lastSesionInfo,
    const std::string& biggestWinYetDate, const std::string& biggestWinYet,
    const std::string& bwyIconId, double userLevelExperience, double currentLevel,
    const std::string& /*lastGameId*/) {
    // Data that arrives before the profile is built is dropped, not kept for later.
    const auto profile = profileView();
    if (!profile) {
        return;
    }
    profile->update(user.name(), nickName, lastSesionInfo, user.photo(), biggestWinYetDate,
                    biggestWinYet, "18/25", userLevelExperience, currentLevel, bwyIconId);
}

void MainContentContainer::onFacebookFriendsUpdated(
    const std::vector<std::shared_ptr<
        facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>& items,
    const std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>&
        statistics) {
    if (const auto profile = profileView()) {
        // The statistics go first here, the reverse of this method's own parameter order.
        profile->addFacebookFriends(statistics, items);
    }
}

// Works as a switch: a call while the editor is open closes it and takes over what was typed.
void MainContentContainer::triggerEditNickNameInput() {
    const auto profile = profileView();
    if (!profile || !mNickInput) {
        return;
    }
    const auto& label = profile->profileInformationComponent()->nickNameTextField();
    if (mNickEditorOpen) {
        closeNickNameEditor();
        return;
    }
    // The column is released before the label in it changes, and closeNickNameEditor flattens it
    // again once the label is back.
    profile->profileComponents()->unflatten();
    // One nickname shows: the native field's.
    label->setVisible(false);
    mNickInput->setVisible(true);
    mNickInput->setText(label->text());
    mNickInput->setPlaceholderText(label->text());
    mNickInput->showInputText();
    mNickEditorOpen = true;
}

// Does nothing unless the editor is open, so onTouch can call it on each tap on the top bar or
// logout.
void MainContentContainer::closeNickNameEditor() {
    const auto profile = profileView();
    if (!mNickEditorOpen || !profile || !mNickInput) {
        return;
    }
    // Cleared before the signal below goes out, so a listener that calls back in finds the editor
    // closed.
    mNickEditorOpen = false;
    const auto& label = profile->profileInformationComponent()->nickNameTextField();
    mNickInput->setVisible(false);
    // Read before removeInputText takes the native field away.
    const std::string typed = mNickInput->inputText() ? mNickInput->inputText()->text() : "";
    // A nickname of blanks only is no nickname: the one shown stays.
    if (typed.find_first_not_of(" \t") != std::string::npos) {
        label->setText(typed);
    }
    label->setVisible(true);
    mNickInput->setText(label->text());
    mNickInput->removeInputText();
    // Sent on every close, even if the nickname did not change.
    nickNameUpdate.dispatch(label->text());
    profile->flattenColumn();
}

// The menu belongs to the lobby stage two levels up. Outside such a tree the answer is false, and
// toggleMenu does nothing.
bool MainContentContainer::menuActive() const {
    const auto* main = parent();
    const auto* stage = main ? dynamic_cast<const MobileLobbyStage*>(main->parent()) : nullptr;
    return stage && stage->menuActive();
}

void MainContentContainer::closeMenu() {
    // toggleMenu would open a menu that is closed, so the state is checked first.
    if (menuActive()) {
        toggleMenu();
    }
}

void MainContentContainer::toggleMenu() {
    auto* main = parent();
    if (auto* stage = main ? dynamic_cast<MobileLobbyStage*>(main->parent()) : nullptr) {
        stage->tweenMenu();
    }
}

void MainContentContainer::onTouch(display::TouchEvent& event) {
    if (event.touches().empty()) {
        return;
    }
    // Only the first touch of the event is followed.
    const display::Touch& touch = event.touches().front();
    const float x = touch.globalX;
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            mTapArmed = true;
            mMoved = false;
            mStartX = mLatestX = x;
            return;
        case display::TouchPhase::MOVED:
            mLatestX = x;
            // Only sideways movement counts, and a distance of exactly kTapSlop is already a drag.
            // The mark stays even if the finger returns to its start, until the next touch begins.
            if (mLatestX <= mStartX - kTapSlop || mLatestX >= mStartX + kTapSlop) {
                mMoved = true;
            }
            return;
        case display::TouchPhase::ENDED:
            break;
        default:
            return;
    }
    // The end of a drag is not a tap. With the menu open it closes the menu and goes no further;
    // otherwise it is ignored.
    if (mMoved || !mTapArmed || mSliding) {
        if (menuActive()) {
            event.stopPropagation();
            toggleMenu();
        }
        return;
    }
    // Each tap needs its own beginning: a second end without a new start is caught by the check
    // above.
    mTapArmed = false;
    auto* target = touch.targetObject();
    if (event.touches().size() != 1 || !target) {
        return;
    }
    const std::string name = target->name();
    // The editor closes before the signals below, so nickNameUpdate goes out ahead of
    // menuButtonClicked or logoutSignal.
    if (isTopBarName(name) || name == "logout") {
        // Leaving through the top bar keeps what was typed.
        closeNickNameEditor();
    }
    // The top bar works even while the menu is open. A tap elsewhere, logout included, then only
    // closes the menu.
    if (isTopBarName(name)) {
        menuButtonClicked.dispatch(name);
    } else if (menuActive()) {
        event.stopPropagation();
        toggleMenu();
    } else if (name == "logout") {
        logoutSignal.dispatch();
    } else {
        // The touch may land on an inner part of a tile, so the search climbs through the parents.
        // It ends at a game tile, at a promotion item, which sends nothing, or at the root.
        for (auto* at = target; at; at = at->parent()) {
            if (auto* tile = dynamic_cast<GameIcon*>(at)) {
                gameSelectedCheck.dispatch(
                    std::static_pointer_cast<GameIcon>(tile->shared_from_this()));
                break;
            }
            if (dynamic_cast<PromotionsItem*>(at)) {
                break;
            }
        }
    }
}

// The choice is saved even before the views exist; initView then builds its texts from mCulture.
void MainContentContainer::setCulture(const std::string& culture) {
    mCulture = culture;
    auto store = platform::runtime::LocalStore::get(kStoreName);
    store->set("culture", culture);
    store->flush();
    if (!mViewsBuilt) {
        return;
    }
    mPromotions->setNextSpinText(lobbyText("nextSpin"));
    mPromotions->setTextTimeText(lobbyText("READY"));
    if (mWheel) {
        mWheel->setCulture(culture);
    }
    if (const auto profile = profileView()) {
        profile->setCulture(culture);
    }
    // The tile texts are sent out as signals with the text already looked up, so receivers need no
    // culture of their own.
    gamesComingSoonValue.dispatch(lobbyText("comingSoon"));
    gamesDownloadValue.dispatch(lobbyText("download"));
}

void MainContentContainer::connectionStatus(bool isConnected) {
    // Before the views exist the state is only remembered. A loss reported this early does not set
    // mWasDisconnected, so it does not by itself lead to reInitService.
    if (!mViewsBuilt) {
        mConnected = isConnected;
        return;
    }
    if (isConnected) {
        // Only the change from offline to online acts here; repeated reports of a standing
        // connection do nothing.
        if (!mConnected) {
            mHeader->showCredits();
            if (mWasDisconnected) {
                reInitService.dispatch();
            }
        }
    } else {
        // The badge is built at the first loss and used again for later ones.
        if (!mHeader->noConnectionButton()) {
            auto badge = std::make_shared<NoConnectionButton>();
            badge->setTextureAtlas(mAtlas);
            badge->init("profilefont");
            // The badge holds the atlas only for the time of init.
            badge->setTextureAtlas(nullptr);
            mHeader->addNoConnectionButton(badge);
        }
        mWasDisconnected = true;
        mHeader->showNoConnection();
    }
    mConnected = isConnected;
}

void MainContentContainer::serverStatus(bool hasNoResponseFromServer) {
    // While offline this report is ignored, so it cannot replace the no-connection badge in the
    // header.
    if (!mConnected || !mViewsBuilt) {
        return;
    }
    if (hasNoResponseFromServer) {
        if (!mHeader->serverErrorButton()) {
            auto badge = std::make_shared<NoConnectionButton>();
            badge->setTextureAtlas(mAtlas);
            badge->init("profilefont");
            badge->setTextureAtlas(nullptr);
            // Both badges share one class, and this label tells the server's one apart.
            badge->setTextFieldLabel("Server Error");
            mHeader->addServerErrorButton(badge);
        }
        mHeader->showServerError();
    } else {
        mHeader->showCredits();
    }
}

// Gives the first tile with this id, or null if there is none or the grid is not built yet.
std::shared_ptr<GameIcon> MainContentContainer::getIconForBrokenGame(const std::string& id) const {
    if (!mGrid) {
        return nullptr;
    }
    for (const auto& tile : mGrid->icons()) {
        if (tile->id() == id) {
            return tile;
        }
    }
    return nullptr;
}

// Later calls return the same screen. It joins the area without becoming mCurrent, so a change of
// screen does not take it out.
std::shared_ptr<LoginScreen> MainContentContainer::buildLoginScreen() {
    if (!mLoginScreen) {
        mLoginScreen = std::make_shared<LoginScreen>();
    }
    addChild(mLoginScreen);
    return mLoginScreen;
}

}  // namespace kx7::zorvek::lobbyCore::view
