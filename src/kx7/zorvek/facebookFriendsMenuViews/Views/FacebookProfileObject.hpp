/*
 * Declares a friend's row that is built once from a Setup and then filled again and again. The
 * owner sets the two game icons, calls init with a record and perhaps statistics, places the row
 * and then calls enableDynamicImage for the photo. After that, updateInformationShown switches
 * between the filters using the strings stored at the last init, so a change of filter needs no
 * new data.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// The filter ids of the list's three buttons.
struct ButtonId {
    static constexpr const char* BUTTON_ONE = "1";    // "MY FRIENDS": level and online state
    static constexpr const char* BUTTON_TWO = "2";    // "BIGGEST WIN": the win and its game
    static constexpr const char* BUTTON_THREE = "3";  // "FAV. GAME": the game and its level
};

// One friend's row: photo, name, nickname, online state and the value of the filter shown.
// Takes no touches of its own: the list's container holds the rows untouchable. Make it with
// std::make_shared.
class FacebookProfileObject : public platform::display::Sprite, public IScrollContainerObject {
  public:
    // Sizes and positions are in the row's own coordinates. The horizontal margins are measured
    // back from the right edge, except photoMargin, which also separates the photo from the texts.
    // With the defaults the right panel starts at 280 - 107 = 173.
    struct Setup {
        float width = 280;
        float height = 37;
        float photoMargin = 10;
        float lineMargin = 107;
        std::string mainFontName = "profilefont";
        float mainFontSize = 16;
        std::uint32_t mainFontColour = 0xFFFFFF;
        std::string altFontName = "NickNameFont";
        float altFontSize = 12;
        std::uint32_t altFontColour = 0xC0C0C0;
        std::string onlineStatusFontName = "profilefont";
        float secondAltFontSize = 8;
        std::uint32_t userOnlineColour = 0xF39C12;
        float userNameY = 4;
        float nickNameY = 20;
        float onlineStatusY = 25;
        float creditsIconMargin = 82;
    };
    using ImagePtr = std::shared_ptr<platform::display::Image>;

    FacebookProfileObject(const Setup& setup, ImagePtr dividerImage, ImagePtr creditsImage,
                          ImagePtr footPrintsImage, ImagePtr bg, ImagePtr bg2);

    void enableText(platform::display::DisplayObjectContainer& container) override;
    void enableDynamicImage(platform::display::DisplayObjectContainer& container) override;
    void init(const std::shared_ptr<Models::IScrollContainerObjectInformation>& information,
              const std::shared_ptr<Models::FacebookStatisticsVO>& statistics = nullptr) override;
    // Can be called at any time after construction. The id is remembered, and the next init
    // applies it again, so a refilled row stays on its filter.
    void updateInformationShown(const std::string& filterId) override;
    platform::display::DisplayObject& displayObject() override { return *this; }

    // The icons of the friend's favourite game and of the game of the biggest win; set both
    // before the first init, which lays the value out against the second.
    void setFavoriteIcon(ImagePtr icon);
    // The new icon is hidden until the filter is applied again through init or
    // updateInformationShown.
    void setHighestWinIcon(ImagePtr icon);
    void setUserName(const std::string& text);
    void setUserNickName(const std::string& text);
    // Rounds to a whole number and places the text as for the second filter, whichever filter is
    // current.
    void setCredits(double credits);
    void setIsOnline(bool online);
    void setLastPlayedTime(const std::string& text);
    // Only swaps the pointer: the previous photo is not taken out of its container, and the new
    // one is neither scaled nor shown until enableDynamicImage adds it. The next init replaces it.
    void setFacebookImage(ImagePtr image) { mFacebookImage = std::move(image); }
    const ImagePtr& getImage() const { return mFacebookImage; }

    const std::string& buttonId() const { return mButtonId; }
    const std::shared_ptr<platform::display::TextField>& nameField() const { return mName; }
    const std::shared_ptr<platform::display::TextField>& nickNameField() const { return mNickName; }
    const std::shared_ptr<platform::display::TextField>& valueField() const { return mValue; }
    const std::shared_ptr<platform::display::TextField>& statusField() const { return mStatus; }
    const std::shared_ptr<platform::display::TextField>& filterLabel() const { return mLabel; }
    const ImagePtr& favoriteIcon() const { return mFavoriteIcon; }
    const ImagePtr& highestWinIcon() const { return mHighestWinIcon; }
    const ImagePtr& background() const { return mBg; }
    const ImagePtr& rightPanel() const { return mBgAfterDiv; }
    const std::string& friendId() const { return mId; }

  private:
    std::shared_ptr<platform::display::TextField> text(const std::string& font, float size,
                                                       std::uint32_t colour);
    void placeIcon(ImagePtr& slot, ImagePtr icon);
    void setLevel(const std::string& level);
    void layOutValue(const std::string& filterId);
    void placeStatus();

    float mW;
    float mH;
    float mPhotoMargin;
    float mLineMargin;
    float mUserNameY;
    // Index 0 is the colour for online, index 1 the one for offline, which is the same as the
    // nickname's.
    std::uint32_t mOnlineColours[2];
    ImagePtr mBg;
    ImagePtr mBgAfterDiv;
    // Belongs to the container given to enableDynamicImage and not to the row, so removing the row
    // does not remove the photo. Null when the record has no picture yet.
    ImagePtr mFacebookImage;
    ImagePtr mDividerIcon;
    ImagePtr mCreditsIcon;
    ImagePtr mFootPrintsIcon;
    ImagePtr mFavoriteIcon;
    ImagePtr mHighestWinIcon;
    std::shared_ptr<platform::display::TextField> mName;
    std::shared_ptr<platform::display::TextField> mNickName;
    std::shared_ptr<platform::display::TextField> mValue;
    std::shared_ptr<platform::display::TextField> mStatus;
    std::shared_ptr<platform::display::TextField> mLabel;
    std::string mId;
    double mCredits = 0;
    bool mIsOnline = false;
    std::string mLastPlayedTime;
    // This and the two strings below are what the filters show, one each. They start as "0" so
    // that a row filled without statistics still has something to display.
    std::string mHighestWin = "0";
    std::string mHighestGameLevel = "0";
    std::string mLevelText = "0";
    std::string mButtonId = ButtonId::BUTTON_ONE;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
