#pragma once

#include <optional>
#include <string>

namespace vuvizodizav::constants {

// Kinds of asset in a game configuration; an asset's buffer key is type + "_" + name.
class AssetType {
  public:
    // Throws IllegalOperationError: use the constants.
    AssetType();

    static constexpr const char* IMAGE = "Image";
    static constexpr const char* MAP = "Map";
    static constexpr const char* SOUND = "Sound";
    static constexpr const char* SWF = "SWF";
    static constexpr const char* TEXT = "Text";
    static constexpr const char* ANIMATION = "Animation";
    static constexpr const char* BINARY = "Binary";
    static constexpr const char* AWD = "AWD";

    // Name of the constant whose value is key, such as "IMAGE" for "Image"; none if no value
    // matches.
    static std::optional<std::string> getAssetTypeByKey(const std::string& key);
};

}  // namespace vuvizodizav::constants
