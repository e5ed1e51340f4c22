#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::lobbyCore::model::vo {

// A lobby screen to show, with an optional state of that screen.
class ShowScreenVO {
  public:
    explicit ShowScreenVO(std::string screenName, std::string screenState = "")
        : mScreenName(std::move(screenName)), mScreenState(std::move(screenState)) {}

    const std::string& screenName() const { return mScreenName; }
    void setScreenName(std::string value) { mScreenName = std::move(value); }
    const std::string& screenState() const { return mScreenState; }
    void setScreenState(std::string value) { mScreenState = std::move(value); }

  private:
    std::string mScreenName;
    std::string mScreenState;
};

// The application settings. Also used as a change mask, where a true flag marks a changed
// setting and the culture holds the new one.
class AppSettingsVO {
  public:
    AppSettingsVO(bool notifications, bool wofNotification, bool instructions, bool lobbySounds,
                  std::string culture, bool wofTutorialNotification)
        : mNotifications(notifications),
          mWofNotification(wofNotification),
          mInstructions(instructions),
          mLobbySounds(lobbySounds),
          mCulture(std::move(culture)),
          mWofTutorialNotification(wofTutorialNotification) {}

    bool notifications() const { return mNotifications; }
    void setNotifications(bool value) { mNotifications = value; }
    bool wofNotification() const { return mWofNotification; }
    void setWofNotification(bool value) { mWofNotification = value; }
    bool instructions() const { return mInstructions; }
    void setInstructions(bool value) { mInstructions = value; }
    bool lobbySounds() const { return mLobbySounds; }
    void setLobbySounds(bool value) { mLobbySounds = value; }
    const std::string& culture() const { return mCulture; }
    void setCulture(std::string value) { mCulture = std::move(value); }
    bool wofTutorialNotification() const { return mWofTutorialNotification; }
    void setWofTutorialNotification(bool value) { mWofTutorialNotification = value; }

  private:
    bool mNotifications;
    bool mWofNotification;
    bool mInstructions;
    bool mLobbySounds;
    std::string mCulture;
    bool mWofTutorialNotification;
};

// The settings a slot game starts with.
class GameSettingsVO {
  public:
    GameSettingsVO(bool backgroundMusic, bool soundFX, bool gestures, bool followMe)
        : mBackgroundMusic(backgroundMusic),
          mSoundFX(soundFX),
          mGestures(gestures),
          mFollowMe(followMe) {}

    bool backgroundMusic() const { return mBackgroundMusic; }
    void setBackgroundMusic(bool value) { mBackgroundMusic = value; }
    bool soundFX() const { return mSoundFX; }
    void setSoundFX(bool value) { mSoundFX = value; }
    bool gestures() const { return mGestures; }
    void setGestures(bool value) { mGestures = value; }
    bool followMe() const { return mFollowMe; }
    void setFollowMe(bool value) { mFollowMe = value; }

  private:
    bool mBackgroundMusic;
    bool mSoundFX;
    bool mGestures;
    bool mFollowMe;
};

// The tip line of a game's loading screen.
class LoadingScreenTextVO {
  public:
    explicit LoadingScreenTextVO(std::string text) : mText(std::move(text)) {}

    const std::string& text() const { return mText; }
    void setText(std::string value) { mText = std::move(value); }

  private:
    std::string mText;
};

// Which web page the about screen opens.
class AboutViewVO {
  public:
    AboutViewVO(bool termsOfUse, bool legalsNotices, bool privacyPolicy, bool aboutUs)
        : mTermsOfUse(termsOfUse),
          mLegalsNotices(legalsNotices),
          mPrivacyPolicy(privacyPolicy),
          mAboutUs(aboutUs) {}

    bool termsOfUse() const { return mTermsOfUse; }
    void setTermsOfUse(bool value) { mTermsOfUse = value; }
    bool legalsNotices() const { return mLegalsNotices; }
    void setLegalsNotices(bool value) { mLegalsNotices = value; }
    bool privacyPolicy() const { return mPrivacyPolicy; }
    void setPrivacyPolicy(bool value) { mPrivacyPolicy = value; }
    bool aboutUs() const { return mAboutUs; }
    void setAboutUs(bool value) { mAboutUs = value; }

  private:
    bool mTermsOfUse;
    bool mLegalsNotices;
    bool mPrivacyPolicy;
    bool mAboutUs;
};

// The answer of an options dialog.
class OptionsVO {
  public:
    OptionsVO(std::string name, bool selected) : mName(std::move(name)), mSelected(selected) {}

    const std::string& name() const { return mName; }
    void setName(std::string value) { mName = std::move(value); }
    bool selected() const { return mSelected; }
    void setSelected(bool value) { mSelected = value; }

  private:
    std::string mName;
    bool mSelected;
};

// A wheel animation event: "Logo", "EndAnimationStarted" or "EndAnimationFinished". The prize
// is set after construction.
class RouletteActionVO {
  public:
    explicit RouletteActionVO(std::string action) : mAction(std::move(action)) {}

    const std::string& action() const { return mAction; }
    double prize() const { return mPrize; }
    void setPrize(double value) { mPrize = value; }

  private:
    std::string mAction;
    double mPrize = 0;
};

}  // namespace kx7::zorvek::lobbyCore::model::vo
