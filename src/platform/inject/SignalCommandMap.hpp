#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/ClassRegistry.hpp"
#include "platform/inject/Command.hpp"
#include "platform/inject/Injector.hpp"
#include "platform/inject/MappingOptions.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {

namespace detail {

struct CommandMapping : GuardsAndHooks {
    CommandMapping(std::type_index c, std::shared_ptr<Command> (*m)(Injector&))
        : command(c), make(m) {}
    std::type_index command;
    std::shared_ptr<Command> (*make)(Injector&);
    // When it was mapped: a dispatch runs only what was mapped before it began.
    std::uint64_t serial = 0;
};

template <class C>
std::shared_ptr<Command> makeCommand(Injector& in) {
    return construct<C>(in);
}

}  // namespace detail

// Runs commands on dispatches of typed signals. Mapping a signal class makes it a singleton of
// the injector unless something answers it already (a value mapping, or the parent context's
// instance); the map listens on that one instance, before its listeners.
class SignalCommandMap {
    class Trigger;

  public:
    // Hears every command of this map just before it executes.
    using ExecuteObserver = std::function<void(const Command&)>;

    explicit SignalCommandMap(std::weak_ptr<Injector> injector) : injector_(std::move(injector)) {}
    ~SignalCommandMap();
    SignalCommandMap(const SignalCommandMap&) = delete;
    SignalCommandMap& operator=(const SignalCommandMap&) = delete;

    template <class S>
    class Mapper {
      public:
        explicit Mapper(Trigger& trigger) : trigger_(trigger) {}
        // Mapping the same command again replaces the earlier mapping, in its place.
        template <class C>
        MappingOptions toCommand() {
            static_assert(std::is_base_of_v<Command, C>,
                          "a command derives from platform::inject::Command");
            static_assert(isBuildable<C>);
            auto mapping =
                std::make_shared<detail::CommandMapping>(typeid(C), &detail::makeCommand<C>);
            SignalCommandMap::put(trigger_, mapping);
            return MappingOptions(mapping);
        }

      private:
        Trigger& trigger_;
    };

    template <class S>
    Mapper<S> map() {
        static_assert(isSignalClass<S>, "map a concrete signal class");
        return Mapper<S>(triggerFor(typeInfo<S>(), [](Injector& in) {
            if (!in.satisfies<S>()) {
                in.mapSingleton<S>();
            }
            return std::static_pointer_cast<signals::SignalBase>(in.getInstance<S>());
        }));
    }

    // A signal class known only by its registry entry (a name read from configuration), which
    // must have been registered as a signal with its signal base. Throws InjectionError for any
    // other entry.
    Mapper<signals::SignalBase> mapRegistered(const core::ClassRegistry::Entry& entry,
                                              const std::string& name);

    template <class S, class C>
    bool unmap() {
        return removeMapping(typeid(S), typeid(C));
    }
    bool unmap(std::type_index signal, std::type_index command) {
        return removeMapping(signal, command);
    }
    template <class S>
    void unmapAll() {
        removeTrigger(typeid(S));
    }
    void unmapAll();

    template <class S, class C>
    bool hasMapping() const {
        return findMapping(typeid(S), typeid(C)) != nullptr;
    }

    // One observer at a time; an empty function removes it.
    void setExecuteObserver(ExecuteObserver observer) { *observer_ = std::move(observer); }

  private:
    static void put(Trigger& trigger, const std::shared_ptr<detail::CommandMapping>& mapping);
    Trigger& triggerFor(const TypeInfo& signal,
                        const std::function<std::shared_ptr<signals::SignalBase>(Injector&)>& get);
    bool removeMapping(std::type_index signal, std::type_index command);
    void removeTrigger(std::type_index signal);
    const detail::CommandMapping* findMapping(std::type_index signal,
                                              std::type_index command) const;

    std::weak_ptr<Injector> injector_;
    std::map<std::type_index, std::shared_ptr<Trigger>, TypeOrder> triggers_;
    // Shared with the triggers, which may outlive a dispatch that drops the map.
    std::shared_ptr<ExecuteObserver> observer_ = std::make_shared<ExecuteObserver>();
};

}  // namespace platform::inject
