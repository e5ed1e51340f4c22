/*
 * Holds the settings from which the reels engine is built: counts, symbols, sprite sheet, camera,
 * scales and spacing. PopulateModelsCommand copies most of it into the models, while
 * ConfigureReelsCommand reads the reel count, rows, spacing and position straight from here. Apart
 * from the shake record, nothing can be replaced after construction, but the records behind shared
 * pointers are shared with their other holders, not copied.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene3d/Geometry.hpp"
#include "platform/scene3d/SpriteSheet.hpp"
#include "vuvizodizav/slotreels/intern/model/ReelsModel.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/vo/SymbolVO.hpp"
#include "vuvizodizav/slotreels/intern/model/vo/ReelShakeVO.hpp"

namespace vuvizodizav::slotreels::api::vo {

// The camera settings of the game's configuration.
struct CameraVO {
    bool orthographicActive = false;
    double orthographicFar = 0, orthographicProjectionHeight = 0, orthographicDistance = 0;
    double perspectiveFar = 0, perspectiveFieldOfView = 0, perspectiveDistance = 0;
};

// The texture extents the two 3D models cover (given), and the scales that make a mesh show
// one whole frame of the sheet (set once by the texture model).
class UVMappingVO {
  public:
    // The parameters bear the members' names: outside the brackets a name means the member, inside
    // them the parameter.
    UVMappingVO(double symbolWidthUV, double symbolHeightUV, double bgWidthUV, double bgHeightUV)
        : symbolWidthUV(symbolWidthUV),
          symbolHeightUV(symbolHeightUV),
          bgWidthUV(bgWidthUV),
          bgHeightUV(bgHeightUV) {}
    // Being const, these rule out assigning one mapping to another; the scales below stay writable
    // through the shared pointer.
    const double symbolWidthUV, symbolHeightUV, bgWidthUV, bgHeightUV;
    // CreateReelsCommand copies these into the meshes' UV scales, so they must be final before it
    // runs; a later change does not reach meshes already built.
    double symbolScaleU = 1, symbolScaleV = 1, bgScaleU = 1, bgScaleV = 1;
    // The blur and lights drums use the same geometry as the background, hence their own scales to
    // pick a different frame size.
    double blurU = 1, blurV = 1, specularU = 1, specularV = 1;
};

// The geometry of one symbol tile and of the reel drum (background, blur and lights).
struct Reels3DVO {
    // One geometry serves every tile mesh of every reel, which is why it is shared and const.
    std::shared_ptr<const platform::scene3d::Geometry> reel3DSymbolGeometry;
    std::shared_ptr<const platform::scene3d::Geometry> reel3DColorGeometry;
};

// Everything the reels engine is built from.
class SlotReelsConfiguration {
  public:
    struct Counts {
        // A reel gets numItemsDisplayed tiles, set 360 / numItemOnReel degrees apart: 20 items
        // give steps of 18 degrees. Tile 0 and the last tile lie outside the visible rows, so 3
        // rows need at least 5 displayed items.
        std::uint32_t rows = 0, numReels = 0, numItemOnReel = 0, numItemsDisplayed = 0;
        std::uint32_t width = 0, height = 0;
    };
    // The scale and position texts are decimal numbers; one that is not a number reads 0.
    SlotReelsConfiguration(
        Counts counts, std::vector<std::shared_ptr<intern::model::reel::vo::SymbolVO>> symbols,
        std::vector<std::shared_ptr<intern::model::reel::vo::BackgroundVO>> backgrounds,
        platform::scene3d::SpriteSheet spriteSheet, CameraVO cameraVO, const std::string& scaleX,
        const std::string& scaleY, const std::string& reelsXPosition,
        const std::string& reelsYPosition, std::shared_ptr<UVMappingVO> uvMappingVO,
        std::shared_ptr<intern::model::vo::ReelShakeVO> shakeVO, double reelSpacing = -1,
        std::shared_ptr<intern::model::ExpandSymbolVO> expandVO = nullptr);

    std::uint32_t rows() const { return counts_.rows; }
    std::uint32_t numReels() const { return counts_.numReels; }
    std::uint32_t numItemOnReel() const { return counts_.numItemOnReel; }
    std::uint32_t numItemsDisplayed() const { return counts_.numItemsDisplayed; }
    std::uint32_t width() const { return counts_.width; }
    std::uint32_t height() const { return counts_.height; }
    // None when the list given was empty.
    const std::optional<std::vector<std::shared_ptr<intern::model::reel::vo::SymbolVO>>>& symbols()
        const {
        return symbols_;
    }
    const std::optional<std::vector<std::shared_ptr<intern::model::reel::vo::BackgroundVO>>>&
    backgrounds() const {
        return backgrounds_;
    }
    const platform::scene3d::SpriteSheet& spriteSheet() const { return spriteSheet_; }
    const CameraVO& cameraVO() const { return cameraVO_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    const glm::dvec2& position() const { return position_; }
    const std::shared_ptr<UVMappingVO>& uvMappingVO() const { return uvMappingVO_; }
    const std::shared_ptr<intern::model::vo::ReelShakeVO>& shakeVO() const { return shakeVO_; }
    // To take effect in the engine, the record has to be set before PopulateModelsCommand hands it
    // to the reels model.
    void setShakeVO(std::shared_ptr<intern::model::vo::ReelShakeVO> shake) {
        shakeVO_ = std::move(shake);
    }
    // The value as given; ConfigureReelsCommand drops its fraction and uses -1 in place of 0 or a
    // non-finite number.
    double reelSpacing() const { return reelSpacing_; }
    const std::shared_ptr<intern::model::ExpandSymbolVO>& expandVO() const { return expandVO_; }

  private:
    Counts counts_;
    std::optional<std::vector<std::shared_ptr<intern::model::reel::vo::SymbolVO>>> symbols_;
    std::optional<std::vector<std::shared_ptr<intern::model::reel::vo::BackgroundVO>>> backgrounds_;
    platform::scene3d::SpriteSheet spriteSheet_;
    CameraVO cameraVO_;
    double scaleX_ = 0, scaleY_ = 0;
    glm::dvec2 position_{0};
    std::shared_ptr<UVMappingVO> uvMappingVO_;
    std::shared_ptr<intern::model::vo::ReelShakeVO> shakeVO_;
    double reelSpacing_ = -1;
    std::shared_ptr<intern::model::ExpandSymbolVO> expandVO_;
};

}  // namespace vuvizodizav::slotreels::api::vo
