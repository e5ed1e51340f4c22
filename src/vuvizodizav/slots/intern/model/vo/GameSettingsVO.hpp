/*
 * Holds four independent switches in memory; a setter stores its value and tells nobody, so code
 * that must react to a change has to be told separately.
 */
#pragma once

namespace vuvizodizav::slots::intern::model::vo {

// The running game's sound and input settings.
class GameSettingsVO {
  public:
    // All four must be given, as the fields have no defaults of their own.
    GameSettingsVO(bool bgMusic, bool soundFx, bool followMe, bool gestures)
        : mBgMusic(bgMusic), mSoundFx(soundFx), mFollowMe(followMe), mGestures(gestures) {}

    bool bgMusic() const { return mBgMusic; }
    void setBgMusic(bool value) { mBgMusic = value; }
    bool soundFx() const { return mSoundFx; }
    void setSoundFx(bool value) { mSoundFx = value; }
    bool followMe() const { return mFollowMe; }
    void setFollowMe(bool value) { mFollowMe = value; }
    bool gestures() const { return mGestures; }
    void setGestures(bool value) { mGestures = value; }

  private:
    bool mBgMusic;
    bool mSoundFx;
    bool mFollowMe;
    bool mGestures;
};

}  // namespace vuvizodizav::slots::intern::model::vo
