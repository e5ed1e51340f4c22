/*
 * Turns configuration values into the data that symbol drawing needs: frame ranges read from text,
 * sheet positions kept per frame, and a symbol's optional settings. Bad range text gives an empty
 * range and a position out of bounds is dropped, but reading a frame that was never placed throws.
 */
#include "vuvizodizav/slotreels/intern/model/reel/vo/SymbolVO.hpp"

#include <charconv>

#include "vuvizodizav/slotreels/intern/model/error/ReelConfigurationModelError.hpp"

namespace vuvizodizav::slotreels::intern::model {

namespace animation {

// Accepts exactly two whole numbers joined by one dash, so "12-20" gives 12 and 20, while "12",
// "-5-10" and " 1-3" give an empty range. The order is not checked here.
FrameRange FrameRange::parse(const std::string& frames) {
    FrameRange r;
    auto dash = frames.find('-');
    if (dash == std::string::npos || frames.find('-', dash + 1) != std::string::npos)
        return r;
    int first = 0, last = 0;
    const char* b = frames.data();
    const char* e = b + frames.size();
    auto a = std::from_chars(b, b + dash, first);
    auto z = std::from_chars(b + dash + 1, e, last);
    if (a.ec != std::errc() || a.ptr != b + dash || z.ec != std::errc() || z.ptr != e)
        return r;
    // Both ends are set together or not at all; Reel::tweenSymbols tests just the first before it
    // reads the last.
    r.firstFrame = first;
    r.lastFrame = last;
    return r;
}

}  // namespace animation

namespace reel::vo {

void SpriteSheetFrames::setPositionOnSpriteSheetByFrame(const glm::vec2& position, int frame) {
    if (frame >= 0 && frame < frameCount())
        positions_[static_cast<std::size_t>(frame)] = position;
}

glm::vec2 SpriteSheetFrames::getPositionOnSpriteSheetByFrame(int frame,
                                                             const std::string& id) const {
    // The bounds test has to come before the indexing. The message joins id and frame without a
    // gap, so id "7" and frame 2 end it with "72".
    if (frame < 0 || frame >= frameCount() || !positions_[static_cast<std::size_t>(frame)])
        throw error::ReelConfigurationModelError("Missing symbol in fruits :" + id +
                                                 std::to_string(frame));
    return *positions_[static_cast<std::size_t>(frame)];
}

// The beat is accepted but not kept, and just the exact text "true" turns expanded on.
SymbolVO::SymbolVO(std::string id, std::string name, bool animated, int totalFrames,
                   std::string rhythm, double duration, const std::string&,
                   const std::string& expanded)
    : SpriteSheetFrames(totalFrames),
      symbolID_(std::move(id)),
      symbolName_(std::move(name)),
      isAnimated_(animated),
      expanded_(expanded == "true") {
    // An empty rhythm, like a duration of 0 below, stays unset instead of being stored as a value.
    if (!rhythm.empty())
        rhythm_ = std::move(rhythm);
    if (duration != 0)
        duration_ = duration;
}

}  // namespace reel::vo

}  // namespace vuvizodizav::slotreels::intern::model
