/*
 * Builds the configuration record from loosely typed input: scale and position arrive as texts and
 * leave as doubles, while the shared records are moved in unchanged. No count is checked here, so
 * the reel commands receive them exactly as given.
 */
#include "vuvizodizav/slotreels/api/vo/SlotReelsConfiguration.hpp"

#include "platform/core/NumberText.hpp"

namespace vuvizodizav::slotreels::api::vo {

namespace {

double decimal(const std::string& text) {
    return platform::core::wholeNumber(text).value_or(0);
}

}  // namespace

SlotReelsConfiguration::SlotReelsConfiguration(
    Counts counts, std::vector<std::shared_ptr<intern::model::reel::vo::SymbolVO>> symbols,
    std::vector<std::shared_ptr<intern::model::reel::vo::BackgroundVO>> backgrounds,
    platform::scene3d::SpriteSheet spriteSheet, CameraVO cameraVO, const std::string& scaleX,
    const std::string& scaleY, const std::string& reelsXPosition, const std::string& reelsYPosition,
    std::shared_ptr<UVMappingVO> uvMappingVO,
    std::shared_ptr<intern::model::vo::ReelShakeVO> shakeVO, double reelSpacing,
    std::shared_ptr<intern::model::ExpandSymbolVO> expandVO)
    : counts_(counts),
      spriteSheet_(std::move(spriteSheet)),
      cameraVO_(cameraVO),
      scaleX_(decimal(scaleX)),
      scaleY_(decimal(scaleY)),
      position_(decimal(reelsXPosition), decimal(reelsYPosition)),
      uvMappingVO_(std::move(uvMappingVO)),
      shakeVO_(std::move(shakeVO)),
      reelSpacing_(reelSpacing),
      expandVO_(std::move(expandVO)) {
    // An empty list leaves the optional unset, so readers can tell that nothing was given.
    // PopulateModelsCommand turns that back into an empty vector for the texture model.
    if (!symbols.empty())
        symbols_ = std::move(symbols);
    if (!backgrounds.empty())
        backgrounds_ = std::move(backgrounds);
}

}  // namespace vuvizodizav::slotreels::api::vo
