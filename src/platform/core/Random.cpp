#include "platform/core/Random.hpp"

#include <random>

namespace platform::core {

namespace {

std::function<double()>& injected() {
    static std::function<double()> source;
    return source;
}

double fromDefault() {
    static std::mt19937_64 engine{std::random_device{}()};
    // 53 random bits over 2^53: uniform and strictly below 1 (generate_canonical may round to 1).
    return static_cast<double>(engine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace

double Random::next() {
    if (const auto& source = injected()) {
        return source();
    }
    return fromDefault();
}

void Random::setSource(std::function<double()> source) {
    injected() = std::move(source);
}

}  // namespace platform::core
