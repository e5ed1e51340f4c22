#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Lifetime.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/runtime/CallbackList.hpp"

namespace platform::native {

// One local notice as the lobby hands it to the device.
struct LocalNotice {
    int id = 0;
    std::int64_t delaySeconds = 0;
    std::string alert;
    std::string title;
    std::string body;
    std::string payload;
};

enum class NoticeAuthorization { NotDetermined, Authorized, Denied };

// The device's local-notification extension: notices scheduled after a delay and withdrawn by
// id; a notice scheduled again under its id replaces the one before.
class ILocalNotifications {
  public:
    virtual ~ILocalNotifications() = default;
    virtual bool isSupported() const = 0;
    // Shown also while the app is in front, with one category of one action.
    virtual void setUp(const std::string& categoryId, const std::string& actionId,
                       const std::string& actionTitle) = 0;
    virtual NoticeAuthorization authorization() const = 0;
    // The player's answer comes through onAuthorizationChanged.
    virtual void requestAuthorization() = 0;
    virtual void notify(const LocalNotice& notice) = 0;
    virtual void cancel(int id) = 0;

    // A notice came due (and was shown).
    runtime::CallbackList<const LocalNotice&> onDelivered;
    runtime::CallbackList<NoticeAuthorization> onAuthorizationChanged;
};

// The desktop has no notification centre: a sandbox that keeps the scheduled notices, delivers
// each when it comes due on the one clock and writes it to the log. Asked for authorisation, it
// grants it on the main loop, as a player who accepts.
class DesktopLocalNotifications final : public ILocalNotifications {
  public:
    DesktopLocalNotifications() = default;
    ~DesktopLocalNotifications() override;
    DesktopLocalNotifications(const DesktopLocalNotifications&) = delete;
    DesktopLocalNotifications& operator=(const DesktopLocalNotifications&) = delete;

    bool isSupported() const override { return true; }
    void setUp(const std::string& categoryId, const std::string& actionId,
               const std::string& actionTitle) override;
    NoticeAuthorization authorization() const override { return authorization_; }
    void requestAuthorization() override;
    void notify(const LocalNotice& notice) override;
    void cancel(int id) override;

    struct Scheduled {
        LocalNotice notice;
        std::int64_t dueMs = 0;
        core::TimerId timer = 0;
    };
    // The notices waiting, in the order they were scheduled.
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    const std::string& category() const { return category_; }

  private:
    void deliver(int id);

    std::vector<Scheduled> scheduled_;
    NoticeAuthorization authorization_ = NoticeAuthorization::NotDetermined;
    std::string category_;
    core::Lifetime life_;
};

}  // namespace platform::native
