/*
 * Runs the lobby's sound model against an audio engine whose backend keeps a record of its calls,
 * under a clock that the tests advance by hand. The settings model decides whether the lobby is
 * heard: its signals reach the sound model, which switches the engine's volume and accepts or
 * refuses new plays. The tests then read the result from the recorded calls and from the state of
 * the channels. A test that expects sound has to load settings first, since nothing plays before
 * they arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"
#include "platform/audio/AudioEngine.hpp"
#include "platform/audio/RecordingBackend.hpp"
#include "platform/audio/WavBytes.hpp"
#include "platform/inject/Injector.hpp"
#include "support/ManualTime.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::AppSettingsModel;
using kx7::zorvek::lobbyCore::model::LobbySoundModel;
using kx7::zorvek::lobbyCore::model::vo::AppSettingsVO;
using platform::audio::AudioEngine;
using platform::audio::RecordingBackend;
using Kind = RecordingBackend::Call::Kind;

// The sound model on the recording backend, with every lobby sound registered by its name.
class LobbySoundModelTest : public ::testing::Test {
  protected:
    LobbySoundModelTest() {
        auto rec = std::make_unique<RecordingBackend>(time.clock(), 8);
        // The engine takes over the backend in the next step, so the plain pointer has to be
        // fetched before the move; it stays valid for as long as the engine lives.
        backend = rec.get();
        engine = AudioEngine::create(std::move(rec), time.scheduler());
        injector->mapValue(engine);
        injector->mapSingleton<AppSettingsModel>();
        settings = injector->getInstance<AppSettingsModel>();
        // The engine and the settings model must be mapped by now, because the sound model is
        // built from what the injector holds.
        model = injector->instantiate<LobbySoundModel>();
        const char* names[] = {"openLobby", "gameChosen", "openView",  "settingsTextFly", "slide",
                               "collect",   "startGame",  "starShine", "background"};
        for (const char* name : names) {
            model->addLobbySound(engine->loadSound(audiotest::wavBytes(10000)), name);
        }
    }

    void lobbySounds(bool on) {
        // The fourth argument carries the lobby sounds switch. This goes out as a load, whereas
        // setLobbySoundsEnabled sends an update; the sound model has to react to both.
        settings->loadValues(AppSettingsVO(false, false, false, on, "en-GB", false));
    }
    // Play calls with the volume each playback was started at.
    std::vector<std::pair<int, double>> plays() const {
        std::vector<std::pair<int, double>> out;
        for (const auto& call : backend->calls()) {
            if (call.kind == Kind::Play) {
                // The volume is read from the channel when plays() is called, so a mute between
                // the start and this call shows up as 0.
                out.emplace_back(call.channel, backend->channel(call.channel).volume);
            }
        }
        return out;
    }
    int playCount() const { return static_cast<int>(plays().size()); }

    // Declared first and so destroyed last: the engine and the backend hold the clock and
    // scheduler taken from it.
    support::ManualTime time;
    // Not owned here; the engine owns it.
    RecordingBackend* backend = nullptr;
    std::shared_ptr<AudioEngine> engine;
    std::shared_ptr<platform::inject::Injector> injector = platform::inject::Injector::create();
    std::shared_ptr<AppSettingsModel> settings;
    std::shared_ptr<LobbySoundModel> model;
};

TEST_F(LobbySoundModelTest, NothingPlaysAndTheOutputIsUntouchedBeforeTheFirstSettings) {
    // 0.4 is neither the 1.0 nor the 0.0 that the setting produces, so a model that touched the
    // output too early would show.
    engine->setVolume(0.4);
    model->playOpenLobby();
    model->playStartGame();
    model->playShine();
    // Goes well past the 3000 ms delay of the shine sound, so a start that was merely postponed
    // would be caught too.
    time.advance(5000);
    EXPECT_EQ(playCount(), 0);
    EXPECT_DOUBLE_EQ(engine->volume(), 0.4);
}

TEST_F(LobbySoundModelTest, EachSoundPlaysOnceFromItsStartAtItsVolume) {
    lobbySounds(true);
    struct Case {
        void (LobbySoundModel::*play)();
        double volume;
    };
    // A volume of -1 marks a call that must not start a playback.
    const Case cases[] = {
        {&LobbySoundModel::playOpenLobby, 0.5}, {&LobbySoundModel::playGameChosen, 0.5},
        {&LobbySoundModel::playOpenView, 0.5},  {&LobbySoundModel::playSettingsTextFly, 0.5},
        {&LobbySoundModel::playSlide, 0.15},    {&LobbySoundModel::playCollect, 0.15},
        {&LobbySoundModel::playStartGame, 0.5}, {&LobbySoundModel::init, 0.5},
        {&LobbySoundModel::playBackground, -1}, {&LobbySoundModel::pauseBackground, -1},
    };
    for (const auto& c : cases) {
        const int before = playCount();
        ((*model).*c.play)();
        const auto all = plays();
        if (c.volume < 0) {
            EXPECT_EQ(playCount(), before);  // no background music in the lobby
            continue;
        }
        // Stops the test on failure, because back() on an empty list would be undefined.
        ASSERT_EQ(playCount(), before + 1);
        EXPECT_DOUBLE_EQ(all.back().second, c.volume);
    }
    for (const auto& call : backend->calls()) {
        if (call.kind == Kind::Play) {
            EXPECT_EQ(call.startMs, 0);
            EXPECT_EQ(call.loops, 0);
        }
    }
}

TEST_F(LobbySoundModelTest, UnregisteredNamesAreSkippedAndEachNamePlaysTheSoundGivenLast) {
    lobbySounds(true);
    // Built directly and given no sounds, so its lookup of "openLobby" finds nothing and the call
    // passes quietly.
    LobbySoundModel empty(*injector);
    empty.playOpenLobby();
    EXPECT_EQ(playCount(), 0);

    // The length identifies the sound: 100 ms is the replacement registered below, 10000 ms is one
    // from the fixture.
    const auto lastLength = [this] { return backend->channel(plays().back().first).lengthMs; };
    model->addLobbySound(engine->loadSound(audiotest::wavBytes(100)), "slide");
    model->playSlide();
    ASSERT_EQ(playCount(), 1);
    EXPECT_DOUBLE_EQ(lastLength(), 100);
    model->playGameChosen();
    ASSERT_EQ(playCount(), 2);
    EXPECT_DOUBLE_EQ(lastLength(), 10000) << "the other names keep their own sounds";

    model->clearLobbySounds();
    model->playSlide();
    model->playGameChosen();
    EXPECT_EQ(playCount(), 2);
}

TEST_F(LobbySoundModelTest, TheSettingSwitchesTheWholeOutputIncludingPlayingSounds) {
    lobbySounds(true);
    EXPECT_DOUBLE_EQ(engine->volume(), 1.0);
    model->playOpenLobby();
    const int channel = plays().back().first;
    // Stands for a slot game's sound, which the lobby does not know of.
    auto gameSound = engine->loadSound(audiotest::wavBytes(10000))->play();
    ASSERT_NE(gameSound, nullptr);

    // The channel volumes include the engine's. The lobby sound goes from 0.5 to 0 and back to
    // 0.5, the game's from 1.0 to 0 and back to 1.0, so their own volumes survive the switch and
    // neither playback has to be restarted.
    settings->setLobbySoundsEnabled(false);
    EXPECT_DOUBLE_EQ(engine->volume(), 0.0);
    EXPECT_DOUBLE_EQ(backend->channel(channel).volume, 0.0);
    EXPECT_DOUBLE_EQ(backend->channel(gameSound->index()).volume, 0.0);
    model->playGameChosen();
    EXPECT_EQ(playCount(), 2);  // the lobby's first and the game's, nothing new

    settings->setLobbySoundsEnabled(true);
    EXPECT_DOUBLE_EQ(backend->channel(channel).volume, 0.5);
    EXPECT_DOUBLE_EQ(backend->channel(gameSound->index()).volume, 1.0);

    // The device's mute does the same, and unmuting gives back the stored choice.
    settings->setIsHardwareMuted(true);
    EXPECT_DOUBLE_EQ(engine->volume(), 0.0);
    EXPECT_FALSE(model->enabled());
    settings->setIsHardwareMuted(false);
    EXPECT_DOUBLE_EQ(engine->volume(), 1.0);
    EXPECT_TRUE(model->enabled());
}

TEST_F(LobbySoundModelTest, StarShineStartsThreeSecondsLaterEvenIfSoundsWentOffMeanwhile) {
    lobbySounds(true);
    model->playShine();
    // One millisecond short of the delay; the single step further down reaches exactly 3000.
    time.advance(2999);
    EXPECT_EQ(playCount(), 0);
    // The setting is consulted when playShine() is called, not when the delay ends, so switching
    // off here silences the output but does not cancel the start.
    settings->setLobbySoundsEnabled(false);
    time.advance(1);

    ASSERT_EQ(playCount(), 1);
    const int channel = plays().back().first;
    EXPECT_TRUE(backend->channel(channel).active);
    EXPECT_DOUBLE_EQ(engine->volume(), 0.0);  // started, but not heard
    settings->setLobbySoundsEnabled(true);
    EXPECT_DOUBLE_EQ(backend->channel(channel).volume, 0.7);

    model->stopShine();
    EXPECT_FALSE(backend->channel(channel).active);
}

TEST_F(LobbySoundModelTest, ShineIsNotScheduledWhenSoundsAreOffAndNotStartedAfterTheModelIsGone) {
    lobbySounds(false);
    // Refused at the call itself, so switching the sounds on before the 3000 ms are over does not
    // bring it back.
    model->playShine();
    lobbySounds(true);
    time.advance(3000);
    EXPECT_EQ(playCount(), 0);

    model->playShine();
    // Dropped while the delay is still running: the pending start must not reach a model that no
    // longer exists.
    model.reset();
    time.advance(3000);
    EXPECT_EQ(playCount(), 0);
}

TEST_F(LobbySoundModelTest, ASecondStartGameSoundReplacesTheKeptOneAndTheFirstRunsOn) {
    lobbySounds(true);
    model->playStartGame();
    model->playStartGame();
    const auto all = plays();
    ASSERT_EQ(all.size(), 2u);

    // The model holds one start-game playback, the latest, so this stops the second and leaves the
    // first active.
    model->stopInitGameSound();
    EXPECT_TRUE(backend->channel(all[0].first).active);
    EXPECT_FALSE(backend->channel(all[1].first).active);
}

TEST_F(LobbySoundModelTest, FollowsOnlyTheSettingsModelItWasGivenLast) {
    auto other = std::make_shared<AppSettingsModel>();
    model->setAppSettingsModel(other);
    // Giving the same model twice must leave it followed, as the last expectation shows.
    model->setAppSettingsModel(other);
    lobbySounds(true);  // the old model: no longer heard
    EXPECT_FALSE(model->enabled());
    other->setLobbySoundsEnabled(true);
    EXPECT_TRUE(model->enabled());
}

}  // namespace
