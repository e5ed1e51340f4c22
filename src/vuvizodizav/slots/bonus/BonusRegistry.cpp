/*
 * Fills the client's shared registry with factories for the built-in bonus classes.
 */
#include "vuvizodizav/slots/bonus/BonusRegistry.hpp"

#include "vuvizodizav/slots/bonus/BonusAgavor7.hpp"
#include "vuvizodizav/slots/bonus/BonusArcanel.hpp"
#include "vuvizodizav/slots/bonus/BonusArenox.hpp"
#include "vuvizodizav/slots/bonus/BonusNilomar.hpp"
#include "vuvizodizav/slots/bonus/BonusStatuan.hpp"
#include "vuvizodizav/slots/bonus/BonusWyrmel.hpp"

namespace vuvizodizav::slots::bonus {

BonusRegistry& BonusRegistry::builtIn() {
    // A function-local static is built during the first call and once only, even if threads race
    // to it.
    static BonusRegistry registry = [] {
        BonusRegistry r;
        // Registering constructs no bonus; a factory makes a new one at each call. The key must
        // match className(): title "Agavor7" looks up "BonusAgavor7".
        r.add("BonusAgavor7", [] { return std::make_shared<BonusAgavor7>(); });
        r.add("BonusArcanel", [] { return std::make_shared<BonusArcanel>(); });
        r.add("BonusArenox", [] { return std::make_shared<BonusArenox>(); });
        r.add("BonusNilomar", [] { return std::make_shared<BonusNilomar>(); });
        r.add("BonusStatuan", [] { return std::make_shared<BonusStatuan>(); });
        r.add("BonusWyrmel", [] { return std::make_shared<BonusWyrmel>(); });
        return r;
    }();
    return registry;
}

}  // namespace vuvizodizav::slots::bonus
