/*
 * Gives the mapping code its own exception type, with its message texts as constants. Map throws
 * it for an unknown map name, MappingDefinitions for an unmappable event type or an event without
 * a mapping.
 */
#pragma once

#include <string>

#include "platform/core/Errors.hpp"

namespace vuvizodizav::utils::mapping {

// A fault of the hit-map configuration or of a map's use.
class MappingError : public platform::core::Error {
  public:
    static constexpr const char* E_UNMAPPABLE_EVENT_DEFINITION =
        "Requested event to be mapped doesn't exist";
    static constexpr const char* E_MAPPING_EMPTY_ARGUMENT = "Argument is empty";
    static constexpr const char* E_MAPPING_DEFINITION_NOT_FOUND =
        "Mapping definition is not found for element";
    static constexpr const char* E_MAP_NOT_FOUND = "Could not find requested map";

    // The text is optional and goes unchanged to the base Error.
    explicit MappingError(const std::string& message = "") : Error(message) {}
    std::string name() const override { return "MappingError"; }
};

}  // namespace vuvizodizav::utils::mapping
