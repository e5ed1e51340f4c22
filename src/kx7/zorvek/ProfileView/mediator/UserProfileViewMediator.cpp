/*
 * Links the profile view to the rest of the lobby: taps on the view go out as shared signals, and
 * the friends it delivers come back as list rows. Each delivery is split by position into entries
 * already on show, whose information is refreshed, and new ones, which get a row from the pool
 * with its statistics and icons. Rows the list removes are returned to the same pool, so they can
 * serve again.
 */
#include "kx7/zorvek/ProfileView/mediator/UserProfileViewMediator.hpp"

#include "kx7/zorvek/facebookFriendsMenuViews/Views/FacebookProfileObject.hpp"
#include "platform/core/Log.hpp"

namespace kx7::zorvek::ProfileView::mediator {

namespace friends = facebookFriendsMenuViews;
using friends::Models::FacebookStatisticsVO;

namespace {
// A friend the server has not seen active for this long is shown as not online.
constexpr double kUnknownActivityMinutes = 32768;
}  // namespace

// Just collects the collaborators. Nothing is listened to until initialize runs.
UserProfileViewMediator::UserProfileViewMediator(platform::inject::Injector& in)
    : mView(in.getInstance<view::UserProfileView>()),
      mLogOut(in.getInstance<signal::LogOutRequested>()),
      mInvite(in.getInstance<signal::InviteFriendsRequested>()),
      mEditNickName(in.getInstance<signal::EditNickNameButtonClicked>()),
      mPool(in.getInstance<friends::Models::FacebookFriendsModel>()),
      mRemove(in.getInstance<friends::Signals::RemoveScrollContainerObjects>()),
      mRemoved(in.getInstance<friends::Signals::OnScrollContainerObjectsRemoved>()),
      mAdd(in.getInstance<friends::Signals::AddNewScrollContainerObjects>()),
      mUpdate(in.getInstance<friends::Signals::UpdateScrollContainerObjects>()),
      mFriendsButton(in.getInstance<friends::Signals::UpdateFriendsButton>()),
      mRequestUpdate(in.getInstance<friends::Signals::RequestUpdate>()),
      mRequestMore(in.getInstance<friends::Signals::RequestMoreObjects>()) {}

void UserProfileViewMediator::initialize() {
    addListener(mView->clearAllScrollContainerObjects, [this] { mRemove->dispatch(); });
    addListener(mView->addScrollContainerItems,
                [this](const Statistics& statistics, const Entries& entries) {
                    addScrollContainerItems(statistics, entries);
                });
    // Closes the rows' cycle: what addScrollContainerItems took from the pool goes back once the
    // list reports it removed.
    addListener(*mRemoved, [this](const friends::Views::Rows& rows) {
        for (const auto& row : rows) {
            mPool->returnObjectToPool(row);
        }
    });
    addListener(*mRequestUpdate, [this] { mView->updateUserData.dispatch(); });
    addListener(*mRequestMore, [this] { mView->requestMoreFacebookFriends.dispatch(); });
    addListener(mView->logout, [this] { mLogOut->dispatch(); });
    addListener(mView->inviteFriendsRequested, [this] { mInvite->dispatch(); });
    addListener(mView->nickNameChange, [this] { mEditNickName->dispatch(); });
}

// A linear search in which null rows are skipped and the first match wins, should an id occur
// twice. The result is never null, so callers can use it untested.
std::shared_ptr<FacebookStatisticsVO> UserProfileViewMediator::getStatisticForUserId(
    const std::string& id, const Statistics& statistics) {
    for (const auto& row : statistics) {
        if (row && row->id() == id) {
            return row;
        }
    }
    // Every text besides the id is "0", the value that rowIcon reads as no game when it comes as a
    // game id.
    return std::make_shared<FacebookStatisticsVO>(id, "0", "0", "0", "0", "0",
                                                  kUnknownActivityMinutes, "0");
}

std::shared_ptr<platform::display::Image> UserProfileViewMediator::rowIcon(
    const std::string& gameId) const {
    const auto& atlas = mView->textureAtlas();
    if (!atlas) {
        return nullptr;
    }
    // A game id names its picture directly: "42" looks for "42.png". If the atlas has none,
    // control falls through to the invisible icon below.
    if (gameId != "0") {
        if (auto texture = atlas->getTexture(gameId + ".png")) {
            return std::make_shared<platform::display::Image>(std::move(texture));
        }
    }
    // No game, or one without a picture here: nothing shows.
    auto texture = atlas->getTexture("achievements.png");
    if (!texture) {
        return nullptr;
    }
    // The row still gets a real Image, with the size of the achievements picture, but alpha 0
    // keeps it unseen.
    auto icon = std::make_shared<platform::display::Image>(std::move(texture));
    icon->setColor(0x000000);
    icon->setAlpha(0);
    return icon;
}

void UserProfileViewMediator::addScrollContainerItems(const Statistics& statistics,
                                                      const Entries& entries) {
    // The clamp comes before the cast because -1 as a size_t would be huge, and every entry would
    // then pass for one already shown.
    const auto shown = std::size_t(std::max(0, mView->getAmountOfFacebookFriends()));
    friends::Views::Rows fresh;
    // Declared outside the try, like fresh, so that what was gathered before an exception is still
    // dispatched after it.
    auto refill = std::make_shared<friends::Views::Informations>();
    try {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // With 20 friends shown and 25 entries, the first 20 only refresh existing rows and
            // the last 5 get new ones.
            if (i < shown) {
                refill->push_back(entries[i]);
                continue;
            }
            const auto row = std::dynamic_pointer_cast<friends::Views::FacebookProfileObject>(
                mPool->getScrollContainerObject());
            // An empty pool or an object of another type gives null here, and the entry is passed
            // over.
            if (!row) {
                continue;
            }
            // A null entry is looked up under an empty id instead of being dereferenced.
            const auto stats =
                getStatisticForUserId(entries[i] ? entries[i]->id() : "", statistics);
            row->setFavoriteIcon(rowIcon(stats->highestGameLevelGameId()));
            row->setHighestWinIcon(rowIcon(stats->highestWinGameId()));
            row->init(entries[i], stats);
            // Added only after init, so a row whose setup throws is not passed to the list half
            // made.
            fresh.push_back(row);
        }
    } catch (const std::exception& error) {
        platform::core::trace(std::string("profile: the friends' rows were not made: ") +
                              error.what());
    }
    // The flag is true only when no new rows follow. Otherwise the refresh of the old rows goes
    // out first and the new rows after it.
    if (!fresh.empty()) {
        mUpdate->dispatch(refill, false);
        mAdd->dispatch(fresh);
    } else {
        mUpdate->dispatch(refill, true);
    }
    // Sent in both cases, with the count read again rather than the one taken at the start.
    mFriendsButton->dispatch(mView->getAmountOfFacebookFriends());
}

}  // namespace kx7::zorvek::ProfileView::mediator
