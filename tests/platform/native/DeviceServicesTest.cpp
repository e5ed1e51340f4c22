#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Errors.hpp"
#include "platform/native/DesktopDeviceInfo.hpp"
#include "platform/native/DesktopExecutionModes.hpp"
#include "platform/native/DesktopNetworkInfo.hpp"
#include "platform/native/NativeServices.hpp"
#include "support/ManualTime.hpp"

namespace {

using namespace platform::native;

TEST(DeviceVolume, DesktopIsFullAndUnmuted) {
    DesktopDeviceVolume volume;
    EXPECT_EQ(volume.volume(), 1.0);
    EXPECT_FALSE(volume.isMuted());
}

TEST(DeviceVolume, FakeNotifiesChangesAndRefusesBadVolumes) {
    FakeDeviceVolume volume;
    int changes = 0;
    volume.onChange.add([&] { ++changes; });
    volume.setMuted(false);
    volume.setVolume(1.0);
    EXPECT_EQ(changes, 0) << "nothing changed";
    volume.setMuted(true);
    volume.setVolume(0.25);
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(volume.isMuted());
    EXPECT_EQ(volume.volume(), 0.25);

    for (const double bad : {-0.1, 1.5, std::nan("")})
        EXPECT_THROW(volume.setVolume(bad), platform::core::RangeError) << bad;
    EXPECT_EQ(volume.volume(), 0.25);
}

class ExecutionModesTest : public ::testing::Test {
  protected:
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHints();
    }
    static void startVideo() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video: " << SDL_GetError();
    }
};

TEST_F(ExecutionModesTest, KeepAwakeHoldsOffTheScreenSaverWhileVideoIsUp) {
    startVideo();
    if (IsSkipped())
        return;
    DesktopExecutionModes modes;
    modes.setKeepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    modes.setKeepAwake(true);
    EXPECT_TRUE(modes.keepAwake());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(ExecutionModesTest, FlagsSetBeforeVideoStartsAreHonouredWhenItDoes) {
    for (const bool keepAwake : {false, true}) {
        SCOPED_TRACE(keepAwake);
        DesktopExecutionModes modes;
        modes.setKeepAwake(keepAwake);
        startVideo();
        if (IsSkipped())
            return;
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_FALSE, keepAwake);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

TEST_F(ExecutionModesTest, RunningInTheBackgroundKeepsTheLoopGoingWhenPaused) {
    DesktopExecutionModes modes;
    modes.setRunInBackground(true);
    EXPECT_TRUE(modes.runInBackground());
    EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE)), "0");
    modes.setRunInBackground(false);
    EXPECT_EQ(std::string(SDL_GetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE)), "1");
}

TEST(NativeServices, DesktopStandInsUnlessAFakeIsInstalled) {
    support::ManualTime time;
    NativeServices::reset();
    EXPECT_NE(std::dynamic_pointer_cast<DesktopDeviceInfo>(NativeServices::deviceInfo()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DesktopDeviceVolume>(NativeServices::deviceVolume()),
              nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<DesktopExecutionModes>(NativeServices::executionModes()),
              nullptr);
    const auto desktopNetwork =
        std::dynamic_pointer_cast<DesktopNetworkInfo>(NativeServices::networkInfo());
    ASSERT_NE(desktopNetwork, nullptr);
    EXPECT_TRUE(desktopNetwork->watching());
    EXPECT_EQ(NativeServices::networkInfo(), desktopNetwork) << "one instance per process";

    auto fakeNetwork = std::make_shared<FakeNetworkInfo>();
    auto fakeVolume = std::make_shared<FakeDeviceVolume>();
    NativeServices::install(fakeNetwork);
    NativeServices::install(fakeVolume);
    EXPECT_EQ(NativeServices::networkInfo(), fakeNetwork);
    EXPECT_EQ(NativeServices::deviceVolume(), fakeVolume);

    NativeServices::reset();
    EXPECT_NE(std::dynamic_pointer_cast<DesktopNetworkInfo>(NativeServices::networkInfo()),
              nullptr);
    NativeServices::reset();
}

}  // namespace
