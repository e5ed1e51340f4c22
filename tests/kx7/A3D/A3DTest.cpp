#include <gtest/gtest.h>

#include <memory>

#include "kx7/A3D/Views/A3D.hpp"
#include "platform/scene3d/HoverController.hpp"
#include "support/ManualTime.hpp"

namespace {

using kx7::A3D::Config::A3DConfig;
using kx7::A3D::Views::A3D;
using platform::runtime::AccelerationReading;
using platform::runtime::ScriptedAccelerometer;
using platform::scene3d::Camera3D;
using platform::scene3d::HoverController;

// The slot game's settings.
A3DConfig slotSettings() {
    return A3DConfig(true, 1, 0.5, 15, 8, 0, 30);
}

struct Rig {
    support::ManualTime time;
    std::shared_ptr<ScriptedAccelerometer> acc = std::make_shared<ScriptedAccelerometer>();
    std::shared_ptr<HoverController> hover =
        std::make_shared<HoverController>(std::make_shared<Camera3D>(), glm::vec3(0), 0, 0, 10);
    A3D camera{nullptr, hover, slotSettings(), acc};
    int reports = 0;
    int rests = 0;

    Rig() {
        camera.cameraMovementState().add([this](auto vo) { ++(vo->active ? reports : rests); });
    }
    void restAt(AccelerationReading r) {
        camera.setDefaultPosition();
        acc->push(r);
        acc->step();
    }
    void feed(AccelerationReading r) {
        acc->push(r);
        acc->step();
    }
};

TEST(CameraTilt, FollowsReadingsFromTheRestPosition) {
    // Readings are filtered by halves from zero, so one raw reading of twice the wanted value
    // gives the filtered reading of the row.
    struct Row {
        AccelerationReading rest, filtered;
        int pitch, roll;
        float pan, tilt;
    } rows[] = {
        {{0.2, 0, 0.9}, {0.7, 0, 0.7}, -36, 0, 9.72f, 0},
        {{0.2, 0, 0.9}, {0.7, -0.6, 0.7}, -28, 35, 5.88f, -2.5f},
        // Beyond the tilt limit of 8: above stays 8, below becomes 11 the other way.
        {{0, 0, 0.9}, {0, 0.9, 0.4}, 0, -66, 0, 8},
        {{0, 0, 0.9}, {0, -0.9, 0.4}, 0, 66, 0, -11},
        // A pan past its limit of 15 is held there.
        {{0, 0, 0.9}, {-0.9, 0, 0.2}, 77, 0, -15, 0},
    };
    for (const Row& row : rows) {
        Rig rig;
        rig.restAt(row.rest);
        rig.camera.enable();
        ASSERT_TRUE(rig.camera.listening());
        rig.feed({row.filtered.x * 2, row.filtered.y * 2, row.filtered.z * 2});
        EXPECT_EQ(row.pitch, rig.camera.pitch()) << row.filtered.x << "," << row.filtered.y;
        EXPECT_EQ(row.roll, rig.camera.roll()) << row.filtered.x << "," << row.filtered.y;
        EXPECT_NEAR(row.pan, rig.hover->panAngle(), 1e-4) << row.filtered.x;
        EXPECT_NEAR(row.tilt, rig.hover->tiltAngle(), 1e-4) << row.filtered.y;
        EXPECT_EQ(1, rig.reports);
    }
}

TEST(CameraTilt, UnusableReadingsHoldTheAnglesAndEndTheMovement) {
    Rig rig;
    rig.restAt({0.2, 0, 0.9});
    rig.camera.enable();
    rig.feed({1.4, 0, 1.4});
    EXPECT_EQ(-36, rig.camera.pitch());
    // Face down (z at most 0.1): the last usable angles stay, and the camera is at rest.
    for (int i = 0; i < 4; ++i)
        rig.feed({0, 0, -2});
    EXPECT_EQ(-36, rig.camera.pitch());
    EXPECT_NEAR(9.72f, rig.hover->panAngle(), 1e-4);
    EXPECT_EQ(1, rig.reports);
    EXPECT_EQ(1, rig.rests) << "one rest for one movement";
    // Turned again, then switched off while turning: each movement ends with one rest.
    rig.feed({1.8, 0, 1.4});
    EXPECT_EQ(2, rig.reports);
    const int pitch = rig.camera.pitch();
    rig.camera.disable();
    EXPECT_EQ(2, rig.rests);

    EXPECT_EQ(0.f, rig.hover->panAngle());
    rig.feed({-1.4, 0, 1.4});
    EXPECT_EQ(pitch, rig.camera.pitch()) << "an update while off changes nothing";
    EXPECT_EQ(2, rig.reports);
}

TEST(CameraTilt, WithoutARestPositionFollowingStartsElevenFramesLater) {
    Rig rig;
    rig.time.scheduler().setFrameRate(10);
    rig.camera.enable();
    EXPECT_FALSE(rig.camera.listening());
    // Frame 10 asks for a sample from the next update; frame 11 starts following.
    rig.time.advance(1000);
    EXPECT_FALSE(rig.camera.listening());
    rig.feed({0.3, 0, 0.9});
    ASSERT_TRUE(rig.camera.defaultPosition());
    EXPECT_DOUBLE_EQ(0.3, rig.camera.defaultPosition()->accX);
    rig.time.advance(100);
    EXPECT_TRUE(rig.camera.listening());
}

TEST(CameraTilt, ADeviceWithoutAccelerometerNeverMovesTheCamera) {
    support::ManualTime time;
    auto hover = std::make_shared<HoverController>(std::make_shared<Camera3D>());
    A3D camera(nullptr, hover, slotSettings(), nullptr);
    camera.setDefaultPosition();
    camera.enable();
    time.advance(2000);
    EXPECT_FALSE(camera.listening());
}

}  // namespace
