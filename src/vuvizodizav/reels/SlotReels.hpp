#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/scene3d/GpuContextProxy.hpp"
#include "platform/scene3d/View3D.hpp"
#include "vuvizodizav/slotreels/api/ISlotReels.hpp"
#include "vuvizodizav/slotreels/api/impl/SlotReels.hpp"

namespace vuvizodizav::reels {

using ISlotReels = slotreels::api::ISlotReels;
using SlotReels = slotreels::api::impl::SlotReels;

}  // namespace vuvizodizav::reels
