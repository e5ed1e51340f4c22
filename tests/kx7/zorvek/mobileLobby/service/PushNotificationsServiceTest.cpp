// Push registration: the extension is started once, and the token reaches the lobby once per
// request, whether it was there before the request or came after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/inject/Context.hpp"
#include "platform/native/NativeServices.hpp"

namespace {

using namespace kx7::zorvek::mobileLobby;

class PushNotificationsServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::native::NativeServices::install(native);
        context = platform::inject::Context::create();
        context->injector().mapSingleton<signal::PushDataNotificationRegistered>();
        context->injector()
            .mapSingletonOf<service::IPushNotificationService, service::PushNotificationsService>();
        context->initialize();
        context->injector().getInstance<signal::PushDataNotificationRegistered>()->add(
            [this](const std::string& token) { dispatched.push_back(token); });
        push = context->injector().getInstance<service::IPushNotificationService>();
    }
    void TearDown() override {
        push.reset();
        context->destroy();
        platform::native::NativeServices::reset();
    }

    std::shared_ptr<platform::native::FakePushNotifications> native =
        std::make_shared<platform::native::FakePushNotifications>();
    std::shared_ptr<platform::inject::Context> context;
    std::shared_ptr<service::IPushNotificationService> push;
    std::vector<std::string> dispatched;
};

using Tokens = std::vector<std::string>;

TEST_F(PushNotificationsServiceTest, TheExtensionStartsOnce) {
    push->initializeService();
    push->initializeService();
    EXPECT_EQ(native->startCalls, 1);
    native->registerToken("t1");
    EXPECT_TRUE(dispatched.empty()) << "a token alone is only kept";
}

TEST_F(PushNotificationsServiceTest, RequestsBeforeAnyTokenGiveOneDispatchWhenItArrives) {
    push->initializeService();
    push->registerPushNotificationInService();
    push->registerPushNotificationInService();
    native->failRegistration("no network");
    EXPECT_TRUE(dispatched.empty());
    native->registerToken("t1");
    EXPECT_EQ(dispatched, Tokens{"t1"});
    native->registerToken("t2");
    EXPECT_EQ(dispatched, Tokens{"t1"}) << "the wait is for one token only";
}

TEST_F(PushNotificationsServiceTest, AHeldTokenGoesOutAtOnceOnEveryRequest) {
    push->initializeService();
    native->registerToken("t1");
    native->registerToken("t2");
    push->registerPushNotificationInService();
    push->registerPushNotificationInService();
    EXPECT_EQ(dispatched, (Tokens{"t2", "t2"}));
}

}  // namespace
