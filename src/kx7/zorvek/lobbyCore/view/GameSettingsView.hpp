#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The game settings screen: background music, spin and stop by gestures and the follow-me
// reels, each with an ON/OFF switch; the settings every slot game starts with. A tap on a
// switch sends all four values, that row's flipped; the screen shows what the model reports
// back. The sound-effects row is kept up to date but never shown. Make it with std::make_shared.
class GameSettingsView : public LobbyView {
  public:
    GameSettingsView(double stageWidth, double stageHeight, std::string textFieldFont,
                     std::string buttonTextFieldFont,
                     std::shared_ptr<const nlohmann::json> multiCultureTextsCollection,
                     const std::string& culture);

    // Builds the switches, once.
    void setButtonBackgroundTextures(const settings::SwitchTextures& textures);
    bool stuffCreated() const { return mStuffCreated; }

    void populateValues(bool musicVolume, bool soundVolume, bool gesturesEnabled,
                        bool followMeEnabled);

    // What the next tap sends for the rows not tapped.
    void setMusicValue(bool value) { mMusicValue = value; }
    void setSoundValue(bool value) { mSoundValue = value; }
    void setGestureValue(bool value) { mGestureValue = value; }
    void setFollowMeValue(bool value) { mFollowMeValue = value; }

    // The culture already shown changes nothing.
    void setCulture(const std::string& culture);
    const std::optional<std::string>& culture() const { return mCulture; }
    // Takes effect at the next change of culture.
    void setMultiCultureTextsCollection(std::shared_ptr<const nlohmann::json> texts) {
        mTexts = std::move(texts);
    }

    void setBackgroudMusicText(const std::string& text) { mMusicMenuTF->setText(text); }
    void setSoundFXText(const std::string& text) { mSoundMenuTF->setText(text); }
    void setSpinText(const std::string& text) { mGestureTF->setText(text); }
    void setFollowMeText(const std::string& text) { mFollowMeTF->setText(text); }

    platform::signals::Signal<std::shared_ptr<model::vo::GameSettingsVO>> settingChanged;
    platform::signals::Signal<> textSlideAnimationSound;

    // For tests and the screen's owner.
    enum Row { Music, Gestures, FollowMe, Sound };
    const settings::SettingsSwitch& button(Row row) const { return mSwitches.at(row); }
    const std::shared_ptr<platform::display::TextField>& label(Row row) const;

  private:
    void setPositions();
    void onTouch(platform::display::TouchEvent& event);
    void flyIn();

    double mStageWidth;
    double mStageHeight;
    double mSx;
    double mSy;
    double mGap;
    std::string mButtonFont;
    std::shared_ptr<const nlohmann::json> mTexts;
    // None until the constructor applies its culture.
    std::optional<std::string> mCulture;
    bool mStuffCreated = false;
    bool mFlyInDue = false;

    bool mMusicValue = true;
    bool mSoundValue = true;
    bool mGestureValue = true;
    bool mFollowMeValue = true;

    std::shared_ptr<platform::display::TextField> mMusicMenuTF;
    std::shared_ptr<platform::display::TextField> mGestureTF;
    std::shared_ptr<platform::display::TextField> mFollowMeTF;
    std::shared_ptr<platform::display::TextField> mSoundMenuTF;
    // In Row order, once built.
    std::vector<settings::SettingsSwitch> mSwitches;
};

}  // namespace kx7::zorvek::lobbyCore::view
