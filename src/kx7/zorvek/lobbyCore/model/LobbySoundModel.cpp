/*
 * Keeps a table of named sounds and plays entries from it at fixed volumes while the lobby-sounds
 * setting is on. The setting arrives through the settings model's two signals and drives both the
 * local flag and the engine's volume; until a first value comes, the flag is false and play
 * requests end without a sound. The playbacks of the game start and the shine are held in members
 * so that they can be stopped later, while the other ones are started and let go.
 */
#include "kx7/zorvek/lobbyCore/model/LobbySoundModel.hpp"

#include <utility>

#include "platform/core/Scheduler.hpp"
#include "platform/inject/Injector.hpp"

namespace kx7::zorvek::lobbyCore::model {

LobbySoundModel::LobbySoundModel(platform::inject::Injector& injector)
    : mEngine(injector.getInstance<platform::audio::AudioEngine>()) {
    setAppSettingsModel(injector.getInstance<AppSettingsModel>());
}

void LobbySoundModel::setAppSettingsModel(const std::shared_ptr<AppSettingsModel>& model) {
    if (model == mAppSettings) {
        return;
    }
    // The old connections go before the model is replaced, so the former model can no longer
    // change the setting. With a null model nothing is connected afterwards, and mEnabled keeps
    // its last value.
    mSettingsConnections.clear();
    mAppSettings = model;
    if (!model) {
        return;
    }
    // The lambda holds a bare this because the constructor also comes through here, where
    // weak_from_this would still be empty. It relies on the connections being members that go with
    // this object.
    auto apply = [this](const std::shared_ptr<vo::AppSettingsVO>& settings) {
        onSettings(settings);
    };
    mSettingsConnections.emplace_back(model->settingsValueLoaded().add(apply));
    mSettingsConnections.emplace_back(model->settingsValueUpdated().add(apply));
}

void LobbySoundModel::onSettings(const std::shared_ptr<vo::AppSettingsVO>& settings) {
    if (!settings) {
        return;
    }
    mEnabled = settings->lobbySounds();
    // Volume 0.0 mutes the whole engine, so playbacks already running fall silent without being
    // stopped and are heard again once the setting returns.
    mEngine->setVolume(mEnabled ? 1.0 : 0.0);
}

void LobbySoundModel::addLobbySound(std::shared_ptr<platform::audio::Sound> sound,
                                    const std::string& name) {
    // A null sound unregisters the name, so mSounds holds no null pointers and start can call play
    // on what it finds.
    if (!sound) {
        mSounds.erase(name);
        return;
    }
    mSounds[name] = std::move(sound);
}

void LobbySoundModel::clearLobbySounds() {
    mSounds.clear();
}

bool LobbySoundModel::playable(const std::string& name) const {
    return mEnabled && mSounds.count(name) != 0;
}

// Looks up the name without asking mEnabled, which playable does for the other callers. The lookup
// is still needed, since the delayed shine may find its sound cleared in the meantime.
std::shared_ptr<platform::audio::SoundChannel> LobbySoundModel::start(const std::string& name,
                                                                      double volume) const {
    const auto it = mSounds.find(name);
    if (it == mSounds.end()) {
        return nullptr;
    }
    return it->second->play(0, 0, platform::audio::SoundTransform{volume, 0});
}

std::shared_ptr<platform::audio::SoundChannel> LobbySoundModel::play(const std::string& name,
                                                                     double volume) {
    if (!playable(name)) {
        return nullptr;
    }
    return start(name, volume);
}

void LobbySoundModel::playOpenLobby() {
    play("openLobby", kBaseVolume);
}

void LobbySoundModel::playGameChosen() {
    play("gameChosen", kBaseVolume);
}

void LobbySoundModel::playOpenView() {
    play("openView", kBaseVolume);
}

void LobbySoundModel::playSettingsTextFly() {
    play("settingsTextFly", kBaseVolume);
}

void LobbySoundModel::playSlide() {
    play("slide", kQuietVolume);
}

void LobbySoundModel::playCollect() {
    play("collect", kQuietVolume);
}

void LobbySoundModel::playStartGame() {
    if (!playable("startGame")) {
        return;
    }
    // The earlier playback runs on; only the newest one is kept.
    mStartGameChannel = start("startGame", kBaseVolume);
}

void LobbySoundModel::playShine() {
    if (!playable("starShine")) {
        return;
    }
    // The delayed start does not look at the setting again: the global volume decides whether
    // it is heard.
    std::weak_ptr<LobbySoundModel> weak = weak_from_this();
    platform::core::Timebase::scheduler().setTimeout(kShineDelayMs, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        auto channel = self->start("starShine", kBaseVolume);
        if (channel) {
            channel->setSoundTransform(platform::audio::SoundTransform{kShineVolume, 0});
            self->mShineChannel = std::move(channel);
        }
    });
}

void LobbySoundModel::stopInitGameSound() {
    if (mStartGameChannel && mEnabled) {
        mStartGameChannel->stop();
        // Letting go of the channel makes a second stop do nothing until playStartGame sets a new
        // one.
        mStartGameChannel.reset();
    }
}

void LobbySoundModel::stopShine() {
    if (playable("starShine") && mShineChannel) {
        mShineChannel->stop();
        mShineChannel.reset();
    }
}

void LobbySoundModel::init() {
    play("background", kBaseVolume);
}

}  // namespace kx7::zorvek::lobbyCore::model
