/*
 * Test fixture that starts a whole game against the test server and hands its reels facade, credit
 * model and spin record to the test. SetUp() prepares the server, creates the game, calls
 * beforeStart() and then starts it. A derived fixture can step in at two points: controls() for
 * the server and beforeStart() for the game. TearDown() drops the listeners, destroys the game and
 * empties the stage.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/Controls.hpp"
#include "devserver/LobbyActions.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "support/NetPump.hpp"
#include "vuvizodizav/slotreels/api/impl/ReelsManager.hpp"
#include "vuvizodizav/slots/SlotGameRig.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"

namespace support {

// The sample game started under a lobby context on its real reels engine and the recording
// painter, against the loopback server on the manual clock, with the game's own control panel.
class SampleGameRound : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server must know the token before the game starts, as the game is created with the
        // same one below.
        devserver::lobbyState(rig.server).acceptToken("lobby-token");
        if (const std::string c = controls(); !c.empty())
            devserver::applyControls(rig.server, devserver::parseControls(c));
        auto settings =
            std::make_shared<vuvizodizav::slots::SlotsGameSettingsVO>(true, true, true, false, 0);
        game = vuvizodizav::slots::SlotsGame::create(proxy, "44", nullptr, std::nullopt,
                                                     "lobby-token", settings, lobby);
        beforeStart();
        // A failed start leaves SetUp() here: the test body is skipped, TearDown() still runs, and
        // reels, credits and record stay null.
        ASSERT_TRUE(rig.start(*game));
        pump.watch(rig.server);
        reels = in().getInstance<vuvizodizav::slotreels::api::impl::ReelsManager>();
        credits = in().getInstance<vuvizodizav::slots::intern::model::credits::CreditModel>();
        record = in().getInstance<vuvizodizav::slots::intern::model::spin::SpinResponseVO>();
    }
    void TearDown() override {
        // Listeners go first, so that none of them is called while the game is being destroyed.
        connections.clear();
        if (game)
            game->destroyGame();
        rig.stage->removeChildren();
    }
    // Server controls applied before the game starts.
    virtual std::string controls() const { return ""; }
    // The game is made and not yet started.
    virtual void beforeStart() {}
    platform::inject::Injector& in() { return game->context()->injector(); }

    slots_test::SlotGameRig rig;
    // Takes the rig's clock, so it has to be declared after rig.
    support::NetPump pump{rig.time};
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::scene3d::GpuContextProxy> proxy =
        std::make_shared<platform::scene3d::GpuContextProxy>(painter, 1136, 640);
    std::shared_ptr<platform::inject::Context> lobby = [] {
        auto c = platform::inject::Context::create();
        c->initialize();
        return c;
    }();
    std::shared_ptr<vuvizodizav::slots::SlotsGame> game;
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> reels;
    std::shared_ptr<vuvizodizav::slots::intern::model::credits::CreditModel> credits;
    std::shared_ptr<vuvizodizav::slots::intern::model::spin::SpinResponseVO> record;
    std::vector<platform::core::ScopedConnection> connections;
};

}  // namespace support
