/*
 * Checks how the app and game settings models announce their values. Setters send an "updated"
 * signal and loadValues a "loaded" one, and both hand out a shared value object that the model
 * refills before sending. The hardware mute is laid over the stored choice: while it is on, the
 * sound value reads as off, and the stored one returns afterwards. Since the shared object changes
 * later, listeners must copy it to keep what they were sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kx7/zorvek/lobbyCore/model/AppSettingsModel.hpp"
#include "kx7/zorvek/lobbyCore/model/GameSettingsModel.hpp"

namespace {

using kx7::zorvek::lobbyCore::model::AppSettingsModel;
using kx7::zorvek::lobbyCore::model::GameSettingsModel;
using kx7::zorvek::lobbyCore::model::vo::AppSettingsVO;
using kx7::zorvek::lobbyCore::model::vo::GameSettingsVO;

// Every value object a settings signal hands out, as it reads at the moment of the dispatch.
template <class VO>
struct Heard {
    // Pointers are kept to compare identity; read later, they show the newest state of the shared
    // object, not the one sent.
    std::vector<std::shared_ptr<VO>> instances;
    // Copies, which later setters can't change.
    std::vector<VO> values;
    int updated = 0;
    int loaded = 0;
};

TEST(AppSettingsModel, EverySetterAnnouncesTheOneSharedObjectEvenWithoutAChange) {
    AppSettingsModel model;
    Heard<AppSettingsVO> heard;
    auto c1 = model.settingsValueUpdated().add([&](const std::shared_ptr<AppSettingsVO>& vo) {
        ++heard.updated;
        heard.instances.push_back(vo);
        heard.values.push_back(*vo);
    });
    auto c2 = model.settingsValueLoaded().add([&](const std::shared_ptr<AppSettingsVO>& vo) {
        ++heard.loaded;
        // No copy is taken here, so after two updates and one load there are three instances but
        // two values.
        heard.instances.push_back(vo);
    });

    model.setNotificationsEnabled(false);  // the value it already has
    model.setCulture("es-ES");
    model.loadValues(AppSettingsVO(true, false, true, true, "gr-GR", false));

    EXPECT_EQ(heard.updated, 2);
    EXPECT_EQ(heard.loaded, 1);
    // Guards the indexing below.
    ASSERT_EQ(heard.instances.size(), 3u);
    EXPECT_EQ(heard.instances[0], heard.instances[1]);
    EXPECT_EQ(heard.instances[0], heard.instances[2]);
    // The first update brings the shared object to the defaults.
    const AppSettingsVO& first = heard.values[0];
    EXPECT_FALSE(first.notifications());
    EXPECT_TRUE(first.wofNotification());
    EXPECT_TRUE(first.wofTutorialNotification());
    EXPECT_TRUE(first.instructions());
    EXPECT_TRUE(first.lobbySounds());
    EXPECT_EQ(first.culture(), "en-GB");
    EXPECT_EQ(heard.values[1].culture(), "es-ES");
    // Loaded values reach the model and the shared object.
    EXPECT_TRUE(model.notificationsEnabled());
    EXPECT_FALSE(model.wofNotificationsEnabled());
    EXPECT_EQ(model.culture(), "gr-GR");
    // Read after the last dispatch, so the shared object now shows the loaded values.
    EXPECT_TRUE(heard.instances[2]->notifications());
    EXPECT_FALSE(heard.instances[2]->wofTutorialNotification());
}

TEST(AppSettingsModel, LoadingAnEmptyCultureGivesEnglish) {
    AppSettingsModel model;
    // Moves the culture away from the default first, so that "en-GB" afterwards must come from the
    // load.
    model.setCulture("es-ES");
    model.loadValues(AppSettingsVO(false, false, false, false, "", false));
    EXPECT_EQ(model.culture(), "en-GB");
}

TEST(AppSettingsModel, HardwareMuteSilencesLobbySoundsUntilUnmuted) {
    AppSettingsModel model;
    std::vector<bool> sent;
    // One listener serves both signals, so the list keeps updates and loads in the order they were
    // sent.
    auto record = [&](const std::shared_ptr<AppSettingsVO>& vo) {
        sent.push_back(vo->lobbySounds());
    };
    auto c1 = model.settingsValueUpdated().add(record);
    auto c2 = model.settingsValueLoaded().add(record);

    model.setIsHardwareMuted(true);
    EXPECT_FALSE(model.lobbySoundsEnabled());
    // The load turns lobby sounds on beneath the mute: it is stored but reads as off until the
    // unmute.
    model.loadValues(AppSettingsVO(false, false, false, true, "en-GB", false));
    EXPECT_FALSE(model.lobbySoundsEnabled());
    model.setIsHardwareMuted(false);
    EXPECT_TRUE(model.lobbySoundsEnabled());
    model.setLobbySoundsEnabled(false);
    model.setIsHardwareMuted(true);
    model.setIsHardwareMuted(false);

    // In order: mute false, load while muted false, unmute true, switch off false, mute false,
    // unmute false. The last shows that unmuting restores the stored choice instead of turning
    // sounds on.
    EXPECT_EQ(sent, (std::vector<bool>{false, false, true, false, false, false}));
}

TEST(GameSettingsModel, HardwareMuteSilencesOnlyTheBackgroundMusic) {
    GameSettingsModel model;
    // The object exists from the start but is not yet filled from the model, whose own music
    // setting is on, as the unmute below shows.
    EXPECT_FALSE(model.actualSettings()->backgroundMusic());  // until the first update
    std::vector<GameSettingsVO> sent;
    std::vector<std::shared_ptr<GameSettingsVO>> instances;
    auto c = model.settingsValueUpdated().add([&](const std::shared_ptr<GameSettingsVO>& vo) {
        // Both dispatches pass the same object, so without copies the muted state of the first
        // would be overwritten by the second.
        sent.push_back(*vo);
        instances.push_back(vo);
    });

    model.setIsHardwareMuted(true);
    model.setIsHardwareMuted(false);

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_FALSE(sent[0].backgroundMusic());
    EXPECT_TRUE(sent[0].soundFX());
    EXPECT_TRUE(sent[0].gestures());
    EXPECT_TRUE(sent[0].followMe());
    EXPECT_TRUE(sent[1].backgroundMusic());
    EXPECT_EQ(instances[0], model.actualSettings());
    EXPECT_EQ(instances[1], model.actualSettings());
}

TEST(GameSettingsModel, LoadedValuesAreAnnouncedAsLoadedOnly) {
    GameSettingsModel model;
    // Muted before the listeners are added, so this update is not counted below.
    model.setIsHardwareMuted(true);
    int updated = 0;
    std::vector<GameSettingsVO> loaded;
    auto c1 = model.settingsValueUpdated().add([&](const auto&) { ++updated; });
    auto c2 = model.settingsValueLoaded().add(
        [&](const std::shared_ptr<GameSettingsVO>& vo) { loaded.push_back(*vo); });

    // Fields in constructor order: backgroundMusic, soundFX, gestures, followMe.
    model.loadValues(GameSettingsVO(true, false, true, false));

    EXPECT_EQ(updated, 0);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_FALSE(loaded[0].backgroundMusic());  // muted
    EXPECT_FALSE(loaded[0].soundFX());
    EXPECT_TRUE(loaded[0].gestures());
    EXPECT_FALSE(loaded[0].followMe());
    EXPECT_TRUE(model.gesturesEnabled());
    EXPECT_FALSE(model.followMeEnabled());
    // The loaded true was kept beneath the mute and comes back now.
    model.setIsHardwareMuted(false);
    EXPECT_TRUE(model.backgroundMusic());
}

}  // namespace
