#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"

namespace platform::inject {
class Injector;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slotreels::intern::model::reel {
class ClickedPositionVO;
}
namespace vuvizodizav::slots::bonus::signal {
class BonusReelClicked;
class WrongReelSelected;
}  // namespace vuvizodizav::slots::bonus::signal

namespace vuvizodizav::slots::bonus::service {

// The slot's reels as the pick bonus uses them: one tap at a time, and new symbols shown at
// once.
class ReelsManagerService {
  public:
    explicit ReelsManagerService(platform::inject::Injector& in);

    // Hears the next single or double tap on a visible symbol; a wrong pick listens again.
    void listenForClick();
    // The reels show these stops at once, without spinning.
    void showSymbol(std::vector<std::string> stops, std::vector<std::string> extraStops);
    bool listening() const { return clicked_.connected() || tapped_.connected(); }

  private:
    void onClick(const std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>& tap);
    void stopListening();

    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<signal::BonusReelClicked> bonusReelClicked_;
    std::shared_ptr<signal::WrongReelSelected> wrongReelSelected_;
    platform::signals::ScopedConnection clicked_, tapped_, wrong_;
};

}  // namespace vuvizodizav::slots::bonus::service
