// The desktop's local notices on the manual clock: kept while scheduled, delivered and logged
// when due, replaced by their id and withdrawn by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/native/LocalNotifications.hpp"
#include "support/ManualTime.hpp"

namespace {

using platform::native::DesktopLocalNotifications;
using platform::native::LocalNotice;
using platform::native::NoticeAuthorization;

LocalNotice notice(int id, std::int64_t delay, std::string title) {
    return LocalNotice{id, delay, "open", std::move(title), "body", "payload"};
}

class LocalNotices : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::core::setTraceEnabled(true);
        platform::core::setLogSink(
            [this](std::string_view, std::string_view line) { log.emplace_back(line); });
        conn = notices.onDelivered.add([this](const LocalNotice& n) {
            delivered.push_back(n.title + "@" + std::to_string(time.now() - start));
        });
    }
    void TearDown() override {
        platform::core::setLogSink({});
        platform::core::setTraceEnabled(false);
    }

    support::ManualTime time{1'700'000'000'000};
    const std::int64_t start = time.now();
    DesktopLocalNotifications notices;
    std::vector<std::string> delivered, log;
    platform::core::ScopedConnection conn;
};

TEST_F(LocalNotices, EachIsDeliveredWhenDueReplacedByItsIdAndWithdrawnByIt) {
    notices.notify(notice(1, 60, "first"));
    notices.notify(notice(2, 30, "second"));
    notices.notify(notice(3, 10, "withdrawn"));
    notices.notify(notice(1, 90, "first again"));
    notices.cancel(3);
    notices.cancel(99);
    ASSERT_EQ(2u, notices.scheduled().size());
    EXPECT_EQ(start + 90'000, notices.scheduled().back().dueMs);

    time.advance(29'999);
    EXPECT_TRUE(delivered.empty());
    time.advance(1);
    EXPECT_EQ(std::vector<std::string>{"second@30000"}, delivered);
    time.advance(100'000);
    EXPECT_EQ((std::vector<std::string>{"second@30000", "first again@90000"}), delivered)
        << "the replaced one is never delivered";
    EXPECT_TRUE(notices.scheduled().empty());
    bool logged = false;
    for (const auto& line : log)
        logged |= line.find("local notice 1: first again") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LocalNotices, AnOverdueNoticeComesAtOnceAndAskedForAuthorisationTheDesktopGrantsIt) {
    notices.notify(notice(5, -20, "overdue"));
    time.advance(0);
    EXPECT_EQ(std::vector<std::string>{"overdue@0"}, delivered);

    std::vector<NoticeAuthorization> answers;
    auto c =
        notices.onAuthorizationChanged.add([&](NoticeAuthorization a) { answers.push_back(a); });
    EXPECT_EQ(NoticeAuthorization::NotDetermined, notices.authorization());
    notices.requestAuthorization();
    EXPECT_TRUE(answers.empty()) << "answered on the main loop";
    time.advance(0);
    EXPECT_EQ(std::vector<NoticeAuthorization>{NoticeAuthorization::Authorized}, answers);
}

TEST_F(LocalNotices, NoneIsDeliveredOnceTheSandboxIsGone) {
    int fired = 0;
    {
        DesktopLocalNotifications gone;
        auto c = gone.onDelivered.add([&](const LocalNotice&) { ++fired; });
        gone.notify(notice(1, 5, "late"));
    }
    time.advance(10'000);
    EXPECT_EQ(0, fired);
}

}  // namespace
