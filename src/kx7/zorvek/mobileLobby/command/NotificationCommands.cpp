/*
 * Schedules and withdraws the one notice that tells the player the free credits are ready. The
 * NOTIFICATIONS store holds a record of the last notice scheduled, and its payload, the due time
 * as text, decides whether a new time needs scheduling. Both commands take the id from kReady, so
 * a cancel reaches the notice that was scheduled.
 */
#include "kx7/zorvek/mobileLobby/command/NotificationCommands.hpp"

#include <cstdio>

#include "kx7/zorvek/lobbyCore/view/SettingsSwitch.hpp"
#include "kx7/zorvek/mobileLobby/SharedObjectKeys.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace kx7::zorvek::mobileLobby::command {

namespace {
using platform::runtime::LocalStore;
constexpr auto kReady = service::NotificationID::GAME_LEVEL_FREE_CREDITS_READY;
}  // namespace

// The record has to go together with the notice: if it stayed, the next run with the same due time
// would take the notice as already scheduled and return early.
void CancelAllNotificationsCommand::run() {
    auto store = LocalStore::get(SharedObjectKeys::NOTIFICATIONS);
    store->clear();
    store->flush();
    mNotifications->cancel(kReady.id);
}

CreateNativeNotificationForRemainingTimeForFreeCreditsCommand::
    CreateNativeNotificationForRemainingTimeForFreeCreditsCommand(platform::inject::Injector& in)
    : LobbyCommand(in, "CreateNativeNotificationForRemainingTimeForFreeCreditsCommand"),
      mNotifications(in.getInstance<service::NotificationsService>()),
      mAppSettings(in.getInstance<lobbyCore::model::AppSettingsModel>()),
      mAssets(in.satisfies<platform::display::AssetManager>()
                  ? in.getInstance<platform::display::AssetManager>()
                  : nullptr),
      mTime(in.getInstance<lobbyCore::signal::vo::FreeCreditsRemainingTimeVO>()) {}

// Fields are zero-padded, so hour 7, minute 5, second 9 read 07:05:09 and equal times give equal
// text. A four-digit year makes 19 characters plus the terminator, which fits the buffer.
std::string CreateNativeNotificationForRemainingTimeForFreeCreditsCommand::payloadFor(
    std::int64_t epochMs) {
    const auto t = platform::core::toLocalDateTime(epochMs);
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

void CreateNativeNotificationForRemainingTimeForFreeCreditsCommand::run() {
    if (!mTime || !mNotifications->isSupported()) {
        return;
    }
    auto store = LocalStore::get(SharedObjectKeys::NOTIFICATIONS);
    if (mTime->remainingTime() <= 0) {
        // Due already: the notice goes, and so does its record, so that the next due time is
        // scheduled whatever it is.
        mNotifications->cancel(kReady.id);
        store->remove(kReady.label);
        store->flush();
        return;
    }
    const std::int64_t nowMs = platform::core::Timebase::sharedClock()->nowMs();
    // The cast widens the seconds before the multiplication: 90 seconds left at 1,000,000 ms gives
    // 1,090,000 ms.
    const std::string payload = payloadFor(nowMs + std::int64_t(mTime->remainingTime()) * 1000);
    const nlohmann::json stored = store->value(kReady.label);
    // A record of another shape, or with id 0, counts as none.
    const bool usable = stored.is_object() && !stored.contains("data") && stored.contains("id") &&
                        stored["id"].is_number_integer() && stored["id"] != 0 &&
                        stored.contains("payload");
    // 60 seconds left at 12:00:00 and 30 left at 12:00:30 both come to 12:01:00, so the second run
    // stops here.
    if (usable && stored["payload"] == payload) {
        return;
    }
    // Nothing is recorded on this path, so the same due time can still be scheduled once
    // notifications are enabled.
    if (!mAppSettings->notificationsEnabled()) {
        return;
    }
    const nlohmann::json* texts = nullptr;
    // Keeps the text object alive while texts points into it; without an asset manager texts stays
    // null.
    std::shared_ptr<const nlohmann::json> owned;
    if (mAssets) {
        owned = mAssets->getObject("pushNotifications");
        texts = owned.get();
    }
    const std::string& culture = mAppSettings->culture();
    platform::native::LocalNotice notice;
    notice.id = kReady.id;
    notice.delaySeconds = mTime->remainingTime();
    notice.alert =
        lobbyCore::view::settings::cultureText(texts, "gameLevelFreeCreditsAlertAction", culture);
    notice.title =
        lobbyCore::view::settings::cultureText(texts, "gameLevelFreeCreditsTitle", culture);
    notice.body =
        lobbyCore::view::settings::cultureText(texts, "gameLevelFreeCreditsBody", culture);
    notice.payload = payload;
    mNotifications->notify(notice);
    // A later run reads back only the id and the payload.
    store->set(kReady.label, {{"id", notice.id},
                              {"delay", notice.delaySeconds},
                              {"alert", notice.alert},
                              {"title", notice.title},
                              {"body", notice.body},
                              {"payload", notice.payload}});
    store->flush();
}

}  // namespace kx7::zorvek::mobileLobby::command
