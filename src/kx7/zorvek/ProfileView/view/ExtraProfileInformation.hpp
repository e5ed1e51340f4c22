/*
 * Holds the texts, pictures and level bar of the card that UserProfileView stacks below the
 * player's card. The view calls init with sizes already scaled and rounded, then hands over the
 * translated labels, then calls enableText with its column as the container. A later refresh goes
 * through updateExtraProfileInformation, followed by enableText again and a new flattening of the
 * column. The pointers to the parts start out empty, so the accessors have nothing to give until
 * the parts are made.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/ProfileView/view/ProfileParts.hpp"
#include "platform/display/Quad.hpp"

namespace kx7::zorvek::ProfileView::view {

// The second card: the player level with its bar, and the biggest win with its date and the
// picture of its game.
class ExtraProfileInformation : public platform::display::Sprite {
  public:
    static constexpr float kIconGap = 5;
    static constexpr const char* kLevelPrefix = "L";

    // The view fills in the two font names and leaves both colours at their white default.
    struct Fonts {
        std::string biggestWinLabel, biggestWin;
        std::uint32_t biggestWinLabelColour = 0xFFFFFF, biggestWinColour = 0xFFFFFF;
    };

    // The view passes its horizontal scale as scaleFactor, while the height was scaled by the
    // vertical one. The icon it gives here is a plain button piece; the game's own picture comes
    // with each update.
    void init(float width, float height, std::shared_ptr<platform::display::Image> bg,
              std::shared_ptr<platform::display::Texture> divider,
              std::shared_ptr<platform::display::Image> lastGameIcon, const Fonts& fonts,
              double scaleFactor);
    // userLevelExperience is the share of the level reached, 0 to 1.
    void updateExtraProfileInformation(const std::string& usersBiggestWinDate,
                                       const std::string& usersBiggestWin,
                                       const std::string& usersSpins,
                                       std::shared_ptr<platform::display::Image> lastGameIcon,
                                       double userLevelExperience, double userCurrentLevel);
    // The view calls this at the end of its init and after each update, so repeated calls with the
    // same container must be harmless.
    void enableText(platform::display::DisplayObjectContainer& container);

    void setBiggestWinLabel(const std::string& text);
    // Just stores the word; no text field is touched by this call.
    void setWonText(const std::string& text) { mWonText = text; }
    void setLevelLabelText(const std::string& text);

    const std::shared_ptr<platform::display::TextField>& levelText() const { return mLevel; }
    const std::shared_ptr<platform::display::TextField>& levelLabel() const { return mLevelLabel; }
    const std::shared_ptr<platform::display::TextField>& biggestWinLabel() const {
        return mBiggestWinLabel;
    }
    const std::shared_ptr<platform::display::TextField>& dateLine() const { return mDate; }
    const std::shared_ptr<platform::display::TextField>& amount() const { return mAmount; }
    const std::shared_ptr<platform::display::Image>& gameIcon() const { return mIcon; }
    const std::shared_ptr<platform::display::Quad>& levelBar() const { return mBar; }

  private:
    void placeTexts();

    float mW = 0;
    float mH = 0;
    double mScale = 1;
    std::shared_ptr<platform::display::Image> mBackground;
    std::shared_ptr<platform::display::Image> mIcon;
    std::shared_ptr<Divider> mDivider;
    std::shared_ptr<platform::display::Quad> mBarBack;
    std::shared_ptr<platform::display::Quad> mBar;
    std::shared_ptr<platform::display::TextField> mLevelLabel;
    std::shared_ptr<platform::display::TextField> mLevel;
    std::shared_ptr<platform::display::TextField> mBiggestWinLabel;
    std::shared_ptr<platform::display::TextField> mDate;
    std::shared_ptr<platform::display::TextField> mAmount;
    std::string mWonText = "won";
};

}  // namespace kx7::zorvek::ProfileView::view
