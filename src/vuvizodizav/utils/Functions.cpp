/*
 * Small text helpers for readable type names and zero-padded numbers.
 */
#include "vuvizodizav/utils/Functions.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vuvizodizav::utils {

std::string demangle(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free. When it fails,
    // the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
}

std::string className(std::string_view qualifiedName) {
    auto last = qualifiedName.rfind("::");
    if (last == std::string_view::npos)
        return std::string(qualifiedName);
    return std::string(qualifiedName.substr(last + 2));
}

std::string zeroFill(std::int64_t number, int digits) {
    std::string text = std::to_string(number);
    // Text that is long enough stays whole: 7 with 2 digits gives "07", 123 gives "123".
    while (int(text.size()) < digits)
        text.insert(text.begin(), '0');
    return text;
}

}  // namespace vuvizodizav::utils
