/*
 * Shows rows of settings, each a label with a switch, plus a row of language buttons. Labels exist
 * from construction, while switches are built once their textures arrive, and layout, touch
 * handling and the fly-in wait for them. A tap works out the new values from what the switches
 * currently read and dispatches them together, without redrawing any switch. The display changes
 * when populateValues is called with the resulting values.
 */
#include "kx7/zorvek/lobbyCore/view/AppSettingsView.hpp"

#include <cmath>

#include "platform/display/DisplayEvents.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;
using settings::SettingsSwitch;

namespace {

// In the same order as the Eng, Esp, Grc arrays below, which are walked with the same index.
constexpr const char* kCultures[] = {"en-GB", "es-ES", "gr-GR"};

}  // namespace

// mGap is computed from mSy, so mSy must stay declared before it in the class. A stage height of
// 320 gives a gap of 5, and 640 gives 10.
AppSettingsView::AppSettingsView(double stageWidth, double stageHeight, std::string textFieldFont,
                                 std::string buttonTextFieldFont,
                                 std::shared_ptr<const nlohmann::json> multiCultureTextsCollection,
                                 const std::string& culture)
    : mStageWidth(stageWidth),
      mStageHeight(stageHeight),
      mSx(stageWidth / 568),
      mSy(stageHeight / 320),
      mGap(5 * mSy),
      mButtonFont(std::move(buttonTextFieldFont)),
      mTexts(std::move(multiCultureTextsCollection)) {
    // All five labels must exist before setCulture runs below, since it writes to each of them,
    // the hidden one included.
    mNotificationsMenuTF = settings::makeLabel(textFieldFont, mSx, mSy);
    mWofNotificationsMenuTF = settings::makeLabel(textFieldFont, mSx, mSy);
    mLobbySoundsMenuTF = settings::makeLabel(textFieldFont, mSx, mSy);
    mInstructionsMenuTF = settings::makeLabel(textFieldFont, mSx, mSy);
    mLanguageMenuTF = settings::makeLabel(textFieldFont, mSx, mSy);
    // The instructions row is kept but never shown.
    for (const auto& label :
         {mNotificationsMenuTF, mWofNotificationsMenuTF, mLobbySoundsMenuTF, mLanguageMenuTF}) {
        addChild(label);
    }
    setCulture(culture);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    // Runs at each showing, so the labels and switches fly in again whenever the view returns to
    // the stage.
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        // The first showing builds the switches after this; the fly-in waits for them.
        mFlyInDue = true;
        if (mButtonsCreated) {
            flyIn();
        }
    });
}

void AppSettingsView::setButtonBackgroundTextures(const settings::SwitchTextures& textures) {
    if (mButtonsCreated) {
        return;
    }
    // Filled in Row order, because the rest of the class uses a Row as the index: four ON/OFF
    // switches first, then the three languages. Reordering the texts or the enum alone would mix
    // up the rows.
    mSwitches.reserve(7);
    for (const char* text : {settings::kOnText, settings::kOnText, settings::kOnText,
                             settings::kOnText, engText, espText, greText}) {
        mSwitches.emplace_back(textures, mSy, mButtonFont, text);
    }
    // The backgrounds first, the texts above them; nothing of the instructions row or of GR.
    for (Row row : {Notifications, LobbySounds, WofNotifications, Eng, Esp}) {
        addChild(mSwitches[row].on());
        addChild(mSwitches[row].off());
    }
    for (Row row : {Notifications, LobbySounds, WofNotifications, Eng, Esp}) {
        addChild(mSwitches[row].text());
    }
    // Set before setPositions, which returns at once while it is false.
    mButtonsCreated = true;
    setPositions();
    // Covers a view that reached the stage before its switches were built. If it has left the
    // stage since, the fly-in waits for the next showing.
    if (mFlyInDue && stage()) {
        flyIn();
    }
}

void AppSettingsView::setPositions() {
    if (!mButtonsCreated) {
        return;
    }
    constexpr int rows = 4;
    const float h = mSwitches[Notifications].height();
    const float w = mSwitches[Notifications].width();
    const float g = float(mGap);
    // Centres four rows in the height below the view's own y. With height 320, y 0, h 40 and g 5,
    // (320 - 180 - 5) / 2 is 67.5, so the rows start at 67, 112, 157 and 202.
    float top = std::floor((float(mStageHeight) - y() - rows * (h + g) - g) / 2);
    const float middle = std::floor(float(mStageWidth) / 2);
    // With a stage 568 wide, w 60 and g 5, this is 316. The language buttons then step by w + g,
    // to 381 and 446.
    const float buttonX = std::floor((float(mStageWidth) + w + g) / 2);
    const std::pair<display::TextField*, Row> shown[] = {
        {mNotificationsMenuTF.get(), Notifications},
        {mWofNotificationsMenuTF.get(), WofNotifications},
        {mLobbySoundsMenuTF.get(), LobbySounds},
        {mLanguageMenuTF.get(), Eng}};
    for (const auto& [label, row] : shown) {
        // Right-aligns the labels: whatever its width, each ends one gap left of the middle. A
        // text change therefore needs a new layout, which setCulture triggers.
        label->setX(middle - label->width() - g);
        label->setY(top + (h - label->height()) / 2);
        mSwitches[row].moveTo(buttonX, top);
        top += h + g;
    }
    // The hidden instructions row stands where the language row does.
    mInstructionsMenuTF->setX(mLanguageMenuTF->x());
    mInstructionsMenuTF->setY(mLanguageMenuTF->y());
    mSwitches[Instructions].moveTo(buttonX, mSwitches[Eng].on()->y());
    // Read back after the loop has placed the Eng switch, so the other languages share its row.
    const float languageY = mSwitches[Eng].on()->y();
    mSwitches[Esp].moveTo(buttonX + w + g, languageY);
    mSwitches[Grc].moveTo(buttonX + 2 * (w + g), languageY);
}

// Also sets the culture that the next tap sends. It does not change which language button looks
// selected; populateValues does that.
void AppSettingsView::setCulture(const std::string& culture) {
    mCulture = culture;
    const nlohmann::json* texts = mTexts.get();
    mNotificationsMenuTF->setText(settings::cultureText(texts, "notification", culture));
    mWofNotificationsMenuTF->setText(settings::cultureText(texts, "wofNotification", culture));
    mLobbySoundsMenuTF->setText(settings::cultureText(texts, "lobbySound", culture));
    mInstructionsMenuTF->setText(settings::cultureText(texts, "instructions", culture));
    mLanguageMenuTF->setText(settings::cultureText(texts, "language", culture));
    setPositions();
}

void AppSettingsView::populateValues(bool notificationsEnabled, bool wofNotificationsEnabled,
                                     bool instructionsEnabled, bool lobbySounds,
                                     const std::string& culture) {
    setCulture(culture);
    // Before the switches exist only the culture is kept and the four flags are dropped, so call
    // this again once buttonsInitialized() is true. The flags change what the switches show, not
    // the values onTouch sends for untapped rows, which come from the setters.
    if (!mButtonsCreated) {
        return;
    }
    mSwitches[Notifications].show(notificationsEnabled);
    mSwitches[WofNotifications].show(wofNotificationsEnabled);
    mSwitches[LobbySounds].show(lobbySounds);
    mSwitches[Instructions].show(instructionsEnabled);
    // Another culture leaves the language buttons as they are.
    const Row languages[] = {Eng, Esp, Grc};
    for (int i = 0; i < 3; ++i) {
        // For "es-ES" the match is at i = 1, so Esp is selected and Eng and Grc are deselected.
        if (culture == kCultures[i]) {
            for (int j = 0; j < 3; ++j) {
                mSwitches[languages[j]].select(i == j);
            }
            break;
        }
    }
}

void AppSettingsView::onTouch(display::TouchEvent& event) {
    if (!mButtonsCreated || !settings::firstTouchEnded(event, this)) {
        return;
    }
    // The new value is the opposite of what the switch reads, not of the stored field: a tapped
    // switch reading ON sends false. An untapped row keeps its stored value.
    const auto flip = [&](Row row, bool& value) {
        if (mSwitches[row].tapped(event)) {
            value = !mSwitches[row].reads(settings::kOnText);
        }
    };
    flip(Notifications, mNotificationsValue);
    flip(LobbySounds, mLobbySounds);
    flip(WofNotifications, mWofNotificationsValue);
    flip(Instructions, mInstructionsValue);
    const Row languages[] = {Eng, Esp, Grc};
    for (int i = 0; i < 3; ++i) {
        const SettingsSwitch& language = mSwitches[languages[i]];
        // Only a language not selected yet can be chosen.
        if (language.tapped(event) && language.off()->visible()) {
            // Written directly, not through setCulture, so the labels keep their old language
            // until the culture is set from outside.
            mCulture = kCultures[i];
        }
    }
    // The wheel tutorial is not this screen's to change: false, as every tap sends it.
    appSettingsChanged.dispatch(std::make_shared<model::vo::AppSettingsVO>(
        mNotificationsValue, mWofNotificationsValue, mInstructionsValue, mLobbySounds, mCulture,
        false));
}

// Clears the due flag, which the next showing sets again.
void AppSettingsView::flyIn() {
    mFlyInDue = false;
    // The start offset scales with the stage width: -500 at 568, -1000 at 1136.
    const double from = -500 * mSx;
    const auto sound = [this] { textSlideAnimationSound.dispatch(); };
    std::vector<settings::FlyInLabel> labels = {{mNotificationsMenuTF, from, true},
                                                {mWofNotificationsMenuTF, from, false},
                                                {mLobbySoundsMenuTF, from, false},
                                                {mInstructionsMenuTF, from, true},
                                                {mLanguageMenuTF, from, true}};
    // The two lists are filled together, so the same index holds the on and off backgrounds of one
    // switch. Switches that are not on the display list are included as well.
    std::vector<std::shared_ptr<display::DisplayObject>> ons, offs;
    for (Row row : {Notifications, WofNotifications, LobbySounds, Instructions, Eng, Esp, Grc}) {
        ons.push_back(mSwitches[row].on());
        offs.push_back(mSwitches[row].off());
    }
    settings::startFlyIn(labels, ons, offs, sound);
}

}  // namespace kx7::zorvek::lobbyCore::view
