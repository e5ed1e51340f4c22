#pragma once

namespace vuvizodizav::slotreels::api::impl::enums {

// The reel states as texts; the facade only takes IDLE, SPINNING and STOPPING, a reel view also
// passes STARTING during its start animation.
struct ReelState {
    static constexpr const char* IDLE = "IDLE";
    static constexpr const char* STARTING = "STARTING";
    static constexpr const char* SPINNING = "SPINNING";
    static constexpr const char* STOPPING = "STOPPING";
};

}  // namespace vuvizodizav::slotreels::api::impl::enums
