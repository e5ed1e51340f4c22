/*
 * Declares the three configuration steps of the bonus's context, alike in shape and each with its
 * own configure().
 */
#pragma once

namespace platform::inject {
class Injector;
}

// The mappings of the selection bonus's own context, in the order the adapter applies them.
namespace vuvizodizav::slots::wyrmel::bonus::config {

// A step keeps only a reference, so the injector must outlive it, and nothing is mapped until
// configure() is called.
#define VUVIZODIZAV_WYRMEL_CONFIG(Name)                            \
    class Name {                                                   \
      public:                                                      \
        explicit Name(platform::inject::Injector& in) : in_(in) {} \
        void configure();                                          \
                                                                   \
      private:                                                     \
        platform::inject::Injector& in_;                           \
    };

// Goes first, as building the bonus model needs the reply signal.
VUVIZODIZAV_WYRMEL_CONFIG(BonusSignalsConfig)
VUVIZODIZAV_WYRMEL_CONFIG(BonusModelConfig)
VUVIZODIZAV_WYRMEL_CONFIG(BonusViewConfig)

#undef VUVIZODIZAV_WYRMEL_CONFIG

}  // namespace vuvizodizav::slots::wyrmel::bonus::config
