// The weapons-and-shields game on its own bonus layer: what each reply shows and sends, on the
// manual clock.
#include <gtest/gtest.h>

#include "PickGameStage.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gameSignal/GameSignal.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Assets.hpp"
#include "vuvizodizav/game/bonusGames/slotGames/gbonusMobile/Game.hpp"
#include "vuvizodizav/mvc/Controller.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"

namespace {

namespace gm = vuvizodizav::game::bonusGames::slotGames::gbonusMobile;
using vuvizodizav::game::bonusGames::slotGames::gameSignal::GameSignal;
using vuvizodizav::slots::bonus::BonusArenox;

// A reply is a row of name=value pairs parted by bars. This one opens level 1, with the three
// weapons as ids 1 to 3.
const char* kWeaponLevel =
    "subGame=MultilevelLuckyBoxes|bonLevel=1|gameState=BonusGameSelectionPending|bonObject=1;2;3";

class Arenox : public ::testing::Test {
  protected:
    std::shared_ptr<gm::Game> view() {
        return std::static_pointer_cast<gm::Game>(s.adapter->game());
    }
    std::shared_ptr<gm::view::ViewWeapon> weapons() { return view()->levels()->weapons(); }
    const std::vector<std::shared_ptr<gm::view::ArenoxMobileObject>>& shields() {
        return view()->levels()->shields()->shields();
    }
    // From the first advance to the shields of a level, shown and clickable.
    void toShields(const std::string& level = "2") {
        // Showing the view sends the first request and this reply answers it. The 3 s wait is
        // needed because a weapon ignores taps until then, and the last step passes the 4.5 s at
        // which the shields appear.
        s.show();
        s.reply(kWeaponLevel);
        s.step(3000);
        weapons()->axe()->tap();
        s.reply("subGame=MultilevelLuckyBoxes|bonLevel=" + level +
                "|gameState=BonusGameSelectionPending|bonSelItm=1,1,ADVANCE,0,0");
        s.step(4600);
    }
    // A pick of a shield and its reply; the reveal runs to its end.
    void pick(int index, const std::string& outcome) {
        // The reply has to follow the tap, as a pick waits for its answer. The 2 s afterwards let
        // the reveal finish, so a following pick finds the clicks open again.
        shields()[std::size_t(index)]->tap();
        s.reply(outcome);
        s.step(2000);
    }
    pick_test::PickGameStage<BonusArenox> s;
};

TEST_F(Arenox, TheFirstAdvanceOpensTheWeaponsAndTheWeaponPickOpensTheServersShieldLevel) {
    s.show();
    EXPECT_EQ((std::vector<std::string>{"0/0"}), s.requests) << "asked for when first shown";
    EXPECT_TRUE(weapons()->visible());
    EXPECT_EQ("CHOOSE YOUR WEAPON", weapons()->title()->text());
    // Left to right: mace, axe, sword.
    EXPECT_LT(weapons()->mace()->x(), weapons()->axe()->x());
    EXPECT_LT(weapons()->axe()->x(), weapons()->sword()->x());

    s.reply(kWeaponLevel);
    EXPECT_EQ("Welcome to Arenox Bonus Game", view()->message()->text()->text());
    EXPECT_TRUE(view()->message()->visible());
    // 2.9 s and then 0.2 s more put the two checks on either side of the 3 s mark.
    s.step(2900);
    EXPECT_FALSE(weapons()->sword()->clickable()) << "not before 3 s";
    s.step(200);
    EXPECT_TRUE(weapons()->sword()->clickable());
    EXPECT_FALSE(view()->message()->visible()) << "faded out from 2 s to 3 s";
    EXPECT_EQ(1u, s.requests.size()) << "a selection state sends nothing";

    weapons()->sword()->tap();
    // Requests are recorded as the picked id, a slash and the level: the sword is id 2 on level 1.
    EXPECT_EQ("2/1", s.requests.back());
    EXPECT_FALSE(weapons()->mace()->clickable());
    s.reply("subGame=MultilevelLuckyBoxes|bonLevel=3|gameState=BonusGameSelectionPending");
    // The ids at once, down each column; the shields show at 4.5 s.
    EXPECT_EQ(36, shields()[0]->id());
    EXPECT_EQ(37, shields()[1]->id());
    EXPECT_EQ(40, shields()[4]->id());
    EXPECT_EQ(67, shields()[31]->id());
    EXPECT_FALSE(view()->levels()->shields()->visible());
    // 4.4 s and then 0.2 s more enclose the 4.5 s at which the weapons give way to the shields.
    s.step(4400);
    EXPECT_FALSE(view()->levels()->shields()->visible());
    s.step(200);
    EXPECT_TRUE(view()->levels()->shields()->visible());
    EXPECT_FALSE(weapons()->visible());
    EXPECT_TRUE(view()->score()->visible());
    EXPECT_TRUE(shields()[5]->clickable());
    shields()[5]->tap();
    // Index 5 on level 3 is id 36 + 5 = 41.
    EXPECT_EQ("41/3", s.requests.back());
}

// Each outcome as the shield and the score panel show it.
TEST_F(Arenox, ShieldsRevealTheServersOutcomesInShortFormAndThePanelListsTheWins) {
    toShields("4");
    EXPECT_EQ(68, shields()[0]->id());
    EXPECT_EQ(72, shields()[4]->id());
    EXPECT_EQ(99, shields()[31]->id());
    EXPECT_EQ("", view()->score()->totalText()) << "labels with empty values at first";

    pick(0,
         "subGame=BONUS|bonLevel=4|gameState=BonusGameSelectionPending|bonCurrWin=12500|"
         "bonWin=12500|baseWin=40|tWin=12540|denom=0.05|bonSelItm=1,1,ADVANCE,0,0;"
         "4,68,BONUS,12500,12500");
    // The same 12500 appears in two forms: shortened to 12.5K on the shield, and with a dot
    // between the thousands on the panel. The first entry of the panel has no plus sign, while a
    // later amount gets one.
    EXPECT_EQ("12.5K", shields()[0]->textField()->text());
    EXPECT_EQ((std::vector<std::string>{"12.500"}), view()->score()->entries());
    EXPECT_EQ("12.540", view()->score()->totalText());
    EXPECT_EQ("40", view()->score()->baseWinText());
    // 100000 hundredths are 1000 units, and 1000 / 0.05 = 20000 credits.
    EXPECT_EQ("20.000", view()->score()->creditsText()) << "100000 hundredths at 0.05";
    EXPECT_TRUE(shields()[1]->clickable()) << "clicks back after the reveal";

    pick(1,
         "subGame=MULTIPLIER|bonLevel=4|bonValue=3|gameState=BonusGameSelectionPending|"
         "bonCurrWin=3|tWin=37540|bonWin=37500|denom=0");
    // The shield writes a small x and the panel a capital one.
    EXPECT_EQ("x3", shields()[1]->textField()->text());
    EXPECT_EQ("X3", view()->score()->entries().back()) << "a multiplier gets no +";
    EXPECT_EQ("", view()->score()->creditsText()) << "a denomination of 0 shows no count";

    pick(2, "subGame=ADVANCE|bonLevel=4|gameState=BonusGameSelectionPending|bonCurrWin=0");
    EXPECT_EQ("0", shields()[2]->textField()->text());
    EXPECT_EQ(2u, view()->score()->entries().size()) << "a win of 0 lists nothing";

    pick(3,
         "subGame=BONUS|bonLevel=4|gameState=BonusGameSelectionPending|bonCurrWin=2000|"
         "bonSelItm=4,71,BONUS,2000,2000");
    EXPECT_EQ("+2.000", view()->score()->entries().back());
    // Together with the 2 s inside pick, 6 s have passed since the reply, enough for the match and
    // the fade.
    s.step(4000);
    EXPECT_FALSE(shields()[3]->visible()) << "a won shield fades after its match";

    pick(4, "subGame=COLLECT|bonLevel=4|gameState=BonusGameSelectionPending");
    // The amount on the second line is 0 because the reply carries no win.
    EXPECT_EQ("COLLECT\n0", shields()[4]->textField()->text());
    s.step(4000);
    EXPECT_TRUE(shields()[4]->visible()) << "a collect shield stays";
    EXPECT_TRUE(shields()[5]->clickable()) << "one collect does not end the picking";
}

TEST_F(Arenox, TheCollectStateShowsTheEndMessageAndEndsOnceFiveSecondsLater) {
    toShields();
    // Taken after toShields, which has already sent the opening request and the weapon pick, so
    // the sums below count just what the collect adds.
    const std::size_t before = s.requests.size();
    pick(0, "subGame=COLLECT|bonLevel=2|gameState=BonusGameCollectPending|tWin=15000|bonWin=14960");
    EXPECT_EQ(before + 1 + 1, s.requests.size()) << "the pick and one collect request";
    EXPECT_EQ("0/0", s.requests.back());
    // A second collect reply ends nothing twice.
    s.reply("subGame=COLLECT|bonLevel=0|gameState=BonusGameCollectPending|tWin=15000");
    EXPECT_EQ(before + 2, s.requests.size());
    EXPECT_EQ("Congratulations you have won 15.000 credits.", view()->message()->text()->text());
    EXPECT_TRUE(view()->message()->visible());
    for (const auto& shield : shields())
        EXPECT_FALSE(shield->clickable()) << shield->id();
    EXPECT_EQ(0, s.ended);
    // pick has already run 2 s since the reply, so 3.1 s more reach 5.1 s, just past the five
    // seconds.
    s.step(3100);
    EXPECT_EQ(1, s.ended);
    EXPECT_FALSE(view()->stage()) << "the view took itself off";
    // Ten more seconds give a second end notice, had the repeated reply scheduled one, ample time
    // to arrive.
    s.step(10'000);
    EXPECT_EQ(1, s.ended);
}

// While a pick waits for its reply, no other pick goes out, even when an earlier shield's
// replay ends meanwhile and would open the clicks.
TEST_F(Arenox, APickDuringTheRepliesWaitIsIgnoredNotQueued) {
    toShields();
    const std::size_t before = s.requests.size();
    shields()[0]->tap();
    // Both signals are sent by hand to imitate an earlier shield's replay ending while the first
    // pick still has no reply. They must not open the clicks.
    GameSignal::dispatch(GameSignal::STOP_ANIMATION);
    GameSignal::dispatch(GameSignal::ENABLE_ALL_CLICKS);
    shields()[1]->tap();
    EXPECT_EQ(before + 1, s.requests.size());
    EXPECT_FALSE(shields()[1]->clickedOnce()) << "left as it was, to be picked later";
    s.reply("subGame=BONUS|bonLevel=2|gameState=BonusGameSelectionPending|bonCurrWin=100");
    s.step(2000);
    // With the reply in and the reveal over, the shield that was ignored before can be picked and
    // sends its request.
    shields()[1]->tap();
    EXPECT_EQ(before + 2, s.requests.size());
}

// A game left while it ends (its slot game is left): its sounds stop, and nothing it scheduled
// fires afterwards, not even its end notice.
TEST_F(Arenox, EveryDelayedCallTweenAndSoundOfTheGameEndsWithIt) {
    // The engine runs on the fixture's clock and scheduler, so sounds start and stop in step with
    // the manual time.
    auto engine = platform::audio::AudioEngine::create(
        std::make_unique<platform::audio::RecordingBackend>(s.time.clock()), s.time.scheduler());
    vuvizodizav::mvc::Controller::setAudioEngine(engine);
    auto transform = std::make_shared<vuvizodizav::slots::bonus::SoundTransformSignal>();
    s.adapter->setSoundTransformSignal(transform);
    transform->dispatch({0.5, 0});
    toShields();
    // Two sounds are running by now, which makes the empty list after leaving a real check and not
    // one of a silent game.
    EXPECT_EQ((std::vector<std::string>{"BackgroundLevel1Sound", "BackgroundLevel2Sound"}),
              gm::Assets::shared().playing());
    shields()[0]->tap();
    s.reply("subGame=COLLECT|bonLevel=2|gameState=BonusGameCollectPending|tWin=500");
    // 300 ms in, the collect reply has been handled, but the end message and the end notice are
    // still to come. The game is left in between.
    s.step(300);
    // Keeps the view alive after it leaves its parent, so its message can still be examined at the
    // end.
    auto gone = view();
    gone->removeFromParent();
    s.adapter->removeFromParent();
    EXPECT_TRUE(gm::Assets::shared().playing().empty());
    EXPECT_EQ(0, engine->playingCount());
    // Well past the five seconds at which the end notice would have come.
    s.step(8000);
    EXPECT_EQ(0, s.ended);
    EXPECT_FALSE(gone->message()->visible()) << "the end message never came";
    EXPECT_EQ(0, engine->playingCount());
    // The engine is set on the controller class, not on an object of this test, so it has to be
    // taken back by hand.
    vuvizodizav::mvc::Controller::setAudioEngine(nullptr);
}

// One resumed state and what must follow from it. The picks are the stored records, requests is
// the full list expected after 6 s, and an empty message means that the text is not checked.
struct Resume {
    const char* state;
    const char* picks;
    std::vector<std::string> requests;
    int ended;
    const char* message;
};

class ArenoxResumed : public Arenox, public ::testing::WithParamInterface<Resume> {};

// The stored start reply reaches the game before its view; the view's start handles it once.
TEST_P(ArenoxResumed, EachStateGoesOnFromWhereItStoodAndSendsEachRequestOnce) {
    const Resume& r = GetParam();
    // Sent before show, so the reply can only be stored: the request list stays empty until the
    // view exists.
    s.reply(std::string("subGame=BONUS|bonLevel=2|bonWin=12000|tWin=12000|gameState=") + r.state +
                "|bonSelItm=" + r.picks,
            "GameResumed");
    EXPECT_TRUE(s.requests.empty()) << "nothing before the view";
    s.show();
    // 6 s cover the five seconds from a collect state to its end, so the end notice is in the
    // count.
    s.step(6000);
    EXPECT_EQ(r.requests, s.requests);
    EXPECT_EQ(r.ended, s.ended);
    if (r.message[0]) {
        EXPECT_EQ(r.message, view()->message()->text()->text());
    }
}

// Advance and collect states each send one request, but just the collect ends the game. A
// selection state waits for the player and sends none. The resumed message gives 12000 without the
// dot that a live collect puts in.
INSTANTIATE_TEST_SUITE_P(States, ArenoxResumed,
                         ::testing::Values(Resume{"BonusGameAdvancePending", "", {"0/0"}, 0, ""},
                                           Resume{"BonusGameCollectPending",
                                                  "2,17,BONUS,12000,12000",
                                                  {"0/0"},
                                                  1,
                                                  "Congratulations you have won 12000 credits."},
                                           Resume{"BonusGameSelectionPending", "", {}, 0, ""}));

TEST_F(Arenox, AResumedSelectionReshowsThePicksAndOpensTheRestAtOnce) {
    // Records are parted by semicolons and begin with level, id and kind. The first is the weapon
    // pick of level 1, the other three are shields of level 2, whose ids run from 4 to 35.
    s.reply(
        "subGame=BONUS|bonLevel=2|gameState=BonusGameSelectionPending|bonWin=1500|"
        "bonSelItm=1,2,ADVANCE,0,0;2,17,BONUS,1500,1500;2,20,COLLECT,0,0;"
        "2,9,MULTIPLIER,3,3",
        "GameResumed");
    s.show();
    // Falls back to the first shield when no id matches, so that the checks never meet a null
    // pointer.
    auto byId = [&](int id) {
        for (const auto& shield : shields())
            if (shield->id() == id)
                return shield;
        return shields()[0];
    };
    // No time is advanced between show and these checks, so the whole restored board has to stand
    // there at once.
    EXPECT_TRUE(view()->levels()->shields()->visible());
    EXPECT_FALSE(byId(17)->visible()) << "an amount pick is gone";
    EXPECT_FALSE(byId(9)->visible()) << "so is a multiplier";
    EXPECT_EQ("x3", byId(9)->textField()->text()) << "the multiplier its record carries";
    EXPECT_EQ("COLLECT\n0", byId(20)->textField()->text());
    EXPECT_TRUE(byId(20)->visible());
    EXPECT_EQ(1, s.adapter->model()->collectCounter);
    EXPECT_TRUE(byId(4)->clickable()) << "no welcome, no wait";
    EXPECT_FALSE(byId(20)->clickable());
    EXPECT_FALSE(byId(17)->clickable());
    // The two picks with a win are listed in record order. The advance and the collect carry 0 and
    // add no entry.
    EXPECT_EQ((std::vector<std::string>{"1.500", "X3"}), view()->score()->entries());
    s.step(3000);
    EXPECT_FALSE(byId(20)->clickable()) << "never again";
}

}  // namespace
