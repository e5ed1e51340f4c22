/*
 * Finds the constant's name for an asset type's text by scanning a static table of name and value
 * pairs; the constructor only throws, so the class serves as a scope for constants.
 */
#include "vuvizodizav/constants/AssetType.hpp"

#include <utility>

#include "vuvizodizav/constants/Enumeration.hpp"

namespace vuvizodizav::constants {

AssetType::AssetType() {
    vuvizodizav::constants::refuseEnumerationInstance("AssetType");
}

namespace {
constexpr std::pair<const char*, const char*> kTypes[] = {
    {"IMAGE", AssetType::IMAGE},   {"MAP", AssetType::MAP},   {"SOUND", AssetType::SOUND},
    {"SWF", AssetType::SWF},       {"TEXT", AssetType::TEXT}, {"ANIMATION", AssetType::ANIMATION},
    {"BINARY", AssetType::BINARY}, {"AWD", AssetType::AWD},
};
}  // namespace

std::optional<std::string> AssetType::getAssetTypeByKey(const std::string& key) {
    for (const auto& [name, value] : kTypes) {
        // Compares text, case included: "Image" gives "IMAGE", while "image" reaches the nullopt
        // below.
        if (key == value)
            return std::string(name);
    }
    return std::nullopt;
}

}  // namespace vuvizodizav::constants
