#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace vuvizodizav::utils {

// The readable form of a compiler type name ("vuvizodizav::ui::Menu").
std::string demangle(const std::type_info& type);

// The class name without its namespaces: everything up to and including the last "::" goes.
std::string className(std::string_view qualifiedName);
// The bare name of the object's dynamic class.
template <class T>
requires(!std::is_convertible_v<const T&, std::string_view>) std::string
    className(const T& object) {
    return className(std::string_view(demangle(typeid(object))));
}

// The number of keys a map, set or other container enumerates.
template <class Keyed>
std::size_t countKeys(const Keyed& keyed) {
    return static_cast<std::size_t>(std::distance(std::begin(keyed), std::end(keyed)));
}

// The integer's decimal text, with "0" put in front until it has at least digits characters.
std::string zeroFill(std::int64_t number, int digits);

}  // namespace vuvizodizav::utils
