#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"

#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"

namespace vuvizodizav::slots::bonus {

BonusRegistry& BonusRegistry::builtIn() {
    static BonusRegistry registry = [] {
        BonusRegistry r;
        r.add("BonusAgavor7", [] { return std::make_shared<BonusAgavor7>(); });
        return r;
    }();
    return registry;
}

}  // namespace vuvizodizav::slots::bonus
