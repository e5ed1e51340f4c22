/*
 * Drives AudioEngine against a recording backend with two channels and a hand-moved clock, so
 * positions and completions can be worked out to the millisecond. The engine loads a Sound, play()
 * gives a SoundChannel or null, and advancing the clock lets the scheduler poll the engine, which
 * then dispatches SOUND_COMPLETE. The tests look at both sides: what the channel reports and what
 * reached the backend. Where a sound plays to its end, the clock goes 10 ms further so that a poll
 * falls after the end.
 */
#include "platform/audio/AudioEngine.hpp"

#include <gtest/gtest.h>

#include "WavBytes.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Clock.hpp"

namespace {

using namespace platform::audio;
using platform::core::Event;
using platform::core::ManualClock;
using platform::core::Scheduler;
using Kind = RecordingBackend::Call::Kind;

class AudioEngineTest : public ::testing::Test {
  protected:
    AudioEngineTest() : scheduler(clock) {
        // The raw pointer is taken before the move: the engine takes over the backend, but the
        // tests still have to read it.
        auto rec = std::make_unique<RecordingBackend>(clock, 2);
        backend = rec.get();
        engine = AudioEngine::create(std::move(rec), scheduler);
        scheduler.setFrameRate(100);  // a poll every 10 ms
    }

    std::shared_ptr<Sound> sound(int ms) { return engine->loadSound(audiotest::wavBytes(ms)); }

    // Counts the channel's completion events and returns an index into counters. Listener and
    // fixture share the counter, and conns keeps the listener connected until the fixture ends.
    // Attaching after play() loses nothing, because the event waits for a poll.
    int completions(const std::shared_ptr<SoundChannel>& channel) {
        auto count = std::make_shared<int>(0);
        conns.emplace_back(
            channel->addEventListener(SoundChannel::SOUND_COMPLETE, [count](Event&) { ++*count; }));
        counters.push_back(count);
        return static_cast<int>(counters.size()) - 1;
    }

    ManualClock clock{1000};
    Scheduler scheduler;
    // Not owned: it points at the engine's backend, so it must not be used once the engine is
    // gone.
    RecordingBackend* backend = nullptr;
    std::shared_ptr<AudioEngine> engine;
    std::vector<platform::core::ScopedConnection> conns;
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(AudioEngineTest, DecodesTheLength) {
    EXPECT_NEAR(sound(500)->length(), 500, 0.5);
    // Undecodable data throws instead of giving an empty Sound, and so does no data at all.
    EXPECT_THROW(engine->loadSound(std::vector<std::uint8_t>{1, 2, 3}), AudioError);
    EXPECT_THROW(engine->loadSound(std::vector<std::uint8_t>{}), AudioError);
}

TEST_F(AudioEngineTest, PositionLoopsAndCompletesOnceAfterTheLastPass) {
    auto s = sound(1000);
    // Every pass starts at 400, not 0, so it lasts 600 ms; loops counts the repeats after the
    // first pass, which makes 3 x 600 = 1800 ms.
    auto ch = s->play(400, 2, {0.5, -0.25});
    ASSERT_NE(ch, nullptr);
    int c = completions(ch);
    const auto& calls = backend->calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, Kind::Play);
    EXPECT_EQ(calls[0].startMs, 400);
    EXPECT_EQ(calls[0].loops, 2);
    EXPECT_EQ(backend->channel(ch->index()).volume, 0.5);
    EXPECT_EQ(backend->channel(ch->index()).pan, -0.25);

    EXPECT_EQ(ch->position(), 400);
    clock.advance(500);
    EXPECT_EQ(ch->position(), 900);
    clock.advance(200);  // past the end of the first pass: back from 400
    EXPECT_EQ(ch->position(), 500);
    clock.advance(1000);  // 1700 of 3 x 600
    EXPECT_EQ(*counters[c], 0);
    EXPECT_TRUE(ch->playing());
    // Now at 1810 of 1800 ms: the event fires once and the position rests at the sound's length.
    clock.advance(110);
    EXPECT_EQ(*counters[c], 1);
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(ch->position(), 1000);
    EXPECT_EQ(engine->playingCount(), 0);
    clock.advance(1000);
    EXPECT_EQ(*counters[c], 1);
}

TEST_F(AudioEngineTest, NoChannelWhenAllAreBusyUntilOneEnds) {
    auto s = sound(100);
    auto a = s->play();
    // Six passes of 100 ms hold the second channel long after the first sound has ended.
    auto b = s->play(0, 5);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->index(), b->index());
    EXPECT_EQ(s->play(), nullptr);
    clock.advance(110);
    EXPECT_FALSE(a->playing());
    auto c = s->play();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->index(), a->index());
}

TEST_F(AudioEngineTest, StopEndsWithoutCompletionAndFreesTheChannel) {
    auto s = sound(1000);
    auto ch = s->play(100);
    int c = completions(ch);
    clock.advance(250);
    ch->stop();
    // A second stop changes nothing: Stop is still the last backend call and no event follows.
    ch->stop();
    EXPECT_FALSE(ch->playing());
    EXPECT_EQ(backend->calls().back().kind, Kind::Stop);
    EXPECT_FALSE(backend->channel(ch->index()).active);
    clock.advance(2000);
    EXPECT_EQ(*counters[c], 0);
    EXPECT_EQ(ch->position(), 350);  // frozen where it stopped
    EXPECT_EQ(engine->playingCount(), 0);
    // The engine-side stop wins over an end the backend noticed at the same time.
    auto again = s->play();
    int c2 = completions(again);
    // The backend has marked the end, but no poll has seen it yet when stop() comes; the 20 ms
    // then leave room for two polls.
    backend->finish(again->index());
    again->stop();
    clock.advance(20);
    EXPECT_EQ(*counters[c2], 0);
}

TEST_F(AudioEngineTest, TransformAndGlobalVolumeReachPlayingAndLaterSounds) {
    auto s = sound(1000);
    auto ch = s->play(0, 0, {0.8, 0});
    ch->setSoundTransform({0.5, 1.0});
    EXPECT_EQ(backend->channel(ch->index()).volume, 0.5);
    EXPECT_EQ(backend->channel(ch->index()).pan, 1.0);

    engine->setVolume(0.5);
    // The backend gets the product of both volumes: 0.5 x 0.5 here, and 1 x 0.5 for the later
    // sound with its default transform.
    EXPECT_EQ(backend->channel(ch->index()).volume, 0.25);
    auto later = s->play();
    EXPECT_EQ(backend->channel(later->index()).volume, 0.5);

    ch->setSoundTransform({3.0, -7.0});  // clamped
    EXPECT_EQ(ch->soundTransform().volume, 1.0);
    EXPECT_EQ(ch->soundTransform().pan, -1.0);
    EXPECT_EQ(backend->channel(ch->index()).volume, 0.5);
    engine->setVolume(-1);
    EXPECT_EQ(engine->volume(), 0);
    EXPECT_EQ(backend->channel(later->index()).volume, 0);
}

TEST_F(AudioEngineTest, StartAtOrPastTheEndCompletesWithoutPlaying) {
    auto s = sound(300);
    auto ch = s->play(300);
    ASSERT_NE(ch, nullptr);
    int c = completions(ch);
    // With nothing left to play the backend is not called, yet the caller still gets a channel,
    // and the event comes with the next poll.
    EXPECT_TRUE(backend->calls().empty());
    clock.advance(10);
    EXPECT_EQ(*counters[c], 1);
    EXPECT_EQ(ch->position(), 300);

    auto stopped = s->play(1000);
    int c2 = completions(stopped);
    // Stopping before that poll cancels the pending completion.
    stopped->stop();
    clock.advance(10);
    EXPECT_EQ(*counters[c2], 0);
}

TEST_F(AudioEngineTest, ACompletionListenerCanPlayAgain) {
    auto s = sound(100);
    std::shared_ptr<SoundChannel> next;
    auto first = s->play();
    auto* raw = first.get();
    platform::core::ScopedConnection conn =
        first->addEventListener(SoundChannel::SOUND_COMPLETE, [&](Event& e) {
            EXPECT_EQ(e.target(), raw);
            next = s->play();
        });
    // Takes the other channel for eleven passes, so the listener's play() can succeed only on the
    // channel that has just ended.
    s->play(0, 10);
    clock.advance(110);
    ASSERT_NE(next, nullptr);  // the ended channel was free again before the event
    EXPECT_TRUE(next->playing());
}

TEST_F(AudioEngineTest, EngineGoneLeavesSoundsHarmless) {
    auto s = sound(100);
    auto ch = s->play();
    // Sound and channel outlive the engine here: play() gives null, the channel calls do nothing,
    // and the scheduler runs on without it.
    engine.reset();
    EXPECT_EQ(s->play(), nullptr);
    EXPECT_FALSE(ch->playing());
    ch->stop();
    ch->setSoundTransform({0.1, 0});
    clock.advance(200);
}

}  // namespace
