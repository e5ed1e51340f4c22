/*
 * Gathers the parts of a seed text, hashes it with SHA-1 and cuts the hex into a GUID. The device
 * description is worked out on first use and kept, while the counter moves on with each call, so
 * it alone already makes the seeds of two calls at the same time differ.
 */
#include "vuvizodizav/utils/GUID.hpp"

#include <sys/utsname.h>

#include <cctype>
#include <charconv>
#include <limits>

#include "platform/core/Random.hpp"
#include "platform/core/Scheduler.hpp"
#include "vuvizodizav/utils/Encrypt/SHA1.hpp"

namespace vuvizodizav::utils {

namespace {

std::uint64_t counter = 0;

// Without a format, to_chars writes the shortest text that reads back as the same double; 64
// characters are enough for that.
std::string shortestText(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

const std::string& deviceDescription() {
    static const std::string description = [] {
        utsname name{};
        if (uname(&name) != 0)
            return std::string("desktop");
        return std::string("desktop ") + name.sysname + " " + name.release + " " + name.machine;
    }();
    return description;
}

// Time, device, random number and counter, in this order.
std::string seedText(std::int64_t timeMs, double random, std::uint64_t count) {
    return std::to_string(timeMs) + deviceDescription() +
           shortestText(random * std::numeric_limits<double>::max()) + std::to_string(count);
}

}  // namespace

std::string GUID::create() {
    std::string seed = seedText(platform::core::Timebase::clock().nowMs(),
                                platform::core::Random::next(), counter++);
    std::string hex = Encrypt::SHA1::hexDigest(seed);
    for (char& ch : hex)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Takes 8 + 4 + 4 + 4 + 12 = 32 of the 40 hex digits; the last 8 are dropped.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" +
           hex.substr(16, 4) + "-" + hex.substr(20, 12);
}

}  // namespace vuvizodizav::utils
