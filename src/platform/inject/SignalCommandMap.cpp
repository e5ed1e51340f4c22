#include "platform/inject/SignalCommandMap.hpp"

#include <algorithm>

namespace platform::inject {

class SignalCommandMap::Trigger : public signals::DispatchHook {
  public:
    Trigger(std::weak_ptr<Injector> injector, std::shared_ptr<signals::SignalBase> signal,
            std::shared_ptr<const ExecuteObserver> observer)
        : injector_(std::move(injector)),
          signal_(std::move(signal)),
          observer_(std::move(observer)) {}
    ~Trigger() override { signal_->removeDispatchHook(this); }

    void put(const std::shared_ptr<detail::CommandMapping>& mapping) {
        for (auto& m : mappings_) {
            if (m->command == mapping->command) {
                m->removed = true;
                m = mapping;
                return;
            }
        }
        mappings_.push_back(mapping);
    }

    bool remove(std::type_index command) {
        auto it = std::find_if(mappings_.begin(), mappings_.end(),
                               [&](const auto& m) { return m->command == command; });
        if (it == mappings_.end()) {
            return false;
        }
        (*it)->removed = true;
        mappings_.erase(it);
        return true;
    }

    const detail::CommandMapping* find(std::type_index command) const {
        for (const auto& m : mappings_) {
            if (m->command == command) {
                return m.get();
            }
        }
        return nullptr;
    }

    bool empty() const { return mappings_.empty(); }
    // A dispatch running now skips what is cleared.
    void clear() {
        for (auto& m : mappings_) {
            m->removed = true;
        }
        mappings_.clear();
    }
    signals::SignalBase& signal() { return *signal_; }

    void beforeListeners(signals::SignalBase& signal, signals::Payload payload) override {
        auto injector = injector_.lock();
        if (!injector) {
            return;
        }
        if (!triggerName_) {
            triggerName_ = std::make_shared<std::string>(signal.qualifiedName());
        }
        // A copy: commands may map and unmap while they run.
        const auto mappings = mappings_;
        for (const auto& mapping : mappings) {
            if (mapping->removed) {
                continue;
            }
            auto scope = injector->createChild();
            for (const auto& value : payload) {
                scope->mapRawValue(value.type, value.value);
            }
            scope->mapRawValue(typeid(std::string), triggerName_, "trigger");
            if (!mapping->approved(*scope)) {
                continue;
            }
            if (mapping->once) {
                remove(mapping->command);
            }
            auto command = mapping->make(*scope);
            if (!mapping->hooks.empty()) {
                // Hooks may ask for the command by its class.
                Command& ref = *command;
                scope->mapRawValue(typeid(ref),
                                   std::shared_ptr<void>(command, dynamic_cast<void*>(&ref)));
                mapping->runHooks(*scope);
            }
            if (*observer_) {
                (*observer_)(*command);
            }
            command->execute();
        }
    }

  private:
    std::weak_ptr<Injector> injector_;
    std::shared_ptr<signals::SignalBase> signal_;
    std::vector<std::shared_ptr<detail::CommandMapping>> mappings_;
    std::shared_ptr<std::string> triggerName_;
    std::shared_ptr<const ExecuteObserver> observer_;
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

bool SignalCommandMap::removeMapping(std::type_index signal, std::type_index command) {
    auto it = triggers_.find(signal);
    if (it == triggers_.end() || !it->second->remove(command)) {
        return false;
    }
    if (it->second->empty()) {
        triggers_.erase(it);
    }
    return true;
}

void SignalCommandMap::removeTrigger(std::type_index signal) {
    auto it = triggers_.find(signal);
    if (it != triggers_.end()) {
        it->second->clear();
        triggers_.erase(it);
    }
}

void SignalCommandMap::unmapAll() {
    auto triggers = std::move(triggers_);
    triggers_.clear();
    for (auto& [type, trigger] : triggers) {
        trigger->clear();
    }
}

const detail::CommandMapping* SignalCommandMap::findMapping(std::type_index signal,
                                                            std::type_index command) const {
    auto it = triggers_.find(signal);
    return it == triggers_.end() ? nullptr : it->second->find(command);
}

}  // namespace platform::inject
