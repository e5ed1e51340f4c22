#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene3d/Material.hpp"
#include "platform/scene3d/SpriteSheet.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/vo/SymbolVO.hpp"

namespace vuvizodizav::slotreels::api::vo {
class UVMappingVO;
}

namespace vuvizodizav::slotreels::intern::model {

// Where every symbol and background frame lies on the reels' one sprite sheet, and the one
// material every reel mesh draws with.
class ReelTextureModel {
  public:
    // Throws ReelConfigurationModelError when a frame the reels need is not on the sheet.
    void configure(std::shared_ptr<const platform::scene3d::TextureImage> sheet,
                   const platform::scene3d::SpriteSheetTable& table,
                   const std::vector<std::shared_ptr<reel::vo::SymbolVO>>& symbols,
                   const std::vector<std::shared_ptr<reel::vo::BackgroundVO>>& backgrounds,
                   std::shared_ptr<api::vo::UVMappingVO> mapping);

    const std::shared_ptr<platform::scene3d::Material>& textureMaterial() const {
        return material_;
    }
    void setTextureMaterial(std::shared_ptr<platform::scene3d::Material> m) {
        material_ = std::move(m);
    }
    const std::shared_ptr<api::vo::UVMappingVO>& mappingVO() const { return mapping_; }

    // The texture offset that shows a frame of a symbol or background.
    glm::vec2 getPositionInScaleById(const std::string& id, int frame = 0) const;
    // Throws "Missing symbol: " and the id for an id that is no configured symbol.
    std::shared_ptr<reel::vo::SymbolVO> getSymbolById(const std::string& id) const;
    std::shared_ptr<reel::vo::SymbolVO> getSymbolVO(const std::string& id) const;

  private:
    std::shared_ptr<platform::scene3d::Material> material_;
    std::shared_ptr<api::vo::UVMappingVO> mapping_;
    std::map<std::string, std::shared_ptr<reel::vo::ISpriteSheetFrame>, std::less<>> lookup_;
    std::map<std::string, std::shared_ptr<reel::vo::SymbolVO>, std::less<>> symbols_;
    float width_ = 1, height_ = 1;
};

}  // namespace vuvizodizav::slotreels::intern::model
