#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookProfileInformation.hpp"
#include "kx7/zorvek/facebookFriendsMenuViews/Models/FacebookStatisticsVO.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/signals/Signal.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// One friend's row: photo, name, and the figure the chosen filter orders by.
class FriendRow : public platform::display::Sprite {
  public:
    void init(float width, float height, const std::string& font, std::uint32_t colour,
              float fontSize);
    void show(const Models::FacebookProfileInformation& entry,
              const Models::FacebookStatisticsVO& statistics, const std::string& filter,
              std::shared_ptr<platform::display::Texture> gameIcon);
    const std::string& friendId() const { return mId; }
    const std::shared_ptr<platform::display::Image>& photo() const { return mPhoto; }
    const std::shared_ptr<platform::display::TextField>& nameField() const { return mName; }
    const std::shared_ptr<platform::display::TextField>& figureField() const { return mFigure; }
    const std::shared_ptr<platform::display::Quad>& onlineMark() const { return mOnline; }

  private:
    float mW = 0;
    float mH = 0;
    std::string mId;
    std::shared_ptr<platform::display::Quad> mBackground;
    std::shared_ptr<platform::display::Image> mPhoto;
    std::shared_ptr<platform::display::Image> mIcon;
    std::shared_ptr<platform::display::TextField> mName;
    std::shared_ptr<platform::display::TextField> mFigure;
    std::shared_ptr<platform::display::Quad> mOnline;
};

// The friends list under its three filter buttons. Dragged down past its top it asks for a
// refresh, dragged up past its end for more friends.
class ScrollContainerWithFilterButtons : public platform::display::Sprite {
  public:
    static constexpr const char* MY_FRIENDS = "1";
    static constexpr const char* BIGGEST_WIN = "2";
    static constexpr const char* FAV_GAME = "3";
    // How far past either end a drag must go to ask for more, in list units.
    static constexpr float kPullDistance = 40;

    struct Setup {
        float width = 280;
        float height = 236;
        float buttonWidth = 91;
        float buttonHeight = 32;
        float buttonGap = 3;
        float listGap = 6;
        float rowHeight = 40;
        std::string font = "font";
        std::uint32_t fontColour = 0x616161;
        float fontSize = 16;
        std::string buttonFont = "NickNameFont";
        float buttonFontSize = 12;
        std::shared_ptr<platform::display::TextureAtlas> atlas;
    };

    void init(const Setup& setup);
    // Replaces every row; statistics may be empty (no figures known yet).
    void setFriends(std::vector<std::shared_ptr<Models::FacebookProfileInformation>> entries,
                    std::vector<std::shared_ptr<Models::FacebookStatisticsVO>> statistics);
    void selectFilter(const std::string& id);
    const std::string& filter() const { return mFilter; }
    int getAmountOfFacebookFriends() const { return int(mRows.size()); }
    const std::vector<std::shared_ptr<FriendRow>>& rows() const { return mRows; }
    const std::shared_ptr<platform::display::Sprite>& filterButton(int i) const {
        return mButtons[i];
    }
    const std::shared_ptr<platform::display::Sprite>& content() const { return mContent; }
    float scrollY() const { return mScroll; }
    // The statistics of the friend, or the defaults of a friend the server does not know.
    static std::shared_ptr<Models::FacebookStatisticsVO> getStatisticForUserId(
        const std::string& id,
        const std::vector<std::shared_ptr<Models::FacebookStatisticsVO>>& statistics);

    platform::signals::Signal<> requestUpdate;
    platform::signals::Signal<> requestMoreObjects;
    platform::signals::Signal<std::string> filterSelected;

  private:
    void layOutRows();
    void onTouch(platform::display::TouchEvent& event);
    float maxScroll() const;

    Setup mSetup;
    std::string mFilter = MY_FRIENDS;
    std::shared_ptr<platform::display::Sprite> mButtons[3];
    std::shared_ptr<platform::display::Quad> mButtonBacks[3];
    std::shared_ptr<platform::display::TextField> mButtonLabels[3];
    std::shared_ptr<platform::display::Sprite> mViewport;
    std::shared_ptr<platform::display::Sprite> mContent;
    std::vector<std::shared_ptr<FriendRow>> mRows;
    std::vector<std::shared_ptr<Models::FacebookProfileInformation>> mEntries;
    std::vector<std::shared_ptr<Models::FacebookStatisticsVO>> mStatistics;
    float mScroll = 0;
    float mDragStartY = 0;
    float mDragStartScroll = 0;
    // How far the list is pulled past its ends in the current drag; reset when a touch begins.
    float mExtraBounds = 0;
    bool mDragging = false;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
