#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.hpp"
#include "platform/inject/FallbackProvider.hpp"
#include "platform/inject/InjectionError.hpp"
#include "platform/inject/TypeInfo.hpp"
#include "platform/signals/Signal.hpp"

namespace platform::inject {

// Holds mappings from (type, name) to instances. A request it cannot answer goes to the parent
// injector, then to the fallback providers on the way up; with no answer it throws.
class Injector : public std::enable_shared_from_this<Injector> {
  public:
    static std::shared_ptr<Injector> create(std::shared_ptr<Injector> parent = nullptr);
    ~Injector();
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    std::shared_ptr<Injector> createChild();
    std::shared_ptr<Injector> parent() const {
        Injector* lent = lentParent();
        return parent_ || !lent ? parent_ : lent->shared_from_this();
    }
    void setParent(std::shared_ptr<Injector> parent);

    // A later mapping of the same type and name replaces the earlier one.
    // T, built on its first request and kept.
    template <class T>
    void mapSingleton(std::string name = {}) {
        mapSingletonOf<T, T>(std::move(name));
    }
    // Requests for I get the one instance of T.
    template <class I, class T>
    void mapSingletonOf(std::string name = {}) {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>);
        put(typeid(I), std::move(name), Kind::Singleton, factoryOf<I, T>(), nullptr);
    }
    // Requests for I get a new T each time.
    template <class I, class T = I>
    void mapType(std::string name = {}) {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>);
        put(typeid(I), std::move(name), Kind::Type, factoryOf<I, T>(), nullptr);
    }
    template <class T>
    void mapValue(std::shared_ptr<T> value, std::string name = {}) {
        put(typeid(T), std::move(name), Kind::Value, {},
            std::static_pointer_cast<void>(std::const_pointer_cast<std::remove_const_t<T>>(value)));
    }

    template <class T>
    std::shared_ptr<T> getInstance(std::string_view name = {}) {
        // A command asks its scope first, most often for a dispatched value: answered here.
        if (const auto* value = findScoped(typeid(T), name)) {
            return std::static_pointer_cast<T>(*value);
        }
        return std::static_pointer_cast<T>(resolve(typeInfo<T>(), name));
    }
    // The instance when some mapping or provider answers, else a new T built with its
    // injections (not mapped).
    template <class T>
    std::shared_ptr<T> getOrCreate(std::string_view name = {}) {
        if (satisfies<T>(name)) {
            return getInstance<T>(name);
        }
        return construct<T>(*this);
    }
    // Builds a T with its injections, whatever is mapped.
    template <class T>
    std::shared_ptr<T> instantiate() {
        return construct<T>(*this);
    }

    // A mapping in this injector.
    template <class T>
    bool hasMapping(std::string_view name = {}) const {
        return findScoped(typeid(T), name) || find(typeid(T), name) != nullptr;
    }
    // A mapping here or in an ancestor.
    template <class T>
    bool satisfies(std::string_view name = {}) const {
        return satisfies(typeid(T), name);
    }
    bool satisfies(std::type_index type, std::string_view name) const;
    // False when there was nothing to unmap.
    template <class T>
    bool unmap(std::string_view name = {}) {
        return unmap(typeid(T), name);
    }
    bool unmap(std::type_index type, std::string_view name);
    // Drops every mapping and the fallback provider.
    void unmapAll();

    // The untyped forms, for fallback providers.
    void mapSingleton(const TypeInfo& type, std::string name);
    std::shared_ptr<void> getInstance(const TypeInfo& type, std::string_view name);

    void setFallbackProvider(std::shared_ptr<FallbackProvider> provider);
    std::shared_ptr<FallbackProvider> fallbackProvider() const { return fallback_; }

    // "type|name", the form fallback providers are given.
    static std::string mappingId(const TypeInfo& type, std::string_view name);

    // Internal to the framework: instance must point to an object of type.
    void mapRawValue(std::type_index type, std::shared_ptr<void> instance, std::string name = {});
    void mapRawProvider(std::type_index type, std::function<std::shared_ptr<void>()> provider,
                        std::string name = {});
    // Values of one command run, answered before the mappings and dropped by clearScoped();
    // they take no map nodes, so a run allocates nothing for them. name must outlive them.
    // value and name must outlive the run. During the run the scope asks parent, which it
    // does not own: a kept scope holds no context alive.
    void mapScoped(std::type_index type, const std::shared_ptr<void>& value,
                   std::string_view name = {}) {
        scoped_.push_back(Scoped{type, name, &value});
    }
    // Would keep the address of a temporary.
    template <class T>
    void mapScoped(std::type_index, const std::shared_ptr<T>&, std::string_view = {}) = delete;
    // values (a dispatch's payload, unnamed) are read in place for the run, before the other
    // scoped values; text, if given, is a std::string under textName (the run's trigger).
    // parentLife watches parent and must outlive the run: a command may let the parent go, and
    // the scope then answers as one without a parent.
    void beginScope(Injector& parent, const core::LifetimeWatch& parentLife,
                    signals::Payload values = {}, const std::shared_ptr<void>* text = nullptr,
                    std::string_view textName = {}) {
        lent_ = &parent;
        lentLife_ = &parentLife;
        values_ = values;
        text_ = text;
        textName_ = textName;
    }
    void endScope() {
        scoped_.clear();
        values_ = {};
        text_ = nullptr;
        lent_ = nullptr;
        lentLife_ = nullptr;
    }

  private:
    Injector() = default;
    enum class Kind { Singleton, Type, Value, Provider };
    using Factory = std::function<std::shared_ptr<void>(Injector&)>;
    struct Mapping {
        Kind kind;
        Factory factory;
        std::shared_ptr<void> instance;
        std::function<std::shared_ptr<void>()> provider;
        bool creating = false;
    };
    struct Less {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return !sameType(a.first, b.first)
                       ? TypeOrder{}(a.first, b.first)
                       : std::string_view(a.second) < std::string_view(b.second);
        }
    };
    using Key = std::pair<std::type_index, std::string>;

    template <class I, class T>
    static Factory factoryOf() {
        static_assert(isBuildable<T>,
                      "the mapped class must be concrete and take Injector& or "
                      "nothing in its constructor");
        return [](Injector& in) -> std::shared_ptr<void> {
            std::shared_ptr<I> object = construct<T>(in);
            return std::static_pointer_cast<void>(object);
        };
    }

    void put(std::type_index type, std::string name, Kind kind, Factory factory,
             std::shared_ptr<void> instance);
    Mapping* find(std::type_index type, std::string_view name) const {
        if (mappings_.empty()) {
            return nullptr;  // a command's scope, asked on every request of the command
        }
        if (name.empty()) {
            const Lookup* set = &lookups_[lookupSet(type) * kWays];
            const void* key = typeAddress(type);
            if (set[0].type == key) {
                return set[0].mapping;
            }
            if (set[1].type == key) {
                return set[1].mapping;
            }
        }
        return findMapping(type, name);
    }
    // The walk down the tree; fills the lookup of an unnamed request.
    Mapping* findMapping(std::type_index type, std::string_view name) const;
    static std::size_t lookupSet(std::type_index type) {
        // Each type has one type_info: its address is the key.
        const auto key = reinterpret_cast<std::uintptr_t>(typeAddress(type));
        static_assert(kLookups / kWays == 32);
        return (key * 0x9E3779B97F4A7C15ull) >> 59;
    }
    void forgetLookups() const { lookups_.fill({}); }
    Injector* lentParent() const { return lent_ && lentLife_->alive() ? lent_ : nullptr; }
    Injector* up() const { return parent_ ? parent_.get() : lentParent(); }
    // Inline, as find(): every request asks each injector on its way up, and most have no
    // scope.
    const std::shared_ptr<void>* findScoped(std::type_index type, std::string_view name) const {
        if (name.empty()) {
            for (const auto& v : values_) {
                if (sameType(v.type, type)) {
                    return &v.value;
                }
            }
        }
        // The run's text is named, so an unnamed request skips it.
        return (!text_ || name.empty()) && scoped_.empty() ? nullptr : findInScope(type, name);
    }
    // The run's text and scoped values.
    const std::shared_ptr<void>* findInScope(std::type_index type, std::string_view name) const;
    // The answer to a request whose scoped values in this injector were asked and had none.
    std::shared_ptr<void> resolve(const TypeInfo& type, std::string_view name);
    // What no mapping answers: the fallback providers on the way up, else an error. Apart from
    // resolve(), which every request runs.
    [[gnu::noinline, gnu::cold]] std::shared_ptr<void> fallBack(const TypeInfo& type,
                                                                std::string_view name);
    std::shared_ptr<void> provide(Mapping& mapping, const TypeInfo& type, std::string_view name);

    std::shared_ptr<Injector> parent_;
    std::map<Key, std::shared_ptr<Mapping>, Less> mappings_;
    // What unnamed requests found in mappings_ (none included), by type: a command asks for
    // its few dependencies on every run, and a walk down the tree per request is most of its
    // cost. Two places per set: two of the few types a command asks for may share a set, and
    // with one place they would push each other out on every run. Emptied whenever mappings_
    // changes.
    struct Lookup {
        const void* type = nullptr;
        Mapping* mapping = nullptr;
    };
    static constexpr std::size_t kWays = 2;
    static constexpr std::size_t kLookups = 64;
    mutable std::array<Lookup, kLookups> lookups_{};
    struct Scoped {
        std::type_index type;
        std::string_view name;
        const std::shared_ptr<void>* value;
    };
    std::vector<Scoped> scoped_;
    signals::Payload values_;
    const std::shared_ptr<void>* text_ = nullptr;
    std::string_view textName_;
    Injector* lent_ = nullptr;
    const core::LifetimeWatch* lentLife_ = nullptr;
    std::shared_ptr<FallbackProvider> fallback_;
};

}  // namespace platform::inject
