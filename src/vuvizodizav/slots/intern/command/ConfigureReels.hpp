#pragma once

#include <memory>

#include <pugixml.hpp>

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slots::intern::config {
struct GameConfiguration;
}
namespace vuvizodizav::slots::intern::model {
class ISlotsModel;
struct ReelAssets;
}  // namespace vuvizodizav::slots::intern::model
namespace vuvizodizav::slotreels::api::vo {
class SlotReelsConfiguration;
struct Reels3DVO;
}  // namespace vuvizodizav::slotreels::api::vo

namespace vuvizodizav::slots::intern::command {

// Moves the reels' sheet, frame table and models from the asset buffer into the slot model,
// where the asset intake has not done so.
void takeReelAssets(model::ISlotsModel& model);
// The 3D win lines' sheet, frame table and frame-half geometry, into the model's fields.
void takeWinLineAssets(model::ISlotsModel& model);

// The records the reels engine is built from. The sheet's bytes move into the engine's record.
struct ReelsRecords {
    std::shared_ptr<slotreels::api::vo::SlotReelsConfiguration> config;
    std::shared_ptr<slotreels::api::vo::Reels3DVO> model3D;
};
ReelsRecords makeReelsRecords(const config::GameConfiguration& configuration,
                              model::ReelAssets& assets);

// Builds the reels engine from the configuration and the start reply's `response`, shows the
// start stops, and maps the facade into the game's injector. Throws what the engine raises.
void setUpReels(platform::inject::Injector& in, const config::GameConfiguration& configuration,
                model::ISlotsModel& model, const pugi::xml_node& response);

}  // namespace vuvizodizav::slots::intern::command
