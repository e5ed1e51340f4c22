#pragma once

#include <bit>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "platform/signals/Signal.hpp"

namespace platform::inject {

class Injector;

// "a::b::C" for a C++ type.
std::string cxxTypeName(const std::type_info& type);

// The program is one executable (no plugins), so each type has one type_info: its address tells
// types apart without the string compares type_index makes. A type_index is that address alone,
// read here without touching the type_info or its name (a cache miss each on a busy machine).
inline const void* typeAddress(std::type_index t) {
    static_assert(sizeof(std::type_index) == sizeof(const void*) &&
                  std::is_trivially_copyable_v<std::type_index>);
    return std::bit_cast<const void*>(t);
}
inline bool sameType(std::type_index a, std::type_index b) {
    return typeAddress(a) == typeAddress(b);
}
struct TypeOrder {
    bool operator()(std::type_index a, std::type_index b) const {
        return std::less<const void*>{}(typeAddress(a), typeAddress(b));
    }
};

namespace detail {
template <class T>
struct IsSignalTemplate : std::false_type {};
template <class... A>
struct IsSignalTemplate<signals::Signal<A...>> : std::true_type {};
}  // namespace detail

// A concrete signal class (the typed-signal base classes themselves do not count).
template <class T>
inline constexpr bool isSignalClass =
    std::is_base_of_v<signals::SignalBase, T> && !std::is_same_v<T, signals::SignalBase> &&
    !detail::IsSignalTemplate<T>::value;

// How a class is built: a class declares what it needs by taking the injector in its
// constructor and asking it for each dependency; then its postConstruct() runs, if it has one.
template <class T>
inline constexpr bool isBuildable =
    !std::is_abstract_v<T> &&
    (std::is_constructible_v<T, Injector&> || std::is_default_constructible_v<T>);

template <class T>
std::shared_ptr<T> construct(Injector& injector) {
    static_assert(isBuildable<T>,
                  "the injector can build only a concrete class taking Injector& "
                  "or nothing in its constructor");
    std::shared_ptr<T> object;
    if constexpr (std::is_constructible_v<T, Injector&>) {
        object = std::make_shared<T>(injector);
    } else {
        object = std::make_shared<T>();
    }
    if constexpr (requires { object->postConstruct(); }) {
        object->postConstruct();
    }
    return object;
}

// What a fallback provider is told about a requested type.
struct TypeInfo {
    std::type_index key;
    std::string name;
    bool isSignal = false;
    // Builds one instance with its injections, as a pointer to the type; empty when the type
    // cannot be built (abstract, or no usable constructor).
    std::function<std::shared_ptr<void>(Injector&)> make;
};

template <class T>
const TypeInfo& typeInfo() {
    static const TypeInfo info = [] {
        TypeInfo i{typeid(T), cxxTypeName(typeid(T)), isSignalClass<T>, {}};
        if constexpr (isBuildable<T>) {
            i.make = [](Injector& in) -> std::shared_ptr<void> { return construct<T>(in); };
        }
        return i;
    }();
    return info;
}

}  // namespace platform::inject
