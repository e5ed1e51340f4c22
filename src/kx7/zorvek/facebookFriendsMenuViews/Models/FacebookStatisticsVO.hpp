/*
 * Carries one friend's figures to the row that shows them. Everything is set in the constructor
 * and can only be read afterwards. Win and levels stay text because the row displays them as they
 * come, without calculating. The online state is worked out once, so an object that is kept for
 * long does not turn offline by itself; fresh statistics need a new object.
 */
#pragma once

#include <string>
#include <utility>

namespace kx7::zorvek::facebookFriendsMenuViews::Models {

// One friend's statistics as the game server reports them.
class FacebookStatisticsVO {
  public:
    // A friend counts as online below this many minutes since the last activity.
    static constexpr double kOnlineMinutes = 15;

    // The limit itself is already offline: 14.9 minutes gives online, 15 gives offline. A negative
    // number of minutes also counts as online. The texts are taken as they are, with no check for
    // empty ones.
    FacebookStatisticsVO(std::string id, std::string highestWin, std::string level,
                         std::string highestGameLevel, std::string highestGameLevelGameId,
                         std::string highestWinGameId, double lastActivityMins,
                         std::string nickName)
        : mId(std::move(id)),
          mHighestWin(std::move(highestWin)),
          mLevel(std::move(level)),
          mHighestGameLevel(std::move(highestGameLevel)),
          mHighestGameLevelGameId(std::move(highestGameLevelGameId)),
          mHighestWinGameId(std::move(highestWinGameId)),
          mNickName(std::move(nickName)),
          mLastActivityMins(lastActivityMins),
          // Not-a-number compares false: offline.
          mOnline(lastActivityMins < kOnlineMinutes) {}

    const std::string& id() const { return mId; }
    const std::string& highestWin() const { return mHighestWin; }
    const std::string& level() const { return mLevel; }
    const std::string& highestGameLevel() const { return mHighestGameLevel; }
    const std::string& highestGameLevelGameId() const { return mHighestGameLevelGameId; }
    const std::string& highestWinGameId() const { return mHighestWinGameId; }
    const std::string& nickName() const { return mNickName; }
    double lastActivityMins() const { return mLastActivityMins; }
    bool online() const { return mOnline; }

  private:
    std::string mId;
    std::string mHighestWin;
    std::string mLevel;
    std::string mHighestGameLevel;
    std::string mHighestGameLevelGameId;
    std::string mHighestWinGameId;
    std::string mNickName;
    double mLastActivityMins;
    bool mOnline;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Models
