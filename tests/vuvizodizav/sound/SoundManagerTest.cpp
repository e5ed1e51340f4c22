/*
 * Exercises the keyed sound manager against manually advanced time and a two-channel backend that
 * records its calls. Each test loads generated WAV data through the engine, plays it under string
 * keys, and reads the outcome from the channels, the manager's list of keys or the recorded stops.
 * The manager is reached through static calls and keeps its tracks between them, so the fixture
 * destroys it after each test.
 */
#include "vuvizodizav/sound/SoundManager.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"
#include "platform/audio/WavBytes.hpp"
#include "support/ManualTime.hpp"
#include "vuvizodizav/events/SoundEvent.hpp"
#include "vuvizodizav/game/GameModel.hpp"
#include "vuvizodizav/sound/SoundTrack.hpp"

namespace {

using vuvizodizav::sound::SoundManager;
using Kind = platform::audio::RecordingBackend::Call::Kind;

class SoundManagerTest : public ::testing::Test {
  protected:
    SoundManagerTest() {
        auto rec = std::make_unique<platform::audio::RecordingBackend>(time.clock(), 2);
        // The raw pointer has to be taken before the move, because the engine owns the backend
        // afterwards. It is valid only as long as the engine keeps the backend.
        backend = rec.get();
        engine = platform::audio::AudioEngine::create(std::move(rec), time.scheduler());
        time.scheduler().setFrameRate(100);
    }
    // The manager goes first, while the engine and its channels still exist. Only the test that
    // listens for events creates a model, hence the null check.
    ~SoundManagerTest() override {
        SoundManager::destroy();
        if (model)
            model->destroy();
    }
    std::shared_ptr<platform::audio::Sound> sound(int ms) {
        return engine->loadSound(audiotest::wavBytes(ms));
    }
    // Counts every stop since the backend was created, adding 1 for a match and 0 otherwise. A
    // test that wants the stops of one step must compare with an earlier count.
    int stops() const {
        int n = 0;
        for (const auto& c : backend->calls())
            n += c.kind == Kind::Stop;
        return n;
    }

    // Declared first so that it is destroyed last: the backend and the engine were given its clock
    // and scheduler.
    support::ManualTime time{1000};
    platform::audio::RecordingBackend* backend = nullptr;
    std::shared_ptr<platform::audio::AudioEngine> engine;
    std::shared_ptr<vuvizodizav::game::GameModel> model;
};

TEST_F(SoundManagerTest, OneChannelPerKey) {
    auto click = sound(500);
    auto first = SoundManager::play("click", click);
    ASSERT_NE(first, nullptr);
    auto second = SoundManager::play("click", click, 0, 0, platform::audio::SoundTransform{0.5, 0});
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->channel()->playing());
    EXPECT_TRUE(second->channel()->playing());
    EXPECT_EQ(SoundManager::getSoundTrack("click"), second);
    EXPECT_EQ(SoundManager::playingKeys(), std::vector<std::string>{"click"});
    EXPECT_EQ(second->channel()->soundTransform().volume, 0.5);

    // The same sound object under a second key gets a channel of its own. It fits in the two
    // channels because replacing the first "click" gave one back.
    SoundManager::play("music", click);
    EXPECT_EQ(SoundManager::playingKeys(), (std::vector<std::string>{"click", "music"}));
    SoundManager::stop("click");
    EXPECT_FALSE(SoundManager::isPlaying("click"));
    EXPECT_FALSE(second->channel()->playing());
    SoundManager::stop("click");  // nothing plays: nothing happens
}

TEST_F(SoundManagerTest, ANaturalEndIsAnnouncedWithItsKey) {
    model = vuvizodizav::mvc::Model::create<vuvizodizav::game::GameModel>();
    std::vector<std::string> completed;
    auto listening = model->addEventListener(
        vuvizodizav::events::SoundEvent::COMPLETE, [&](platform::core::Event& e) {
            completed.push_back(static_cast<vuvizodizav::events::SoundEvent&>(e).key);
        });
    auto replaced = SoundManager::play("win", sound(100));
    SoundManager::play("win", sound(100));  // the replaced channel never reports
    // 200 ms is past the end of both 100 ms sounds, so a report from the replaced one would put
    // "win" in the list twice.
    time.advance(200);
    EXPECT_EQ(completed, std::vector<std::string>{"win"});
    EXPECT_FALSE(SoundManager::isPlaying("win"));
}

TEST_F(SoundManagerTest, NoFreeChannelRecordsNothingAndDestroyStopsAll) {
    auto s = sound(1000);
    SoundManager::play("a", s);
    SoundManager::play("b", s);
    EXPECT_EQ(SoundManager::play("c", s), nullptr);  // both channels busy
    EXPECT_FALSE(SoundManager::isPlaying("c"));

    int before = stops();
    SoundManager::destroy();
    // The two stops belong to "a" and "b"; the refused "c" left no track to stop.
    EXPECT_EQ(stops(), before + 2);
    EXPECT_TRUE(SoundManager::playingKeys().empty());
    SoundManager::destroy();  // nothing playing: nothing happens
    EXPECT_EQ(stops(), before + 2);
}

}  // namespace
