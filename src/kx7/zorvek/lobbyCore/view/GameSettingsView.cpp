/*
 * Lays out the game settings screen and turns taps on its switches into settingChanged signals.
 * The constructor makes the labels, but the switches arrive later through
 * setButtonBackgroundTextures; until then layout, touches and populateValues do nothing. A tap
 * sends a full set of values without redrawing the switch, which changes when populateValues is
 * called. The fly-in needs both the stage and the switches, and starts when the second of them is
 * there.
 */
#include "kx7/zorvek/lobbyCore/view/GameSettingsView.hpp"

#include <cmath>

#include "platform/display/DisplayEvents.hpp"

namespace kx7::zorvek::lobbyCore::view {

namespace display = platform::display;

// Sizes are relative to 568 by 320: a stage of 1136 by 640 gives scales of 2 and a gap of 10. mGap
// reads mSy, so mSy must stay declared before it.
GameSettingsView::GameSettingsView(
    double stageWidth, double stageHeight, std::string textFieldFont,
    std::string buttonTextFieldFont,
    std::shared_ptr<const nlohmann::json> multiCultureTextsCollection, const std::string& culture)
    : mStageWidth(stageWidth),
      mStageHeight(stageHeight),
      mSx(stageWidth / 568),
      mSy(stageHeight / 320),
      mGap(5 * mSy),
      mButtonFont(std::move(buttonTextFieldFont)),
      mTexts(std::move(multiCultureTextsCollection)) {
    mMusicMenuTF = settings::makeLabel(textFieldFont, mSx, mSy, "Background music");
    mSoundMenuTF = settings::makeLabel(textFieldFont, mSx, mSy, "Sound Fx");
    mGestureTF = settings::makeLabel(textFieldFont, mSx, mSy, "Spin & Stop with gestures");
    mFollowMeTF = settings::makeLabel(textFieldFont, mSx, mSy, "'Follow me' reels");
    // The sound-effects row is kept but never shown.
    for (const auto& shown : {mMusicMenuTF, mGestureTF, mFollowMeTF}) {
        addChild(shown);
    }
    // mCulture is still empty, so even an empty culture name counts as a change and fills the
    // labels, which must exist by now.
    setCulture(culture);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    addEventListener(display::DisplayEvents::ADDED_TO_STAGE, [this](platform::core::Event&) {
        // Remembered when the switches are not built yet; setButtonBackgroundTextures then starts
        // the fly-in.
        mFlyInDue = true;
        if (mStuffCreated) {
            flyIn();
        }
    });
}

const std::shared_ptr<display::TextField>& GameSettingsView::label(Row row) const {
    switch (row) {
        case Music:
            return mMusicMenuTF;
        case Gestures:
            return mGestureTF;
        case FollowMe:
            return mFollowMeTF;
        case Sound:
            break;
    }
    return mSoundMenuTF;
}

void GameSettingsView::setButtonBackgroundTextures(const settings::SwitchTextures& textures) {
    if (mStuffCreated) {
        return;
    }
    // Indexed by Row, so there must be four, although the Sound switch is not added as a child.
    mSwitches.reserve(4);
    for (int i = 0; i < 4; ++i) {
        mSwitches.emplace_back(textures, mSy, mButtonFont, settings::kOnText);
    }
    for (Row row : {Music, Gestures, FollowMe}) {
        addChild(mSwitches[row].on());
        addChild(mSwitches[row].off());
    }
    // A second pass puts the texts after all the backgrounds in the child order.
    for (Row row : {Music, Gestures, FollowMe}) {
        addChild(mSwitches[row].text());
    }
    // Set before setPositions, which returns at once while it is false.
    mStuffCreated = true;
    setPositions();
    // The view may have left the stage again since the fly-in became due.
    if (mFlyInDue && stage()) {
        flyIn();
    }
}

void GameSettingsView::setPositions() {
    if (!mStuffCreated) {
        return;
    }
    constexpr int rows = 3;
    const float h = mSwitches[Music].height();
    const float w = mSwitches[Music].width();
    const float g = float(mGap);
    // Centres the three rows: height 320, y 0, switches 40 high and a gap of 5 give (320 - 140) /
    // 2 = 90, so the rows start at 90, 135 and 180.
    float top = std::floor((float(mStageHeight) - y() - rows * (h + g) - g) / 2);
    const float middle = std::floor(float(mStageWidth) / 2);
    const float buttonX = std::floor((float(mStageWidth) + w + g) / 2);
    for (Row row : {Music, Gestures, FollowMe}) {
        const auto& text = label(row);
        text->setX(middle - text->width() - g);
        text->setY(top + (h - text->height()) / 2);
        mSwitches[row].moveTo(buttonX, top);
        top += h + g;
    }
    // The unseen sound row lies over the music row and takes no space of its own.
    mSoundMenuTF->setX(mMusicMenuTF->x());
    mSoundMenuTF->setY(mMusicMenuTF->y());
    mSwitches[Sound].moveTo(buttonX, mSwitches[Music].on()->y());
}

void GameSettingsView::setCulture(const std::string& culture) {
    if (mCulture == culture) {
        return;
    }
    mCulture = culture;
    const nlohmann::json* texts = mTexts.get();
    mFollowMeTF->setText(settings::cultureText(texts, "followMe", culture));
    mSoundMenuTF->setText(settings::cultureText(texts, "soundFx", culture));
    mMusicMenuTF->setText(settings::cultureText(texts, "bgMusic", culture));
    mGestureTF->setText(settings::cultureText(texts, "spin", culture));
    // Labels end one gap left of the middle, so new text widths need a new layout.
    setPositions();
}

// Values given before the switches exist are dropped. What a tap sends comes from the separate
// value setters, not from here.
void GameSettingsView::populateValues(bool musicVolume, bool soundVolume, bool gesturesEnabled,
                                      bool followMeEnabled) {
    if (!mStuffCreated) {
        return;
    }
    mSwitches[Music].show(musicVolume);
    mSwitches[Sound].show(soundVolume);
    mSwitches[Gestures].show(gesturesEnabled);
    mSwitches[FollowMe].show(followMeEnabled);
}

void GameSettingsView::onTouch(display::TouchEvent& event) {
    if (!mStuffCreated || !settings::firstTouchEnded(event, this)) {
        return;
    }
    const std::pair<Row, bool*> order[] = {{Music, &mMusicValue},
                                           {FollowMe, &mFollowMeValue},
                                           {Sound, &mSoundValue},
                                           {Gestures, &mGestureValue}};
    // The new value is the opposite of what the switch reads, not of the stored one. If Music
    // reads ON and the other stored values are true, the signal carries false, true, true, true.
    for (const auto& [row, value] : order) {
        if (!mSwitches[row].tapped(event)) {
            continue;
        }
        *value = !mSwitches[row].reads(settings::kOnText);
        settingChanged.dispatch(std::make_shared<model::vo::GameSettingsVO>(
            mMusicValue, mSoundValue, mGestureValue, mFollowMeValue));
    }
}

void GameSettingsView::flyIn() {
    mFlyInDue = false;
    // Plain pixels, not scaled.
    const std::vector<settings::FlyInLabel> labels = {{mMusicMenuTF, -500, true},
                                                      {mSoundMenuTF, -500, false},
                                                      {mGestureTF, -100, true},
                                                      {mFollowMeTF, -100, true}};
    std::vector<std::shared_ptr<display::DisplayObject>> ons, offs;
    // Same order as the labels above, which differs from Row order.
    for (Row row : {Music, Sound, Gestures, FollowMe}) {
        ons.push_back(mSwitches[row].on());
        offs.push_back(mSwitches[row].off());
    }
    settings::startFlyIn(labels, ons, offs, [this] { textSlideAnimationSound.dispatch(); });
}

}  // namespace kx7::zorvek::lobbyCore::view
