#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/lobbyCore/model/vo/ModelVOs.hpp"
#include "kx7/zorvek/lobbyCore/view/LobbyViews.hpp"
#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::lobbyCore::view {

// The app settings screen: notifications, wheel notifications and lobby sounds with their
// ON/OFF switches, and the language. It never changes a setting itself: a tap sends all of the
// screen's values, and the screen shows what the model reports back. The instructions row and
// the Greek button are kept up to date but never shown. Make it with std::make_shared.
class AppSettingsView : public LobbyView {
  public:
    static constexpr const char* engText = "EN";
    static constexpr const char* espText = "ES";
    static constexpr const char* greText = "GR";

    AppSettingsView(double stageWidth, double stageHeight, std::string textFieldFont,
                    std::string buttonTextFieldFont,
                    std::shared_ptr<const nlohmann::json> multiCultureTextsCollection,
                    const std::string& culture);

    // Builds the switches, once.
    void setButtonBackgroundTextures(const settings::SwitchTextures& textures);
    bool buttonsInitialized() const { return mButtonsCreated; }

    void populateValues(bool notificationsEnabled, bool wofNotificationsEnabled,
                        bool instructionsEnabled, bool lobbySounds, const std::string& culture);

    // What the next tap sends for the rows not tapped.
    void setNotificationsValue(bool value) { mNotificationsValue = value; }
    void setWofNotificationsValue(bool value) { mWofNotificationsValue = value; }
    void setLobbySounds(bool value) { mLobbySounds = value; }
    void setInstructionsValue(bool value) { mInstructionsValue = value; }

    const std::string& culture() const { return mCulture; }
    // Relabels and lays out again.
    void setCulture(const std::string& culture);
    // Takes effect at the next culture write.
    void setMultiCultureTextsCollection(std::shared_ptr<const nlohmann::json> texts) {
        mTexts = std::move(texts);
    }

    void setNotificationText(const std::string& text) { mNotificationsMenuTF->setText(text); }
    void setWOFNotificationText(const std::string& text) { mWofNotificationsMenuTF->setText(text); }
    void setLobbySoundText(const std::string& text) { mLobbySoundsMenuTF->setText(text); }
    void setInstructionsText(const std::string& text) { mInstructionsMenuTF->setText(text); }
    void setLanguageText(const std::string& text) { mLanguageMenuTF->setText(text); }

    platform::signals::Signal<std::shared_ptr<model::vo::AppSettingsVO>> appSettingsChanged;
    platform::signals::Signal<> textSlideAnimationSound;

    // For tests and the screen's owner.
    enum Row { Notifications, WofNotifications, LobbySounds, Instructions, Eng, Esp, Grc };
    const settings::SettingsSwitch& button(Row row) const { return mSwitches.at(row); }
    const std::shared_ptr<platform::display::TextField>& notificationsLabel() const {
        return mNotificationsMenuTF;
    }
    const std::shared_ptr<platform::display::TextField>& wofNotificationsLabel() const {
        return mWofNotificationsMenuTF;
    }
    const std::shared_ptr<platform::display::TextField>& lobbySoundsLabel() const {
        return mLobbySoundsMenuTF;
    }
    const std::shared_ptr<platform::display::TextField>& instructionsLabel() const {
        return mInstructionsMenuTF;
    }
    const std::shared_ptr<platform::display::TextField>& languageLabel() const {
        return mLanguageMenuTF;
    }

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
    std::string mCulture = "en-GB";
    bool mButtonsCreated = false;
    bool mFlyInDue = false;

    bool mNotificationsValue = true;
    bool mWofNotificationsValue = true;
    bool mLobbySounds = true;
    bool mInstructionsValue = true;

    std::shared_ptr<platform::display::TextField> mNotificationsMenuTF;
    std::shared_ptr<platform::display::TextField> mWofNotificationsMenuTF;
    std::shared_ptr<platform::display::TextField> mLobbySoundsMenuTF;
    std::shared_ptr<platform::display::TextField> mInstructionsMenuTF;
    std::shared_ptr<platform::display::TextField> mLanguageMenuTF;
    // In Row order, once built.
    std::vector<settings::SettingsSwitch> mSwitches;
};

}  // namespace kx7::zorvek::lobbyCore::view
