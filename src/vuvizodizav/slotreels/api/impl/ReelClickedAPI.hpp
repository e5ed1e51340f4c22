#pragma once

#include <memory>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slotreels/intern/model/reel/ClickedPositionVO.hpp"

namespace vuvizodizav::slotreels::api::impl {

// A double tap on a visible symbol, handed to the game while the reels are idle.
class ReelClickedAPI
    : public platform::signals::Signal<std::shared_ptr<intern::model::reel::ClickedPositionVO>> {};

// A single tap on a visible symbol, handed to the game while the reels are idle.
class ReelTappedAPI
    : public platform::signals::Signal<std::shared_ptr<intern::model::reel::TappedPositionVO>> {};

}  // namespace vuvizodizav::slotreels::api::impl
