#pragma once

#include <cstdint>
#include <memory>

#include <pugixml.hpp>

#include "platform/signals/Signal.hpp"

namespace vuvizodizav::slots::intern::signal::spin::freeSpin {

class RequestFreeSpin : public platform::signals::Signal<> {};
class EndFreeSpin : public platform::signals::Signal<> {};
// A series of free spins has started.
class FreeSpinStarted : public platform::signals::Signal<> {};
// The first spin of a counted series is played.
class AutoPlayCountStarted : public platform::signals::Signal<> {};

// A series taken up again from a stored reply: its multiplier, its remaining count and the
// reply's action element, kept with the record.
class FreeSpinResumedVO {
  public:
    FreeSpinResumedVO(std::int32_t bonusMultiplier, pugi::xml_node action,
                      std::int32_t freeSpinsRemaining)
        : bonusMultiplier_(bonusMultiplier), freeSpinsRemaining_(freeSpinsRemaining) {
        if (action)
            action_ = document_.append_copy(action);
    }
    std::int32_t bonusMultiplier() const { return bonusMultiplier_; }
    pugi::xml_node action() const { return action_; }
    std::int32_t freeSpinsRemaining() const { return freeSpinsRemaining_; }

  private:
    pugi::xml_document document_;
    pugi::xml_node action_;
    std::int32_t bonusMultiplier_;
    std::int32_t freeSpinsRemaining_;
};

class FreeSpinResumed : public platform::signals::Signal<std::shared_ptr<FreeSpinResumedVO>> {};

}  // namespace vuvizodizav::slots::intern::signal::spin::freeSpin
