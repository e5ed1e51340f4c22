/*
 * Plays short tones through SDL_mixer and checks that MixerBackend, driven by AudioEngine, reports
 * a natural end but not a stopped one. The scheduler is not run here; the test calls poll() itself
 * until the completion arrives or five seconds have passed.
 */
#include "platform/audio/MixerBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "WavBytes.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/core/Clock.hpp"

namespace {

using namespace platform::audio;

// Runs on the real (or dummy) device: completion comes from the mixer's audio thread.
TEST(MixerBackendTest, PlaysStopsAndReportsTheEndOnTheMainThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // never the machine's real device unless asked
    std::unique_ptr<MixerBackend> mixer;
    try {
        // A machine on which the device can't be opened skips the test instead of failing it.
        mixer = std::make_unique<MixerBackend>(4);
    } catch (const AudioError& e) {
        GTEST_SKIP() << e.what();
    }
    EXPECT_TRUE(Mix_HasChunkDecoder("WAVE"));
    EXPECT_TRUE(Mix_HasChunkDecoder("OGG"));
    EXPECT_TRUE(Mix_HasChunkDecoder("MP3"));
    EXPECT_THROW(MixerBackend(), AudioError);  // one device at a time

    platform::core::SystemClock clock;
    platform::core::Scheduler scheduler(clock);
    auto engine = AudioEngine::create(std::move(mixer), scheduler);
    auto sound = engine->loadSound(audiotest::wavBytes(60, 22050));
    EXPECT_NEAR(sound->length(), 60, 1);
    // 64 equal bytes carry no audio header, so loading must throw.
    EXPECT_THROW(engine->loadSound(std::vector<std::uint8_t>(64, 7)), AudioError);

    // 1001 passes of 60 ms last about a minute, far beyond the deadline, so only stop() can end
    // this one in time.
    auto stopped = sound->play(0, 1000);
    ASSERT_NE(stopped, nullptr);
    stopped->setSoundTransform({0.3, 0.5});
    bool stoppedCompleted = false;
    platform::core::ScopedConnection c1 = stopped->addEventListener(
        SoundChannel::SOUND_COMPLETE, [&](platform::core::Event&) { stoppedCompleted = true; });

    auto ch = sound->play(20);
    ASSERT_NE(ch, nullptr);
    // A plain bool, so the listener has to run on this thread, inside poll().
    bool completed = false;
    platform::core::ScopedConnection c2 = ch->addEventListener(
        SoundChannel::SOUND_COMPLETE, [&](platform::core::Event&) { completed = true; });
    stopped->stop();

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns a lost completion into a failed check instead of an endless loop.
    while (!completed && std::chrono::steady_clock::now() < deadline) {
        engine->poll();
        SDL_Delay(5);
    }
    EXPECT_TRUE(completed);
    EXPECT_FALSE(stoppedCompleted);
    EXPECT_EQ(engine->playingCount(), 0);
}

}  // namespace
