// A slow or lost play request in the sample game against the loopback server: the dialog with
// the spinning coin, the failure dialog with "Try Again" and "Exit Game", and what a request the
// transport gave up on leaves of the bet and the reels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpu/Pixels.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "support/OffscreenGpu.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/slots/SlotOverlayRig.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"
#include "vuvizodizav/slots/intern/model/bonus/BonusVO.hpp"
#include "vuvizodizav/slots/intern/model/credits/CreditModel.hpp"
#include "vuvizodizav/slots/intern/model/spin/SpinResponseVO.hpp"
#include "vuvizodizav/slots/intern/signal/BridgeSignals.hpp"
#include "vuvizodizav/slots/intern/signal/SlotSignals.hpp"
#include "vuvizodizav/slots/intern/signal/bonus/BonusSignals.hpp"
#include "vuvizodizav/slots/intern/signal/spin/SpinSignals.hpp"
#include "vuvizodizav/slots/intern/view/notification/NotificationView.hpp"

namespace {

namespace mdl = vuvizodizav::slots::intern::model;
namespace sig = vuvizodizav::slots::intern::signal;
using vuvizodizav::slotreels::api::impl::ReelsManager;
using vuvizodizav::slots::intern::view::notification::NotificationView;
using Field = mdl::spin::SpinResponseVO::Field;

class NetworkDialog : public slots_test::SlotOverlayGame {
  protected:
    NotificationView& dialog() { return *root->notificationView(); }
    bool showing(const std::string& type) {
        return dialog().active() && dialog().notificationType() == type;
    }
    const std::string& state() { return get<ReelsManager>()->reelState(); }
    // Five "A" on the middle row: line 1 wins.
    const std::vector<std::string> kWin = {"K", "B", "K", "B", "K", "A", "A", "A",
                                           "A", "A", "B", "K", "B", "K", "B"};
};

TEST_F(NetworkDialog, ALostSpinIsGivenBackThenTryAgainPlaysItWhenTheServerAnswers) {
    auto credits = get<mdl::credits::CreditModel>();
    auto record = get<mdl::spin::SpinResponseVO>();
    const double before = credits->credits();
    const double bet = credits->betCreditsWithDenomination();
    const auto windowBefore = window();
    // The request and its three resends go unanswered; so do those after the first retry.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 8);
    script(kWin);
    get<sig::spin::RequestSpin>()->dispatch();
    EXPECT_EQ(before - bet, credits->credits());

    // Unanswered after 4.5 s: the spinning coin alone, on a lightly dimmed game.
    ASSERT_TRUE(pump.within(5000, [&] { return showing("poorConnection"); }));
    pump.advance(700);
    EXPECT_TRUE(dialog().loadingCoin()->visible());
    EXPECT_TRUE(dialog().loadingCoin()->spinning());
    EXPECT_FALSE(dialog().notificationButton());
    EXPECT_NEAR(0.1, root->turnOffLightsBackground()->alpha(), 1e-6);

    // Given up after the last resend: the bet comes back and the reels rest where they were.
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("networkFailure"); }));
    ASSERT_EQ(4u, plays().size());
    EXPECT_EQ("Network error \n code: 1", dialog().header());
    EXPECT_EQ(before, credits->credits());
    ASSERT_TRUE(pump.within(2000, [&] { return state() == "IDLE"; }));
    EXPECT_EQ(windowBefore, window());
    ASSERT_TRUE(dialog().retryButton());
    EXPECT_EQ("Try Again", dialog().retryButton()->label());
    EXPECT_EQ("Exit Game", dialog().notificationButton()->label());
    // No close control: neither its image nor its hit area.
    ASSERT_TRUE(dialog().closeImage()) << "drawn from the store's atlas";
    EXPECT_FALSE(dialog().closeImage()->visible());
    EXPECT_FALSE(dialog().closeArea()->touchable());
    pump.advance(700);
    EXPECT_NEAR(0.85, root->turnOffLightsBackground()->alpha(), 1e-6);

    // "Try Again" fails as well: the same request once more, then code 2.
    // A given-up request the server still holds would hide the resend from the pump.
    ASSERT_TRUE(pump.settle());
    tap(*dialog().retryButton());
    ASSERT_TRUE(pump.within(1000, [&] { return plays().size() == 5u; }));
    EXPECT_EQ(plays()[0].msgId, plays()[4].msgId);
    EXPECT_EQ(before - bet, credits->credits()) << "the spin plays again";
    EXPECT_NE("IDLE", state());
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("networkFailure"); }));
    EXPECT_EQ("Network error \n code: 2", dialog().header());
    EXPECT_EQ(before, credits->credits());

    // The server is back: the retry is answered, the spin stops on its reply and is paid.
    tap(*dialog().retryButton());
    ASSERT_TRUE(pump.within(
        20'000, [&] { return !record->text(Field::stops).empty() && state() == "IDLE"; }));
    EXPECT_FALSE(dialog().active());
    EXPECT_EQ(kWin, window());
    EXPECT_EQ(9u, plays().size());
    const double balance = std::atof(record->text(Field::credits).c_str());
    EXPECT_GT(std::atof(record->text(Field::tWin).c_str()), 0);
    EXPECT_EQ(before - bet, credits->credits()) << "the win waits for its collect";
    get<sig::credits::CollectCredits>()->dispatch();
    pump.advance(8000);
    EXPECT_EQ(balance, credits->credits());

    // The count starts over after an answer.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 4);
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("networkFailure"); }));
    EXPECT_EQ("Network error \n code: 1", dialog().header());
}

// A pick game may send its next request before the last one's answer: that answer must not
// leave the later request's failure unheard, its slow coin up for good.
TEST_F(NetworkDialog, ARequestStillAwaitedAfterAnothersAnswerShowsItsFailure) {
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(20'000, [&] { return plays().size() == 1u && state() == "IDLE"; }));
    pump.advance(5000);
    // What the transport says of the request still awaited.
    get<sig::PoorConnectivity>()->dispatch("M-LATE");
    ASSERT_TRUE(showing("poorConnection"));
    get<sig::MessageFailedInsideGame>()->dispatch("M-LATE");
    ASSERT_TRUE(showing("networkFailure"));
    EXPECT_EQ("Try Again", dialog().retryButton()->label());
}

TEST_F(NetworkDialog, ExitGameLeavesByTheGamesExitWithTheFailedRequest) {
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer});
    std::vector<std::string> exits;
    int destroyed = 0;
    auto e = get<sig::ExitGameSignal>()->add([&](const std::string& id) { exits.push_back(id); });
    auto d = get<sig::DestroyGame>()->add([&] { ++destroyed; });
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("networkFailure"); }));
    tap(*dialog().notificationButton());
    ASSERT_EQ(1u, exits.size());
    EXPECT_EQ(plays()[0].msgId, exits[0]);
    EXPECT_EQ(1, destroyed);
    EXPECT_TRUE(game->destroyed());
    rig.server.clearFaults();
    pump.advance(20'000);
    EXPECT_EQ(4u, plays().size()) << "the dropped request is not sent again";
}

TEST_F(NetworkDialog, ASlowReplyShowsTheCoinUntilItComes) {
    // The first send is not answered; its resend 7.5 s later is.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 1);
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(5000, [&] { return showing("poorConnection"); }));
    EXPECT_EQ("", dialog().header());
    ASSERT_TRUE(pump.within(5000, [&] { return !dialog().active(); }));
    EXPECT_EQ(2u, plays().size());
    EXPECT_FALSE(dialog().loadingCoin()->spinning());
    ASSERT_TRUE(pump.within(20'000, [&] { return state() == "IDLE"; }));
}

// Game 42 hosts a pick game on its own layer, where the UI layer is not drawn.
class BonusNetworkDialog : public NetworkDialog {
  protected:
    std::string gameId() const override { return "42"; }
    void SetUp() override {
        // The pick games' own files ship with the application.
        std::filesystem::create_directory_symlink(
            std::filesystem::path(ML_ASSETS_DIR) / "embedded",
            platform::runtime::AppFiles::applicationFolder() / "embedded");
        NetworkDialog::SetUp();
    }
    std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::gbonusMobile::Game> pickGame() {
        auto adapter = std::dynamic_pointer_cast<vuvizodizav::slots::bonus::BonusArenox>(
            get<mdl::bonus::BonusModel>()->bonusGame());
        return adapter ? std::static_pointer_cast<
                             vuvizodizav::game::bonusGames::slotGames::gbonusMobile::Game>(
                             adapter->game())
                       : nullptr;
    }
    // On top of the container it is in.
    static bool onTopOf(const platform::display::DisplayObject& o,
                        const platform::display::DisplayObjectContainer* host) {
        return o.parent() == host && host->getChildIndex(&o) == host->numChildren() - 1;
    }
};

TEST_F(BonusNetworkDialog, ALostBonusRequestShowsTheDialogOnTheBonusAndItComesBackAfter) {
    devserver::ScriptedSpin award;
    award.trigger = "bonus";
    devserver::findSlotPlayState(rig.server)->script(award);
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(60'000, [&] { return pickGame() != nullptr; }));
    auto view = pickGame();
    ASSERT_TRUE(pump.within(5'000, [&] { return plays().size() == 2u && pump.settle(); }));
    auto axe = view->levels()->weapons()->axe();
    ASSERT_TRUE(pump.within(8'000, [&] { return axe->clickable(); }));

    // The pick goes unanswered: the coin, then the failure, above the bonus.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 4);
    axe->tap();
    ASSERT_TRUE(pump.within(5000, [&] { return showing("poorConnection"); }));
    EXPECT_TRUE(onTopOf(dialog(), view.get()));
    EXPECT_EQ(view.get(), root->turnOffLightsBackground()->parent());
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("noInternetConnection"); }));
    EXPECT_TRUE(onTopOf(dialog(), view.get()));
    EXPECT_EQ("Network error \n code: 1", dialog().header());
    EXPECT_FALSE(dialog().retryButton()) << "no way out of a bonus but to play it";
    ASSERT_TRUE(dialog().notificationButton());
    EXPECT_EQ("Try to reconnect", dialog().notificationButton()->label());

    // Touched through the bonus layer, it sends the pick once more, which is answered.
    const std::size_t sentBefore = plays().size();
    ASSERT_TRUE(pump.settle());
    tap(*dialog().notificationButton(), game->display2DBonus().get());
    ASSERT_TRUE(pump.within(1000, [&] { return plays().size() == sentBefore + 1; }));
    EXPECT_EQ(plays()[sentBefore - 1].msgId, plays()[sentBefore].msgId);
    ASSERT_TRUE(pump.within(5000, [&] { return pump.settle() && !dialog().active(); }));

    // The bonus ends: the dialog is the root's again, whole, and reacts to its buttons.
    int finished = 0;
    auto f = get<sig::bonus::BonusFinished>()->add([&] { ++finished; });
    for (int guard = 0; guard < 20 && !finished; ++guard) {
        auto v = pickGame();
        if (!v)
            break;
        std::shared_ptr<vuvizodizav::game::bonusGames::slotGames::bonusMVC::LevelObject> next;
        pump.within(8'000, [&] {
            for (const auto& shield : v->levels()->shields()->shields())
                if (!next && v->levels()->shields()->visible() && shield->visible() &&
                    shield->clickable())
                    next = shield;
            return next || finished > 0;
        });
        if (next)
            next->tap();
        pump.within(1'000, [&] { return finished > 0; });
    }
    ASSERT_EQ(1, finished);
    EXPECT_TRUE(onTopOf(dialog(), root.get()));
    EXPECT_EQ(root.get(), root->turnOffLightsBackground()->parent());
    EXPECT_FALSE(dialog().isDisposed());
    get<sig::credits::CollectCredits>()->dispatch();
    pump.advance(10'000);

    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 4);
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("networkFailure"); }));
    EXPECT_EQ("Try Again", dialog().retryButton()->label());
    const std::size_t failed = plays().size();
    ASSERT_TRUE(pump.settle());
    tap(*dialog().retryButton());
    ASSERT_TRUE(pump.within(1000, [&] { return plays().size() == failed + 1; }));
    ASSERT_TRUE(pump.within(20'000, [&] { return state() == "IDLE" && !dialog().active(); }));
}

// Drawn for real on Mesa over each full-screen bonus, however it scales its view or its stage:
// the dimming covers the whole screen and the dialog sits where it sits over the slot game.
class BonusNetworkDialogScreen : public slots_test::DrawnOnMesa<BonusNetworkDialog>,
                                 public ::testing::WithParamInterface<const char*> {
  protected:
    std::string gameId() const override { return GetParam(); }
    // The mean brightness of a box, every fourth pixel.
    static double brightness(const platform::gpu::Pixels& px, int x0, int y0, int x1, int y1) {
        double sum = 0;
        int n = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = x0; x < x1; x += 4, ++n) {
                const auto c = support::OffscreenGpu::at(px, x, y);
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return n ? sum / n : 0;
    }
    // The window pixel at the middle of what a layer draws.
    static platform::display::Point centreOn(const platform::display::DisplayObject& o,
                                             const platform::display::Layer& layer) {
        const auto r = o.getBounds(nullptr);
        const auto origin = layer.toStage(0, 0), unit = layer.toStage(1, 1);
        return {(r.x + r.width / 2 - origin.x) / (unit.x - origin.x),
                (r.y + r.height / 2 - origin.y) / (unit.y - origin.y)};
    }
};

TEST_P(BonusNetworkDialogScreen, TheFailureDialogIsDrawnCentredOverTheWholeDimmedBonus) {
    REQUIRE_GPU(gpu);
    const auto outside = centreOn(dialog(), *game->uiLayer());
    devserver::ScriptedSpin award;
    award.trigger = "bonus";
    devserver::findSlotPlayState(rig.server)->script(award);
    get<sig::spin::RequestSpin>()->dispatch();
    ASSERT_TRUE(
        pump.within(60'000, [&] { return bool(get<mdl::bonus::BonusModel>()->bonusGame()); }));
    ASSERT_TRUE(pump.within(5'000, [&] { return plays().size() == 2u && pump.settle(); }));
    pump.advance(3000);
    const std::string name = std::string("bonus-dialog-") + GetParam();
    const auto before = shot(name + "-0-bonus.png");

    // A pick the server leaves unanswered.
    rig.server.setFault("PlayGame", {devserver::Fault::NoAnswer}, 4);
    pugi::xml_document pick;
    pick.load_string(R"(<request action="BONUS" objectId="1" bonLevel="1"/>)");
    get<sig::bonus::BonusServerRequest>()->dispatch(
        std::make_shared<sig::bonus::BonusRequestVO>(pick.document_element()));
    ASSERT_TRUE(pump.within(40'000, [&] { return showing("noInternetConnection"); }));
    pump.advance(1000);
    const auto px = shot(name + "-1-failure.png");

    const auto inside = centreOn(dialog(), *game->display2DBonus());
    EXPECT_NEAR(outside.x, inside.x, 2);
    EXPECT_NEAR(outside.y, inside.y, 2);
    const int W = 1024, H = 768, B = 60;
    struct Corner {
        int x, y;
    };
    for (const Corner c : {Corner{0, 0}, Corner{W - B, 0}, Corner{0, H - B}, Corner{W - B, H - B}})
        EXPECT_LT(brightness(px, c.x, c.y, c.x + B, c.y + B),
                  0.4 * brightness(before, c.x, c.y, c.x + B, c.y + B) + 1)
            << "the corner at " << c.x << "," << c.y << " dimmed";
    const int cx = int(outside.x), cy = int(outside.y);
    const double middle = brightness(px, cx - 150, cy - 80, cx + 150, cy + 80);
    EXPECT_GT(middle, 2 * brightness(px, 0, 0, B, B) + 10) << "the dialog";
}

INSTANTIATE_TEST_SUITE_P(FullScreenBonuses, BonusNetworkDialogScreen,
                         ::testing::Values("10", "14", "18", "42"));

}  // namespace
