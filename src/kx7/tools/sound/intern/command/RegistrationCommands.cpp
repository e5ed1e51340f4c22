/*
 * Carries entries from a configuration to the place where they take effect. A loaded configuration
 * is read entry by entry: the manager's own entries are bound to signals in the host's context and
 * recorded in the manager's model, the others are held under their component's name. A child that
 * joins later is given the entries held for its name, so these must be held before it joins.
 * Loading from a URL only starts the fetch and keeps the loader alive until it is done.
 */
#include "kx7/tools/sound/intern/command/RegistrationCommands.hpp"

#include "kx7/tools/sound/api/signal/KorvaApiSignals.hpp"
#include "kx7/tools/sound/intern/command/PlaybackCommands.hpp"
#include "kx7/tools/sound/intern/config/KorvaConfigReader.hpp"
#include "kx7/tools/sound/intern/model/SoundModel.hpp"
#include "kx7/tools/sound/intern/service/LoaderService.hpp"
#include "kx7/tools/sound/intern/signal/KorvaSignals.hpp"
#include "platform/core/Scheduler.hpp"
#include "platform/inject/Context.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/Logger.hpp"
#include "platform/inject/SignalCommandMap.hpp"

namespace kx7::tools::sound::intern::command {

namespace {

// Empty parts are dropped, but spaces stay part of a name: "A, B" gives "A" and " B", and the
// second is looked up with its space.
std::vector<std::string> splitNames(const std::string& names) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        if (comma > start)
            out.push_back(names.substr(start, comma - start));
        start = comma + 1;
    }
    return out;
}

// Binds each named signal class of the host's context to C; register records each bound name.
template <class C, class Register>
void bind(platform::inject::Injector& in, const std::string& names, Register record) {
    // Two contexts are at work: the command is mapped in the host's map, where the host's signals
    // are, while the entry is recorded in this manager's own model.
    auto own = in.getInstance<platform::inject::Injector>();
    auto host = own->parent();
    auto logger = in.getInstance<platform::inject::Logger>();
    auto domain = in.getInstance<api::ClassDomain>();
    auto model = in.getInstance<model::SoundModel>();
    if (!host)
        throw platform::inject::InjectionError("the sound manager's context has no host context");
    auto map = host->getInstance<platform::inject::SignalCommandMap>();
    for (const std::string& name : splitNames(names)) {
        // A name that is unknown or no signal costs only itself: it is logged and the remaining
        // names are still bound.
        const auto* entry = domain && *domain ? (*domain)(name) : nullptr;
        if (!entry) {
            logger->warn("Definition of Class: [{0}] was not found.", {name});
            continue;
        }
        if (!entry->isSignal) {
            logger->warn("Class [{0}] is not a signal: nothing is bound to it.", {name});
            continue;
        }
        map->mapRegistered(*entry, name).toCommand<C>();
        // The pair of signal type and command type is the model's record of what this manager has
        // bound in its host, so each mapping made here needs one.
        model->addBinding(entry->type, typeid(C));
        record(*model, name);
    }
}

}  // namespace

RegisterSoundCommand::RegisterSoundCommand(platform::inject::Injector& in)
    : in_(in), entry_(in.getInstance<api::VO::SoundVO>()) {}

void RegisterSoundCommand::execute() {
    auto entry = entry_;
    // An entry naming two signals is registered twice, once under each name, as the same object.
    // The entry can be captured by reference because bind calls the lambda before it returns.
    bind<PlaySoundCommand>(
        in_, entry->signalClassName(),
        [&](model::SoundModel& m, const std::string& name) { m.registerSound(entry, name); });
}

RegisterMuteCommand::RegisterMuteCommand(platform::inject::Injector& in)
    : in_(in), entry_(in.getInstance<api::VO::MuteVO>()) {}

// Takes the same path as a sound, but with MuteSoundCommand as the bound command.
void RegisterMuteCommand::execute() {
    auto entry = entry_;
    bind<MuteSoundCommand>(
        in_, entry->signalClassName(),
        [&](model::SoundModel& m, const std::string& name) { m.registerMute(entry, name); });
}

RegisterChildSoundCollectionCommand::RegisterChildSoundCollectionCommand(
    platform::inject::Injector& in)
    : model_(in.getInstance<model::SoundModel>()), entry_(in.getInstance<api::VO::SoundVO>()) {}

void RegisterChildSoundCollectionCommand::execute() {
    const std::string name = entry_->component().value_or("");
    auto& collections = model_->childSoundCollection();
    // A new name yields a null pointer here, so the first entry creates the collection and later
    // ones join it in order. An entry without a component would land under the empty name, which
    // no child can claim, since a join without a name is refused.
    auto& collection = collections[name];
    if (!collection)
        collection = std::make_shared<api::VO::ChildSoundCollectionVO>(name);
    collection->registerSound(entry_);
}

RegisterChildMuteCollectionCommand::RegisterChildMuteCollectionCommand(
    platform::inject::Injector& in)
    : model_(in.getInstance<model::SoundModel>()), entry_(in.getInstance<api::VO::MuteVO>()) {}

// Stops are held in a map of their own, so a name may have sounds and no stops, or the reverse.
void RegisterChildMuteCollectionCommand::execute() {
    const std::string name = entry_->component().value_or("");
    auto& collections = model_->childMutesCollection();
    auto& collection = collections[name];
    if (!collection)
        collection = std::make_shared<api::VO::ChildMuteCollectionVO>(name);
    collection->registerMute(entry_);
}

AddChildKORVACommand::AddChildKORVACommand(platform::inject::Injector& in)
    : in_(in), child_(in.getInstance<api::KORVAManager>()), clear_(*in.getInstance<bool>()) {}

void AddChildKORVACommand::execute() {
    auto logger = in_.getInstance<platform::inject::Logger>();
    auto model = in_.getInstance<model::SoundModel>();
    // The checks down to the lookup of the held sounds come before the first call that changes the
    // child, so a refused child is left as it was.
    const std::string name = child_ ? child_->korvaName() : std::string();
    if (name.empty()) {
        logger->error("Child KORVA has no name");
        return;
    }
    // A second join would drop the listeners of the tree's volume signal, the parent's own.
    if (child_->inTree()) {
        logger->error("child soundManager is in a tree already: {0}", {name});
        return;
    }
    if (child_->context() == in_.getInstance<platform::inject::Context>()) {
        logger->error("a soundManager cannot be its own child: {0}", {name});
        return;
    }
    // Held sounds decide whether a child may join: a name for which only stops are held is
    // refused.
    auto sounds = model->childSoundCollection().find(name);
    if (sounds == model->childSoundCollection().end()) {
        logger->error("ChildCollectionVO for child KORVA does not exist");
        return;
    }
    child_->addParentStopPlayingSoundSignal(in_.getInstance<api::signal::StopPlayingSoundSignal>());
    // The loop runs over a copy, so it does not depend on the collection staying unchanged while
    // the child registers its entries.
    const auto soundEntries = sounds->second->vector();
    for (const auto& entry : soundEntries)
        child_->manageSoundVO(entry);
    // Stops are optional: a child with none held still joins.
    auto mutes = model->childMutesCollection().find(name);
    if (mutes != model->childMutesCollection().end()) {
        const auto muteEntries = mutes->second->vector();
        for (const auto& entry : muteEntries)
            child_->manageMuteVO(entry);
    }
    child_->addParentVolumeManagerSignal(in_.getInstance<api::signal::VolumeManagerSignal>());
    // After clearing, another child of this name is refused until new sounds are held for it.
    // Without clearing, it would be given the same entry objects as the first.
    if (clear_) {
        model->childSoundCollection().erase(name);
        model->childMutesCollection().erase(name);
    }
}

ConfigLoadedCommand::ConfigLoadedCommand(platform::inject::Injector& in)
    : in_(in), config_(in.getInstance<nlohmann::ordered_json>()) {}

void ConfigLoadedCommand::execute() {
    if (!config_)
        return;
    auto model = in_.getInstance<model::SoundModel>();
    auto registerSound = in_.getInstance<signal::RegisterSound>();
    auto registerChildSound = in_.getInstance<signal::RegisterChildSoundCollection>();
    auto registerMute = in_.getInstance<signal::RegisterMute>();
    auto registerChildMute = in_.getInstance<signal::RegisterChildMuteCollection>();
    // In a manager named "main", entries for "main" or for no component are registered here, and
    // one for "bonus" is held for the child "bonus". The name is read as the entries arrive, so it
    // must be set before the configuration is read.
    auto own = [&](const std::optional<std::string>& component) {
        return !component || component->empty() || *component == model->korvaName();
    };
    // Entries are dispatched while the reader is still working. If it throws, those already
    // dispatched stay and the completion signal below is not sent.
    config::KorvaConfigReader::read(
        *config_,
        [&](std::shared_ptr<api::VO::SoundVO> entry) {
            if (own(entry->component()))
                registerSound->dispatch(entry);
            else
                registerChildSound->dispatch(entry);
        },
        [&](std::shared_ptr<api::VO::MuteVO> entry) {
            if (own(entry->component()))
                registerMute->dispatch(entry);
            else
                registerChildMute->dispatch(entry);
        });
    // Once every entry is bound or held.
    model->configLoaded().dispatch();
}

LoadConfigCommand::LoadConfigCommand(platform::inject::Injector& in)
    : in_(in), url_(*in.getInstance<std::string>()) {}

void LoadConfigCommand::execute() {
    auto loader = in_.getInstance<service::ILoaderService>();
    // A completion signal already set on the loader is kept.
    if (!loader->configLoaded())
        loader->setConfigLoaded(in_.getInstance<signal::ConfigLoaded>());
    // Kept by the sound context until the load has ended.
    auto context = in_.getInstance<platform::inject::Context>();
    // Serves only as the name under which the context releases the loader. It is taken from the
    // same pointer that is detained below, since the address seen through the concrete type could
    // differ.
    const void* key = loader.get();
    if (auto concrete = std::dynamic_pointer_cast<service::LoaderService>(loader)) {
        // The callback is stored in the loader, which the context holds, so strong pointers here
        // would form a cycle that keeps them alive if the load never ended.
        std::weak_ptr<platform::inject::Context> weakContext = context;
        std::weak_ptr<service::LoaderService> weakLoader = concrete;
        concrete->onDone = [weakContext, weakLoader, key] {
            // The callback belongs to the loader, so dropping the last reference in release would
            // destroy it while it runs. Handing a reference to the scheduler first lets the loader
            // outlive this call.
            if (auto held = weakLoader.lock())
                platform::core::Timebase::scheduler().releaseLater(held);
            if (auto c = weakContext.lock())
                c->release(key);
        };
    }
    // The loader is detained and its callback set before the load starts, so even a load that ends
    // at once finds something to release.
    context->detain(std::static_pointer_cast<void>(loader));
    loader->loadConfigFromUrl(url_);
}

}  // namespace kx7::tools::sound::intern::command
