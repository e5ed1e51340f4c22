#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/LobbyContextFixture.hpp"
#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/UserModel.hpp"
#include "kx7/zorvek/mobileLobby/service/DeviceServices.hpp"
#include "platform/native/DeviceVolume.hpp"
#include "vuvizodizav/slots/intern/model/vo/GameSettingsVO.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"

namespace {

namespace model = kx7::zorvek::lobbyCore::model;
using kx7::zorvek::mobileLobby::service::IVolumeANEService;
using platform::native::FakeDeviceVolume;

class DeviceMute : public lobbytest::LobbyContextFixture {};

TEST_F(DeviceMute, TheSwitchSilencesTheSettingsAndARunningGameGetsTheMusicBack) {
    struct Case {
        const char* what;
        bool playing;
        bool music;  // the player's choice
        std::vector<bool> switches;
        std::vector<bool> sent;  // the music setting the game got, in order
    } cases[] = {
        {"in the lobby nothing goes to a game", false, true, {true, false}, {}},
        {"in a game the music goes off and comes back", true, true, {true, false}, {false, true}},
        {"music chosen off stays off", true, false, {true, false}, {false, false}},
        {"twice in a row", true, true, {true, false, true, false}, {false, true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto device = std::make_shared<FakeDeviceVolume>();
        platform::native::NativeServices::install(device);
        start();
        auto service = get<IVolumeANEService>();
        EXPECT_FALSE(service->isMuted()) << "not started";
        service->initializeService();
        service->initializeService();
        auto app = get<model::AppSettingsModel>();
        auto game = get<model::GameSettingsModel>();
        auto user = get<model::UserModel>();
        game->setBackgroundMusic(c.music);
        user->setIsUserPlaying(c.playing);
        int appPublished = 0, gamePublished = 0;
        auto a = app->settingsValueUpdated().add([&](const auto&) { ++appPublished; });
        auto g = game->settingsValueUpdated().add([&](const auto&) { ++gamePublished; });
        std::vector<bool> sent;
        ASSERT_TRUE(user->updateSettingsInsideGame());
        auto heard = user->updateSettingsInsideGame()->add(
            [&](const std::shared_ptr<vuvizodizav::slots::intern::model::vo::GameSettingsVO>& s) {
                sent.push_back(s->bgMusic());
            });

        for (bool muted : c.switches) {
            device->setMuted(muted);
            EXPECT_EQ(muted, service->isMuted());
            EXPECT_EQ(!muted, app->lobbySoundsEnabled());
            EXPECT_EQ(c.music && !muted, game->backgroundMusic());
        }
        EXPECT_EQ(c.sent, sent);
        EXPECT_EQ(int(c.switches.size()), appPublished);
        EXPECT_EQ(int(c.switches.size()), gamePublished);
        EXPECT_EQ(c.music, game->playerBackgroundMusic()) << "the player's choice stays";
        EXPECT_TRUE(app->playerLobbySoundsEnabled());
        context->destroy();
        context.reset();
    }
}

}  // namespace
