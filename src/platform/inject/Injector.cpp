/*
 * Answers requests for an object by type and name. getInstance() tries this injector's scoped
 * values, then resolve() looks through its mappings and goes up the ancestors, trying scoped
 * values before mappings in each; fallback providers are asked only when the whole chain has no
 * answer. provide() turns the mapping found into an object, building it if need be. lookups_
 * remembers raw Mapping pointers, so each change to mappings_ must come with forgetLookups().
 */
#include "platform/inject/Injector.hpp"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>

namespace platform::inject {

namespace {

// Type mappings that need each other would otherwise recurse until the stack ends.
constexpr int kMaxBuildDepth = 64;
// One count for all injectors, so a cycle that runs through a child and its parent is caught too.
int buildDepth = 0;

// Counts one nested build for as long as it lives: 64 may nest and the 65th throws. The
// constructor takes its own step back before throwing, because the destructor does not run for an
// object that was never completed.
struct DepthGuard {
    explicit DepthGuard(const TypeInfo& type) {
        if (++buildDepth > kMaxBuildDepth) {
            --buildDepth;
            throw InjectionError("Injection nests too deep while building " + type.name +
                                 "; its dependencies form a cycle");
        }
    }
    ~DepthGuard() { --buildDepth; }
};

}  // namespace

std::string cxxTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is freed here, after name has copied it.
    // Freeing null after a failure does nothing.
    std::free(demangled);
    return name;
}

std::shared_ptr<Injector> Injector::create(std::shared_ptr<Injector> parent) {
    std::shared_ptr<Injector> injector(new Injector());
    injector->parent_ = std::move(parent);
    return injector;
}

Injector::~Injector() {
    if (fallback_) {
        fallback_->destroy();
    }
}

std::shared_ptr<Injector> Injector::createChild() {
    return create(shared_from_this());
}

void Injector::setParent(std::shared_ptr<Injector> parent) {
    // Checks the new parent and everything above it before anything changes, so a refused parent
    // leaves the old one in place. A loop would make the walks up the chain endless and the
    // injectors keep each other alive.
    for (auto* p = parent.get(); p; p = p->parent_.get()) {
        if (p == this) {
            throw InjectionError("An injector cannot be its own ancestor");
        }
    }
    parent_ = std::move(parent);
}

// Type "Foo" with name "main" gives "Foo|main"; without a name it gives "Foo|".
std::string Injector::mappingId(const TypeInfo& type, std::string_view name) {
    std::string id = type.name;
    id += '|';
    id += name;
    return id;
}

void Injector::put(std::type_index type, std::string name, Kind kind, Factory factory,
                   std::shared_ptr<void> instance) {
    auto mapping = std::make_shared<Mapping>();
    mapping->kind = kind;
    mapping->factory = std::move(factory);
    mapping->instance = std::move(instance);
    forgetLookups();
    // Mapping the same type and name again replaces the old mapping, together with any singleton
    // instance it held.
    mappings_[Key{type, std::move(name)}] = std::move(mapping);
}

void Injector::mapRawValue(std::type_index type, std::shared_ptr<void> instance, std::string name) {
    put(type, std::move(name), Kind::Value, {}, std::move(instance));
}

// No instance is ever stored for a provider, so it is called again for each request.
void Injector::mapRawProvider(std::type_index type, std::function<std::shared_ptr<void>()> provider,
                              std::string name) {
    auto mapping = std::make_shared<Mapping>();
    mapping->kind = Kind::Provider;
    mapping->provider = std::move(provider);
    forgetLookups();
    mappings_[Key{type, std::move(name)}] = std::move(mapping);
}

const std::shared_ptr<void>* Injector::findInScope(std::type_index type,
                                                   std::string_view name) const {
    // One named string is kept apart from scoped_ and is tried first; an unnamed request never
    // matches it.
    if (text_ && !name.empty() && name == textName_ && sameType(type, typeid(std::string))) {
        return text_;
    }
    for (const auto& s : scoped_) {
        if (sameType(s.type, type) && s.name == name) {
            return s.value;
        }
    }
    return nullptr;
}

void Injector::mapSingleton(const TypeInfo& type, std::string name) {
    if (!type.make) {
        throw InjectionError("Cannot map " + type.name +
                             " as a singleton: the injector cannot build it");
    }
    // Nothing is built yet: the instance stays null until the first request reaches provide().
    put(type.key, std::move(name), Kind::Singleton, type.make, nullptr);
}

Injector::Mapping* Injector::findMapping(std::type_index type, std::string_view name) const {
    auto it = mappings_.find(std::pair<std::type_index, std::string_view>(type, name));
    Mapping* found = it == mappings_.end() ? nullptr : it->second.get();
    // Only unnamed requests are remembered. A miss is stored too, as null, so adding a mapping has
    // to clear the lookups just as removing one does.
    if (name.empty()) {
        // The newer in the first place; the older of the two goes.
        Lookup* set = &lookups_[lookupSet(type) * kWays];
        set[1] = set[0];
        set[0] = Lookup{typeAddress(type), found};
    }
    return found;
}

// Builds nothing and does not ask fallback providers, so false does not mean that getInstance()
// would throw.
bool Injector::satisfies(std::type_index type, std::string_view name) const {
    for (const Injector* in = this; in; in = in->up()) {
        if (in->findScoped(type, name) || in->find(type, name)) {
            return true;
        }
    }
    return false;
}

bool Injector::unmap(std::type_index type, std::string_view name) {
    auto it = mappings_.find(std::pair<std::type_index, std::string_view>(type, name));
    if (it == mappings_.end()) {
        return false;
    }
    forgetLookups();
    mappings_.erase(it);
    return true;
}

void Injector::unmapAll() {
    // Moved out first: destroying an instance may call back into this injector.
    auto mappings = std::move(mappings_);
    mappings_.clear();
    forgetLookups();
    auto scoped = std::move(scoped_);
    scoped_.clear();
    values_ = {};
    text_ = nullptr;
    auto fallback = std::move(fallback_);
    // Cleared before destroy() is called, so the injector's destructor does not destroy the
    // provider a second time.
    fallback_.reset();
    if (fallback) {
        fallback->destroy();
    }
    mappings.clear();
}

void Injector::setFallbackProvider(std::shared_ptr<FallbackProvider> provider) {
    // Installing the same provider again must not destroy it.
    if (fallback_ && fallback_ != provider) {
        fallback_->destroy();
    }
    fallback_ = std::move(provider);
}

std::shared_ptr<void> Injector::getInstance(const TypeInfo& type, std::string_view name) {
    if (const auto* value = findScoped(type.key, name)) {
        return *value;
    }
    return resolve(type, name);
}

std::shared_ptr<void> Injector::resolve(const TypeInfo& type, std::string_view name) {
    // The caller has asked this injector's scoped values; the ancestors' are asked here.
    for (Injector* in = this;;) {
        if (auto* mapping = in->find(type.key, name)) {
            // A value, or a singleton already built: most requests, answered here.
            if (mapping->instance &&
                (mapping->kind == Kind::Value || mapping->kind == Kind::Singleton)) {
                return mapping->instance;
            }
            // Runs on the injector that owns the mapping, so an object mapped in a parent gets its
            // dependencies from the parent and up, not from the child that asked.
            return in->provide(*mapping, type, name);
        }
        in = in->up();
        if (!in) {
            return fallBack(type, name);
        }
        if (const auto* value = in->findScoped(type.key, name)) {
            return *value;
        }
    }
}

std::shared_ptr<void> Injector::fallBack(const TypeInfo& type, std::string_view name) {
    // Starts again from the injector that was asked, so the nearest willing provider answers. Its
    // result is returned as it is, even when null.
    for (Injector* in = this; in; in = in->up()) {
        // Held here: the provider may replace itself while it answers.
        if (auto provider = in->fallback_) {
            if (provider->prepareNextRequest(mappingId(type, name))) {
                return provider->apply(type, *in, InjectionRequest{std::string(name)});
            }
        }
    }
    throw InjectionError("No mapping for " + mappingId(type, name) +
                         ": map it, or give the injector a fallback provider that answers it");
}

std::shared_ptr<void> Injector::provide(Mapping& found, const TypeInfo& type,
                                        std::string_view name) {
    switch (found.kind) {
        case Kind::Value:
            return found.instance;
        case Kind::Provider:
            // May be null, for example when the provider locks a weak pointer whose object is
            // gone.
            return found.provider();
        case Kind::Type: {
            DepthGuard guard(type);
            // Held while it builds: the factory may replace its own mapping.
            const auto mapping =
                mappings_.find(std::pair<std::type_index, std::string_view>(type.key, name))
                    ->second;
            // The result is not stored, so each request gets whatever a new call of the factory
            // returns.
            return mapping->factory(*this);
        }
        case Kind::Singleton: {
            if (found.instance) {
                return found.instance;
            }
            // When A needs B and B needs A, building A builds B, which asks for A again and finds
            // this flag set. Without it the two would recurse until DepthGuard stops them with a
            // less exact message.
            if (found.creating) {
                throw InjectionError("Circular dependency: " + mappingId(type, name) +
                                     " is asked for while it is being built");
            }
            DepthGuard guard(type);
            // Held while it builds: the factory may replace its own mapping.
            const auto mapping =
                mappings_.find(std::pair<std::type_index, std::string_view>(type.key, name))
                    ->second;
            mapping->creating = true;
            try {
                mapping->instance = mapping->factory(*this);
            } catch (...) {
                // Lets a later request try again after a failed build; instance is still null.
                mapping->creating = false;
                throw;
            }
            mapping->creating = false;
            // Read from the held mapping, so the caller gets the object just built even if the
            // factory replaced the mapping meanwhile.
            return mapping->instance;
        }
    }
    return nullptr;
}

}  // namespace platform::inject
