#include "platform/inject/SignalCommandMap.hpp"

#include <algorithm>

namespace platform::inject {

class SignalCommandMap::Trigger : public signals::DispatchHook {
  public:
    Trigger(std::weak_ptr<Injector> injector, std::shared_ptr<signals::SignalBase> signal,
            std::shared_ptr<const ExecuteObserver> observer)
        : injector_(injector.lock().get()),
          injectorLife_(std::weak_ptr<const void>(injector)),
          signal_(std::move(signal)),
          observer_(std::move(observer)) {}
    ~Trigger() override { signal_->removeDispatchHook(this); }

    void put(const std::shared_ptr<detail::CommandMapping>& mapping) {
        mapping->serial = nextSerial_++;
        for (auto& m : mappings_) {
            if (!m->removed && sameType(m->command, mapping->command)) {
                m->removed = true;
                if (depth_ > 0) {
                    // A running dispatch may be inside it.
                    retired_.push_back(std::move(m));
                }
                m = mapping;
                return;
            }
        }
        mappings_.push_back(mapping);
    }

    bool remove(std::type_index command) {
        for (auto& m : mappings_) {
            if (!m->removed && sameType(m->command, command)) {
                m->removed = true;
                removedAny_ = true;
                compact();
                return true;
            }
        }
        return false;
    }

    const detail::CommandMapping* find(std::type_index command) const {
        for (const auto& m : mappings_) {
            if (!m->removed && sameType(m->command, command)) {
                return m.get();
            }
        }
        return nullptr;
    }

    bool empty() const {
        return std::all_of(mappings_.begin(), mappings_.end(),
                           [](const auto& m) { return m->removed; });
    }
    // A dispatch running now skips what is cleared.
    void clear() {
        for (auto& m : mappings_) {
            m->removed = true;
        }
        removedAny_ = true;
        compact();
    }
    signals::SignalBase& signal() { return *signal_; }

    // Dropped by its map: a dispatch running it keeps it until the dispatch ends.
    static void retire(std::shared_ptr<Trigger> trigger) {
        if (trigger->depth_ > 0) {
            trigger->self_ = trigger;
        }
    }

    void beforeListeners(signals::SignalBase& signal, signals::Payload payload) override {
        // Not held (that costs every dispatch): a command may let the context, and so the
        // injector, go; its scope then stops asking it, and no later command runs.
        if (!injectorLife_) {
            return;
        }
        if (!triggerName_) {
            triggerName_ = std::make_shared<std::string>(signal.qualifiedName());
        }
        // Mappings made while this runs wait for the next dispatch; removed ones stay in place
        // (flagged) until it ends, so the walk by index holds.
        const std::uint64_t limit = nextSerial_;
        ++depth_;
        struct Leave {
            Trigger& t;
            ~Leave() {
                if (--t.depth_ == 0) {
                    t.compact();
                    // Last: may destroy the trigger.
                    auto self = std::move(t.self_);
                }
            }
        } leave{*this};
        for (std::size_t i = 0; i < mappings_.size(); ++i) {
            // Not copied: a mapping replaced or removed meanwhile stays alive until the
            // outermost dispatch ends.
            detail::CommandMapping& mapping = *mappings_[i];
            if (mapping.removed || mapping.serial >= limit) {
                continue;
            }
            if (!injectorLife_) {
                return;
            }
            run(*injector_, mapping, payload);
        }
    }

  private:
    // One command run. Its values live in a child scope of the context, kept between runs
    // (emptied and detached) so that a run builds no injector and no map nodes; a nested run
    // while it is in use gets a scope of its own.
    [[gnu::always_inline]] void run(Injector& injector, detail::CommandMapping& mapping,
                                    signals::Payload payload) {
        std::shared_ptr<Injector> fresh;
        const bool ownsSpare = !scopeBusy_;
        if (ownsSpare) {
            if (!spare_) {
                spare_ = Injector::create();
            }
            scopeBusy_ = true;
        } else {
            fresh = Injector::create();
        }
        Injector& scope = ownsSpare ? *spare_ : *fresh;
        scope.beginScope(injector, injectorLife_, payload, &triggerName_, "trigger");
        struct Release {
            Trigger& t;
            Injector& scope;
            bool ownsSpare;
            ~Release() {
                scope.endScope();
                if (ownsSpare) {
                    t.scopeBusy_ = false;
                }
            }
        } release{*this, scope, ownsSpare};
        if (!mapping.approved(scope)) {
            return;
        }
        if (mapping.once) {
            remove(mapping.command);
        }
        auto command = mapping.make(scope);
        std::shared_ptr<void> asMapped;
        if (!mapping.hooks.empty()) {
            // Hooks may ask for the command by its class.
            Command& ref = *command;
            asMapped = std::shared_ptr<void>(command, dynamic_cast<void*>(&ref));
            scope.mapScoped(typeid(ref), asMapped);
            mapping.runHooks(scope);
        }
        if (*observer_) {
            (*observer_)(*command);
        }
        command->execute();
    }

    void compact() {
        if (depth_ == 0) {
            retired_.clear();
        }
        if (depth_ == 0 && removedAny_) {
            removedAny_ = false;
            std::erase_if(mappings_, [](const auto& m) { return m->removed; });
        }
    }

    Injector* injector_;  // valid while injectorLife_ is alive
    core::LifetimeWatch injectorLife_;
    std::shared_ptr<signals::SignalBase> signal_;
    std::vector<std::shared_ptr<detail::CommandMapping>> mappings_;
    std::vector<std::shared_ptr<detail::CommandMapping>> retired_;
    std::shared_ptr<void> triggerName_;  // a std::string
    std::uint64_t nextSerial_ = 1;
    int depth_ = 0;
    bool removedAny_ = false;
    std::shared_ptr<Injector> spare_;
    bool scopeBusy_ = false;
    std::shared_ptr<const ExecuteObserver> observer_;
    std::shared_ptr<Trigger> self_;  // set while a dispatch keeps a dropped trigger
};

SignalCommandMap::~SignalCommandMap() {
    unmapAll();
}

void SignalCommandMap::put(Trigger& trigger,
                           const std::shared_ptr<detail::CommandMapping>& mapping) {
    trigger.put(mapping);
}

SignalCommandMap::Trigger& SignalCommandMap::triggerFor(
    const TypeInfo& signal,
    const std::function<std::shared_ptr<signals::SignalBase>(Injector&)>& get) {
    auto it = triggers_.find(signal.key);
    if (it != triggers_.end()) {
        return *it->second;
    }
    auto injector = injector_.lock();
    if (!injector) {
        throw InjectionError("Cannot map " + signal.name + ": its context is destroyed");
    }
    auto instance = get(*injector);
    if (!instance) {
        throw InjectionError("Cannot map " + signal.name +
                             ": the injector gives no instance of it");
    }
    auto trigger = std::make_shared<Trigger>(injector_, instance, observer_);
    instance->addDispatchHook(trigger);
    return *triggers_.emplace(signal.key, std::move(trigger)).first->second;
}

SignalCommandMap::Mapper<signals::SignalBase> SignalCommandMap::mapRegistered(
    const core::ClassRegistry::Entry& entry, const std::string& name) {
    if (!entry.isSignal || !entry.asBase ||
        !sameType(entry.baseType, typeid(signals::SignalBase))) {
        throw InjectionError("Cannot map " + name + ": it is not registered as a signal class");
    }
    auto factory = entry.factory;
    TypeInfo type{entry.type, name, true,
                  [factory](Injector&) -> std::shared_ptr<void> { return factory(); }};
    auto asBase = entry.asBase;
    return Mapper<signals::SignalBase>(triggerFor(type, [type, asBase](Injector& in) {
        if (!in.satisfies(type.key, "")) {
            in.mapSingleton(type, "");
        }
        auto object = in.getInstance(type, "");
        return std::shared_ptr<signals::SignalBase>(
            object, static_cast<signals::SignalBase*>(asBase(object.get())));
    }));
}

bool SignalCommandMap::removeMapping(std::type_index signal, std::type_index command) {
    auto it = triggers_.find(signal);
    if (it == triggers_.end() || !it->second->remove(command)) {
        return false;
    }
    if (it->second->empty()) {
        auto trigger = std::move(it->second);
        triggers_.erase(it);
        Trigger::retire(std::move(trigger));
    }
    return true;
}

void SignalCommandMap::removeTrigger(std::type_index signal) {
    auto it = triggers_.find(signal);
    if (it != triggers_.end()) {
        auto trigger = std::move(it->second);
        triggers_.erase(it);
        trigger->clear();
        Trigger::retire(std::move(trigger));
    }
}

void SignalCommandMap::unmapAll() {
    auto triggers = std::move(triggers_);
    triggers_.clear();
    for (auto& [type, trigger] : triggers) {
        trigger->clear();
        Trigger::retire(std::move(trigger));
    }
}

const detail::CommandMapping* SignalCommandMap::findMapping(std::type_index signal,
                                                            std::type_index command) const {
    auto it = triggers_.find(signal);
    return it == triggers_.end() ? nullptr : it->second->find(command);
}

}  // namespace platform::inject
