#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/zorvek/ProfileView/view/ExtraProfileInformation.hpp"
#include "kx7/zorvek/ProfileView/view/LoadingScreen.hpp"
#include "kx7/zorvek/ProfileView/view/ProfileInformation.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookStatisticsVO.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/IScrollContainerObjectInformation.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainerWithFilterButtons.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/signals/Signal.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::ProfileView::view {

// The profile screen of a player logged in to the social network: the player's card, the
// level and biggest-win card and the action buttons in a left column drawn as one batch, with a
// loading screen over it while the player's data is fetched. Make it with std::make_shared.
class UserProfileView : public platform::viewbridge::DisplayView<platform::display::Sprite> {
  public:
    static constexpr float kDesignWidth = 1128;
    static constexpr float kDesignHeight = 634;
    static constexpr float kMargin = 6;

    // What the host builds the screen with; the pictures come from the atlas.
    struct Setup {
        float width = kDesignWidth / 2;
        float height = kDesignHeight / 2;
        std::shared_ptr<platform::display::TextureAtlas> textureAtlas;
        std::shared_ptr<const nlohmann::json> texts;
        std::string culture = "en-GB";
        std::string buttonFont = "profilefont";
        std::string nameFont = "OpenSans-Regular";
        std::string nicknameLabelFont = "NickNameFont";
        std::string lastPlayedFont = "profilefont";
        std::string biggestWinLabelFont = "NickNameFont";
        std::string biggestWinFont = "profilefont";
        std::string listFont = "font";
        std::uint32_t listFontColour = 0x616161;
    };

    // Throws ArgumentError when the atlas lacks a picture the screen is made of.
    void init(const Setup& setup);
    void update(const std::string& name, const std::string& nickName, const std::string& lastLogin,
                std::shared_ptr<platform::display::Image> photo,
                const std::string& biggestWinYetDate, const std::string& biggestWinYet,
                const std::string& usersSpins, double userLevelExperience, double currentLevel,
                const std::string& iconId = "10");
    // Lays the filter buttons out, the first one selected; once, right after init.
    void reposition();
    // Replaces the friends list's rows: the list is cleared, then filled by the mediator.
    void addFacebookFriends(
        const std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>&
            statistics,
        const std::vector<
            std::shared_ptr<facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>&
            entries);
    void addFilterButton(const std::shared_ptr<facebookFriendsMenuViews::Views::IButton>& button);
    int getAmountOfFacebookFriends() const;
    const std::shared_ptr<platform::display::TextureAtlas>& textureAtlas() const { return mAtlas; }
    void setCulture(const std::string& culture);
    const std::string& culture() const { return mCulture; }
    void showLoadingScreen();
    void hideLoadingScreen();
    bool loadingScreenShown() const { return mLoading && mLoading->parent() == this; }
    // The host's nickname input, laid over the nickname line.
    void addNicknameTextInput(std::shared_ptr<platform::display::DisplayObject> input);
    // Draws the column again after its texts changed from outside.
    void flattenColumn();

    const std::shared_ptr<ProfileInformation>& profileInformationComponent() const { return mCard; }
    const std::shared_ptr<ExtraProfileInformation>& extraProfileInformation() const {
        return mExtra;
    }
    const std::shared_ptr<platform::display::Sprite>& profileComponents() const { return mColumn; }
    const std::shared_ptr<Button>& askHelpButton() const { return mButtons[0]; }
    const std::shared_ptr<Button>& sendGiftButton() const { return mButtons[1]; }
    const std::shared_ptr<Button>& inviteFriendsButton() const { return mButtons[2]; }
    const std::shared_ptr<LoadingScreen>& loadingScreen() const { return mLoading; }
    const std::shared_ptr<facebookFriendsMenuViews::Views::ScrollContainerWithFilterButtons>&
    friendsList() const {
        return mFriends;
    }
    float margin() const { return mMargin; }

    platform::signals::Signal<> updateUserData;
    platform::signals::Signal<> clearAllScrollContainerObjects;
    platform::signals::Signal<> requestMoreFacebookFriends;
    platform::signals::Signal<> logout;
    platform::signals::Signal<> updated;
    platform::signals::Signal<> inviteFriendsRequested;
    platform::signals::Signal<> nickNameChange;
    platform::signals::Signal<
        std::vector<std::shared_ptr<facebookFriendsMenuViews::Models::FacebookStatisticsVO>>,
        std::vector<
            std::shared_ptr<facebookFriendsMenuViews::Models::IScrollContainerObjectInformation>>>
        addScrollContainerItems;

  private:
    std::string text(const char* key) const;
    void applyTexts();
    void enableTexts();
    std::shared_ptr<platform::display::Image> gameIcon(const std::string& id) const;
    std::shared_ptr<platform::display::Image> middleOfWhite() const;

    std::shared_ptr<platform::display::TextureAtlas> mAtlas;
    std::shared_ptr<const nlohmann::json> mTexts;
    std::string mCulture = "en-GB";
    float mWidth = 0;
    float mHeight = 0;
    double mSx = 1;
    double mSy = 1;
    float mMargin = kMargin;
    std::shared_ptr<platform::display::Sprite> mColumn;
    std::shared_ptr<ProfileInformation> mCard;
    std::shared_ptr<ExtraProfileInformation> mExtra;
    std::shared_ptr<Button> mButtons[3];
    std::shared_ptr<LoadingScreen> mLoading;
    std::shared_ptr<facebookFriendsMenuViews::Views::ScrollContainerWithFilterButtons> mFriends;
};

}  // namespace kx7::zorvek::ProfileView::view
