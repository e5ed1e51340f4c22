/*
 * Plays configured sounds through whole managers and compares the clips that are active on the
 * recording backend. A test reads a configuration, activates clips under the configured ids and
 * then dispatches host signals. Clips have different lengths where a test must tell them apart, so
 * a list of lengths shows which sounds run and in which channels. Covered are the choice by rhythm
 * and beat, stop lists, volume and stops across a tree of managers, and the end of a manager or
 * its host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kx7/tools/sound/KorvaRig.hpp"
#include "platform/core/Random.hpp"

namespace {

using namespace korva_test;

class SoundPlayback : public ::testing::Test {
  protected:
    // The random source is shared by the whole program, and one test sets a lambda that refers to
    // its own local list. Cleared here, it cannot be called once that list is gone.
    void TearDown() override { platform::core::Random::setSource({}); }
    void read(Host& host, const std::string& text) { host.manager->addConfig(Rig::json(text)); }
    void win(Host& host, const std::string& rhythm, const std::string& beat = "") {
        host.signal<Win>()->dispatch(std::make_shared<KorvaVO>(rhythm, 1.0, beat));
    }
    Rig rig;
};

// Clip lengths tell the sounds apart: small 101, nice 102, big 103, wildWin 104, kingWin 105.
TEST_F(SoundPlayback, TheRhythmAndTheBeatChooseTheSound) {
    struct Case {
        const char* what;
        const char* rhythm;
        const char* beat;
        std::vector<int> heard;
    } cases[] = {
        {"a rhythm without an entry plays nothing", "bonus", "", {}},
        {"a beat whose rhythm does not list it plays the beat's sound", "small", "W", {104}},
        {"a rhythm that lists the beat's sound plays itself", "nice", "W", {102}},
        {"of two symbols with entries the last one wins", "small", "W,K", {105}},
        {"a beat without entries leaves the rhythm", "big", "A,B", {103}},
        {"a beat with no rhythm entry still plays", "huge", "K", {105}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rig is shared by all rows and its clock stands still, so a clip of the row before
        // would still count as playing. The expected lists hold only because a host that goes out
        // of scope takes its sounds with it.
        Host host("game");
        read(host, R"({"components": {"game": "test.game"}, "sounds": {
            "small": {"component": "game", "onSignal": "sounds::Win", "rhythm": "small"},
            "nice": {"component": "game", "onSignal": "sounds::Win", "rhythm": "nice",
                     "mutes": "nice,wildWin"},
            "big": {"component": "game", "onSignal": "sounds::Win", "rhythm": "big"},
            "wildWin": {"component": "game", "onSignal": "sounds::Win", "beat": "W"},
            "kingWin": {"component": "game", "onSignal": "sounds::Win", "beat": "K"}}})");
        // Counts up in the order of the ids, which gives small 101 through kingWin 105.
        int ms = 101;
        for (const char* id : {"small", "nice", "big", "wildWin", "kingWin"})
            host.manager->activateSound(id, rig.clip(ms++));
        // With "small" and "W" both entries match, and wildWin (104) replaces small. With "nice"
        // and "W" the stop list of nice names wildWin, so nice (102) is heard and wildWin is not.
        win(host, c.rhythm, c.beat);
        EXPECT_EQ(c.heard, rig.playing());
    }
}

TEST_F(SoundPlayback, StopListsSelfAndTheChannelThatEnded) {
    Host host("game");
    read(host, R"({"components": {"game": "test.game"}, "sounds": {
        "tip": {"component": "game", "onSignal": "::Started", "mutes": "self"},
        "spin": {"component": "game", "onSignal": "spin::Spin"}},
      "mutes": {
        "a": {"component": "game", "onSignal": "sounds::Stopped", "mutes": "tip"},
        "b": {"component": "game", "onSignal": "sounds::Stopped", "mutes": "spin"}}})");
    host.manager->activateSound("tip", rig.clip(300));
    // Two clips: the first play takes the long one, the second the short one.
    host.manager->activateSound("spin", rig.clip(1000));
    host.manager->activateSound("spin", rig.clip(100));
    // One value for each of the two spin plays. The tip plays come first but have a single clip
    // and must not draw, or the list would be empty when the spins need it.
    std::vector<double> picks{0.1, 0.9};
    platform::core::Random::setSource([&] {
        const double v = picks.front();
        picks.erase(picks.begin());
        return v;
    });

    host.signal<Started>()->dispatch();
    host.signal<Started>()->dispatch();
    EXPECT_EQ(std::vector<int>{300}, rig.playing()) << "self stops its own older channel";

    host.signal<Spin>()->dispatch();
    host.signal<Spin>()->dispatch();
    EXPECT_EQ((std::vector<int>{300, 1000, 100}), rig.playing()) << "without self, two channels";
    // 150 ms is past the end of the 100 ms clip but short of the 300 and 1000 ms ones.
    rig.time.advance(150);
    EXPECT_EQ((std::vector<int>{300, 1000}), rig.playing());
    // The short channel ended; the long one is still held and stops with its id.
    host.signal<Stopped>()->dispatch();
    // Entries "a" and "b" listen to the same signal; the first stops the tip and the second the
    // long spin.
    EXPECT_EQ(std::vector<int>{}, rig.playing()) << "every stop bound to the signal ran";
}

TEST_F(SoundPlayback, TheTreeSharesStopsAndVolumeAndRefusesBadChildren) {
    Host game("game");
    Host reels("slotReels");
    read(game, R"({"components": {"game": "test.game", "slotReels": "test.reels"},
      "sounds": {
        "spin": {"component": "game", "onSignal": "spin::Spin", "soundTransform":
                 {"vol": "0.3", "panning": "-1"}},
        "tick": {"component": "slotReels", "onSignal": "sounds::Tick"}},
      "mutes": {"quit": {"component": "game", "onSignal": "::Started", "mutes": "all"}}})");
    // Set before the reels join, to show below that joining keeps a child's own volume.
    reels.manager->adjustVolume({0.5, 0});
    EXPECT_EQ(1, game.manager->soundTransform().volume) << "the reels' own volume is theirs";

    Host unnamed("");
    game.manager->addChild(unnamed.manager);
    EXPECT_FALSE(unnamed.manager->inTree());
    Host early("bonus");
    game.manager->addChild(early.manager);
    // The name is valid, but the configuration has no entry for "bonus", so the child is refused.
    EXPECT_FALSE(early.manager->inTree()) << "nothing is held for it";

    game.manager->addChild(reels.manager);
    ASSERT_TRUE(reels.manager->inTree());
    game.manager->addChild(reels.manager);
    reels.manager->activateSound("tick", rig.clip(200));
    game.manager->activateSound("spin", rig.clip(400));
    EXPECT_FALSE(game.manager->getSoundVOfromID("tick"));
    ASSERT_TRUE(reels.manager->getSoundVOfromID("tick"));

    game.signal<Spin>()->dispatch();
    reels.signal<Tick>()->dispatch();
    ASSERT_EQ((std::vector<int>{400, 200}), rig.playing());
    EXPECT_EQ(-1, rig.recording->channel(0).pan) << "the entry's own pan, at the tree's volume";
    // The entry's "vol" of 0.3 does not show up here: spin plays at the game's volume of 1, and
    // tick at the 0.5 the reels were given.
    EXPECT_EQ(1, rig.recording->channel(0).volume);
    EXPECT_EQ(0.5, rig.recording->channel(1).volume);

    // Sets volume and pan together, so the entry's pan of -1 gives way to 0, and the child's
    // channel follows the volume down from 0.5.
    game.manager->adjustVolume({0, 0});
    EXPECT_EQ(0, rig.recording->channel(0).volume) << "a second join left the volume followed";
    EXPECT_EQ(0, rig.recording->channel(0).pan);
    EXPECT_EQ(0, rig.recording->channel(1).volume);

    game.manager->stopAllSounds();
    EXPECT_EQ(std::vector<int>{200}, rig.playing()) << "only the manager's own channels";
    // Both sounds are started again so that the stop of all has channels to end in the parent as
    // well as in the child.
    game.signal<Spin>()->dispatch();
    reels.signal<Tick>()->dispatch();
    game.signal<Started>()->dispatch();
    EXPECT_EQ(std::vector<int>{}, rig.playing()) << "a stop of all reaches the whole tree";
}

TEST_F(SoundPlayback, ADestroyedManagerStopsAndNoLongerHearsItsHost) {
    Host host("game");
    read(host, R"({"components": {"game": "test.game"}, "sounds": {
        "spin": {"component": "game", "onSignal": "spin::Spin", "loops": "999"}},
        "mutes": {"stop": {"component": "game", "onSignal": "spin::Spin", "mutes": "x"}}})");
    host.manager->activateSound("spin", rig.clip(100));
    host.signal<Spin>()->dispatch();
    ASSERT_EQ(std::vector<int>{100}, rig.playing());
    host.manager->destroy();
    EXPECT_EQ(std::vector<int>{}, rig.playing());
    // The count of plays would rise to 2 if the destroyed manager still listened, even if the
    // sound were stopped at once.
    host.signal<Spin>()->dispatch();
    EXPECT_EQ(1, rig.plays());
    // The host may take a new manager.
    auto next = std::make_shared<KORVAManager>(host.context);
    // The constructor would have thrown had the destroyed manager still held its place in the
    // context.
    EXPECT_TRUE(next->soundTransform().volume == 1);

    // The host's end ends its manager too.
    Host other("game");
    read(other, R"({"components": {"game": "test.game"}, "sounds": {
        "spin": {"component": "game", "onSignal": "spin::Spin", "loops": "999"}}})");
    other.manager->activateSound("spin", rig.clip(100));
    other.signal<Spin>()->dispatch();
    ASSERT_EQ(std::vector<int>{100}, rig.playing());
    // Only the context is destroyed, while the test still holds the manager. With 999 loops and a
    // clock that stands still, the clip cannot have ended by itself.
    other.context->destroy();
    EXPECT_EQ(std::vector<int>{}, rig.playing());
}

}  // namespace
