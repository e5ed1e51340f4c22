#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::native {

// The device's unique id: made once and kept in a local store. It is derived from the system's
// machine id when there is one, keyed with this application's name so that the machine id itself
// cannot be read back from it; otherwise it is random.
class DeviceUniqueId {
  public:
    static constexpr const char* kStoreName = "deviceInfo";
    static constexpr const char* kStoreKey = "uniqueId";

    // The stored id, else a new one, stored (and flushed) before it is returned.
    static std::string obtain(const std::filesystem::path& machineIdFile = "/etc/machine-id",
                              const std::string& storeName = kStoreName);

    // The id derived from a machine id (32 hex digits, surrounding blanks ignored); nullopt when
    // the text is not one.
    static std::optional<std::string> fromMachineId(std::string_view machineId);
    static std::string random();

    // 16 bytes as a version-4 style UUID text, lower case.
    static std::string format(std::array<std::uint8_t, 16> bytes);
};

}  // namespace platform::native
