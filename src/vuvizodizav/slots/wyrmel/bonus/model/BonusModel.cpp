/*
 * Reads the server's counts and adds them to the totals of the picks, and ties the bonus's model
 * to its reply signal.
 */
#include "vuvizodizav/slots/wyrmel/bonus/model/BonusModel.hpp"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/inject/Injector.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/signal/BonusSignals.hpp"

namespace vuvizodizav::slots::wyrmel::bonus::model {

BonusModel::BonusModel(platform::inject::Injector& in)
    : OnReelsBonusModel(in.getInstance<signal::ServerUpdateRecieved>()) {}

std::optional<int> wholeNumber(const std::string& s) {
    if (s.empty())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // "12x" gives 12 and "x" gives none. The limit of half the int range lets two accepted values
    // be added without overflow.
    if (end == s.c_str() || errno == ERANGE || v > INT_MAX / 2 || v < INT_MIN / 2)
        return std::nullopt;
    return int(v);
}

void WinningModel::updateFreeSpins(const std::string& value) {
    // An unreadable value leaves the total as it was.
    freeSpins_ += wholeNumber(value).value_or(0);
}

void WinningModel::updateMultiplier(const std::string& value) {
    multiplier_ += wholeNumber(value).value_or(0);
}

}  // namespace vuvizodizav::slots::wyrmel::bonus::model
