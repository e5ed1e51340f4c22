/*
 * Gives DeviceService a fake device and checks the system, the device name and the size suffix it
 * works out. Apple models are told apart by the identifier in the model text, while the other
 * models here count as Android and are judged by the shape of the screen. The fake is filled in
 * before the service is built from it.
 */
#include <gtest/gtest.h>

#include "platform/native/DeviceInfo.hpp"
#include "vuvizodizav/slots/intern/service/DeviceService.hpp"

namespace {

using vuvizodizav::slots::intern::service::DeviceService;

TEST(DeviceServiceTest, SizeClassAndOsFromTheDeviceModel) {
    struct Case {
        const char* model;
        const char* os;
        const char* device;
        const char* suffix;
    };
    for (const Case c : {
             // The number before the comma decides: iPhone 3 and 4 get 3-5, while 5 and 10 get 4.
             // It is read whole, so iPhone10,3 is not taken for an iPhone 1.
             Case{"iPhone3,1", "iOS", "iPhone", "3-5"},
             Case{"iPhone4,1", "iOS", "iPhone", "3-5"},
             Case{"iPhone5,1", "iOS", "iPhone", "4"},
             // Not in the list of small phones: a newer one.
             Case{"iPhone10,3", "iOS", "iPhone", "4"},
             Case{"iPod4,1", "iOS", "iPod", "3-5"},
             Case{"iPod5,1", "iOS", "iPod", "4"},
             Case{"iPad2,5", "iOS", "iPad", "9"},
             // The identifier is the last word of the model text.
             Case{"Apple iPad3,4", "iOS", "iPad", "9"},
             Case{"Pixel 7", "Android", "Pixel 7", "4"},
         }) {
        platform::native::FakeDeviceInfo info;
        info.modelName = c.model;
        const DeviceService service(info);
        EXPECT_EQ(service.os(), c.os) << c.model;
        // The type repeats the system, while device is the family for Apple and the full model
        // text for Android.
        EXPECT_EQ(service.deviceInfo().type, c.os) << c.model;
        EXPECT_EQ(service.deviceInfo().device, c.device) << c.model;
        EXPECT_EQ(service.deviceInfo().suffix, c.suffix) << c.model;
    }
}

TEST(DeviceServiceTest, AnAndroidScreenNarrowerThanThePhoneDesignIsATablet) {
    struct Case {
        int x, y;
        const char* suffix;
    };
    // The ratio of the sides counts, not the number of pixels: 800 x 480 is 1.67 and 1280 x 800 is
    // 1.6, both phones, while the larger 1024 x 768 is 1.33 and a tablet. A size of 0 x 0 falls
    // back to the phone's suffix.
    for (const Case c : {Case{1920, 1080, "4"}, Case{1280, 800, "4"}, Case{800, 480, "4"},
                         Case{1024, 768, "9"}, Case{2048, 1536, "9"}, Case{0, 0, "4"}}) {
        platform::native::FakeDeviceInfo info;
        info.modelName = "Tab 9";
        info.resolution = {c.x, c.y};
        EXPECT_EQ(DeviceService(info).deviceInfo().suffix, c.suffix) << c.x << " x " << c.y;
    }
}

TEST(DeviceServiceTest, AppleIdentifierWithoutCommaHasAnUnknownFamily) {
    platform::native::FakeDeviceInfo info;
    info.modelName = "iPhone";
    const DeviceService service(info);
    // Without a comma no family can be split off, so name and device get fixed texts, each
    // compared as spelled. The model text survives in internal_name, and the suffix stays at the
    // phone's 4.
    EXPECT_EQ(service.deviceInfo().name, "Unknown");
    EXPECT_EQ(service.deviceInfo().internal_name, "iPhone");
    EXPECT_EQ(service.deviceInfo().device, "Unkown");
    EXPECT_EQ(service.deviceInfo().suffix, "4");
}

}  // namespace
