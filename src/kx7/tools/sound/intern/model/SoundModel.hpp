#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "kx7/tools/sound/api/VO/PlayingSoundVO.hpp"
#include "kx7/tools/sound/api/VO/SoundVO.hpp"
#include "kx7/tools/sound/api/signal/KorvaApiSignals.hpp"
#include "kx7/tools/sound/intern/signal/KorvaSignals.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "platform/core/SlotList.hpp"

namespace platform::inject {
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::tools::sound::intern::model {

using api::VO::MuteVO;
using api::VO::PlayingSoundVO;
using api::VO::SoundVO;

// One manager's entries, the ids whose clips have arrived and the channels playing per id. It
// hears the tree's stop requests and follows the tree's volume.
class SoundModel {
  public:
    using PlayingList = std::vector<std::shared_ptr<PlayingSoundVO>>;

    // Takes the context's stop, volume and volume-changed signals and its logger.
    explicit SoundModel(platform::inject::Injector& in);
    ~SoundModel();
    SoundModel(const SoundModel&) = delete;
    SoundModel& operator=(const SoundModel&) = delete;

    void registerStopPlayingSoundListener();
    // The stop signal of the tree the manager joins; listened to at once.
    void setStopPlayingSoundsSignal(std::shared_ptr<api::signal::StopPlayingSoundSignal> signal);
    api::signal::StopPlayingSoundSignal& stopPlayingSoundsSignal() { return *stopSignal_; }
    void stopAllSounds();

    void registerSound(const std::shared_ptr<SoundVO>& entry, const std::string& qualifiedName);
    void registerMute(const std::shared_ptr<MuteVO>& entry, const std::string& qualifiedName);
    // The playable entry under a key; null when none or when it has no clip.
    std::shared_ptr<SoundVO> getSoundBySignalClassName(const std::string& key) const;
    // Every mute entry bound to a qualified name, in the order bound.
    const std::vector<std::shared_ptr<MuteVO>>* getMutesBySignalClassName(
        const std::string& name) const;
    const std::vector<std::string>* getMutesById(const std::string& id) const;

    std::map<std::string, std::shared_ptr<api::VO::ChildSoundCollectionVO>>&
    childSoundCollection() {
        return childSoundCollection_;
    }
    std::map<std::string, std::shared_ptr<api::VO::ChildMuteCollectionVO>>& childMutesCollection() {
        return childMutesCollection_;
    }

    void addPlayingSound(const std::shared_ptr<PlayingSoundVO>& playing);
    platform::signals::Signal<>& configLoaded() { return configLoaded_; }
    const std::map<std::string, std::shared_ptr<SoundVO>>& activeSounds() const {
        return activeSounds_;
    }
    void addSoundToSoundVOByID(const std::string& id, const api::VO::Clip& clip);
    const std::map<std::string, std::shared_ptr<SoundVO>>& registeredSoundsByID() const {
        return registeredSoundsByID_;
    }
    const std::string& korvaName() const { return korvaName_; }
    void setKorvaName(std::string name) { korvaName_ = std::move(name); }
    const std::map<std::string, PlayingList>& playingSoundsCollectionByID() const {
        return playingSoundsCollectionByID_;
    }
    const platform::audio::SoundTransform& soundTransform() const { return soundTransform_; }
    const std::shared_ptr<api::signal::VolumeManagerSignal>& volumeManager() const {
        return volumeManager_;
    }
    void registerVolumeManagerListener(std::shared_ptr<api::signal::VolumeManagerSignal> signal);
    // Gives every playing channel the current setting.
    void applySoundTransform();

    // The signal classes this manager bound on its host's command map, with the command.
    void addBinding(std::type_index signal, std::type_index command);
    const std::vector<std::pair<std::type_index, std::type_index>>& bindings() const {
        return bindings_;
    }

    void destroy();

  private:
    void onStop(const std::string& id);
    void onVolume(const platform::audio::SoundTransform& transform);
    void onComplete(const std::weak_ptr<PlayingSoundVO>& playing);
    void release(PlayingList& list);

    std::shared_ptr<api::signal::StopPlayingSoundSignal> stopSignal_;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<signal::VolumeChanged> volumeChanged_;
    platform::core::ScopedConnection stopListener_;
    platform::core::ScopedConnection volumeListener_;

    std::string korvaName_;
    platform::audio::SoundTransform soundTransform_{1.0, 0.0};
    std::shared_ptr<api::signal::VolumeManagerSignal> volumeManager_;
    std::map<std::string, PlayingList> playingSoundsCollectionByID_;
    std::map<std::string, std::vector<std::string>> mutesCollectionByID_;
    std::map<std::string, std::shared_ptr<SoundVO>> registeredSoundsBySignalClassName_;
    std::map<std::string, std::shared_ptr<SoundVO>> registeredSoundsByID_;
    std::map<std::string, std::vector<std::shared_ptr<MuteVO>>> registeredMutesBySignalClassName_;
    std::map<std::string, std::shared_ptr<MuteVO>> registeredMutesByID_;
    std::map<std::string, std::shared_ptr<api::VO::ChildSoundCollectionVO>> childSoundCollection_;
    std::map<std::string, std::shared_ptr<api::VO::ChildMuteCollectionVO>> childMutesCollection_;
    platform::signals::Signal<> configLoaded_;
    std::map<std::string, std::shared_ptr<SoundVO>> activeSounds_;
    std::vector<std::pair<std::type_index, std::type_index>> bindings_;
};

}  // namespace kx7::tools::sound::intern::model
