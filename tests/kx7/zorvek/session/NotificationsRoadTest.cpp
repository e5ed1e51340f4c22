// The free credits' ready notice on the desktop's notice sandbox, against the loopback server on
// the manual clock: switched on, it is scheduled from the server's time and delivered when due;
// each later time schedules it once; due already or switched off, it is withdrawn with its
// record.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/signal/CreditsSignals.hpp"
#include "kx7/zorvek/mobileLobby/command/NotificationCommands.hpp"
#include "kx7/zorvek/session/GuestLobbyFixture.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/native/NativeServices.hpp"

namespace {

namespace native = platform::native;
namespace ls = kx7::zorvek::lobbyCore::signal;
using kx7::zorvek::lobbyCore::model::AppSettingsModel;
using kx7::zorvek::mobileLobby::command::
    CreateNativeNotificationForRemainingTimeForFreeCreditsCommand;
using platform::runtime::LocalStore;

class NotificationsRoadTest : public lobbytest::GuestLobbyFixture {
  protected:
    void SetUp() override {
        GuestLobbyFixture::SetUp();
        native::NativeServices::install(
            std::static_pointer_cast<native::ILocalNotifications>(notices));
    }
    // Logged in, the sandbox's authorisation granted and notifications switched as asked.
    void enter(bool on) {
        logInAsGuest();
        // As the lobby's stage does once it is built: the server's times go out from now on.
        get<kx7::zorvek::lobbyCore::model::UserModel>()->setContextInitialized(true);
        std::ifstream texts(std::filesystem::path(ML_ASSETS_DIR) /
                            "assets/Text/lobby/mobileLobby/culture/pushNotifications.json");
        ASSERT_TRUE(texts);
        get<platform::display::AssetManager>()->addObject("pushNotifications",
                                                          nlohmann::json::parse(texts));
        ASSERT_TRUE(pump_.settle());
        pump_.advance(100);
        ASSERT_EQ(notices->authorization(), native::NoticeAuthorization::Authorized);
        switchTo(on);
    }
    void switchTo(bool on) {
        auto settings = get<AppSettingsModel>();
        settings->setNotificationsEnabled(on);
        settings->updatedValues();
        ASSERT_TRUE(pump_.settle());
    }
    void remaining(std::int32_t seconds) {
        get<ls::CheckRemainingTimeForFreeCredits>()->dispatch(
            std::make_shared<ls::vo::FreeCreditsRemainingTimeVO>(seconds, true));
    }
    const native::DesktopLocalNotifications::Scheduled* ready() const {
        for (const auto& s : notices->scheduled())
            if (s.notice.id == 4001)
                return &s;
        return nullptr;
    }
    nlohmann::json record() {
        return LocalStore::get("NOTIFICATIONS")->value("game level free credits ready");
    }
    std::int64_t now() const { return time_.now(); }

    std::shared_ptr<native::DesktopLocalNotifications> notices =
        std::make_shared<native::DesktopLocalNotifications>();
};

TEST_F(NotificationsRoadTest, SwitchedOnTheNoticeIsScheduledFromTheServersTimeAndDelivered) {
    enter(false);
    EXPECT_EQ(ready(), nullptr) << "off: nothing scheduled";
    switchTo(true);
    ASSERT_TRUE(pumpUntil([&] { return ready() != nullptr; }));
    const auto* notice = ready();
    EXPECT_EQ(notice->notice.title, "Your FREE Credits are ready!");
    EXPECT_EQ(notice->notice.alert, "collect NOW!");
    EXPECT_GT(notice->notice.delaySeconds, 0);
    EXPECT_EQ(notice->dueMs, now() + notice->notice.delaySeconds * 1000);
    EXPECT_EQ(
        record()["payload"],
        CreateNativeNotificationForRemainingTimeForFreeCreditsCommand::payloadFor(notice->dueMs));
    EXPECT_EQ(record()["id"], 4001);

    bool delivered = false;
    auto c =
        notices->onDelivered.add([&](const native::LocalNotice& n) { delivered = n.id == 4001; });
    pump_.advance(notice->notice.delaySeconds * 1000);
    EXPECT_TRUE(delivered);
}

TEST_F(NotificationsRoadTest,
       EachDueTimeIsScheduledOnceAndADueOrSwitchedOffNoticeGoesWithItsRecord) {
    enter(true);
    ASSERT_TRUE(pumpUntil([&] { return ready() != nullptr; }));

    remaining(3600);
    const auto timer = ready()->timer;
    // The same due time a minute later is the same notice; one a minute further on, within
    // the same hour, is a new one.
    pump_.advance(60'000);
    remaining(3540);
    EXPECT_EQ(ready()->timer, timer);
    remaining(3600);
    ASSERT_NE(ready()->timer, timer);
    EXPECT_EQ(ready()->dueMs, now() + 3'600'000);

    // Due already: withdrawn, and its record with it, so the same time again is scheduled.
    remaining(0);
    EXPECT_EQ(ready(), nullptr);
    EXPECT_TRUE(record().is_null());
    remaining(3600);
    ASSERT_NE(ready(), nullptr);

    // A stored record of another shape counts as none.
    for (const nlohmann::json& bad :
         {nlohmann::json{{"data", 1}}, nlohmann::json{{"id", 0}, {"payload", "x"}}}) {
        LocalStore::get("NOTIFICATIONS")->set("game level free credits ready", bad);
        remaining(1200);
        EXPECT_EQ(record()["id"], 4001);
        EXPECT_EQ(ready()->dueMs, now() + 1'200'000);
    }

    // Switched off: the store is emptied and the notice withdrawn; no time schedules it again,
    // but a due time still withdraws.
    switchTo(false);
    EXPECT_EQ(ready(), nullptr);
    EXPECT_TRUE(record().is_null());
    remaining(1800);
    EXPECT_EQ(ready(), nullptr);
}

TEST_F(NotificationsRoadTest, RefusedByThePlayerTheSwitchChangesNothingOnTheDevice) {
    class Refusing final : public native::ILocalNotifications {
      public:
        bool isSupported() const override { return true; }
        void setUp(const std::string&, const std::string&, const std::string&) override {}
        native::NoticeAuthorization authorization() const override {
            return native::NoticeAuthorization::Denied;
        }
        void requestAuthorization() override { ++asked; }
        void notify(const native::LocalNotice&) override { ++calls; }
        void cancel(int) override { ++calls; }
        int asked = 0, calls = 0;
    };
    auto refusing = std::make_shared<Refusing>();
    native::NativeServices::install(
        std::static_pointer_cast<native::ILocalNotifications>(refusing));
    logInAsGuest();
    ASSERT_TRUE(pump_.settle());
    const int before = refusing->calls;
    for (bool on : {true, false, true}) {
        switchTo(on);
    }
    EXPECT_EQ(refusing->calls, before);
    EXPECT_EQ(refusing->asked, 0) << "a refusal is not asked again";
}

}  // namespace
