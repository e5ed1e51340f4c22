#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FriendsViewContracts.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/TextField.hpp"
#include "platform/display/Touch.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/viewbridge/DisplayView.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

// A clipped column of rows dragged and flicked by finger that comes to rest on a row. Pulled
// down by a band's height it asks for a refresh, pulled up with the band under the rows in view
// it asks for more rows; each band has its text. Make it with std::make_shared.
class ScrollContainer : public platform::viewbridge::DisplayView<platform::display::Sprite>,
                        public IScrollContainer {
  public:
    static constexpr int MAX_AMOUNT_ITEMS = 23;
    static constexpr double kThrowResistance = 4000;

    ScrollContainer(float width, float height, float margin,
                    const std::string& refreshObjectsFontName, float refreshObjectsFontSize,
                    std::uint32_t refreshObjectsFontColour, float loadMoreIconMargin);
    ~ScrollContainer() override;

    void addScrollContainerObject(const std::shared_ptr<IScrollContainerObject>& row) override;
    void removeScrollContainerObject(const std::shared_ptr<IScrollContainerObject>& row) override;
    void updateScrollContainer() override;
    const Rows& scrollContainerObjects() const override { return mRows; }
    platform::signals::Signal<int>& requestUpdate() override { return mRequestUpdate; }
    platform::signals::Signal<>& requestMoreObjects() override { return mRequestNewObjects; }
    void changeDisplayedInfo(const std::string& filterId) override;
    void positionDisplayObjects();

    const std::shared_ptr<platform::display::Sprite>& scrollContainer() const { return mInner; }
    const std::shared_ptr<platform::display::TextField>& refreshText() const {
        return mRefreshText;
    }
    const std::shared_ptr<platform::display::TextField>& loadMoreText() const {
        return mLoadMoreText;
    }
    float scrollContainerHeight() const { return mScrollContainerHeight; }
    float componentWidth() const { return mW; }
    float componentHeight() const { return mH; }
    float refreshObjectsMargin() const { return mM; }
    float extraBoundsHeight() const { return mExtraBoundsHeight; }
    float yOverlap() const { return mYOverlap; }
    // Whether the rows are moving by themselves (thrown, or brought back after an update).
    bool moving() const;

  private:
    void onTouch(platform::display::TouchEvent& event);
    void placeTexts();
    void setRefreshText(const char* text);
    void setLoadMoreText(const char* text);
    void checkLoadMore();
    void stopMoving();
    // Moves the rows to y, ending in done; the band texts follow.
    void moveTo(float y, double seconds, platform::tween::Ease ease, std::function<void()> done);
    void throwTo(float y, double velocity, std::function<void()> done);

    float mW;
    float mH;
    float mMargin;
    float mM;
    float mScrollContainerHeight;
    Rows mRows;
    std::shared_ptr<platform::display::Sprite> mInner;
    float mLastYPosition = 0;
    std::shared_ptr<platform::display::Quad> mBg;
    std::shared_ptr<platform::display::TextField> mLoadMoreText;
    std::shared_ptr<platform::display::TextField> mRefreshText;
    float mExtraBoundsHeight = 0;
    float mExtraBoundsHeightAlt = 0;
    float mRefreshTextY = 0;
    float mLoadMoreTextY = 0;
    float mItemHeight = 40;
    std::int64_t mT1 = 0;
    std::int64_t mT2 = 0;
    float mY1 = 0;
    float mY2 = 0;
    float mYOverlap = 0;
    float mYOverlap1 = 0;
    float mYOverlap2 = 0;
    float mYOffset = 0;
    bool mDragging = false;
    std::shared_ptr<platform::tween::Tween> mMove;
    std::shared_ptr<platform::tween::Tween> mBackToTop;
    std::shared_ptr<platform::tween::Tween> mHideLoadMore;
    platform::signals::Signal<int> mRequestUpdate;
    platform::signals::Signal<> mRequestNewObjects;
};

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
