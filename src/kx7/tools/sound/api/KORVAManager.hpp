#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "kx7/tools/sound/api/VO/SoundVO.hpp"
#include "platform/audio/SoundTransform.hpp"
#include "platform/core/ClassRegistry.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Context;
class Injector;
class Logger;
}  // namespace platform::inject

namespace kx7::tools::sound::intern::model {
class SoundModel;
}
namespace kx7::tools::sound::api::signal {
class VolumeManagerSignal;
class StopPlayingSoundSignal;
}  // namespace kx7::tools::sound::api::signal

namespace kx7::tools::sound::api {

// Where a manager looks signal classes up by their qualified names.
using ClassDomain = std::function<const platform::core::ClassRegistry::Entry*(std::string_view)>;

// The sound tool's entry point. A manager owns a context of its own under its host's context,
// binds the host's signals to sounds as a configuration says, and joins a tree of managers that
// share stop requests and the volume. A host context holds one manager.
class KORVAManager : public std::enable_shared_from_this<KORVAManager> {
  public:
    // Throws IllegalOperationError when parent holds a manager already.
    KORVAManager(const std::shared_ptr<platform::inject::Context>& parent,
                 ClassDomain domain = &platform::core::ClassRegistry::find);
    ~KORVAManager();
    KORVAManager(const KORVAManager&) = delete;
    KORVAManager& operator=(const KORVAManager&) = delete;

    // Registers each entry on this manager or holds it for the child its component names.
    KORVAManager& manageSoundVO(std::shared_ptr<VO::SoundVO> entry,
                                std::vector<std::shared_ptr<VO::SoundVO>> more = {});
    KORVAManager& manageMuteVO(std::shared_ptr<VO::MuteVO> entry,
                               std::vector<std::shared_ptr<VO::MuteVO>> more = {});
    KORVAManager& unmanage(std::shared_ptr<VO::SoundVO>) { return *this; }
    // Joins child to this manager's tree: it gets the entries held for its name and shares the
    // stop requests and the volume. A child without a name, or one in a tree already, is refused.
    void addChild(const std::shared_ptr<KORVAManager>& child, bool clearChildCollection = false);
    const std::string& korvaName() const;
    void setKorvaName(std::string name);
    void addParentStopPlayingSoundSignal(std::shared_ptr<signal::StopPlayingSoundSignal> signal);
    // Fetches a configuration file and reads it once it has arrived.
    platform::signals::Signal<>& loadConfigFromUrl(const std::string& url);
    // Every entry is registered or held when this returns. Throws ArgumentError for a
    // configuration the reader refuses; what was read before the fault stays.
    void addConfig(std::shared_ptr<const nlohmann::ordered_json> config);
    void activateSound(const std::string& id, const VO::Clip& clip);
    std::shared_ptr<VO::SoundVO> getSoundVOfromID(const std::string& id) const;
    platform::signals::Signal<>& configLoadingComplete();
    void addParentVolumeManagerSignal(std::shared_ptr<signal::VolumeManagerSignal> signal);
    void adjustVolume(const platform::audio::SoundTransform& transform);
    std::shared_ptr<signal::VolumeManagerSignal> volumeManagersignal();
    const std::shared_ptr<platform::inject::Context>& context() const { return context_; }
    platform::audio::SoundTransform soundTransform() const;
    // This manager's own channels only.
    void stopAllSounds();
    bool inTree() const { return inTree_; }
    // Stops this manager's channels, unbinds what it bound in its host and ends its context.
    // Runs by itself when the host's context is destroyed.
    void destroy();

  private:
    std::shared_ptr<platform::inject::Context> context_;
    std::shared_ptr<platform::inject::Injector> injector_;
    std::shared_ptr<platform::inject::Logger> logger_;
    std::shared_ptr<intern::model::SoundModel> soundModel_;
    std::shared_ptr<signal::VolumeManagerSignal> volumeManager_;
    bool inTree_ = false;
};

}  // namespace kx7::tools::sound::api
