#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform::core {

// Built-in classes by qualified name ("package::Class"), for code that creates objects from
// names found in configuration. Only the program's own code registers (see ClassRegistrar).
class ClassRegistry {
  public:
    using Factory = std::function<std::shared_ptr<void>()>;

    struct Entry {
        Factory factory;
        std::type_index type = typeid(void);
        bool isSignal = false;
        // The base the registrar named (the class itself unless told), and the cast of an
        // instance to it: code that knows only the name reaches the instance through that base.
        std::type_index baseType = typeid(void);
        void* (*asBase)(void*) = nullptr;
    };

    // Null for an unknown name.
    static const Entry* find(std::string_view name);
    static bool contains(std::string_view name) { return find(name) != nullptr; }
    static bool isSignal(std::string_view name);
    // A new instance; null for an unknown name.
    static std::shared_ptr<void> create(std::string_view name);
    // A new instance as T; null for an unknown name or one registered with another type.
    template <class T>
    static std::shared_ptr<T> createAs(std::string_view name) {
        const Entry* e = find(name);
        if (!e || e->type != typeid(T)) {
            return nullptr;
        }
        return std::static_pointer_cast<T>(e->factory());
    }
    // Every registered name, sorted.
    static std::vector<std::string> names();

  private:
    template <class T, class Base>
    friend class ClassRegistrar;
    // A second registration of a name is ignored (and traced): the first one stays.
    static bool add(std::string name, Entry entry);
};

// Registers T under name from a static object in T's own source file:
//   static const platform::core::ClassRegistrar<Foo> reg("pkg::Foo");
// The object file must be linked in (a static library drops unreferenced ones).
template <class T, class Base = T>
class ClassRegistrar {
    static_assert(std::is_base_of_v<Base, T>);

  public:
    explicit ClassRegistrar(std::string name, bool isSignal = false) {
        ClassRegistry::add(
            std::move(name),
            ClassRegistry::Entry{
                [] { return std::static_pointer_cast<void>(std::make_shared<T>()); }, typeid(T),
                isSignal, typeid(Base),
                [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); }});
    }
};

}  // namespace platform::core
