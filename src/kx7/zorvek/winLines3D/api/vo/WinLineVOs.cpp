/*
 * Turns the game's configuration texts and the sheet's JSON frame table into typed records. Small
 * readers fall back to 0 or false for values that are absent or of the wrong type, so that only a
 * missing or unusable sheet size throws. WinLine3DConfigVO parses the sheet while it is
 * constructed, so that error leaves its constructor too.
 */
#include "kx7/zorvek/winLines3D/api/vo/WinLineVOs.hpp"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace kx7::zorvek::winLines3D::api::vo {

namespace {

// Reads the leading number and ignores what follows: "0.8x" gives 0.8, a text without a number 0.
double real(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Cuts the fraction off towards zero, so "-3.7" gives -3; infinity and not-a-number, which strtod
// accepts as text, give 0.
int whole(const std::string& text) {
    double v = real(text);
    return std::isfinite(v) ? int(std::trunc(v)) : 0;
}

double number(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Only a JSON true counts; the text "true" or the number 1 gives false.
bool flag(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

SpriteSheetJSON::SpriteSheetJSON(const nlohmann::json& table) {
    const auto meta = table.is_object() ? table.find("meta") : table.end();
    if (meta == table.end() || !meta->is_object() || !meta->contains("size"))
        throw platform::core::ArgumentError("the win-line sheet's frame table has no meta.size");
    const auto& size = (*meta)["size"];
    // A size that is no object reads as 0 by 0 and fails the check below, as does a zero or
    // negative side.
    size_ = {0, 0, number(size, "w"), number(size, "h")};
    if (!(size_.width > 0 && size_.height > 0))
        throw platform::core::ArgumentError("the win-line sheet's meta.size is not a size");
    auto frames = table.find("frames");
    // A sheet without frames is accepted; each lookup by name then finds nothing.
    if (frames == table.end() || !frames->is_object())
        return;
    for (const auto& [name, entry] : frames->items()) {
        if (!entry.is_object())
            continue;
        const nlohmann::json empty = nlohmann::json::object();
        const auto& f = entry.contains("frame") ? entry["frame"] : empty;
        const auto& s = entry.contains("sourceSize") ? entry["sourceSize"] : empty;
        // FrameVO takes height before width in both pairs. An entry without frame or sourceSize
        // keeps its name and gets zeros.
        frames_.emplace(name, FrameVO(name, flag(entry, "rotated"), flag(entry, "trimmed"),
                                      number(s, "h"), number(s, "w"), number(f, "x"),
                                      number(f, "y"), number(f, "h"), number(f, "w")));
    }
}

// The pointer leads into this object's map and is valid only as long as the object lives.
const FrameVO* SpriteSheetJSON::getFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : &it->second;
}

WinLine3DConfigVO::WinLine3DConfigVO(
    const std::string& rows, const std::string& columns, const std::string& reelsXPosition,
    const std::string& reelsYPosition, const std::string& scaleX, const std::string& scaleY,
    double leftHalfRotationX, const std::string& numItemsOnReels, std::string showIDs,
    std::string showLines, std::shared_ptr<const platform::scene3d::TextureImage> atfTexture,
    const nlohmann::json& winLineSpriteSheetJSON, std::vector<std::string> winLines,
    const std::string& showEmptySymbols, double reelSpacing)
    : rows_(whole(rows)),
      columns_(whole(columns)),
      reelsXPosition_(whole(reelsXPosition)),
      reelsYPosition_(whole(reelsYPosition)),
      scaleX_(real(scaleX)),
      scaleY_(real(scaleY)),
      leftHalfRotationX_(std::isfinite(leftHalfRotationX) ? leftHalfRotationX : 0),
      numItemsOnReels_(whole(numItemsOnReels)),
      showIDs_(std::move(showIDs)),
      showLines_(std::move(showLines)),
      atfTexture_(std::move(atfTexture)),
      sheet_(std::make_shared<SpriteSheetJSON>(winLineSpriteSheetJSON)),
      winLines_(std::move(winLines)),
      showEmptySymbols_(showEmptySymbols == "true" || showEmptySymbols.empty()),
      reelSpacing_(reelSpacing) {}

}  // namespace kx7::zorvek::winLines3D::api::vo
