/*
 * Indexes the frames of one sprite sheet by symbol and background id, and converts their pixel
 * places into fractions of the sheet. configure has to run before the lookups: it fills the maps,
 * writes each frame's position into the shared records and works out the scales in the mapping.
 * One map holds symbols and backgrounds together for position lookups, while a second holds
 * symbols alone, so a background id is never returned as a symbol.
 */
#include "vuvizodizav/slotreels/intern/model/ReelTextureModel.hpp"

#include <charconv>

#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"
#include "vuvizodizav/slotreels/intern/model/error/ReelConfigurationModelError.hpp"

namespace vuvizodizav::slotreels::intern::model {

using error::ReelConfigurationModelError;

namespace {

// A frame key is an id followed by its frame number; the id ends before the key's first "0".
std::string idOf(const std::string& key) {
    // "A0012" gives "A", leaving "0012" as the frame number, and "reelBg10000" gives "reelBg1". An
    // id must therefore not contain a 0 itself.
    auto zero = key.find('0');
    return zero == std::string::npos ? key : key.substr(0, zero);
}

}  // namespace

void ReelTextureModel::configure(
    std::shared_ptr<const platform::scene3d::TextureImage> sheet,
    const platform::scene3d::SpriteSheetTable& table,
    const std::vector<std::shared_ptr<reel::vo::SymbolVO>>& symbols,
    const std::vector<std::shared_ptr<reel::vo::BackgroundVO>>& backgrounds,
    std::shared_ptr<api::vo::UVMappingVO> mapping) {
    mapping_ = std::move(mapping);
    material_ = std::make_shared<platform::scene3d::Material>();
    material_->name = "reels";
    material_->texture = std::move(sheet);
    width_ = table.width();
    height_ = table.height();

    // Both maps are emptied so that ids from an earlier call do not linger.
    lookup_.clear();
    symbols_.clear();
    for (const auto& s : symbols) {
        lookup_[s->symbolID()] = s;
        symbols_[s->symbolID()] = s;
    }
    // Background ids are cut the same way as frame keys, so a full key such as "reelBg10000" and
    // the bare "reelBg1" land on the same entry.
    for (const auto& b : backgrounds)
        lookup_[idOf(b->backgroundID())] = b;

    for (const auto& [key, frame] : table.frames()) {
        std::string id = idOf(key);
        auto entry = lookup_.find(id);
        if (entry == lookup_.end())
            continue;
        int number = 0;
        const char* first = key.data() + id.size();
        const char* last = key.data() + key.size();
        auto [end, ec] = std::from_chars(first, last, number);
        // The whole remainder must be digits. A key without any 0 leaves nothing to parse and is
        // skipped, as is one with trailing text.
        if (ec != std::errc() || end != last)
            continue;
        // The record is shared with symbols_, so symbols fetched from there carry these positions
        // too.
        entry->second->setPositionOnSpriteSheetByFrame({frame.x, frame.y}, number);
    }

    // Without a mapping there are no scales to fill in, and the four frames below are not
    // required.
    if (!mapping_)
        return;
    auto scale = [&](const char* key, double extentU, double extentV, double& u, double& v) {
        const platform::scene3d::SpriteFrame* f = table.find(key);
        if (!f)
            throw ReelConfigurationModelError(std::string("Missing symbol ") + key);
        // The frame's share of the sheet divided by the UV extent of the mesh: 256 pixels on a
        // 1024 pixel sheet with an extent of 0.5 give 0.25 / 0.5 = 0.5.
        u = (f->sourceWidth / width_) / extentU;
        v = (f->sourceHeight / height_) / extentV;
    };
    auto& m = *mapping_;
    // The one symbol scale is measured on this frame alone; the sizes of other symbols are not
    // consulted. Blur and specular are measured against the background's extents.
    scale("A0000", m.symbolWidthUV, m.symbolHeightUV, m.symbolScaleU, m.symbolScaleV);
    scale("reelBg10000", m.bgWidthUV, m.bgHeightUV, m.bgScaleU, m.bgScaleV);
    scale("blur0000", m.bgWidthUV, m.bgHeightUV, m.blurU, m.blurV);
    scale("specular10000", m.bgWidthUV, m.bgHeightUV, m.specularU, m.specularV);
}

glm::vec2 ReelTextureModel::getPositionInScaleById(const std::string& id, int frame) const {
    auto it = lookup_.find(id);
    if (it == lookup_.end())
        throw ReelConfigurationModelError("Missing symbol: " + id + " from fruits");
    glm::vec2 p = it->second->getPositionOnSpriteSheetByFrame(frame, id);
    // Pixels become a fraction of the sheet: x = 512 on a width of 1024 gives 0.5.
    return {p.x / width_, p.y / height_};
}

std::shared_ptr<reel::vo::SymbolVO> ReelTextureModel::getSymbolById(const std::string& id) const {
    auto s = getSymbolVO(id);
    if (!s)
        throw ReelConfigurationModelError("Missing symbol: " + id);
    return s;
}

// Answers an unknown id with null, for callers that can do without the symbol; getSymbolById turns
// that null into an error.
std::shared_ptr<reel::vo::SymbolVO> ReelTextureModel::getSymbolVO(const std::string& id) const {
    auto it = symbols_.find(id);
    return it == symbols_.end() ? nullptr : it->second;
}

}  // namespace vuvizodizav::slotreels::intern::model
