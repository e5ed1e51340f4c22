#include "kx7/zorvek/facebookFriendsMenuViews/Views/ScrollContainerWithFilterButtons.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/NumberText.hpp"
#include "platform/display/DisplayEvents.hpp"
#include "platform/display/Touch.hpp"

namespace kx7::zorvek::facebookFriendsMenuViews::Views {

namespace display = platform::display;
using Models::FacebookStatisticsVO;

namespace {

struct FilterLook {
    const char* id;
    const char* label;
    std::uint32_t colour;
};
constexpr FilterLook kFilters[] = {
    {ScrollContainerWithFilterButtons::MY_FRIENDS, "MY FRIENDS", 0xDE504E},
    {ScrollContainerWithFilterButtons::BIGGEST_WIN, "BIGGEST WIN", 0xDD992B},
    {ScrollContainerWithFilterButtons::FAV_GAME, "FAV. GAME", 0x476595}};
// A friend the server has not seen active for this long is shown as not online.
constexpr double kUnknownActivityMinutes = 32768;

std::int64_t figure(const std::string& text) {
    return platform::core::leadingInteger(text).value_or(0);
}

}  // namespace

void FriendRow::init(float width, float height, const std::string& font, std::uint32_t colour,
                     float fontSize) {
    mW = width;
    mH = height;
    mBackground = std::make_shared<display::Quad>(mW, mH - 2, 0xFFFFFF);
    addChild(mBackground);
    mName = std::make_shared<display::TextField>(mW * 0.5f, mH, "", font, fontSize, colour);
    mName->setHAlign(display::text::HAlign::Left);
    mName->setVAlign(display::text::VAlign::Center);
    mName->setX(std::round(mH + 8));
    mName->setTouchable(false);
    addChild(mName);
    mFigure = std::make_shared<display::TextField>(mW * 0.3f, mH, "", font, fontSize, colour);
    mFigure->setHAlign(display::text::HAlign::Right);
    mFigure->setVAlign(display::text::VAlign::Center);
    mFigure->setX(std::round(mW * 0.7f - mH * 0.2f));
    mFigure->setTouchable(false);
    addChild(mFigure);
    mOnline = std::make_shared<display::Quad>(6, 6, 0x3CB043);
    mOnline->setX(mH - 8);
    mOnline->setY(2);
    addChild(mOnline);
}

void FriendRow::show(const Models::FacebookProfileInformation& entry,
                     const FacebookStatisticsVO& statistics, const std::string& filter,
                     std::shared_ptr<display::Texture> gameIcon) {
    mId = entry.id();
    mName->setText(entry.name());
    if (mPhoto) {
        mPhoto->removeFromParent();
        mPhoto.reset();
    }
    // A photo of its own: the entry's image may be shown elsewhere too.
    if (entry.photo() && entry.photo()->texture()) {
        const auto& texture = entry.photo()->texture();
        mPhoto = std::make_shared<display::Image>(texture);
        const float side = mH - 6;
        const float scale =
            side / std::max(1.f, float(std::max(texture->width(), texture->height())));
        mPhoto->setScale(scale);
        mPhoto->setX(3 + std::round((side - mPhoto->width()) / 2));
        mPhoto->setY(2 + std::round((side - mPhoto->height()) / 2));
        mPhoto->setTouchable(false);
        addChild(mPhoto);
    }
    if (mIcon) {
        mIcon->removeFromParent();
        mIcon.reset();
    }
    if (filter == ScrollContainerWithFilterButtons::BIGGEST_WIN) {
        mFigure->setText(statistics.highestWin());
    } else if (filter == ScrollContainerWithFilterButtons::FAV_GAME) {
        mFigure->setText("L " + statistics.highestGameLevel());
        if (gameIcon) {
            mIcon = std::make_shared<display::Image>(std::move(gameIcon));
            const float side = mH - 8;
            mIcon->setScale(side / std::max(1.f, float(mIcon->texture()->height())));
            mIcon->setX(mW - mIcon->width() - 4);
            mIcon->setY(3);
            mIcon->setTouchable(false);
            addChild(mIcon);
        }
    } else {
        mFigure->setText("L " + statistics.level());
    }
    mOnline->setVisible(statistics.online());
}

void ScrollContainerWithFilterButtons::init(const Setup& setup) {
    mSetup = setup;
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_shared<display::Sprite>();
        button->setName(std::string("filter") + kFilters[i].id);
        mButtonBacks[i] = std::make_shared<display::Quad>(setup.buttonWidth, setup.buttonHeight);
        button->addChild(mButtonBacks[i]);
        mButtonLabels[i] = std::make_shared<display::TextField>(
            setup.buttonWidth, setup.buttonHeight, kFilters[i].label, setup.buttonFont,
            setup.buttonFontSize, kFilters[i].colour);
        mButtonLabels[i]->setHAlign(display::text::HAlign::Center);
        mButtonLabels[i]->setVAlign(display::text::VAlign::Center);
        mButtonLabels[i]->setTouchable(false);
        button->addChild(mButtonLabels[i]);
        button->setX(i * (setup.buttonWidth + setup.buttonGap));
        addChild(button);
        mButtons[i] = std::move(button);
    }
    mViewport = std::make_shared<display::Sprite>();
    mViewport->setY(setup.buttonHeight + setup.listGap);
    const float listHeight = setup.height - setup.buttonHeight - setup.listGap;
    // Catches the drags between and under the rows.
    auto catcher = std::make_shared<display::Quad>(setup.width, listHeight, 0xEEEEEE);
    mViewport->addChild(catcher);
    mContent = std::make_shared<display::Sprite>();
    mViewport->addChild(mContent);
    mViewport->setClipRect(display::Rect{0, 0, setup.width, listHeight});
    addChild(mViewport);
    addEventListener(display::DisplayEvents::TOUCH, [this](platform::core::Event& event) {
        if (auto* touches = dynamic_cast<display::TouchEvent*>(&event)) {
            onTouch(*touches);
        }
    });
    selectFilter(MY_FRIENDS);
}

std::shared_ptr<FacebookStatisticsVO> ScrollContainerWithFilterButtons::getStatisticForUserId(
    const std::string& id, const std::vector<std::shared_ptr<FacebookStatisticsVO>>& statistics) {
    for (const auto& row : statistics) {
        if (row && row->id() == id) {
            return row;
        }
    }
    return std::make_shared<FacebookStatisticsVO>(id, "0", "0", "0", "0", "0",
                                                  kUnknownActivityMinutes, "0");
}

void ScrollContainerWithFilterButtons::setFriends(
    std::vector<std::shared_ptr<Models::FacebookProfileInformation>> entries,
    std::vector<std::shared_ptr<FacebookStatisticsVO>> statistics) {
    mEntries = std::move(entries);
    mStatistics = std::move(statistics);
    // Rows are kept and reused: a refresh makes no new ones once there are enough.
    while (mRows.size() < mEntries.size()) {
        auto row = std::make_shared<FriendRow>();
        row->init(mSetup.width, mSetup.rowHeight, mSetup.font, mSetup.fontColour, mSetup.fontSize);
        mRows.push_back(std::move(row));
    }
    for (std::size_t i = mEntries.size(); i < mRows.size(); ++i) {
        mRows[i]->removeFromParent();
    }
    mRows.resize(mEntries.size());
    layOutRows();
}

void ScrollContainerWithFilterButtons::selectFilter(const std::string& id) {
    mFilter = id;
    for (int i = 0; i < 3; ++i) {
        const bool on = id == kFilters[i].id;
        mButtonBacks[i]->setColor(on ? kFilters[i].colour : 0xFFFFFF);
        mButtonLabels[i]->setColor(on ? 0xFFFFFF : kFilters[i].colour);
    }
    layOutRows();
    filterSelected.dispatch(id);
}

void ScrollContainerWithFilterButtons::layOutRows() {
    std::vector<std::pair<std::shared_ptr<Models::FacebookProfileInformation>,
                          std::shared_ptr<FacebookStatisticsVO>>>
        order;
    for (const auto& entry : mEntries) {
        order.emplace_back(entry, getStatisticForUserId(entry->id(), mStatistics));
    }
    if (mFilter == BIGGEST_WIN) {
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return figure(a.second->highestWin()) > figure(b.second->highestWin());
        });
    } else if (mFilter == FAV_GAME) {
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
            return figure(a.second->highestGameLevel()) > figure(b.second->highestGameLevel());
        });
    }
    for (std::size_t i = 0; i < order.size() && i < mRows.size(); ++i) {
        const auto& gameId = order[i].second->highestGameLevelGameId();
        auto icon =
            gameId == "0" || !mSetup.atlas ? nullptr : mSetup.atlas->getTexture(gameId + ".png");
        mRows[i]->show(*order[i].first, *order[i].second, mFilter, std::move(icon));
        mRows[i]->setY(float(i) * mSetup.rowHeight);
        if (mRows[i]->parent() != mContent.get()) {
            mContent->addChild(mRows[i]);
        }
    }
    mScroll = std::clamp(mScroll, 0.f, maxScroll());
    mContent->setY(-mScroll);
}

float ScrollContainerWithFilterButtons::maxScroll() const {
    const float listHeight = mSetup.height - mSetup.buttonHeight - mSetup.listGap;
    return std::max(0.f, float(mRows.size()) * mSetup.rowHeight - listHeight);
}

void ScrollContainerWithFilterButtons::onTouch(display::TouchEvent& event) {
    if (event.touches().size() != 1) {
        return;
    }
    const display::Touch& touch = event.touches().front();
    const display::Point at = touch.getLocation(this);
    switch (touch.phase) {
        case display::TouchPhase::BEGAN:
            mDragging = at.y >= mViewport->y();
            mDragStartY = at.y;
            mDragStartScroll = mScroll;
            mExtraBounds = 0;
            return;
        case display::TouchPhase::MOVED: {
            if (!mDragging) {
                return;
            }
            const float wanted = mDragStartScroll - (at.y - mDragStartY);
            const float top = std::min(0.f, wanted);
            const float bottom = std::max(0.f, wanted - maxScroll());
            mExtraBounds = top < 0 ? top : bottom;
            mScroll = std::clamp(wanted, 0.f, maxScroll());
            // Past an end the list gives way by half the pull.
            mContent->setY(-mScroll - mExtraBounds / 2);
            return;
        }
        case display::TouchPhase::ENDED:
            break;
        default:
            return;
    }
    if (!mDragging) {
        for (int i = 0; i < 3; ++i) {
            const auto* target = touch.targetObject();
            for (auto* node = target; node; node = node->parent()) {
                if (node == mButtons[i].get()) {
                    selectFilter(kFilters[i].id);
                    return;
                }
            }
        }
        return;
    }
    mDragging = false;
    mContent->setY(-mScroll);
    const float pulled = std::exchange(mExtraBounds, 0.f);
    if (pulled <= -kPullDistance) {
        requestUpdate.dispatch();
    } else if (pulled >= kPullDistance) {
        requestMoreObjects.dispatch();
    }
}

}  // namespace kx7::zorvek::facebookFriendsMenuViews::Views
