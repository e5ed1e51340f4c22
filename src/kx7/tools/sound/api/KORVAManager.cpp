/*
 * Runs a sound manager as a child context of a host's context and offers the calls through which
 * sounds, mutes, volume and child managers reach it. The constructor wires and initializes the
 * context, which yields the sound model; most calls then either use that model directly or
 * dispatch an internal signal fetched from the injector. A non-null soundModel_ marks the manager
 * as live. When its own context or the host ends, the model is given up and the bindings in the
 * host are undone, after which calls do nothing or return empty results.
 */
#include "kx7/tools/sound/api/KORVAManager.hpp"

#include "kx7/tools/sound/api/signal/KorvaApiSignals.hpp"
#include "kx7/tools/sound/intern/command/PlaybackCommands.hpp"
#include "kx7/tools/sound/intern/config/KORVAConfig.hpp"
#include "kx7/tools/sound/intern/model/SoundModel.hpp"
#include "kx7/tools/sound/intern/signal/KorvaSignals.hpp"
#include "platform/core/Errors.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::tools::sound::api {

namespace {

using intern::model::SoundModel;

// What a manager leaves in its host when it ends: its channels stop, its bindings and its
// published model go, so that the host's signals no longer reach it.
void leaveHost(const std::shared_ptr<SoundModel>& model,
               const std::weak_ptr<platform::inject::Context>& weakHost) {
    // The model is still null if the context ends before initialization has fetched it.
    if (!model)
        return;
    // Stopping the sounds needs no host, so it comes before the check that may return early.
    model->stopAllSounds();
    model->destroy();
    auto host = weakHost.lock();
    if (!host || host->destroyed())
        return;
    for (const auto& [signal, command] : model->bindings())
        host->commandMap().unmap(signal, command);
    auto& in = host->injector();
    // The host's mapping is removed only if it points to this very model, so another manager's
    // model stays published.
    if (in.hasMapping<SoundModel>() && in.getInstance<SoundModel>() == model)
        in.unmap<SoundModel>();
}

}  // namespace

KORVAManager::KORVAManager(const std::shared_ptr<platform::inject::Context>& parent,
                           ClassDomain domain) {
    if (!parent)
        throw platform::core::ArgumentError("a sound manager needs a host context");
    // Checked before the child context is made, so a refusal leaves the host as it was.
    if (parent->injector().hasMapping<SoundModel>())
        throw platform::core::IllegalOperationError(
            "the context holds a sound manager already: a second one would take over its "
            "sounds");
    context_ = platform::inject::Context::create();
    context_->setLogLevel(platform::inject::kLogDebug);
    context_->configure<intern::config::KORVAConfig>();
    parent->addChild(context_);
    // The callbacks hold the contexts weakly: a strong pointer to the child in the host's callback
    // would keep the child alive as long as the host, and one to the host in the child's callback
    // would do the reverse.
    std::weak_ptr<platform::inject::Context> weakHost = parent;
    std::weak_ptr<platform::inject::Context> weakOwn = context_;
    // The exchange empties soundModel_ before the clean-up starts, so calls made during it already
    // find the manager ended, and a second run would return at the null check.
    context_->whenDestroying(
        [this, weakHost] { leaveHost(std::exchange(soundModel_, nullptr), weakHost); });
    // The host's end is this manager's end.
    parent->whenDestroying([weakOwn] {
        if (auto own = weakOwn.lock())
            own->destroy();
    });
    // Registered ahead of initialize(), so that soundModel_ is in place for the calls that follow
    // construction.
    context_->afterInitializing([this] {
        auto& in = context_->injector();
        in.getInstance<intern::signal::RegisterSound>();
        in.getInstance<intern::signal::RegisterMute>();
        in.getInstance<intern::signal::RegisterChildSoundCollection>();
        in.getInstance<intern::signal::RegisterChildMuteCollection>();
        in.getInstance<intern::signal::AddChildKORVA>();
        soundModel_ = in.getInstance<SoundModel>();
    });
    context_->initialize();
    injector_ = context_->sharedInjector();
    injector_->mapValue(std::make_shared<ClassDomain>(std::move(domain)));
    logger_ = injector_->getInstance<platform::inject::Logger>();
}

// The context's destroying callback uses this object, so the context is ended here while the
// members still exist.
KORVAManager::~KORVAManager() {
    if (context_ && !context_->destroyed())
        context_->destroy();
}

// Dispatches the further entries last to first and then the first argument: entry A with more {B,
// C} goes out as C, B, A. A null first argument drops the whole call, while a null among the
// others is just skipped.
KORVAManager& KORVAManager::manageSoundVO(std::shared_ptr<VO::SoundVO> entry,
                                          std::vector<std::shared_ptr<VO::SoundVO>> more) {
    if (!entry) {
        logger_->debug("SoundVO is Null");
        return *this;
    }
    if (!soundModel_)
        return *this;
    auto route = [this](const std::shared_ptr<VO::SoundVO>& e) {
        if (!e)
            return;
        const auto& component = e->component();
        // An entry without a component, or with this manager's own name, is registered here.
        // Another name sends it to the collection for children.
        if (!component || component->empty() || *component == korvaName())
            injector_->getInstance<intern::signal::RegisterSound>()->dispatch(e);
        else
            injector_->getInstance<intern::signal::RegisterChildSoundCollection>()->dispatch(e);
    };
    for (auto it = more.rbegin(); it != more.rend(); ++it)
        route(*it);
    route(entry);
    return *this;
}

// Follows the order, null handling and routing of manageSoundVO(), with the mute signals in place
// of the sound ones.
KORVAManager& KORVAManager::manageMuteVO(std::shared_ptr<VO::MuteVO> entry,
                                         std::vector<std::shared_ptr<VO::MuteVO>> more) {
    if (!entry) {
        logger_->debug("MuteVO is Null");
        return *this;
    }
    if (!soundModel_)
        return *this;
    auto route = [this](const std::shared_ptr<VO::MuteVO>& e) {
        if (!e)
            return;
        const auto& component = e->component();
        if (!component || component->empty() || *component == korvaName())
            injector_->getInstance<intern::signal::RegisterMute>()->dispatch(e);
        else
            injector_->getInstance<intern::signal::RegisterChildMuteCollection>()->dispatch(e);
    };
    for (auto it = more.rbegin(); it != more.rend(); ++it)
        route(*it);
    route(entry);
    return *this;
}

void KORVAManager::addChild(const std::shared_ptr<KORVAManager>& child, bool clearChildCollection) {
    if (!child || !soundModel_)
        return;
    // An empty component means the manager itself, so entries could not be addressed to a nameless
    // child. A child that has already ended also reports an empty name and is refused.
    if (child->korvaName().empty()) {
        logger_->error("child soundManager has no Name: {0}", {child->korvaName()});
        return;
    }
    injector_->getInstance<intern::signal::AddChildKORVA>()->dispatch(child, clearChildCollection);
}

const std::string& KORVAManager::korvaName() const {
    // Static because a reference is returned, which must stay valid when there is no model to own
    // the name.
    static const std::string none;
    return soundModel_ ? soundModel_->korvaName() : none;
}

void KORVAManager::setKorvaName(std::string name) {
    if (soundModel_)
        soundModel_->setKorvaName(std::move(name));
}

void KORVAManager::addParentStopPlayingSoundSignal(
    std::shared_ptr<signal::StopPlayingSoundSignal> stop) {
    if (!stop || !soundModel_)
        return;
    inTree_ = true;
    // Mapped before the next line moves the pointer away.
    injector_->mapValue(stop);
    soundModel_->setStopPlayingSoundsSignal(std::move(stop));
}

// The completion signal is returned even when an empty URL or an ended manager means that no load
// is started.
platform::signals::Signal<>& KORVAManager::loadConfigFromUrl(const std::string& url) {
    if (!url.empty() && soundModel_)
        injector_->getInstance<intern::signal::LoadConfig>()->dispatch(url);
    return configLoadingComplete();
}

void KORVAManager::addConfig(std::shared_ptr<const nlohmann::ordered_json> config) {
    if (!soundModel_)
        return;
    injector_->getInstance<intern::signal::ConfigLoaded>()->dispatch(std::move(config));
}

void KORVAManager::activateSound(const std::string& id, const VO::Clip& clip) {
    if (soundModel_)
        soundModel_->addSoundToSoundVOByID(id, clip);
}

std::shared_ptr<VO::SoundVO> KORVAManager::getSoundVOfromID(const std::string& id) const {
    if (!soundModel_)
        return nullptr;
    const auto& entries = soundModel_->registeredSoundsByID();
    // Uses find so that asking for an unknown id adds no entry to the collection.
    auto it = entries.find(id);
    return it == entries.end() ? nullptr : it->second;
}

platform::signals::Signal<>& KORVAManager::configLoadingComplete() {
    // One signal shared by all ended managers, so callers can still connect to a valid reference;
    // nothing here dispatches it.
    static platform::signals::Signal<> ended;
    return soundModel_ ? soundModel_->configLoaded() : ended;
}

void KORVAManager::addParentVolumeManagerSignal(
    std::shared_ptr<signal::VolumeManagerSignal> volume) {
    if (!volume || !soundModel_)
        return;
    // A replaced signal loses all its listeners, so the old one no longer drives the volume.
    // Passing the current signal again leaves its listeners alone.
    if (volumeManager_ && volumeManager_ != volume)
        volumeManager_->removeAll();
    volumeManager_ = volume;
    injector_->mapValue(volume);
    soundModel_->registerVolumeManagerListener(std::move(volume));
}

void KORVAManager::adjustVolume(const platform::audio::SoundTransform& transform) {
    if (auto volume = volumeManagersignal())
        volume->dispatch(transform);
}

// Fetched from the injector on first use unless a parent has supplied one, then kept. It can be
// null if the manager ended before either happened, hence the test in adjustVolume().
std::shared_ptr<signal::VolumeManagerSignal> KORVAManager::volumeManagersignal() {
    if (!volumeManager_ && soundModel_)
        volumeManager_ = injector_->getInstance<signal::VolumeManagerSignal>();
    return volumeManager_;
}

platform::audio::SoundTransform KORVAManager::soundTransform() const {
    return soundModel_ ? soundModel_->soundTransform() : platform::audio::SoundTransform{};
}

void KORVAManager::stopAllSounds() {
    if (soundModel_)
        soundModel_->stopAllSounds();
}

// Ending the context runs the callback that clears soundModel_. The other methods test that
// pointer before they use injector_, which is why it can be released here, and a second call
// changes nothing.
void KORVAManager::destroy() {
    if (context_ && !context_->destroyed())
        context_->destroy();
    injector_.reset();
}

}  // namespace kx7::tools::sound::api
