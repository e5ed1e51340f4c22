/*
 * Keeps a column of rows in an inner sprite and scrolls it by changing that sprite's y, which is 0
 * at the top and negative further down. Adding rows only collects them; updateScrollContainer puts
 * them into the sprite and works out the drag limits, so it has to follow any change of the rows.
 * Touches drag the sprite, and the release picks a resting place and starts one tween towards it.
 * Requests for a refresh or for more rows go out when that tween completes.
 */
#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/DisplayEvents.hpp"
#include "platform/tween/DelayedCall.hpp"
#include "platform/tween/DisplayProperties.hpp"
#include "platform/tween/Throw.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

namespace display = platform::display;
namespace tween = platform::tween;

namespace {

// Half in whole pixels: the fraction is dropped before halving, so 45.8 becomes 45 and then 22.
float half(float value) {
    return float(int(value) >> 1);
}

// Clears the caller's pointer as well, because moving() reads a set mBackToTop or mHideLoadMore as
// a call still waiting.
void kill(std::shared_ptr<tween::Tween>& t) {
    if (t) {
        t->kill();
        t.reset();
    }
}

}  // namespace

ScrollContainer::ScrollContainer(float width, float height, float margin,
                                 const std::string& refreshObjectsFontName,
                                 float refreshObjectsFontSize,
                                 std::uint32_t refreshObjectsFontColour, float loadMoreIconMargin)
    : mW(width), mH(height), mMargin(margin), mM(loadMoreIconMargin), mScrollContainerHeight(0) {
    mInner = std::make_shared<display::Sprite>();
    mBg = std::make_shared<display::Quad>(mW, mH, 0x000000);
    // Invisible, but the rows and both texts are made untouchable below, which leaves this quad as
    // the child that can be touched.
    mBg->setAlpha(0);
    addChild(mBg);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    const auto band = [&] {
        auto field =
            std::make_shared<display::TextField>(mW, mM, "Example", refreshObjectsFontName,
                                                 refreshObjectsFontSize, refreshObjectsFontColour);
        field->setHAlign(display::text::HAlign::Center);
        field->setVAlign(display::text::VAlign::Center);
        field->setAutoSize(display::text::AutoSize::Both);
        field->setTouchable(false);
        return field;
    };
    mRefreshText = band();
    mLoadMoreText = band();
    // The sample text is there to be measured. With a band of 40 and a text 20 high, the refresh
    // text sits 30 above the rows and the other 10 below them, each centred in its band.
    const float example = mRefreshText->height();
    mRefreshTextY = mM - half(mM - example);
    mLoadMoreTextY = half(mM - example);
    mInner->setTouchable(false);
    setClipRect(display::Rect{0, 0, mW, mH});
    addChild(mInner);
    addChild(mLoadMoreText);
    addChild(mRefreshText);
    setRefreshText("Release to refresh");
    setLoadMoreText("Release to load more");
    placeTexts();
}

// The tween callbacks capture a bare this, so none may be left running once the container is gone.
ScrollContainer::~ScrollContainer() {
    kill(mMove);
    kill(mBackToTop);
    kill(mHideLoadMore);
}

void ScrollContainer::setRefreshText(const char* text) {
    // The text goes in first because the field sizes itself to it, and centring needs the new
    // width.
    mRefreshText->setText(text);
    mRefreshText->setX(half(mW - mRefreshText->width()));
}

void ScrollContainer::setLoadMoreText(const char* text) {
    mLoadMoreText->setText(text);
    mLoadMoreText->setX(half(mW - mLoadMoreText->width()));
}

// The texts are siblings of the inner sprite, not children, so this has to run after every change
// of its y.
void ScrollContainer::placeTexts() {
    mRefreshText->setY(mInner->y() - mRefreshTextY);
    mLoadMoreText->setY(mInner->y() + mScrollContainerHeight + mLoadMoreTextY);
}

void ScrollContainer::addScrollContainerObject(const std::shared_ptr<IScrollContainerObject>& row) {
    if (!row) {
        return;
    }
    auto& object = row->displayObject();
    mItemHeight = object.height();
    object.setY(mLastYPosition);
    mLastYPosition += object.height() + mMargin;
    mRows.push_back(row);
    mScrollContainerHeight = mInner->height();
}

void ScrollContainer::removeScrollContainerObject(
    const std::shared_ptr<IScrollContainerObject>& row) {
    if (!row) {
        return;
    }
    // The remaining rows keep their y, gap included, until positionDisplayObjects stacks them
    // again.
    row->displayObject().removeFromParent();
    std::erase(mRows, row);
}

void ScrollContainer::positionDisplayObjects() {
    mInner->removeChildren();
    float y = 0;
    for (const auto& row : mRows) {
        auto& object = row->displayObject();
        object.setY(y);
        y += object.height() + mMargin;
        // shared_from_this needs the row's display object to be owned by a shared_ptr already.
        mInner->addChild(
            std::static_pointer_cast<display::DisplayObject>(object.shared_from_this()));
        row->enableDynamicImage(*mInner);
    }
    for (const auto& row : mRows) {
        row->enableText(*mInner);
    }
    mLoadMoreTextY = half(mM - mRefreshText->height());
    // A short list counts as a full view high, so the overlap computed from this height never goes
    // negative.
    mScrollContainerHeight = std::max(mH, mInner->height());
    placeTexts();
}

// Picks the lower drag limit. With a view of 300, rows of 500 and a band of 40, the limits are 200
// and 240; at y -240 the band is fully in view and the larger one applies. onTouch later compares
// against mYOverlap2 to learn which was chosen.
void ScrollContainer::checkLoadMore() {
    // The whole band under the rows is in view.
    mYOverlap = mInner->y() + mScrollContainerHeight + mM <= mH ? mYOverlap2 : mYOverlap1;
}

void ScrollContainer::updateScrollContainer() {
    positionDisplayObjects();
    setLoadMoreText("Release to load more");
    mYOverlap1 = mScrollContainerHeight - mH;
    mYOverlap2 = mScrollContainerHeight + mM - mH;
    checkLoadMore();
    mInner->flatten();
    // The rows are still held down by a refresh. The text is set back only once they reach the
    // top, so it does not change while in view.
    if (mInner->y() > 0) {
        kill(mBackToTop);
        mBackToTop = tween::delayedCall(tween::Delay::frames(20), [this] {
            mBackToTop.reset();
            moveTo(0, 0.5, &tween::ease::quadOut, [this] { setRefreshText("Release to refresh"); });
        });
    }
    // The band below is still open, as at y -240 with 500 of rows in a view of 300, and closes by
    // its own height to -200. If the list has grown to 700 its end lies below the view and nothing
    // moves.
    if (mInner->y() + mScrollContainerHeight < mH) {
        kill(mHideLoadMore);
        mHideLoadMore = tween::delayedCall(tween::Delay::frames(3), [this] {
            mHideLoadMore.reset();
            moveTo(mInner->y() + mM, 0.3, &tween::ease::quadOut, nullptr);
        });
    }
}

void ScrollContainer::changeDisplayedInfo(const std::string& filterId) {
    for (const auto& row : mRows) {
        row->updateInformationShown(filterId);
    }
    mInner->flatten();
}

bool ScrollContainer::moving() const {
    // A finished mMove keeps its pointer, so it is asked whether it is active; the two delayed
    // calls reset theirs when they fire.
    return (mMove && mMove->active()) || mBackToTop || mHideLoadMore;
}

void ScrollContainer::stopMoving() {
    kill(mMove);
    kill(mBackToTop);
    kill(mHideLoadMore);
}

void ScrollContainer::moveTo(float y, double seconds, tween::Ease ease,
                             std::function<void()> done) {
    // Only one tween may drive y at a time.
    kill(mMove);
    auto t = tween::Tween::create(std::static_pointer_cast<display::DisplayObject>(mInner), seconds,
                                  {tween::displayProperties::y().to(y)});
    t->ease(ease);
    t->onUpdate([this] { placeTexts(); });
    t->onComplete([this, done = std::move(done)] {
        placeTexts();
        if (done) {
            done();
        }
    });
    mMove = tween::TweenEngine::shared().start(t);
}

void ScrollContainer::throwTo(float y, double velocity, std::function<void()> done) {
    tween::ThrowSettings throwing;
    throwing.resistance = kThrowResistance;
    throwing.minSeconds = 0.3;
    throwing.maxSeconds = 10;
    // Both bounds are y, so the prediction cannot choose another landing and serves only to give a
    // duration that suits the velocity.
    const double seconds = tween::predictThrow(mInner->y(), velocity, y, y, throwing).seconds;
    moveTo(y, seconds, &tween::ease::quintOut, std::move(done));
}

void ScrollContainer::onTouch(display::TouchEvent& event) {
    if (event.touches().empty()) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    const float fingerY = touch.getLocation(this).y;
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            stopMoving();
            mDragging = true;
            mY1 = mY2 = mInner->y();
            // Remembers where the rows were gripped: finger at 120 and rows at -50 give 170, so a
            // finger at 100 asks for -70.
            mYOffset = fingerY - mInner->y();
            mT1 = mT2 = touch.timestamp;
            // A plain tap after a refresh must not refresh again.
            mExtraBoundsHeight = 0;
            return;
        case display::TouchPhase::MOVED: {
            if (!mDragging) {
                return;
            }
            const float target = fingerY - mYOffset;
            // Zero normally, but a band's height after a refresh release, so rows resting there
            // can be dragged without resistance.
            const float upper = mExtraBoundsHeightAlt;
            const float lower = -mYOverlap;
            if (target > upper) {
                // Past a limit the rows follow at half the distance: with the limit at 0, a pull
                // of 80 moves them 40.
                mInner->setY((target + upper) / 2);
            } else if (target < lower) {
                mInner->setY((target + lower) / 2);
            } else {
                mInner->setY(target);
            }
            placeTexts();
            // Keeps two samples, moving them on once the older is more than 50 ms back, so the
            // release speed is not taken from the last tiny movement. The same step arms the
            // refresh, or disarms it if the rows were pushed back up.
            if (touch.timestamp - mT2 > 50) {
                mExtraBoundsHeight = mInner->y() >= mM ? mM : 0;
                mY2 = mY1;
                mT2 = mT1;
                mY1 = mInner->y();
                mT1 = touch.timestamp;
            }
            return;
        }
        case display::TouchPhase::ENDED:
            if (!mDragging) {
                return;
            }
            mDragging = false;
            break;
        default:
            return;
    }

    checkLoadMore();
    // Milliseconds become seconds, with a floor that prevents division by zero: 30 pixels in no
    // time count as 1000 per second.
    const double elapsed = std::max(0.03, double(touch.timestamp - mT2) / 1000);
    double velocity = (mInner->y() - mY2) / elapsed;
    if (!std::isfinite(velocity)) {
        velocity = 0;
    }
    tween::ThrowSettings throwing;
    throwing.resistance = kThrowResistance;
    throwing.minSeconds = 0.3;
    throwing.maxSeconds = 10;
    const float landing =
        float(tween::predictThrow(mInner->y(), velocity, -mYOverlap, 0, throwing).position);

    if (mExtraBoundsHeight != 0) {
        mExtraBoundsHeightAlt = mM;
        setRefreshText("Refreshing");
        throwTo(mM, velocity, [this] { mRequestUpdate.dispatch(int(mRows.size())); });
        return;
    }
    mExtraBoundsHeightAlt = 0;
    // The throw would end with the band open. Below MAX_AMOUNT_ITEMS the rows return to the top,
    // otherwise they stay at the landing; either way the request waits for the end of the move.
    if (landing + mScrollContainerHeight < mH) {
        const bool more = mYOverlap == mYOverlap2;
        float to = 0;
        if (int(mRows.size()) < MAX_AMOUNT_ITEMS) {
            setLoadMoreText("Release to load more");
        } else {
            to = landing;
            if (more) {
                setLoadMoreText("Loading");
            }
        }
        throwTo(to, velocity, [this, more] {
            if (more) {
                mRequestNewObjects.dispatch();
            }
        });
        return;
    }
    // Comes to rest with a row's top at the top edge.
    const float pitch = mItemHeight + mMargin;
    // Finds the row top nearest the landing, taking all rows to be as high as the last one added.
    // With a pitch of 45 the thresholds are 22, 67 and 112, so a landing of -50 rests at -45 and
    // one of -70 at -90. Without rows it stays 0.
    float threshold = half(pitch);
    float to = 0;
    for (const auto& row : mRows) {
        to = -row->displayObject().y();
        if (-landing < threshold) {
            break;
        }
        threshold += pitch;
    }
    throwTo(to, velocity, nullptr);
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
