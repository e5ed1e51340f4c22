/*
 * Declares a card whose parts are built in init, refreshed by updateProfileInformation and partly
 * handed to an outer container by enableText. The card keeps shared ownership of the moved texts
 * and edit icon, so its setters and placeTexts still reach them there. Taps come out as two
 * signals, which the owning view passes on as its own.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/ProfileView/view/ProfileParts.hpp"

namespace kx7::zorvek::ProfileView::view {

// The player's card: photo, name, the nickname with its label and edit icon, the last-login
// line and "Sign Out". Its texts are drawn by the screen's column once enableText has run.
class ProfileInformation : public platform::display::Sprite {
  public:
    // The lastPlayed font and colour serve both the nickname and the last-login line.
    struct Fonts {
        std::string button, name, nicknameLabel, lastPlayed;
        std::uint32_t buttonColour = 0xFFFFFF, nameColour = 0xFFFFFF,
                      nicknameLabelColour = 0xFFFFFF, lastPlayedColour = 0xFFFFFF;
    };

    // Throws ArgumentError when one of the four pictures is null, before the card is changed.
    // Width and height are taken as final; scaleFactor is applied to the edit icon alone.
    void init(float width, float height, std::shared_ptr<platform::display::Image> bg,
              std::shared_ptr<platform::display::Texture> divider,
              std::shared_ptr<platform::display::Image> editIcon,
              std::shared_ptr<platform::display::Image> buttonImage, const Fonts& fonts,
              double scaleFactor);
    void updateProfileInformation(const std::string& name, const std::string& usersNickName,
                                  const std::string& lastPlayedTime,
                                  std::shared_ptr<platform::display::Image> photo,
                                  double userLevelExperience, double userCurrentLevel);
    void enableText(platform::display::DisplayObjectContainer& container);

    void setSingOutText(const std::string& text);
    // Sets the label above the nickname, not a level.
    void setLevelLabelText(const std::string& text);
    // Read when the next update builds the line, so a field already filled keeps its old wording
    // until then.
    void setLastLoginText(const std::string& text) { mLastLoginText = text; }
    // Placed over the nickname line; a child of the card once given.
    void setNickNameTextInput(std::shared_ptr<platform::display::DisplayObject> input);

    // Once enableText has moved them, the positions of these fields are in the container's
    // coordinates.
    const std::shared_ptr<platform::display::TextField>& nameTextField() const { return mName; }
    const std::shared_ptr<platform::display::TextField>& nickNameTextField() const {
        return mNickName;
    }
    const std::shared_ptr<platform::display::TextField>& lastLoginTextField() const {
        return mLastLogin;
    }
    const std::shared_ptr<platform::display::TextField>& nickNameLabel() const {
        return mNickNameLabel;
    }
    const std::shared_ptr<platform::display::Image>& photo() const { return mPhoto; }
    const std::shared_ptr<Button>& signOutButton() const { return mSignOut; }
    const std::shared_ptr<EditButton>& editButton() const { return mEdit; }
    const std::string& currentLevel() const { return mCurrentLevel; }

    platform::signals::Signal<> signOutButtonTapped;
    // Fired by a tap on the edit icon.
    platform::signals::Signal<> nickNameTapped;

  private:
    void placeTexts();

    float mW = 0;
    float mH = 0;
    // Left edge of the texts, in the card's own coordinates.
    float mTextX = 0;
    std::shared_ptr<platform::display::Image> mBackground;
    std::shared_ptr<platform::display::Image> mPhoto;
    std::shared_ptr<Divider> mDividers[2];
    std::shared_ptr<platform::display::TextField> mName;
    std::shared_ptr<platform::display::TextField> mNickNameLabel;
    std::shared_ptr<platform::display::TextField> mNickName;
    std::shared_ptr<platform::display::TextField> mLastLogin;
    std::shared_ptr<Button> mSignOut;
    std::shared_ptr<EditButton> mEdit;
    std::shared_ptr<platform::display::DisplayObject> mInput;
    std::string mLastLoginText = "Last login";
    // The level as whole-number text, kept for currentLevel(); it is "0" until the first update.
    std::string mCurrentLevel = "0";
};

}  // namespace kx7::zorvek::ProfileView::view
