/*
 * Keeps pending notices in a list, each paired with a scheduler timer that calls deliver() when
 * the delay is over. Scheduling, withdrawing and delivering all find an entry by its notice id,
 * and scheduling withdraws the old entry first, so an id is listed at most once. Timer callbacks
 * hold a lifetime watch and do nothing once the object is gone.
 */
#include "platform/native/LocalNotifications.hpp"

#include <algorithm>

#include "platform/core/Log.hpp"

namespace platform::native {

DesktopLocalNotifications::~DesktopLocalNotifications() {
    for (const Scheduled& s : scheduled_)
        core::Timebase::scheduler().cancel(s.timer);
}

void DesktopLocalNotifications::setUp(const std::string& categoryId, const std::string&,
                                      const std::string&) {
    category_ = categoryId;
}

void DesktopLocalNotifications::requestAuthorization() {
    // The answer comes from a timer, never inside this call, so a caller may subscribe after
    // asking. If several requests are waiting, the first to run grants and the others find it
    // granted, so listeners hear of it once.
    core::Timebase::scheduler().setTimeout(0, [this, alive = life_.watch()] {
        if (!alive || authorization_ == NoticeAuthorization::Authorized)
            return;
        authorization_ = NoticeAuthorization::Authorized;
        onAuthorizationChanged.fire(authorization_);
    });
}

void DesktopLocalNotifications::notify(const LocalNotice& notice) {
    cancel(notice.id);
    auto& scheduler = core::Timebase::scheduler();
    // A delay below 0 is due at once; one past a year is no reminder a player waits for.
    constexpr std::int64_t kLongestMs = 366LL * 24 * 3600 * 1000;
    // Clamping in seconds before multiplying keeps huge delays from overflowing: -5 gives 0 ms, 90
    // gives 90000 ms, and anything above 31622400 s is held at that.
    const std::int64_t delayMs =
        std::clamp<std::int64_t>(notice.delaySeconds, 0, kLongestMs / 1000) * 1000;
    Scheduled s{notice, scheduler.nowMs() + delayMs, 0};
    const int id = notice.id;
    // The callback carries the id, not an iterator or reference, because the vector may move its
    // entries before the timer is due.
    s.timer = scheduler.setTimeout(delayMs, [this, id, alive = life_.watch()] {
        if (alive)
            deliver(id);
    });
    scheduled_.push_back(std::move(s));
}

void DesktopLocalNotifications::cancel(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                           [id](const Scheduled& s) { return s.notice.id == id; });
    if (it == scheduled_.end())
        return;
    // The timer must be cancelled before the erase, which destroys the entry holding its handle.
    core::Timebase::scheduler().cancel(it->timer);
    scheduled_.erase(it);
}

void DesktopLocalNotifications::deliver(int id) {
    auto it = std::find_if(scheduled_.begin(), scheduled_.end(),
                           [id](const Scheduled& s) { return s.notice.id == id; });
    if (it == scheduled_.end())
        return;
    // The notice is copied and its entry removed before listeners run, so a listener can schedule
    // the same id again or cancel others without disturbing this delivery.
    const LocalNotice notice = it->notice;
    scheduled_.erase(it);
    core::trace("local notice " + std::to_string(notice.id) + ": " + notice.title + " - " +
                notice.body);
    onDelivered.fire(notice);
}

}  // namespace platform::native
