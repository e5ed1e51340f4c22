#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/signals/Signal.hpp"
#include "vuvizodizav/slots/wyrmel/bonus/service/vo/SymbolDataVO.hpp"

namespace platform::gpu {
struct Pixels;
}
namespace platform::inject {
class Injector;
}
namespace platform::scene3d {
struct Material;
}
namespace vuvizodizav::slotreels::api::impl {
class ReelsManager;
}
namespace vuvizodizav::slotreels::intern::model::reel {
class ClickedPositionVO;
}

namespace vuvizodizav::slots::wyrmel::bonus::service {

// The slot's reels as the selection bonus uses them: taps on tiles not yet picked, new symbols
// shown at once, and tiles painted with what they hid and given their faces back at the end.
class ReelsManagerService {
  public:
    // The grid the bonus covers: 5 reels of 3 rows.
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;

    explicit ReelsManagerService(platform::inject::Injector& in);

    void listenForClick(bool listen = true);
    bool listening() const { return tapped_.connected(); }
    void showSymbol(std::vector<std::string> stops, std::vector<std::string> extraStops);
    // Paints the tile of that cell; a cell outside the grid paints nothing.
    void setMessageToSymbol(const std::string& caption, const std::string& value,
                            std::uint32_t colour, const std::string& cell);
    // Every painted tile shows its face again.
    void endBonus();

    // The cells picked, in pick order.
    std::vector<std::string>& clicked() { return clicked_; }
    const std::vector<vo::SymbolDataVO>& changedTiles() const { return changed_; }

    // The cell number of a text, when it names a tile of the grid (1 to 15).
    static std::optional<int> cellOf(const std::string& s);
    // The picture painted onto a picked tile: on a clear 128 x 128 square the caption and "+"
    // with the value, both in the colour (0xRRGGBB) with a dark outline.
    static platform::gpu::Pixels tilePicture(const std::string& caption, const std::string& value,
                                             std::uint32_t colour);

  private:
    void onTap(const std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>& tap);

    std::shared_ptr<slotreels::api::impl::ReelsManager> reels_;
    std::shared_ptr<platform::signals::Signal<
        std::shared_ptr<slotreels::intern::model::reel::ClickedPositionVO>>>
        bonusReelClicked_;
    std::vector<std::string> clicked_;
    std::vector<vo::SymbolDataVO> changed_;
    std::shared_ptr<platform::scene3d::Material> savedMaterial_;
    platform::signals::ScopedConnection tapped_;
};

}  // namespace vuvizodizav::slots::wyrmel::bonus::service
