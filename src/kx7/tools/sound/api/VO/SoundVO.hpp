#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/SoundTransform.hpp"

namespace platform::audio {
class Sound;
}

namespace kx7::tools::sound::api::VO {

using Clip = std::shared_ptr<platform::audio::Sound>;

// The ids of a stop list ("a,b,self"); none for an empty text.
std::optional<std::vector<std::string>> splitMutes(const std::optional<std::string>& mutes);

// One configured sound: the signals that play it, the sounds it stops first and its clips.
class SoundVO {
  public:
    // Throws ArgumentError for the reserved ids "self" and "all".
    SoundVO(std::string id, std::string signalClassName, Clip sound = nullptr,
            std::optional<std::string> component = std::nullopt,
            std::optional<std::string> mutes = std::nullopt, int startTime = 0, int loops = 0,
            std::optional<platform::audio::SoundTransform> transform = std::nullopt);

    const std::string& id() const { return id_; }
    bool soundsExist() const { return !sounds_.empty(); }
    int startTime() const { return startTime_; }
    int loops() const { return loops_; }
    const std::optional<platform::audio::SoundTransform>& transform() const { return transform_; }
    // The entry's own setting plays at the manager's volume; the change stays on the entry.
    void setTransformVolume(double volume) {
        if (transform_)
            transform_->volume = volume;
    }
    const std::string& signalClassName() const { return signalClassName_; }
    SoundVO& addAdditionalSound(Clip sound);
    // One clip, each with nearly the same chance; null when there is none.
    Clip getRandomSound() const;
    const std::optional<std::string>& component() const { return component_; }
    const std::optional<std::vector<std::string>>& mutesVector() const { return mutesVector_; }
    const std::optional<std::string>& rhythm() const { return rhythm_; }
    void setRhythm(std::optional<std::string> rhythm) { rhythm_ = std::move(rhythm); }
    void setBeat(std::optional<std::string> beat) { beat_ = std::move(beat); }
    const std::optional<std::string>& beat() const { return beat_; }

  private:
    std::string id_;
    std::string signalClassName_;
    std::vector<Clip> sounds_;
    int startTime_;
    int loops_;
    std::optional<platform::audio::SoundTransform> transform_;
    std::optional<std::string> component_;
    std::optional<std::vector<std::string>> mutesVector_;
    std::optional<std::string> rhythm_;
    std::optional<std::string> beat_;
};

// One configured stop: the signals on which the listed sounds stop.
class MuteVO {
  public:
    // Throws ArgumentError for a reserved id or a missing stop list.
    MuteVO(std::string id, std::string signalClassName, std::optional<std::string> mutes,
           std::optional<std::string> component = std::nullopt);

    const std::string& id() const { return id_; }
    const std::string& signalClassName() const { return signalClassName_; }
    const std::optional<std::string>& component() const { return component_; }
    const std::optional<std::vector<std::string>>& mutesVector() const { return mutesVector_; }

  private:
    std::string id_;
    std::string signalClassName_;
    std::optional<std::string> component_;
    std::optional<std::vector<std::string>> mutesVector_;
};

// The entries a parent keeps for the child manager of one name, in the order registered.
class ChildSoundCollectionVO {
  public:
    explicit ChildSoundCollectionVO(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void registerSound(std::shared_ptr<SoundVO> entry) { vector_.push_back(std::move(entry)); }
    const std::vector<std::shared_ptr<SoundVO>>& vector() const { return vector_; }

  private:
    std::string name_;
    std::vector<std::shared_ptr<SoundVO>> vector_;
};

class ChildMuteCollectionVO {
  public:
    explicit ChildMuteCollectionVO(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void registerMute(std::shared_ptr<MuteVO> entry) { vector_.push_back(std::move(entry)); }
    const std::vector<std::shared_ptr<MuteVO>>& vector() const { return vector_; }

  private:
    std::string name_;
    std::vector<std::shared_ptr<MuteVO>> vector_;
};

}  // namespace kx7::tools::sound::api::VO
