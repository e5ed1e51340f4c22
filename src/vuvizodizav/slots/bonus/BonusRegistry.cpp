#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"

namespace vuvizodizav::slots::bonus {

BonusRegistry& BonusRegistry::builtIn() {
    static BonusRegistry registry;
    return registry;
}

}  // namespace vuvizodizav::slots::bonus
