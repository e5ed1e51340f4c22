/*
 * Drives the won and credits counters through their mediators on a rules rig. A test changes the
 * credit model or dispatches a signal, moves the rig's clock on, then reads the shown text, the
 * model, or the rig's event log. One fixture keeps the counters plain, the other gives them an
 * atlas and a stage so that layout and taps can be checked. In both, the mappings must exist
 * before a view is mediated, and a view is mediated before its init. The last test reuses the
 * plain fixture but reads real pixels back.
 */
#include <gtest/gtest.h>

#include "kx7/zorvek/scale3Image/Scale3Background.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"
#include "platform/display/TextureAtlas.hpp"
#include "platform/display/Touch.hpp"
#include "platform/gpu/RecordingPainter.hpp"
#include "platform/inject/MediatorMap.hpp"
#include "vuvizodizav/slots/intern/RulesRig.hpp"
#include "vuvizodizav/slots/intern/model/AutoPlayModel.hpp"
#include "vuvizodizav/slots/intern/model/GameSettingsModel.hpp"
#include "vuvizodizav/slots/intern/model/SlotsUITextureAtlas.hpp"
#include "vuvizodizav/slots/intern/model/freeSpin/FreeSpinVO.hpp"
#include "vuvizodizav/slots/intern/signal/menu/MenuSignals.hpp"
#include "vuvizodizav/slots/intern/view/counter/CounterMediators.hpp"
#include "vuvizodizav/slots/intern/view/counter/Counters.hpp"

namespace {

using namespace rules_test;
namespace counter = intern::view::counter;

// Both counters mediated as the game maps them, the won counter first, on a game whose balance
// is in bet units (denomination 0.01, 100 balance units per currency unit).
struct Counters : ::testing::Test {
    // Declared first, so it is destroyed last: the views and the connection below are gone before
    // the context they were mediated in.
    RulesRig rig;
    std::shared_ptr<counter::WonCounter> won = std::make_shared<counter::WonCounter>();
    std::shared_ptr<counter::CreditsCounter> creditsView =
        std::make_shared<counter::CreditsCounter>();
    std::vector<std::string> busy;
    // The initialiser uses won and the lambda writes to busy, so both must be declared above this
    // member. The connection is made before SetUp runs, which means that reports caused by the
    // setup would be recorded too.
    platform::signals::ScopedConnection busyWatch =
        won->idleableSignal().add([this](bool idle) { busy.push_back(idle ? "idle" : "busy"); });

    void SetUp() override {
        // No atlas: plain counters.
        rig.context->injector().mapSingleton<intern::model::SlotsUITextureAtlas>();
        auto& map = rig.context->mediatorMap();
        map.map<counter::BaseCounter>().toMediator<counter::BaseCounterMediator>();
        map.map<counter::WonCounter>().toMediator<counter::WonCounterMediator>();
        map.map<counter::CreditsCounter>().toMediator<counter::CreditsCounterMediator>();
        // Completion of the count-up is handled by a command rather than by a counter, so the
        // plain fixture has to map it for the tests that look at what follows a collect.
        rig.context->commandMap()
            .map<sig::credits::TweenCreditsComplete>()
            .toCommand<cmd::TweenCreditsCompleteCommand>();
        map.mediate(won);
        map.mediate(creditsView);
        creditsView->init();
        won->init();
        rig.lines(10);
        rig.denominations({0.01}, 0.01);
        rig.credits->setBet(1);
        rig.credits->setCredits(1000);
        rig.credits->setWonCredits(0);
        // Setting the lines, bet and balances may log events of its own; emptying the log lets
        // each test count only what it caused.
        rig.events.clear();
    }
    // A counter without a value yields "-", so a comparison fails with a readable text instead of
    // throwing on an empty optional.
    std::string shown() const { return creditsView->credits().value_or("-"); }
};

// Starts from the fixture's balance of 1000 and a win of 1234, so the balance to reach is 2234.
// The clock is stopped once in the middle and once after the end.
TEST_F(Counters, TheCountUpTakesTheWinIntoTheBalanceWithACueEveryThirdFrame) {
    rig.credits->setWonCredits(1234);
    EXPECT_EQ(won->won(), "1.234");
    // The replied balance is the target of the count-up: the rig records it below, together with
    // the duration, as the pair 2 and 2234.
    rig.replyBalance(2234);
    rig.dispatch<sig::credits::CollectCredits>();  // 4 digits: 2 s
    EXPECT_EQ(rig.countUps.back(), (std::pair<double, double>{2, 2234}));
    // One of the two seconds has passed, so the model itself must lie strictly between 1000 and
    // 2234. The tween moves the balance, not just the text.
    rig.seconds(1);
    const double halfway = rig.credits->credits();
    EXPECT_GT(halfway, 1000);
    EXPECT_LT(halfway, 2234);
    // Brings the total to 2.5 s, past the 2 s duration, so the end values can be compared exactly.
    rig.seconds(1.5);
    EXPECT_EQ(shown(), "2.234");
    EXPECT_EQ(won->won(), "0");
    // Log entries begin with the second they fall in, so the cues of one count-up are spread over
    // three different texts and have to be added up.
    const auto cues = std::count(rig.events.begin(), rig.events.end(), "0s PlayCollectSound") +
                      std::count(rig.events.begin(), rig.events.end(), "1s PlayCollectSound") +
                      std::count(rig.events.begin(), rig.events.end(), "2s PlayCollectSound");
    // 2 s at 60 frames a second: one tween runs (the credits counter's replaced the won
    // counter's), cued on its 1st, 4th, 7th... update.
    EXPECT_GE(cues, 38);
    EXPECT_LE(cues, 42);
    EXPECT_EQ(busy, (std::vector<std::string>{"busy", "idle"}))
        << "only the change from 0 reports, and it is shown at once";
    // Idle reels, nothing lowered: the end dispatches nothing.
    EXPECT_EQ(std::count(rig.events.begin(), rig.events.end(), "2s ReadyToSpin"), 0);
}

// The spin request's own command, which takes the bet off the balance and starts the reels.
struct TakeTheBet : platform::inject::Command {
    // The injector passes itself in, and the command fetches the same credit model and reels
    // manager that the rest of the rig works with.
    explicit TakeTheBet(platform::inject::Injector& in)
        : credits(in.getInstance<intern::model::credits::CreditModel>()),
          reels(in.getInstance<vuvizodizav::slotreels::api::impl::ReelsManager>()) {}
    // The balance is read when the command runs, not when it is built. The result therefore shows
    // whether the count-up had already finished: 1050 - 10 gives 1040, while a balance still on
    // its way would give less.
    void execute() override {
        credits->setCredits(credits->credits() - 10);
        reels->startSpinning();
    }
    std::shared_ptr<intern::model::credits::CreditModel> credits;
    std::shared_ptr<vuvizodizav::slotreels::api::impl::ReelsManager> reels;
};

TEST_F(Counters, ASpinRequestFinishesTheCountUpBeforeTheBetComesOff) {
    rig.context->commandMap().map<sig::spin::RequestSpin>().toCommand<TakeTheBet>();
    rig.credits->setWonCredits(50);
    rig.replyBalance(1050);
    rig.dispatch<sig::credits::CollectCredits>();
    rig.seconds(0.2);
    // Drops the cues of the first 0.2 s, so that the single cue expected below can only come from
    // the spin request ending the tween.
    rig.events.clear();
    rig.dispatch<sig::spin::RequestSpin>();
    // 1000 plus the win of 50 is 1050, and the bet of 10 leaves 1040. The full win has to arrive
    // before the command subtracts.
    EXPECT_EQ(shown(), "1.040");
    EXPECT_EQ(rig.credits->wonCredits(), 0);
    EXPECT_FALSE(creditsView->creditTween());
    EXPECT_EQ(std::count(rig.events.begin(), rig.events.end(), "0s PlayCollectSound"), 1)
        << "the last update's cue";
    // Longer than the rest of the count-up could take. A tween left alive would write its own
    // balance over the 1040.
    rig.seconds(2);
    EXPECT_EQ(shown(), "1.040") << "nothing of the count-up is left to run";
    EXPECT_EQ(std::count(rig.events.begin(), rig.events.end(), "0s CheckCredits"), 0)
        << "it completed while the reels still stood: nothing more to do";
}

// The counters on a stage, with the UI atlas's pictures of their looks.
struct DressedCounters : ::testing::Test {
    RulesRig rig;
    platform::gpu::RecordingPainter painter;
    std::shared_ptr<platform::display::Stage> stage =
        std::make_shared<platform::display::Stage>(400.f, 200.f);
    // Holds on to the stage by reference, so it has to come after the stage in the declaration
    // order.
    platform::display::TouchProcessor touches{*stage};
    std::shared_ptr<counter::WonCounter> won = std::make_shared<counter::WonCounter>();
    std::shared_ptr<counter::CreditsCounter> creditsView =
        std::make_shared<counter::CreditsCounter>();
    std::vector<std::string> screens;
    // Records the name of each screen asked for. Neither the shop nor any other menu has to exist
    // for the tap test.
    platform::signals::ScopedConnection screenWatch =
        rig.context->injector().getInstance<sig::menu::ScreenActive>()->add(
            [this](const std::shared_ptr<intern::model::vo::ScreenNameVO>& vo) {
                screens.push_back(vo->screenName());
            });

    void SetUp() override {
        auto& in = rig.context->injector();
        // An empty picture is enough: the regions overlap at the origin, and only their sizes and
        // names matter to the layout.
        platform::gpu::Pixels pixels(256, 256);
        auto atlas = std::make_shared<platform::display::TextureAtlas>(
            platform::display::Texture::fromPixels(painter, pixels));
        // Region names are registered exactly as spelled here, including the capitals in
        // creditsBG_right.
        for (const char* name : {"creditsBg_left", "creditsBg_center", "creditsBG_right",
                                 "bgIconLeft", "bgIconMiddle", "bgIconRight"})
            atlas->addRegion(name, platform::display::Rect{0, 0, 40, 48});
        atlas->addRegion("creditsButtonIcon", platform::display::Rect{0, 0, 48, 48});
        atlas->addRegion("totalWonIconBig", platform::display::Rect{0, 0, 48, 48});
        in.mapSingleton<intern::model::SlotsUITextureAtlas>();
        // The atlas is filled before the counters are mediated and initialised, so their pictures
        // can be found when they are dressed.
        in.getInstance<intern::model::SlotsUITextureAtlas>()->setAtlas(atlas);
        auto& map = rig.context->mediatorMap();
        map.map<counter::BaseCounter>().toMediator<counter::BaseCounterMediator>();
        map.map<counter::WonCounter>().toMediator<counter::WonCounterMediator>();
        map.map<counter::CreditsCounter>().toMediator<counter::CreditsCounterMediator>();
        map.mediate(won);
        map.mediate(creditsView);
        creditsView->init();
        won->init();
        creditsView->setX(300);
        // Only the credits counter goes on the stage, as the tap test needs it there; the won
        // counter is measured without a parent.
        stage->addChild(creditsView);
        rig.denominations({0.01}, 0.01);
        rig.credits->setCredits(123400);
        rig.credits->setWonCredits(50);
    }
    // The counter is right-aligned, so its x of 300 is its right edge and the left edge moves with
    // the text. Asking for its bounds on the stage finds a point 5 inside the top left corner
    // whatever the width. Press and release share one touch id and one point, which makes them a
    // tap.
    void tapCredits() {
        const auto r = creditsView->getBounds(stage.get());
        touches.process(1, platform::display::TouchPhase::BEGAN, r.x + 5, r.y + 5);
        touches.process(1, platform::display::TouchPhase::ENDED, r.x + 5, r.y + 5);
    }
};

TEST_F(DressedCounters, StretchTheirBackgroundsUnderIconAndText) {
    // The casts give both pointers one common type, without which the braced list could not be
    // deduced.
    for (counter::BaseCounter* c : {static_cast<counter::BaseCounter*>(creditsView.get()),
                                    static_cast<counter::BaseCounter*>(won.get())}) {
        ASSERT_TRUE(c->background());
        ASSERT_TRUE(c->icon());
        EXPECT_EQ(c->getChildAt(0).get(), c->background().get()) << "the bottom-most child";
        EXPECT_FLOAT_EQ(c->icon()->width(), 24) << "drawn at half scale";
    }
    const float text = creditsView->textField().textBounds().width;
    // The margin around the credits text is 60 in all. The won counter's is 64, made of its 24
    // wide icon and 40 more.
    EXPECT_NEAR(creditsView->background()->width(), text + 60, 0.5);
    EXPECT_FLOAT_EQ(creditsView->pivotX(), creditsView->background()->width()) << "right-aligned";
    EXPECT_NEAR(won->background()->width(), won->textField().textBounds().width + 24 + 40, 0.5);
}

TEST_F(DressedCounters, ATapOnTheBalanceAsksForTheShopOutsideAutoPlayAndFreeSpins) {
    tapCredits();
    EXPECT_EQ(screens, std::vector<std::string>{"CreditsMenu"});
    rig.context->injector().getInstance<intern::model::AutoPlayModel>()->start();
    tapCredits();
    // Auto play ends before the free spins are set, so each of the two conditions has to block a
    // tap by itself.
    rig.context->injector().getInstance<intern::model::AutoPlayModel>()->quit();
    rig.slots->setFreeSpin(std::make_shared<intern::model::freeSpin::FreeSpinVO>());
    tapCredits();
    EXPECT_EQ(screens.size(), 1u) << "neither in auto play nor during free spins";
}

// The game starts on the fixture's bet of 1 and on win line "2", marked as set automatically,
// while the player's own bet is 5. Collecting with a large enough balance must bring back the bet
// and the lines and clear the mark.
TEST_F(Counters, AnAutoSetBetComesBackWhenTheBalanceAllows) {
    rig.context->injector().mapSingleton<intern::model::GameSettingsModel>();
    rig.context->injector().getInstance<intern::model::GameSettingsModel>()->setPlayerBet(5);
    rig.credits->setMinBet(1);
    rig.winLines->setWinLineById("2");
    rig.slots->setIsAutoSet(true);
    rig.credits->setWonCredits(100);
    // The reply need not be the old balance plus the win: 5000 stands in place of 1100, which
    // leaves ample room for the higher bet.
    rig.replyBalance(5000);
    rig.dispatch<sig::credits::CollectCredits>();
    rig.seconds(1.5);
    EXPECT_EQ(rig.credits->bet(), 5);
    EXPECT_EQ(rig.winLines->actualWinLineId(), "10");
    EXPECT_FALSE(rig.slots->isAutoSet());
    // Unlike the plain collect in the first test, which dispatches no ReadyToSpin, this one ends
    // with it.
    EXPECT_EQ(rig.events.back(), "1s ReadyToSpin");
}

}  // namespace

#include "platform/display/Fonts.hpp"
#include "platform/display/Layer.hpp"
#include "support/OffscreenGpu.hpp"

namespace {

// The counters after a collect, drawn on Mesa: white figures right-aligned on their x.
TEST_F(Counters, DrawTheirAmountsAfterACountUp) {
    support::OffscreenGpu gpu(320, 120);
    REQUIRE_GPU(gpu);
    platform::display::Layer layer(gpu.painter(), {0, 0, 320, 120});
    layer.start();
    creditsView->setX(300);
    creditsView->setY(10);
    won->setX(300);
    won->setY(60);
    layer.stage().addChild(creditsView);
    layer.stage().addChild(won);
    rig.credits->setWonCredits(123456);
    rig.replyBalance(124456);
    rig.dispatch<sig::credits::CollectCredits>();
    rig.seconds(3.5);                 // 6 digits: 2 s
    // The collect has brought the won counter to zero; a new win gives it figures to draw. It is
    // not collected, so the balance stays at 124.456.
    rig.credits->setWonCredits(777);  // the next win, waiting to be collected
    EXPECT_EQ(shown(), "124.456");
    EXPECT_EQ(won->won(), "777");

    // On black, any bright pixel must come from the counters, which is what the pixel counts below
    // rely on.
    gpu.context().setClearColor(0x000000);
    gpu.context().clear();
    layer.nextFrame();
    const auto px = gpu.context().readBackBuffer();
    gpu.context().screenshot(std::string(ML_ASSETS_DIR) + "/../counters.png");
    // Counts pixels whose red exceeds 160 in a rectangle that includes its left and top edges but
    // not its right and bottom ones. The threshold leaves out the faint rims of smoothed figures.
    auto litIn = [&](int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                lit += support::OffscreenGpu::at(px, x, y).r > 160;
        return lit;
    };
    const auto credits = creditsView->textField().getBounds(&layer.stage());
    EXPECT_GT(litIn(int(credits.x), int(credits.y), int(credits.x + credits.width),
                    int(credits.y + credits.height)),
              20)
        << "the balance's figures";
    EXPECT_LE(credits.x + credits.width, 300.f) << "right-aligned: the counter ends at its x";
    EXPECT_GT(litIn(0, 55, 320, 120), 10) << "the win's figures";
    EXPECT_EQ(litIn(0, 0, 320, 5), 0) << "nothing above the counters";
    // Runs while the local GPU still exists, as that is destroyed on leaving the test.
    platform::display::Fonts::clear();
}

}  // namespace
