/*
 * Indexes registered entries by signal key and by id, and tracks the channels that are playing. A
 * channel enters through addPlayingSound(), leaves when it completes or is stopped, and is
 * destroyed as it leaves. A volume signal only stores the setting and dispatches the
 * volume-changed signal; playing channels receive it when applySoundTransform() is called. The
 * listeners capture this, so the model must not go away while they are connected.
 */
#include "kx7/tools/sound/intern/model/SoundModel.hpp"

#include <algorithm>

#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"

namespace kx7::tools::sound::intern::model {

SoundModel::SoundModel(platform::inject::Injector& in)
    : stopSignal_(in.getInstance<api::signal::StopPlayingSoundSignal>()),
      logger_(in.getInstance<platform::inject::Logger>()),
      volumeChanged_(in.getInstance<signal::VolumeChanged>()) {
    registerVolumeManagerListener(in.getInstance<api::signal::VolumeManagerSignal>());
}

SoundModel::~SoundModel() = default;

// Listens on the signal stopSignal_ holds at the time of the call, which is why
// setStopPlayingSoundsSignal() stores the new signal first.
void SoundModel::registerStopPlayingSoundListener() {
    stopListener_ = stopSignal_->add([this](const std::string& id) { onStop(id); });
}

void SoundModel::setStopPlayingSoundsSignal(
    std::shared_ptr<api::signal::StopPlayingSoundSignal> signal) {
    stopSignal_ = std::move(signal);
    registerStopPlayingSoundListener();
}

// The id "all" is reserved for stopping everything; an id with nothing playing is ignored.
void SoundModel::onStop(const std::string& id) {
    if (id == "all") {
        stopAllSounds();
        return;
    }
    auto it = playingSoundsCollectionByID_.find(id);
    if (it == playingSoundsCollectionByID_.end())
        return;
    // The list leaves the map before its channels are stopped. A completion raised meanwhile then
    // finds no list in onComplete() and cannot alter the one being walked.
    PlayingList list = std::move(it->second);
    playingSoundsCollectionByID_.erase(it);
    release(list);
}

void SoundModel::release(PlayingList& list) {
    for (const auto& playing : list) {
        playing->stopSound();
        playing->destroy();
    }
}

void SoundModel::stopAllSounds() {
    auto playing = std::move(playingSoundsCollectionByID_);
    // A moved-from map has unspecified content, so it is cleared before the channels are released.
    playingSoundsCollectionByID_.clear();
    for (auto& [id, list] : playing)
        release(list);
}

// The key is the name plus the beat, or plus the rhythm when the beat is absent or empty: "a.X"
// with beat "2" is stored under "a.X2". A later entry with the same key or the same id replaces
// the earlier one in that map.
void SoundModel::registerSound(const std::shared_ptr<SoundVO>& entry,
                               const std::string& qualifiedName) {
    std::string key = qualifiedName;
    if (entry->beat() && !entry->beat()->empty())
        key += *entry->beat();
    else if (entry->rhythm() && !entry->rhythm()->empty())
        key += *entry->rhythm();
    registeredSoundsBySignalClassName_[key] = entry;
    registeredSoundsByID_[entry->id()] = entry;
    if (entry->mutesVector())
        mutesCollectionByID_[entry->id()] = *entry->mutesVector();
}

void SoundModel::registerMute(const std::shared_ptr<MuteVO>& entry,
                              const std::string& qualifiedName) {
    // Several stops may bind one signal; each keeps its place, a re-read entry its own.
    auto& bound = registeredMutesBySignalClassName_[qualifiedName];
    // Registering ids A, B and then a new A leaves the new A first and B second.
    auto same = std::find_if(bound.begin(), bound.end(),
                             [&](const auto& m) { return m->id() == entry->id(); });
    if (same != bound.end())
        *same = entry;
    else
        bound.push_back(entry);
    registeredMutesByID_[entry->id()] = entry;
    if (entry->mutesVector())
        mutesCollectionByID_[entry->id()] = *entry->mutesVector();
}

// The key must be built as in registerSound(), with the beat or rhythm appended. An unknown key is
// passed over silently, while a registered entry without a clip is logged.
std::shared_ptr<SoundVO> SoundModel::getSoundBySignalClassName(const std::string& key) const {
    auto it = registeredSoundsBySignalClassName_.find(key);
    if (it == registeredSoundsBySignalClassName_.end())
        return nullptr;
    if (!it->second->soundsExist()) {
        logger_->warn("Trying to play the sound: " + it->second->id() +
                      " that is has no Sound in SoundVO");
        return nullptr;
    }
    return it->second;
}

// The pointer leads into the model's own map and is null for an unknown name; a later
// registerMute() under that name changes the list behind it.
const std::vector<std::shared_ptr<MuteVO>>* SoundModel::getMutesBySignalClassName(
    const std::string& name) const {
    auto it = registeredMutesBySignalClassName_.find(name);
    return it == registeredMutesBySignalClassName_.end() ? nullptr : &it->second;
}

const std::vector<std::string>* SoundModel::getMutesById(const std::string& id) const {
    auto it = mutesCollectionByID_.find(id);
    return it == mutesCollectionByID_.end() ? nullptr : &it->second;
}

void SoundModel::addPlayingSound(const std::shared_ptr<PlayingSoundVO>& playing) {
    playingSoundsCollectionByID_[playing->id()].push_back(playing);
    // A strong pointer held in the slot of the channel's signal could keep the channel alive
    // through itself.
    std::weak_ptr<PlayingSoundVO> weak = playing;
    playing->soundCompleteSignal().addOnce([this, weak](const std::string&) { onComplete(weak); });
}

// The channel that ended is the one released: an older channel of the same id plays on.
void SoundModel::onComplete(const std::weak_ptr<PlayingSoundVO>& weak) {
    // The locked pointer keeps the channel alive once its list entry is erased, so destroy() still
    // has an object to work on. A channel already taken out by a stop is not found below and is
    // left alone.
    auto playing = weak.lock();
    if (!playing)
        return;
    auto it = playingSoundsCollectionByID_.find(playing->id());
    if (it == playingSoundsCollectionByID_.end())
        return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), playing);
    if (found == list.end())
        return;
    list.erase(found);
    // Empty lists are dropped, so an id in the map has at least one channel.
    if (list.empty())
        playingSoundsCollectionByID_.erase(it);
    playing->destroy();
}

void SoundModel::addSoundToSoundVOByID(const std::string& id, const api::VO::Clip& clip) {
    auto it = registeredSoundsByID_.find(id);
    if (it == registeredSoundsByID_.end()) {
        logger_->debug("Trying to activate sound where sound Object is null " + id);
        return;
    }
    if (!clip)
        return;
    // An id becomes active with its first clip; further clips are added to the entry and leave
    // this map unchanged.
    activeSounds_.try_emplace(id, it->second);
    it->second->addAdditionalSound(clip);
}

void SoundModel::registerVolumeManagerListener(
    std::shared_ptr<api::signal::VolumeManagerSignal> signal) {
    // Moving to another signal removes all listeners of the old one, not just this model's.
    // Passing the same signal again spares them and only renews this model's own connection; the
    // disconnect below keeps onVolume() from running twice per change.
    if (volumeManager_ && volumeManager_ != signal)
        volumeManager_->removeAll();
    volumeListener_.disconnect();
    volumeManager_ = std::move(signal);
    if (volumeManager_)
        volumeListener_ = volumeManager_->add(
            [this](const platform::audio::SoundTransform& transform) { onVolume(transform); });
}

void SoundModel::onVolume(const platform::audio::SoundTransform& transform) {
    // Stored before the dispatch, so that a listener calling applySoundTransform() hands out the
    // new setting.
    soundTransform_ = transform;
    volumeChanged_->dispatch();
}

void SoundModel::applySoundTransform() {
    for (auto& [id, list] : playingSoundsCollectionByID_)
        for (const auto& playing : list)
            playing->setSoundTransform(soundTransform_);
}

// Repeated pairs are recorded once, so several entries bound to one signal and command share a
// record.
void SoundModel::addBinding(std::type_index signal, std::type_index command) {
    const auto binding = std::make_pair(signal, command);
    if (std::find(bindings_.begin(), bindings_.end(), binding) == bindings_.end())
        bindings_.push_back(binding);
}

// Ends the listening only. Playing channels and registered entries stay as they are, so silence
// needs stopAllSounds() as well.
void SoundModel::destroy() {
    volumeListener_.disconnect();
    stopListener_.disconnect();
    configLoaded_.removeAll();
    volumeChanged_->removeAll();
}

}  // namespace kx7::tools::sound::intern::model
