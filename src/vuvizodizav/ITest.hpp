#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace vuvizodizav {

// Marker: only an object that implements it may clear the framework's singletons, and a model
// that implements it makes the game transport choose its test default server.
class ITest {
  public:
    virtual ~ITest() = default;
};

// Whether a source given to a class-wide destroy is marked ITest.
template <class T>
bool isTest(const T& source) {
    if constexpr (std::is_base_of_v<ITest, T>) {
        return true;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const ITest*>(&source) != nullptr;
    } else {
        return false;
    }
}

// Text form of such a source for the refusal message.
template <class T>
std::string sourceText(const T& source) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(source);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return std::to_string(source);
    } else {
        const char* mangled = typeid(source).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> plain(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return std::string("[object ") + (status == 0 && plain ? plain.get() : mangled) + "]";
    }
}

}  // namespace vuvizodizav
